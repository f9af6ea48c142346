"""The land and everything on it that cannot be entered."""
import random

from kit import *

GRASS = "#B5DE8A"
SHORE = "M-830-110C-620-130-520-30-360-6S-140 76 40 66S300 20 420-30S700-150 830-140"
COAST_BOUNDS = (-800, -190, 1600, 330)


def ripple(x, y, count=3): return stroke(f"M{x} {y}{scallops(count, 26, 10)}", WHITE, 5)
def ground_shadow(rx): return oval(6, 0, rx, rx * .42, "#2F7060", 0, alpha=.2)

@drawing
def coast():
    yield at(0, 66, path(SHORE + "V-220H-830Z", PAPER, 0), stroke(SHORE, INK, LINE)) + path(SHORE + "V-200H-830Z", SKY, 0)
    yield at(0, -22, stroke(SHORE, light(SKY), 44)) + stroke(SHORE, WHITE, 15)
    yield "".join(at(x, y, path(poly(star_points(11)), CORAL, FINE), turn=x) for x, y in [(-300, 38), (330, 36), (-560, -38)])
    yield "".join(dot(x, y, 4, shade(PAPER)) for x, y in [(-420, 14), (-404, 22), (-190, 76), (-172, 72), (240, 68), (256, 60), (480, -22), (600, -72)])

@drawing
def meadow(seed):
    dice = random.Random(seed)
    yield oval(0, 0, 150, 60, mix(GRASS, CREAM, .18), 0)
    for i, x in enumerate(range(-150, 151, 50)):
        y = dice.randrange(-70, 70)
        yield flower(x, y, 5, dice.choice([CREAM, CREAM, ROSE])) if i % 2 else stroke(f"M{x} {y}l-6-12m12 12l1-16m6 16l7-11", LEAF, 4)

@drawing
def pond():
    water = "M-150 0C-150-56-72-76-8-64C40-54 56-42 104-34C176-18 152 62 48 72C-48 82-150 62-150 0Z"
    yield cord(water, PAPER, 30) + path(water, SKY) + ripple(-116, -14) + ripple(44, 34, 2) + oval(-60, 36, 26, 12, PINE, 3) + flower(-60, 29, 7, ROSE)
    yield "".join(cord(f"M{x} -34l{lean} -44", PINE, 3, 2) + at(x + lean, -84, oval(0, 0, 5, 13, WALNUT, FINE), turn=lean) for x, lean in [(104, -6), (118, 2), (132, 9)])

def duck():
    return (oval(0, 2, 34, 11, "none", 3, WHITE) + puff("M-24-18Q10-22 30-30C36 14-36 14-24-18Z", WHITE, (-14, -14), 3.5) + stroke("M-2-12q10 8 18-4")
            + path("M-28-36l-15 6 15 5Z", APRICOT, 3) + blob(-16, -32, 15, 14, WHITE, 3.5) + dot(-21, -34, 2.8, INK))

def sailboat():
    return (cord("M0 0V-92", WALNUT, 3, FINE) + path("M6-14V-84Q40-56 48-14Z", CREAM) + path("M-7-14V-66L-40-14Z", BUTTER) + heart(22, -36, 9, CORAL, 0)
            + puff("M-50-4H50Q44 24 28 24H-28Q-44 24-50-4Z", CORAL, (-30, 0)) + ripple(-52, 24, 4))

def whale():
    return (stroke("M-22-66q0-22-16-24M-20-66q2-28 18-28", WHITE, 6) + path("M-74 0C-80-78 30-78 44-18Q62-18 60-42Q48-52 50-62Q66-62 70-52Q80-60 92-54Q90-40 78-38Q82-8 60 0Z", DENIM)
            + stroke("M-54-42q8-12 22-14", light(DENIM), 6)
            + eye(-36, -32, 5) + oval(-22, -21, 8, 5, ROSE, 0) + stroke("M-58-20q7 7 14 2") + stroke(f"M-92 -2{scallops(7, 26, 10)}", WHITE, 9))

@drawing
def parasol():
    yield on_top(0, 0, 0, rect(-6, -22, 74, 44, 6, CREAM, 3), *(rect(x, -20, 9, 40, 0, TEAL, 0) for x in (8, 27, 46))) + cord("M0 0L-6-60", CREAM, 3, FINE)
    yield at(-6, -58, path(f"M-48 0{scallops(3, 32, 8)}C44-50-44-50-48 0Z", CORAL), path("M-16 0Q-14-28 0-37Q14-28 16 0Q0 14-16 0Z", CREAM, FINE), turn=-8)

