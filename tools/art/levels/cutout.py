"""A drawing cut out of a room, to become one sprite."""
import re
from functools import cached_property

from kit import Bounds, at, measure, raster
from kit.export import document

ORIGIN = (540, 880)  # where the floor's back corner is on the 1080 x 1920 screen
STRIDE = 2048        # bits for each row of a mask
OPAQUE = bytes(b"01"[alpha > 127] for alpha in range(256))
SHAPE = r"<(?:path|rect|ellipse)[^>]*/>"


def split_glow(art):
    """The art without its lamp glow, and the glow alone ("" if there is none)."""
    def only(glowing): return re.sub(SHAPE, lambda shape: shape[0] if ("url(#glow)" in shape[0]) == glowing else "", art)
    return only(False), only(True) if "url(#glow)" in art else ""


class Cutout:
    """`art` is centred on its pivot, which lies at `x`, `y` from the floor's back corner (y down)."""

    def __init__(self, art, x=0, y=0):
        left, top, width, height = measure(art)
        self.width, self.height = width + width % 2, height + height % 2
        middle = left + self.width // 2, top + self.height // 2
        self.art = at(-middle[0], -middle[1], art)
        self.x, self.y = round(x) + middle[0], round(y) + middle[1]
        self.bounds = Bounds(-self.width // 2, -self.height // 2, self.width, self.height)

    @property
    def in_room(self): return at(self.x, self.y, self.art)

    @property
    def position(self):
        """From the middle of the screen, y up."""
        return [ORIGIN[0] + self.x - 540, 960 - ORIGIN[1] - self.y]

    @cached_property
    def rows(self):
        """b"0" or b"1" for each pixel."""
        return [row.translate(OPAQUE) for row in raster.coverage(document(self.art, self.bounds), self.width, self.height)]

    @cached_property
    def mask(self):
        """One bit for each pixel of the screen that it covers."""
        bits = int(b"".join(row.ljust(STRIDE, b"0") for row in self.rows)[::-1], 2)
        return bits << (ORIGIN[1] + self.y + self.bounds.top) * STRIDE + ORIGIN[0] + self.x + self.bounds.left

    @property
    def peak(self):
        """The middle of its topmost pixels, from its pivot (y down)."""
        y, row = next((y, row) for y, row in enumerate(self.rows) if b"1" in row)
        return self.bounds.left + (row.index(b"1") + row.rindex(b"1")) // 2, self.bounds.top + y
