"""What makes a drawing a decoration piece: its cells, its pivot and the top that carries other pieces."""
from collections import namedtuple
from dataclasses import dataclass
from typing import Callable

from kit import at, contact_shadow, drawing, stand, turned

from .grid import CELL, SCALE, level_grid, wall_grid

DECORATIONS = {}
Top = namedtuple("Top", "z cells corner", defaults=(None, (0, 0)))  # by default the top is as large as the footprint
SIDEWAYS_WEIGHT = .6  # the game's depth rule: a step down-left brings a piece this much nearer, a step down-right 1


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

    def pivot(self):
        """In cells from the back corner: the middle, or as far behind it as keeps a wide piece behind all that stands before it."""
        w, d = self.facing(self.cells)
        setback = max(0, (w - 1) / 2 - SIDEWAYS_WEIGHT * (d + 1) / 2 + .15)
        return w / 2 - (0 if self.placement == "Carpet" else round(setback, 2)), d / 2

    def art(self):
        """The finished drawing about its pivot."""
        art = turned(self.draw) if self.turn else self.draw()
        w, d = self.cells if self.on_wall() else self.facing(self.cells)
        if self.on_wall():
            return at(0, 0, stand(*self.facing((-w * CELL / 2, 0)), -d * CELL / 2, art), s=SCALE)
        origin = (w / 2, d / 2) if self.from_middle else (0, 0)
        return at(0, 0, stand(*((o - p) * CELL for o, p in zip(origin, self.pivot())), 0, art), s=SCALE)

    def footprint(self):
        if self.on_wall():
            w, h = self.cells
            return wall_grid(-w * CELL / 2, -h * CELL / 2, w, h, self.turn) | {"pivot": [w / 2, h / 2]}
        (w, d), (x, y) = self.facing(self.cells), self.pivot()
        return level_grid(-x * CELL, -y * CELL, 0, w, d) | {"pivot": [round(d - y, 2), round(w - x, 2)]}

    def top_grid(self):
        (x, y), (w, d) = self.facing(self.top.corner), self.facing(self.top.cells or self.cells)
        (whole_w, whole_d), (pivot_x, pivot_y) = self.facing(self.cells), self.pivot()
        grid = level_grid((x - pivot_x) * CELL, (y - pivot_y) * CELL, self.top.z, w, d)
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
