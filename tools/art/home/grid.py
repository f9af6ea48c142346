"""The cell that floors, walls and furniture tops share, and the way from a drawing to the game's coordinates."""
from kit import iso

CELL = 75    # a cell's side, in the kit's units
SCALE = .8   # rooms and their pieces are exported this much smaller than drawn: a floor cell is 96 x 48 px


def pixels(x, y, z=0):
    """A point of a drawing as the game wants it: design pixels, y up."""
    across, down = iso(x, y, z)
    return [round(across * SCALE, 2) + 0, round(-down * SCALE, 2) + 0]

def corners(bottom_left, along, up):
    """The parallelogram spanned by two edges from a corner, all given as (x, y, z)."""
    def corner(u, v): return pixels(*(p + u * a + v * b for p, a, b in zip(bottom_left, along, up)))
    return {"bottomLeft": corner(0, 0), "bottomRight": corner(1, 0), "topRight": corner(1, 1), "topLeft": corner(0, 1)}

def level_grid(x, y, z, w, d):
    """A floor or a top of w by d cells with its back corner at x, y, z. The game counts cells from the front corner."""
    return {"cells": [d, w], "corners": corners((x + w * CELL, y + d * CELL, z), (0, -d * CELL, 0), (-w * CELL, 0, 0))}

def wall_grid(start, z, w, h, left):
    """A stretch of wall of w by h cells that begins `start` from the room's corner. Cells count from the lower left on screen."""
    first, along = ((0, start + w * CELL, z), (0, -w * CELL, 0)) if left else ((start, 0, z), (w * CELL, 0, 0))
    return {"cells": [w, h], "corners": corners(first, along, (0, 0, h * CELL))}
