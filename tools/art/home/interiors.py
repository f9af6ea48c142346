"""The empty rooms behind the town's doors: writes their sprites and data/town/interiors.json."""
from collections import namedtuple

from kit import *

from .files import write_json
from .grid import CELL, SCALE, level_grid, wall_grid

CELLS, WALL_ROWS = 12, 5
SIZE, HIGH, ABOVE_DADO = CELLS * CELL, 630, 165
FRIEZE = 84  # the strip above the wall grids, where each room has a trimming of its own
LIFT = 90    # brings the middle of the room to the origin
Interior = namedtuple("Interior", "scene mood floor paper dado frieze")


def border(colour, tone, w): return path(f"M0 0V{FRIEZE - 22}{scallops(w // 45, 45, 16)}V0Z", tone(colour), FINE)

def honey_frieze(mood, tone, w):
    return border(light(BUTTER), tone, w) + "".join(flower(x + 22.5, 48, 7, tone(WHITE if x % 90 else CORAL)) for x in range(0, w, 45))

def bakery_frieze(mood, tone, w):
    return "".join(path(f"M{x} 0v{FRIEZE - 26}{scallops(1, 60, 22)}V0Z", tone(CREAM if x % 120 else mood.dado), FINE) for x in range(0, w, 60))

def vine_frieze(mood, tone, w):
    leaves = (leaf(x + 18, 42, 30, 140 if x % 72 else 55, tone(LEAF if x % 108 else PINE)) for x in range(0, w - 36, 36))
    blooms = (flower(x, 46, 7, tone(ROSE)) for x in range(75, w, 150))
    return cord("M6 40q37 16 74 0" + "t74 0" * 11, tone(PINE), 3, 2) + "".join(leaves) + "".join(blooms)

def pennant_frieze(mood, tone, w):
    flags = (path(f"M{x} 28h44l-22 48Z", tone([CORAL, CREAM, DENIM, BUTTER][i % 4]), 3) for i, x in enumerate(range(8, w - 44, 60)))
    return "".join(flags) + cord(f"M4 28H{w - 4}", tone(OAK), 6, FINE) + stroke(f"M8 28H{w - 4}", tone(WALNUT), 3, dash="3 11")

def star_frieze(mood, tone, w):
    stars = (at(x + 22.5, 48, path(poly(star_points(12)), tone(BUTTER), 0) if x % 90 else dot(0, 0, 4, CREAM)) for x in range(0, w, 45))
    return border(mix(DUSK, LILAC, .25), tone, w) + "".join(stars)


HONEY, SEASIDE, FERN, BAKERY, STARLIT = MOODS
INTERIORS = {
    "pemble-house": Interior("PembleHouse", HONEY, plank_floor, sprig_paper, panel_dado, honey_frieze),
    "bakery": Interior("Bakery", BAKERY._replace(floor="#F8CFB4"), checker_floor, heart_paper, tile_dado, bakery_frieze),
    "tea-house": Interior("TeaHouse", FERN, tile_floor, leaf_paper, frame_dado, vine_frieze),
    "library": Interior("Library", STARLIT, parquet_floor, star_paper, frame_dado, star_frieze),
    "lighthouse": Interior("Lighthouse", SEASIDE, plank_floor, wave_paper, panel_dado, pennant_frieze),
}


def shell(room):
    def paper(mood, tone, w, h): return at(0, FRIEZE - 14, room.paper(mood, tone, w, h - FRIEZE + 14)) + room.frieze(mood, tone, w)
    return at(0, 0, stand(0, 0, LIFT, room_shell(room.mood, SIZE, HIGH, room.floor, paper, room.dado)), s=SCALE)

def grids(name):
    def wall(left): return wall_grid(0, LIFT + ABOVE_DADO, CELLS, WALL_ROWS, left)
    return [{"gridGuid": f"{name}-floor", "gridType": "Floor"} | level_grid(0, 0, LIFT, CELLS, CELLS),
            {"gridGuid": f"{name}-left-wall", "gridType": "WallLeft"} | wall(True),
            {"gridGuid": f"{name}-right-wall", "gridType": "WallRight"} | wall(False)]

def entry(name, room):
    left, top, width, height = sprite(f"interiors/{name}/room", shell(room))
    return {"id": name, "scene": room.scene, "sprite": f"interiors/{name}/room", "backdrop": room.mood.backdrop,
            "bounds": {"min": [left, -top - height], "max": [left + width, -top]}, "grids": grids(name)}

def generate():
    write_json("town/interiors.json", {"interiors": [entry(name, room) for name, room in INTERIORS.items()]})
