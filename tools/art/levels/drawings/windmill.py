"""A windmill loft: the millstone and its gear, the sacks and straw, and the miller's organ that the sails blow."""
from kit import *


def pipe(x, z, h, colour): return on_front(x, 40, z, rect(-9, -h, 18, h, 8, colour, FINE), path(f"M-9 -{h * .3:.0f}h18l-4 8h-10Z", INK, 0, alpha=.55),
                                            rect(-5, -h + 6, 4, h * .6, 2, WHITE, 0, alpha=.45))

@piece("Wind organ", 230, 80, 300)
def wind_organ(colour=WALNUT):
    yield box(0, 0, 0, 230, 80, 120, colour, 8, 3) + box(-4, -3, 116, 238, 86, 14, OAK, 6)
    tints = [BUTTER, CREAM, BUTTER, CREAM, BUTTER, CREAM, BUTTER, CREAM, BUTTER]
    heights = [90, 120, 150, 176, 190, 176, 150, 120, 90]
    yield "".join(pipe(24 + i * 23, 130, h, tints[i]) for i, h in enumerate(heights))
    yield on_front(0, 80, 116, rect(16, 14, 198, 70, 8, shade(colour), FINE), *(at(115 + dx, 49, flower(0, 0, 9, BUTTER, CORAL)) for dx in (-60, 0, 60)),
                   stroke("M40 34q75 -20 150 0", CREAM, 3, dash="5 7"))
    yield on_front(0, 80, 60, *(rect(30 + i * 20, -6, 16, 10, 2, CREAM, 1.5) for i in range(9)))

@piece("Millstone", 210, 210, 70, "round")
def millstone(colour=PAPER):
    yield cylinder(0, 0, 0, 100, 30, WALNUT) + cylinder(0, 0, 30, 90, 36, colour)
    yield on_top(0, 0, 66, *(stroke(f"M{polar(20, a)[0]:.0f} {polar(20, a)[1]:.0f}L{polar(84, a + 14)[0]:.0f} {polar(84, a + 14)[1]:.0f}", shade(colour), 3)
                             for a in range(0, 360, 40)), dot(0, 0, 20, WALNUT, FINE), dot(0, 0, 8, INK))

@piece("Grain bin", 130, 90, 110)
def grain_bin(colour=OAK):
    yield box(0, 0, 0, 130, 90, 96, colour, 8, 3) + on_front(0, 90, 96, *(stroke(f"M{x} 4V92", shade(colour), 3) for x in (32, 65, 98)))
    yield box(-4, -3, 96, 138, 96, 12, WALNUT, 6) + on_front(-4, 93, 102, rect(52, 8, 34, 10, 3, BUTTER, FINE))
    yield on_front(0, 90, 40, flower(65, 0, 9, CREAM, CORAL))

@piece("Straw bale", 170, 100, 90)
def straw_bale(colour=BUTTER):
    yield box(0, 0, 0, 170, 100, 88, colour, 18, 12)
    yield on_front(0, 100, 88, *(stroke(f"M{x} 8q4 36 0 72", shade(colour), 2.5) for x in range(14, 170, 18)), cord("M40 0V88M130 0V88", WALNUT, 4, 2))
    yield on_top(0, 0, 88, *(stroke(f"M{x} 10l12 20", shade(colour), 2.5) for x in range(14, 150, 22)), cord("M40 0V100M130 0V100", WALNUT, 4, 2))

@piece("Loft ladder", 90, 20, 420, "wall")
def loft_ladder(colour=OAK):
    yield on_front(0, 14, 420, cord("M10 0L16 420M80 0L74 420", colour, 10, 3),
                   *(cord(f"M{13 + i * .2:.0f} {30 + i * 50}H{77 - i * .2:.0f}", shade(colour), 8, 3) for i in range(8)))

@piece("Broom", 60, 10, 230, "wall")
def broom(colour=BUTTER):
    yield on_front(30, 8, 230, cord("M0 0V150", WALNUT, 7, 3), path("M-8 146H8L26 226H-26Z", colour, LINE),
                   stroke("M-14 176l-6 48M-4 176v50M6 176l4 50M16 176l8 48", shade(colour), 2), cord("M-10 164H10", CORAL, 5, 2))

