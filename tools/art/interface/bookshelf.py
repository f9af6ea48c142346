"""The main menu's shelf. A book is white layers that take its mood's colours, under a trim that keeps its own."""
from kit import *

BOOK = (-302, -380, 604, 760)


def generate():
    sprite("menu/book-boards", rect(-270, -366, 566, 740, 34, WHITE, 0), rect(-296, -376, 560, 750, 34, WHITE, 0), bounds=BOOK)
    sprite("menu/book-front", path("M-236-376H230q34 0 34 34V340q0 34-34 34H-236Z", WHITE, 0), bounds=BOOK)
    sprite("menu/book-trim", trim(), bounds=BOOK, scale=1.25)
    sprite("menu/arch", path(arch(-194, -240, 388, 480), WHITE), bounds=(-198, -244, 396, 488), scale=1.25)
    sprite("menu/book-stack", book_stack())
    sprite("menu/plant", enlarged(plant(), 1.7))
    sprite("menu/glow", glow(0, 0, 200), bounds=(-200, -200, 400, 400))

@drawing
def trim():
    yield path("M250-366h12q34 0 34 34V340q0 34-34 34H230", "none", 5)
    yield path("M258-354h4q22 0 22 22V340q0 22-22 22h-4q6-10 6-22V-342Z", CREAM, 3) + stroke("M274-330V340", shade(PAPER), 3)
    yield stroke("M-292-290h54M-292-266h54M-292 266h54M-292 290h54", BUTTER, 8) + rect(-296, -376, 560, 750, 34, "none", 6)
    yield at(14, 0, rect(-228, -354, 456, 706, 20, "none", 3.5, BUTTER, dash="13 12"), path(arch(-208, -244, 416, 508), BUTTER, 5),
             both(flower(190, -206, 13), leaf(172, -220, 30, -55), leaf(202, -186, 30, 165)))

@drawing
def book_stack():
    """Books lying flat, seen from their spines."""
    for i, (colour, width, shift) in enumerate([(DENIM, 190, 0), (BUTTER, 168, 8), (LEAF, 180, -6), (LILAC, 156, 4)]):
        x, y = shift - width / 2, -50 * (i + 1)
        yield rect(x, y, width, 50, 14, colour, 5) + rect(x + 14, y + 7, width - 28, 8, 4, light(colour), 0)
        yield stroke(f"M{x + 22} {y + 6}v38M{x + width - 22} {y + 6}v38", CREAM, 5) + heart(shift, y + 28, 11, CREAM, 0)
