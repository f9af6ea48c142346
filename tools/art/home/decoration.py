"""What makes a drawing a decoration piece: its cells, its pivot and the top that carries other pieces."""
from collections import namedtuple
from dataclasses import dataclass
from typing import Callable

from kit import at, contact_shadow, drawing, stand, turned

from .grid import CELL, SCALE, level_grid, wall_grid

DECORATIONS = {}
Top = namedtuple("Top", "z cells corner", defaults=(None, (0, 0)))  # by default the top is as large as the footprint


@dataclass
class Decoration:
    """`cells` and `top` describe the piece as it is drawn, facing down-left; `turn` then faces it down-right."""
    draw: Callable
    kind: str
    placement: str
    price: int
    version: int
    cells: tuple
    turn: bool = False
    from_middle: bool = False
    top: Top = None

    def on_wall(self): return self.kind == "Wall"
    def facing(self, pair): return tuple(reversed(pair)) if self.turn else tuple(pair)

    def art(self):
        """The finished drawing about the middle of its footprint, which is its pivot."""
        art, (w, d) = turned(self.draw) if self.turn else self.draw(), self.cells
        if self.on_wall():
            art = stand(*self.facing((-w * CELL / 2, 0)), -d * CELL / 2, art)
        elif not self.from_middle:
            art = stand(*self.facing((-w * CELL / 2, -d * CELL / 2)), 0, art)
        return at(0, 0, art, s=SCALE)

    def footprint(self):
        w, d = self.cells if self.on_wall() else self.facing(self.cells)
        x, y = -w * CELL / 2, -d * CELL / 2
        grid = wall_grid(x, y, w, d, self.turn) if self.on_wall() else level_grid(x, y, 0, w, d)
        return grid | {"pivot": [cells / 2 for cells in grid["cells"]]}

    def top_grid(self):
        (x, y), (w, d), (whole_w, whole_d) = map(self.facing, (self.top.corner, self.top.cells or self.cells, self.cells))
        grid = level_grid((x - whole_w / 2) * CELL, (y - whole_d / 2) * CELL, self.top.z, w, d)
        return grid | {"offset": [round(whole_d - y - d, 2), round(whole_w - x - w, 2)], "height": round(self.top.z * SCALE, 2)}


def register(*details, **options):
    def keep(parts):
        draw = drawing(parts)
        DECORATIONS[parts.__name__.replace("_", "-")] = Decoration(draw, *details, **options)
        return draw
    return keep

def carpet(price, version, cells): return register("Ground", "Carpet", price, version, cells, from_middle=True)
def standing(price, version, cells, **options): return register("Ground", "Floor", price, version, cells, **options)
def carrier(price, version, cells, top, **options): return register("Surface", "Floor", price, version, cells, top=top, **options)
def prop(price, version, placement="Surface"): return register("Props", placement, price, version, (1, 1), from_middle=True)
def right_wall(price, version, cells): return register("Wall", "WallRight", price, version, cells)
def left_wall(price, version, cells): return register("Wall", "WallLeft", price, version, cells, turn=True)

def round_shadow(r): return contact_shadow(-r, -r, 2 * r, 2 * r, r)
