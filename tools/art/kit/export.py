"""Writes drawings to data/art as sprites."""
import re
from collections import namedtuple
from math import ceil, floor
from pathlib import Path

from . import raster
from .colour import LILAC

DATA = Path(__file__).resolve().parents[3] / "data"
ART = DATA / "art"
GRADIENTS = {
    "glow": '<radialGradient id="glow"><stop stop-color="#FFF3B8" stop-opacity=".85"/>'
            '<stop offset="1" stop-color="#FFF3B8" stop-opacity="0"/></radialGradient>',
    "iridium": '<linearGradient id="iridium" x2="1" y2="1"><stop offset=".2" stop-color="#8FF0E0"/>'
               f'<stop offset=".5" stop-color="{LILAC}"/><stop offset=".8" stop-color="#FF9CC8"/></linearGradient>',
}

Bounds = namedtuple("Bounds", "left top width height")  # about the pivot, y down
written = set()  # every file of this run, so that make.py can tell the stale ones


def document(art, bounds, attributes=""):
    """A whole SVG file that shows `bounds` of the art."""
    left, top, width, height = bounds
    gradients = "".join(svg for name, svg in GRADIENTS.items() if f"url(#{name})" in art)
    art = re.sub(r"\d+\.\d{4,}(?:e-\d+)?", lambda number: f"{round(float(number[0]), 3):g}", art)
    art = art.replace(" rotate(0)", "").replace(" scale(1.000)", "")
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="{left} {top} {width} {height}"{attributes}'
            f' stroke-linejoin="round" stroke-linecap="round">{gradients and f"<defs>{gradients}</defs>"}{art}</svg>\n')

def measure(art):
    """The smallest whole-pixel bounds that hold the art."""
    ink = raster.rough_extent(document(art, (0, 0, 100, 100)), 100, 100)
    area = Bounds(floor(ink.x) - 2, floor(ink.y) - 2, ceil(ink.width) + 5, ceil(ink.height) + 5)
    rows = {y: row for y, row in enumerate(raster.coverage(document(art, area), area.width, area.height)) if row.strip(b"\0")}
    if not rows:
        raise ValueError("the drawing is empty")
    left = min(len(row) - len(row.lstrip(b"\0")) for row in rows.values())
    right = max(len(row.rstrip(b"\0")) for row in rows.values())
    return Bounds(area.left + left, area.top + min(rows), right - left, max(rows) - min(rows) + 1)

def sprite(name, *art, bounds=None, borders=None, rim=0, scale=1, first=False):
    """Writes the sprite "<atlas>/<name>", whose pivot is the art's (0, 0), and returns its Bounds.

    `bounds` (left, top, width, height) replaces the measured ones, `borders` (left, top, right, bottom) makes it a nine-slice,
    `rim` is the width of the white rim baked beside it, and `scale` its baked resolution. A `first` sprite is part of the
    game's first picture, the splash: it goes on its atlas's first page, which holds only such sprites and is read while the
    window opens.
    """
    art = "".join(art)
    bounds = Bounds(*bounds) if bounds else measure(art)
    options = {"slice": borders and " ".join(map(str, borders)), "rim": rim, "scale": scale != 1 and scale,
               "page": first and "first"}
    file = ART / f"{name}.svg"
    text = document(art, bounds, "".join(f' data-{key}="{value}"' for key, value in options.items() if value))
    if not file.exists() or file.read_text(encoding="utf-8") != text:  # an untouched file is not baked again
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(text, encoding="utf-8")
    written.add(file)
    return bounds
