"""Writes the decoration sprites and data/catalogue/decorations.json."""
from math import cos, dist, sin, tau
from pathlib import Path

from kit import INK, flat, measure, raster, sprite
from kit.export import document

from . import pieces  # registers the drawings
from .decoration import DECORATIONS
from .files import read_texts, write_json

OUTLINE_SIDES = 16
OUTLINE_MARGIN = 6  # px; a finger may miss a little


def outline(art, bounds):
    """A polygon around the solid parts of the art, anticlockwise, y up."""
    rows = raster.coverage(document(flat(art, INK), bounds), bounds.width, bounds.height)
    edge = [(bounds.left + x, -bounds.top - y) for y, row in enumerate(rows) if row.strip(b"\0")
            for x in (len(row) - len(row.lstrip(b"\0")), len(row.rstrip(b"\0")))]
    points = []
    for dx, dy in ((cos(tau * i / OUTLINE_SIDES), sin(tau * i / OUTLINE_SIDES)) for i in range(OUTLINE_SIDES)):
        x, y = max(edge, key=lambda point: point[0] * dx + point[1] * dy)
        point = [round(x + dx * OUTLINE_MARGIN), round(y + dy * OUTLINE_MARGIN)]
        if all(dist(point, other) > 2 * OUTLINE_MARGIN for other in points):
            points.append(point)
    return points

def resolution(art):
    """Fine enough for the room's closest zoom and, in small pieces, for their enlarged picture on a shop card."""
    size = max(measure(art)[2:])
    return 2.5 if size < 110 else 1.75 if size < 180 else 1.25

def entry(guid, name):
    piece = DECORATIONS[guid]
    art = piece.art()
    bounds = sprite(f"decor/{guid}", art, rim=8, scale=resolution(art))
    record = {"guid": guid, "name": name, "sprite": f"decor/{guid}", "price": piece.price, "versionId": piece.version,
              "furnitureType": piece.kind, "placementFilter": piece.placement, "footprint": piece.footprint(), "outline": outline(art, bounds)}
    return record | ({"top": {"gridGuid": f"{guid}-top"} | piece.top_grid()} if piece.top else {})

def generate():
    names = read_texts(Path(__file__).with_name("names.txt"))
    if unmatched := names.keys() ^ DECORATIONS.keys():
        raise ValueError(f"a piece needs both a drawing and a line in names.txt: {', '.join(sorted(unmatched))}")
    write_json("catalogue/decorations.json", {"decorations": [entry(guid, name) for guid, name in names.items()]})