@piece("Great gear", 240, 24, 240, "wall")
def great_gear(colour=WALNUT):
    teeth = [at(*polar(108, a), rect(-12, -10, 24, 20, 4, colour, LINE), turn=a) for a in range(0, 360, 24)]
    yield on_front(120, 10, 120, *teeth, dot(0, 0, 104, colour, LINE), dot(0, 0, 84, light(colour), FINE),
                   *(cord(f"M0 0L{polar(82, a)[0]:.0f} {polar(82, a)[1]:.0f}", colour, 14, 3) for a in (15, 75, 135, 195, 255, 315)),
                   dot(0, 0, 24, OAK, LINE), dot(0, 0, 9, INK))

@piece("Sack hoist", 110, 40, 260, "wall")
def sack_hoist(colour=CORAL):
    yield on_front(55, 10, 260, rect(-50, 0, 100, 16, 5, WALNUT, LINE), dot(0, 22, 16, OAK, LINE), dot(0, 22, 5, INK),
                   cord("M-14 24V160M14 24V180", PAPER, 3, 1.5), path("M14 180q0 16 12 16q10 0 10-12", "none", 5, INK))
    yield on_front(55, 10, 260, path("M-40 150Q-44 120-14 118Q14 116 12 150Q20 196-14 200Q-48 198-40 150Z", PAPER, LINE),
                   stroke("M-30 132q16 6 34 0", CORAL, 3), heart(-14, 168, 9, colour, 0))

@piece("Music box", 80, 60, 70, "round")
def music_box(colour=BERRY):
    yield box(-34, -26, 0, 68, 52, 36, colour, 6, 2) + on_front(-34, 26, 18, flower(34, 0, 8, BUTTER, CREAM))
    yield slab([(-34, 36), (34, 36), (34, 76), (-34, 40)], -26, 52, light(colour), 4)
    yield on_side(34, 0, 18, cord("M0 0h12", OAK, 4, 2), cord("M12 -8v16", OAK, 4, 2))
    yield at(20, -58, path("M0 0v-16l10-3v16", "none", 2.4), dot(-2, 0, 3.5, INK), dot(8, -3, 3.5, INK))

@piece("Owl", 70, 56, 96, "round")
def owl(colour=APRICOT):
    yield blob(0, -44, 30, 40, colour) + blob(0, -34, 18, 22, light(PAPER), FINE)
    yield path("M-26-76L-20-96L-8-80ZM26-76L20-96L8-80Z", colour, FINE)
    yield dot(-11, -62, 10, CREAM, FINE) + dot(11, -62, 10, CREAM, FINE) + stroke("M-16-62q5 4 10 0M6-62q5 4 10 0", INK, 2.4)
    yield path("M-4-54L4-54L0-46Z", BUTTER, FINE) + stroke("M-8-30l4 4 4-4 4 4 4-4", shade(PAPER), 2) + stroke("M-10 0v6M10 0v6", BUTTER, 4)

@piece("Picnic blanket", 300, 240, 0)
def picnic_blanket(colour=CORAL, check=CREAM):
    yield on_top(0, 0, 2, rect(0, 0, 300, 240, 14, colour, 0), *(rect(x, 0, 30, 240, 0, check, 0, alpha=.55) for x in range(30, 280, 60)),
                 *(rect(0, y, 300, 30, 0, check, 0, alpha=.55) for y in range(30, 220, 60)), rect(0, 0, 300, 240, 14, "none", LINE),
                 rect(12, 12, 276, 216, 10, "none", FINE, WHITE, dash="6 8"))

@piece("Straw cushion", 100, 100, 30)
def straw_cushion(colour=OAK):
    yield cushion(0, 0, 0, 96, 96, 30, colour) + on_top(48, 48, 30, oval(0, 0, 30, 30, "none", 3, shade(colour)), oval(0, 0, 16, 16, "none", 3, shade(colour)), dot(0, 0, 5, CORAL))
