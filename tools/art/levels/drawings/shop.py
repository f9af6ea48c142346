"""A little grocer's shop: the counter, the shelves and what is sold from them."""
from kit import *
from .food import apple
from .homely import bloom, jar


def tin(x, y, z, colour): return cylinder(x, y, z, 11, 24, colour, line=FINE) + stand(x - 2, y, z + 10, rect(-7, -5, 12, 9, 2, CREAM, 0))
def bottle(x, y, z, colour): return cylinder(x, y, z, 9, 26, colour, 7, line=FINE) + cylinder(x, y, z + 26, 4, 12, colour, line=FINE) + cylinder(x, y, z + 38, 5, 4, CORAL, line=FINE)
def acorn(x, y, r, colour=OAK): return at(x, y, blob(0, 4, r * .8, r, colour, FINE), path(f"M{-r}-{r * .2}Q0-{r * 1.4} {r}-{r * .2}Z", WALNUT, FINE), stroke(f"M0-{r}l2-{r * .5}", INK, 3), s=1)

@piece("Grocery shelves", 170, 62, 300)
def grocery_shelves(colour=DENIM):
    yield box(0, 0, 0, 170, 10, 262, shade(colour), 3) + box(0, 0, 0, 12, 62, 262, colour, 4)
    rows = [lambda z: box(20, 14, z, 56, 44, 40, BUTTER, 5, 2, FINE) + on_front(20, 58, z + 40, heart(28, 20, 8, CORAL, 0)) + box(84, 14, z, 66, 44, 30, CORAL, 5, 2, FINE),
            lambda z: "".join(tin(28 + i * 28, 36, z, tint) for i, tint in enumerate((TEAL, CORAL, BUTTER, TEAL, LILAC))),
            lambda z: "".join(bottle(30 + i * 36, 34, z, tint) for i, tint in enumerate((LEAF, BERRY, SKY, LEAF))),
            lambda z: jar(40, 32, z, APRICOT, 15, 30, CORAL) + jar(84, 32, z, LEAF, 14, 26) + jar(128, 32, z, BERRY, 15, 32)]
    for z, row in zip((0, 68, 132, 196), rows):
        yield box(11, 8, z, 148, 54, 12 if z == 0 else 9, OAK, 3, 1) + row(z + (12 if z == 0 else 9))
    yield box(158, 0, 0, 12, 62, 262, colour, 4) + box(-5, -2, 256, 180, 70, 14, OAK)
    yield on_front(-5, 68, 264, path(f"M8 0{scallops(7, 24, 10)}Z", CREAM, FINE)) + stand(120, 30, 270, acorn(0, -18, 16))

@piece("Shop counter", 250, 96, 124)
def shop_counter(colour=OAK, trim=BERRY):
    yield box(0, 0, 0, 250, 96, 108, colour, 8)
    boards = (rect(14 + i * 46, 12, 38, 78, 8, light(colour) if i % 2 else colour, FINE) for i in range(5))
    yield on_front(0, 96, 108, *boards, flower(60, 50, 9, CREAM, trim), flower(152, 50, 9, CREAM, trim), rect(0, 92, 250, 14, 4, shade(colour), FINE))
    yield on_side(250, 96, 100, heart(48, 44, 14, trim, FINE))
    yield box(-6, -4, 106, 262, 106, 16, trim, 10, 5) + on_front(-6, 102, 112, path(f"M8 0{scallops(10, 24.4, 9)}Z", CREAM, FINE))

@piece("Till", 96, 64, 96)
def till(colour=CORAL):
    yield box(0, 0, 0, 96, 64, 30, colour, 8) + on_front(0, 64, 28, rect(24, 6, 48, 16, 5, light(colour), FINE), dot(48, 14, 4, BUTTER, FINE))
    yield slab([(8, 30), (88, 30), (88, 74), (8, 58)], 6, 52, colour, 8)
    yield on_top(10, 8, 30, *(dot(18 + i * 14, 30 + j * 10, 4.5, (CREAM, BUTTER)[(i + j) % 2], FINE) for i in range(4) for j in range(2)))
    yield slab([(56, 74), (88, 74), (88, 96), (56, 96)], 14, 14, BUTTER, 6) + on_front(56, 28, 90, rect(4, 3, 24, 12, 3, MINT, FINE))

@piece("Weighing scales", 110, 60, 104, "round")
def scales(colour=BUTTER):
    def pan(x, y): return at(x, y, path("M-28 0H28Q24 16 0 16Q-24 16-28 0Z", light(colour), LINE), oval(0, 0, 28, 8, colour, FINE))
    yield cylinder(0, 0, 0, 26, 10, colour) + cylinder(0, 0, 10, 6, 64, colour) + cord("M-44-70L44-70", OAK, 6, 3) + dot(0, -74, 7, CORAL, FINE)
    yield stroke("M-44-70L-56-38M-44-70L-32-38M44-70L32-38M44-70L56-38", INK, 2)
    yield pan(-44, -38) + pan(44, -38) + apple(-40, -48) + apple(-50, -44, LEAF) + at(44, -46, rect(-10, -10, 20, 14, 3, CREAM, FINE), stroke("M-4-3h8", WALNUT, 3))

