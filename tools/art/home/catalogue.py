"""Writes the decoration sprites and data/catalogue/decorations.json."""
from pathlib import Path

from kit import measure, sprite

from . import pieces  # registers the drawings
from .decoration import DECORATIONS
from .files import read_texts, write_json
from .outline import outline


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
