"""Room shells and their trimmings."""
from .colour import BUTTER, CORAL, CREAM, FINE, INK, LILAC, PAPER, ROSE, TEAL, light, mix, shade
from .shapes import at, drawing, glow, oval, path, poly, rect, stroke
from .furniture import armchair, bookshelf, chair, desk, stove
from .ornaments import clock, fish_bowl, picture, plant, plush, rug, tea_table, window, yarn_basket
from .pieces import place
from .solids import box, iso, on_front, on_side, on_top
from .surfaces import panel_dado, plank_floor, sprig_paper


@drawing
def room_shell(mood, size=600, high=540, floor=plank_floor, paper=sprig_paper, dado=panel_dado):
    """Floor and two walls, standing on the closed story book they belong to."""
    yield box(-34, -34, -112, size + 74, size + 74, 18, mood.cover, 26, 6) + box(-24, -24, -96, size + 50, size + 50, 62, CREAM, 16)
    pages = stroke("".join(f"M16 {v}H{size + 34}" for v in (24, 36, 48)), shade(PAPER), FINE)
    yield on_front(-24, size + 26, -34, pages) + on_side(size + 26, size + 26, -34, pages)
    yield on_front(size * .5, size + 30, -62, path("M0 0H56V104L28 84L0 104Z", BUTTER), stroke("M10 8V78M46 8V78", CREAM, 3, dash="7 8"))
    yield box(-34, -34, -38, size + 74, size + 74, 20, mood.cover, 26, 6) + box(-20, -20, -20, size + 24, size + 24, 20, mood.floor, 6)
    yield on_top(0, 0, 0, floor(mood.floor, size))
    yield on_top(0, 0, 0, path(f"M0 0H{size}V26H34V{size}H0Z", "#8A3F4A", 0, alpha=.14))
    yield box(-22, -22, 0, size + 22, 22, high, CREAM, 3) + box(-22, 0, 0, 22, size, high, CREAM, 3)
    for face, y, tone in [(on_side, size, lambda c: mix(c, shade(c), .7)), (on_front, 0, lambda c: c)]:
        yield face(0, y, high, rect(0, 0, size, high, 0, tone(mood.wall), 0), paper(mood, tone, size, high - 150),
                   at(0, high - 150, rect(0, 0, size, 150, 0, tone(mood.dado), 0), dado(mood, tone, size)),
                   rect(0, high - 158, size, 15, 0, tone(CREAM), FINE), rect(0, high - 24, size, 24, 0, tone(CREAM), FINE),
                   rect(0, 0, size, high, 0, "none", FINE))
    rim = [(-28, -28), (size + 6, -28), (size + 6, 8), (8, 8), (8, size + 6), (-28, size + 6)]
    top, low = ([iso(x, y, z) for x, y in rim] for z in (high + 16, high - 4))
    edge = poly(top[:2] + low[1:] + top[5:])
    yield path(edge, mood.cover, 0) + "".join(path(poly([top[i], top[i + 1], low[i + 1], low[i]]), shade(mood.cover), 0) for i in (1, 3))
    yield path(poly(top), light(mood.cover), 0) + path(edge)

@drawing
def garland(width, swags, flags=True):
    span = width / swags
    yield stroke("M0 0" + f"q{span / 2} 70 {span} 0" * swags, INK, 3)
    for i in range(swags * 5):
        t, colour = (i % 5 + .5) / 5, [CORAL, BUTTER, TEAL, CREAM, LILAC, ROSE][i % 6]
        bulb = glow(0, 24, 30) + oval(0, 15, 10, 13, light(BUTTER), 3) + rect(-5, -3, 10, 8, 2, INK, 0)
        art = path("M-19 0H19L0 42Z", colour, 3) if flags else bulb
        yield at((i // 5 + t) * span, 140 * t * (1 - t), art, turn=(.5 - t) * 8000 / span)

@drawing
def nook(mood, pieces):
    """A three-cell room for book covers and swatches: one wall piece, one big piece, one small."""
    wall, big, small = pieces
    yield room_shell(mood, 300, 340) + place(window, 0, 50, 110, True, .8) + place(wall, 215, 0, 180, s=.66)
    yield place(rug, 165, 195, s=.66) + place(big, 36, 8, s=.92) + place(small, 258, 70, s=.8)

NOOKS = [(picture, armchair, yarn_basket), (picture, desk, fish_bowl), (clock, chair, plant), (clock, stove, tea_table), (clock, bookshelf, plush)]