@piece("Sweet jars", 110, 54, 96, "round")
def sweet_jars(colours=(BERRY, TEAL, BUTTER)):
    for x, h, tint in [(-34, 60, colours[0]), (34, 52, colours[2]), (0, 72, colours[1])]:
        yield cylinder(x, 0, 0, 18, h, light(light(SKY)), line=3)
        yield "".join(stand(x, 0, 6 + v, dot(u, 0, 5, (tint, CREAM, CORAL)[(u + v) % 3], FINE)) for v in range(0, h - 16, 11) for u in (-8, 4) )
        yield cylinder(x, 0, h, 19, 7, tint, line=3) + stand(x, 0, h + 10, blob(0, 0, 7, 6, tint, FINE)) + stand(x - 9, 0, h * .6, stroke("M0-10v14", WHITE, 4))

@piece("Flour sack", 90, 70, 110, "round")
def flour_sack(colour=PAPER, stamp=CORAL):
    yield puff("M-36-8C-46-40-40-70-28-84L28-84C40-70 46-40 36-8Q0 10-36-8Z", colour, (-22, -54))
    yield path("M-28-84Q-22-104-6-96Q0-116 8-98Q24-106 28-84Q0-74-28-84Z", light(colour), 3)
    yield cord("M-26-84Q0-74 26-84", stamp, 5, FINE) + bloom(0, -42, 15, stamp, CREAM) + stroke("M-28-16Q0-6 28-16", shade(colour), 3, dash="6 6")

@piece("Flower buckets", 130, 70, 140, "round")
def flower_buckets():
    for x, y, tint, lean in [(-30, -8, CORAL, -10), (32, 6, BUTTER, 10)]:
        yield "".join(cord(f"M{x + u * .4} {y - 40}Q{x + u * .6} {y - 80} {x + u} {y - 96 - abs(u) % 20}", LEAF, 3, FINE) for u in (-22, -6, 10, 24))
        yield "".join(bloom(x + u, y - 98 - abs(u) % 20, 10, tint if i % 2 else light(tint), BUTTER if tint == CORAL else CORAL, 5) for i, u in enumerate((-22, -6, 10, 24)))
        yield at(x, y, cylinder(0, 0, 0, 22, 46, light(SKY), 28, shade(SKY)), leaf(-18, -44, 26, -40 + lean), leaf(18, -44, 26, 40 + lean, PINE),
                 stroke("M-26-32Q0-20 26-32", shade(SKY), 3))

@piece("Shopping basket", 110, 70, 96, "round")
def shopping_basket(colour=OAK):
    yield path("M-12-52L-20-96L-8-98L-2-54Z", CREAM, 3) + path("M-16-86l5-12l6 10Z", BUTTER, FINE)
    yield path("M4-52L8-88L18-87L14-52Z", ROSE, 3) + path("M8-80l5-12l5 11Z", BUTTER, FINE)
    yield blob(24, -58, 26, 14, OAK, 3) + stroke("M12-66l6 8M24-70l6 8M36-66l5 7", WALNUT, 3)
    yield puff("M-44-50H44L36-4Q0 8-36-4Z", colour, (-30, -34)) + stroke("M-40-38H40M-38-24H38M-36-12H36", WALNUT, 3, dash="8 7")
    yield cord("M-40-52C-36-110 36-110 40-52", WALNUT, 5, 3) + path("M-40-50Q-20-40 0-50Q20-40 40-50", "none", 5, CORAL)

@piece("Welcome mat", 230, 150, 0)
def welcome_mat(colour=BERRY):
    yield on_top(0, 0, 2, rect(0, 0, 230, 150, 18, colour, LINE), rect(14, 14, 202, 122, 12, light(colour), 0),
                 rect(26, 26, 178, 98, 8, "none", 3, CREAM, dash="8 8"), heart(115, 75, 26, CREAM, 0),
                 *(flower(x, y, 7, CREAM) for x in (52, 178) for y in (48, 102)))

@piece("Shop sign", 140, 40, 120, "wall")
def shop_sign(colour=BUTTER):
    yield box(0, 0, 90, 130, 10, 10, WALNUT, 4) + stand(120, 5, 90, dot(0, 0, 7, BUTTER, FINE))
    yield on_front(0, 6, 90, stroke("M30 6v20M108 6v20", INK, 3))
    yield slab([(16, 0), (124, 0), (124, 66), (16, 66)], 4, 6, colour, 12) + on_front(70, 10, 34, acorn(0, 0, 20), *(dot(x, 0, 4, CORAL) for x in (-38, 38)))

@piece("Price board", 110, 8, 140, "wall")
def price_board(colour=PINE):
    yield slab([(0, 0), (110, 0), (110, 140), (0, 140)], 0, 8, OAK, 10)
    yield on_front(55, 8, 70, rect(-46, -62, 92, 124, 6, colour, FINE), blob(-20, -34, 16, 10, light(OAK), FINE), stroke("M-30-36l6 6M-18-40l6 6", WALNUT, 2),
                   stroke("M6-36h26M6-26h18M-32 0h64M-32 12h40M-32 38h22", CREAM, 3), apple(-18, 26, CORAL) + apple(18, 30, LEAF), heart(30, -2, 6, ROSE, 0))