@drawing
def flower_bed(colours):
    yield box(-62, -42, 0, 124, 84, 12, OAK, 10, line=3) + on_top(-54, -34, 12, rect(0, 0, 108, 68, 8, WALNUT, 0))
    for row, y in enumerate((-18, 18)):
        for x in (-38, -12, 14, 40):
            yield stand(x, y, 12, leaf(0, 0, 17, -50, LEAF, 2), leaf(0, 0, 17, 50, PINE, 2), flower(0, -18, 5.5, colours[row]))

@drawing
def pumpkin_patch():
    yield on_top(0, 0, 0, rect(-90, -60, 180, 120, 24, mix(WALNUT, OAK, .35), 3.5), stroke("M-72-28H72M-72 28H72", WALNUT, 14))
    for x, y in ((x, y) for y in (-28, 28) for x in (-54, 0, 54)):
        yield stand(x, y, 0, leaf(8, -2, 24, 80), blob(0, -11, 19, 15, APRICOT, 3), stroke("M-5-24q-7 13 0 26M6-24q7 13 0 26", CORAL, 2), cord("M0-25l3-6", PINE, 3, 2))

@drawing
def windmill():
    sail = cord("M0 0V-112", WALNUT, 4, FINE) + rect(4, -112, 34, 82, 5, CREAM, 3.5) + stroke("M4-92h34M4-71h34M4-50h34M21-112v82", OAK, 2.5)
    yield ground_shadow(76) + cylinder(0, 0, 0, 54, 150, PAPER, 38) + at(-8, 28, door(0, 0, BERRY), s=.62) + cylinder(0, 0, 148, 48, 60, CORAL, 2)
    yield at(-10, -142, *(at(0, 0, sail, turn=turn) for turn in range(28, 360, 90)), dot(0, 0, 11, BUTTER, LINE))

def bench():
    return (contact_shadow(0, 0, 84, 30) + legs(84, 32, 20, DUSK, 8, 2.5) + box(0, 0, 18, 84, 32, 7, OAK, 6, line=3)
            + on_front(0, 0, 26, cord("M14 0V-24M70 0V-24", DUSK, 3, FINE)) + box(0, -2, 36, 84, 7, 20, OAK, 3, 2, 3))

def letterbox():
    return (ground_shadow(18) + cord("M0 0V-34", WALNUT, 6, 3) + slab(dome(-14, 32, 28, 28, 13), -20, 40, DENIM, 4, 3)
            + on_front(0, 20, 44, heart(0, 0, 7, CREAM, 0)) + on_side(14, -4, 46, stroke("M0 0V-26"), path("M0-26h14v9H0Z", CORAL, 2)))

def stepping_stones(): return on_top(0, 0, 0, *(rect(-22 + i % 2 * 6, i * 34, 40, 24, 11, PAPER, 3) for i in range(3)))

def toadstools():
    one = rect(-5, -14, 10, 16, 4, CREAM, 3) + puff("M-17-12C-17-37 17-37 17-12Z", CORAL, line=3) + dot(-5, -22, 3.4, CREAM) + dot(7, -19, 2.4, CREAM)
    return ground_shadow(24) + one + at(22, 8, one, s=.7)

def neighbour(draw, s): return ground_shadow(110 * s) + at(0, 0, draw(), s=s)

SPRITES = {
    **{f"meadow-{i}": meadow(i) for i in range(3)},
    "pond": at(0, 0, pond(), s=.86), "stones": stepping_stones(), "ripples": ripple(-50, 0) + ripple(20, 26, 2), "cloud": at(0, 0, cloud(), s=.8),
    "duck": duck(), "sailboat": sailboat(), "whale": whale(), "parasol": at(0, 0, parasol(), s=.85),
    "apple-tree": tree(LEAF), "blossom-tree": tree(ROSE), "pine": tree(PINE), "rose-bush": bush(ROSE), "daisy-bush": bush(CREAM),
    "lamp": street_lamp(), "fence": on_front(-57, 0, 0, fence(4)), "fence-turned": on_side(0, 57, 0, fence(4)), "bench": bench(),
    "letterbox": letterbox(), "toadstools": toadstools(), "windmill": windmill(), "pumpkins": pumpkin_patch(),
    "warm-flowers": flower_bed((CORAL, CREAM)), "cool-flowers": flower_bed((LILAC, ROSE)),
    "pemble": neighbour(pemble, .42), "burdock": neighbour(burdock, .36), "odile": neighbour(odile, .36),
}
