"""Floor coverings, drawn about their middle."""
from kit import *

from ..decoration import carpet


def tassels(w, d):
    return "".join(cord(f"M{x} {side * (d / 2 - 4)}v{side * 14}", CREAM, 6, FINE) for side in (-1, 1) for x in range(14 - w // 2, w // 2 - 8, 18))

@carpet(40, 1, (4, 4))
def daisy_rug():
    yield rug()

@carpet(30, 1, (2, 5))
def striped_runner():
    colours = [CORAL, CREAM, BUTTER, CREAM, DENIM, CREAM]
    stripes = (rect(-68, y, 136, 24, 0, colours[i % 6], 0) for i, y in enumerate(range(-156, 156, 24)))
    zigzags = (stroke(f"M-56 {y}" + "l8 8l8-8" * 7, ROSE, 3.5) for y in range(-124, 150, 48))
    yield on_top(0, 0, 2, tassels(136, 336), rect(-68, -168, 136, 336, 10, CORAL, 0), *stripes, *zigzags, rect(-68, -168, 136, 336, 10))

@carpet(65, 2, (4, 5))
def patchwork_rug():
    def patch(col, row):
        colour = [ROSE, CREAM, LILAC, BUTTER, MINT][(col * 2 + row) % 5]
        motif = {CREAM: heart(0, 0, 17, BERRY, 0), LILAC: flower(0, 0, 9), ROSE: rect(-20, -20, 40, 40, 7, "none", 3, CREAM, dash="6 7")}
        dots = "".join(dot(x, y, 5, CREAM) for x in (-12, 12) for y in (-12, 12))
        return at(col * 60 - 90, row * 60 - 120, rect(-29, -29, 58, 58, 8, colour, 0), motif.get(colour, dots))
    yield on_top(0, 0, 2, tassels(280, 340), rect(-142, -172, 284, 344, 22, BERRY), rect(-131, -161, 262, 322, 14, "none", 3, CREAM, dash="9 9"),
                 *(patch(col, row) for col in range(4) for row in range(5)))

@carpet(50, 2, (3, 3))
def moon_rug():
    moon = path("M8-58A58 58 0 1 0 58 14A44 44 0 0 1 8-58Z", BUTTER, FINE) + stroke("M-38 6q8 9 16 0", INK, 3) + oval(-24, 26, 8, 6, CORAL, 0)
    stars = (at(x, y, path(poly(star_points(r)), CREAM, 0)) for x, y, r in [(34, -26, 14), (62, -40, 8), (-62, -44, 9), (50, 56, 9)])
    yield on_top(0, 0, 2, *(dot(*polar(100, a), 10, BUTTER, 3) for a in range(0, 360, 20)), dot(0, 0, 101, mix(DUSK, DENIM, .5), LINE),
                 dot(0, 0, 89, "none", 3.5, ink=SKY, dash="8 10"), at(0, 0, moon, *stars, turn=-45))

@carpet(20, 2, (2, 2))
def melon_mat():
    seeds = (at(*polar(r, a), oval(0, 0, 6, 3.4, INK, 0), turn=a) for r, first, step in [(36, 0, 40), (15, 20, 90)] for a in range(first, 360, step))
    yield on_top(0, 0, 2, dot(0, 0, 72, PINE, LINE), dot(0, 0, 65, "none", 3, ink=MINT, dash="6 8"), dot(0, 0, 59, CREAM), dot(0, 0, 52, CORAL), *seeds)
