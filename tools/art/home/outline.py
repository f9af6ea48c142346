"""Tap outlines, traced from drawings."""
from math import cos, dist, sin, tau

from kit import INK, flat, raster
from kit.export import document

SIDES = 16
MARGIN = 6  # px; a finger may miss a little


def outline(art, bounds):
    """A polygon around the solid parts of the art, anticlockwise, y up."""
    rows = raster.coverage(document(flat(art, INK), bounds), bounds.width, bounds.height)
    edge = [(bounds.left + x, -bounds.top - y) for y, row in enumerate(rows) if row.strip(b"\0")
            for x in (len(row) - len(row.lstrip(b"\0")), len(row.rstrip(b"\0")))]
    points = []
    for dx, dy in ((cos(tau * i / SIDES), sin(tau * i / SIDES)) for i in range(SIDES)):
        x, y = max(edge, key=lambda point: point[0] * dx + point[1] * dy)
        point = [round(x + dx * MARGIN), round(y + dy * MARGIN)]
        if all(dist(point, other) > 2 * MARGIN for other in points):
            points.append(point)
    return points
