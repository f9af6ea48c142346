"""Two crossroads and their traffic. Points here are on screen, y down.

A car that enters a junction may turn onto either of its paths, so paths that meet must lead the same way, up or down the screen:
the upper crossroads carries the cars that approach, the lower one those that drive away. The two touch only beyond the screen's sides.
"""
from kit import *

UPPER, LOWER, BEYOND = (-40, -110), (40, 690), [(800, 310), (-800, 270)]
STEP = (160, 80)   # one piece of road, 200 units long
REACH = 820        # cars start and stop this far from the screen's middle, out of sight
HALF, KERB, TARMAC = 52, 14, "#EBCBA6"
CAR_BOX = (-64, -92, 64, 36)  # left, top, right, bottom: what a finger and a junction can touch
TRIGGER = 20


def kerb(d): return stroke(d, CREAM, KERB).replace("/>", ' stroke-linecap="butt"/>')

@drawing
def straight():
    """Nothing dark lies under its ends, so that overlapping pieces show no seam."""
    edges = (rect(-102, side * (HALF + KERB / 2) - KERB / 2, 204, KERB, 0, CREAM, 0) + rect(-102, side * (HALF + KERB) - 2.2, 204, 4.4, 0, INK, 0) for side in (-1, 1))
    yield on_top(0, 0, 0, rect(-102, -HALF - 2, 204, 2 * HALF + 4, 0, TARMAC, 0), *edges, stroke("".join(f"M{x} 0h22" for x in range(-86, 100, 50)), CREAM, 7))

@drawing
def crossing():
    def corner(v): return f"M202 {v}H{HALF + 40}A{HALF + 40 - v} {HALF + 40 - v} 0 0 0 {v} {HALF + 40}V202"
    zebra = "".join(rect(100, y - 6, 44, 12, 4, CREAM, 0) for y in (-33, -11, 11, 33)) + stroke("M164 0h22", CREAM, 7)
    tarmac = path(corner(HALF + 2) + "H-2V-2H202Z", TARMAC, 0)
    for art in (tarmac, kerb(corner(HALF + KERB / 2)) + stroke(corner(HALF + KERB), INK, 4.4) + zebra):
        yield on_top(0, 0, 0, *(at(0, 0, art, turn=turn) for turn in range(0, 360, 90)))

SPRITES = {"road": straight(), "road-turned": turned(straight), "crossing": crossing()}

def pieces():
    """Every sprite of the roads as (name, x, y), in drawing order."""
    steps = [sign * (i + .5) for sign in (-1, 1) for i in range(1, 6)]
    arms = [(name, x + side * n * STEP[0], y + n * STEP[1]) for x, y in (UPPER, LOWER) for name, side in [("road", 1), ("road-turned", -1)] for n in steps]
    return arms + [("crossing", x, y) for x, y in (UPPER, LOWER, *BEYOND)]

def box_points(left, top, right, bottom): return [[left, -bottom], [right, -bottom], [right, -top], [left, -top]]

def lane(centre, kind, rightward, downward):
    def point(x): return [x, -round(centre[1] + (x - centre[0]) * (.5 if rightward == downward else -.5))]
    end = REACH if rightward else -REACH
    return {"pathType": kind, "start": point(-end), "end": point(end)}

def junction(centre, downward):
    """The trigger lies just past the crossing, so that a car's box first touches it when the car is in the very middle."""
    near = CAR_BOX[3] if downward else CAR_BOX[1] - TRIGGER
    return {"position": [centre[0], -centre[1]], "trigger": box_points(-TRIGGER // 2, near, TRIGGER // 2, near + TRIGGER), "verticalPath": 0, "horizontalPath": 1}

def circuit(centre, downward, colours):
    vertical, horizontal = ("down-left", "down-right") if downward else ("up-right", "up-left")
    return {"cars": 3, "duration": [9, 12], "timePerCar": [3.5, 7], "carOutline": box_points(*CAR_BOX),
            "carColours": [{"vertical": f"town/car-{name}-{vertical}", "horizontal": f"town/car-{name}-{horizontal}"} for name in colours],
            "paths": [lane(centre, "Vertical", not downward, downward), lane(centre, "Horizontal", downward, downward)],
            "junctions": [junction(centre, downward)]}

def traffic(colours): return [circuit(UPPER, True, colours), circuit(LOWER, False, colours)]
