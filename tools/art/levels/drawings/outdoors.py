"""Things for dens, camps and other adventures."""
from kit import *
from .homely import bloom


@drawing
def foliage(*clumps):
    """A leafy mass of (x, y, radius) clumps."""
    lobes = [(x + polar(r * .7, a)[0], y + polar(r * .5, a)[1], r * .45) for x, y, r in clumps for a in range(10, 370, 60)]
    yield "".join(dot(x, y, r, PINE, 2 * LINE) for x, y, r in lobes) + "".join(dot(x, y, r, PINE) for x, y, r in lobes)
    for x, y, r in clumps:
        yield "".join(dot(x - 5 + polar(r * .55, a)[0], y - 9 + polar(r * .36, a)[1], r * .42, LEAF) for a in range(10, 370, 60)) + dot(x - 5, y - 9, r * .4, LEAF)
    for x, y, r in clumps:
        yield stroke(f"M{x - r * .55} {y - r * .3}{scallops(2, r * .3, r * .16)}", light(LEAF), 4) + flower(x + r * .3, y, 5)

@drawing
def tree_trunk():
    """An old oak that grows through the floor."""
    bark = ("M-96 6Q-56-14-54-90Q-64-300-50-400Q-70-470-130-540H120Q60-470 54-400Q62-260 56-90"
            "Q58-14 98 6Q66 30 36 18Q6 52-28 20Q-62 32-96 6Z")
    yield oval(0, 8, 112, 44, "#8A3F4A", 0, alpha=.16) + path(bark, WALNUT, 0)
    yield path("M24-400Q34-240 24-90Q22-20 36 18Q66 30 98 6Q58-14 56-90Q62-260 54-400Q60-470 110-530Q40-480 24-400Z", shade(WALNUT), 0) + stroke(bark, INK, LINE)
    yield stroke("M-32-40q6-40 0-70M-4-10v-50M-36-230q-4-40 2-80M6-380q-6-30 2-60M-30-400l-14-44", shade(WALNUT), 5)
    yield heart(-8, -160, 27, OAK) + stroke("M-19-164v5M-8-162v5M3-164v5", WALNUT, 5)

@piece("Day bed", 270, 120, 170)
def day_bed(colour=DENIM):
    def pillow(x, tint, turn, motif):
        return on_front(x, 44, 116, at(0, 0, puff("M-32-30Q0-22 32-30Q25 0 32 30Q0 23-32 30Q-25 0-32-30Z", tint, (-20, -20)), motif, turn=turn))
    def end(x): return box(x, 4, 0, 16, 116, 104, OAK, 6) + on_side(x + 16, 62, 76, heart(0, 0, 13, WALNUT, 0))
    yield slab(dome(4, 30, 262, 150, 46), 0, 14, OAK) + on_front(135, 14, 160, flower(0, 0, 7), both(leaf(16, 3, 28, 88))) + end(0)
    yield box(14, 12, 18, 242, 104, 32, OAK, 4) + on_front(24, 116, 46, drawer(0, 2, 106, 22, CREAM), drawer(114, 2, 106, 22, CREAM)) + box(16, 14, 48, 238, 106, 36, colour, 18, 12)
    yield on_top(0, 22, 84, stroke("".join(f"M{x} 0V88" for x in range(40, 170, 26)), CREAM, 5))
    yield pillow(62, BUTTER, -8, flower(0, 0, 8, CREAM, CORAL)) + pillow(126, ROSE, 7, heart(0, 0, 13, CREAM, 0))
    yield box(172, 20, 40, 70, 104, 48, CORAL, 8, 7, 3) + on_front(172, 124, 56, stroke("M8 0H62M8 8H62", CREAM, 3.5)) + end(254)

@piece("Telescope", 170, 100, 230, "round")
def telescope(colour=DENIM):
    yield cord("M0-120L10-20", WALNUT, 8) + both(cord("M4-120L46 6", OAK, 9)) + cord("M-28-48H28", OAK, 4, 3) + blob(0, -126, 15, 15, BUTTER)
    yield at(0, -152, rect(62, -9, 26, 18, 4, BUTTER), rect(24, -15, 44, 30, 5, CREAM), rect(-64, -21, 94, 42, 6, colour, 0), rect(-64, 8, 94, 13, 5, shade(colour), 0),
             rect(-64, -21, 94, 42, 6), spark(-30, -3, 11, BUTTER), spark(0, -6, 7), rect(-80, -26, 22, 52, 7, BUTTER), oval(-80, 0, 9, 24, light(SKY)), turn=28)

@piece("Treasure chest", 110, 70, 92)
def treasure_chest(colour=BERRY):
    yield box(0, 0, 0, 110, 70, 50, colour, 6) + box(-2, -2, 44, 114, 74, 9, BUTTER, 6, 2, 3) + box(0, 0, 50, 110, 70, 34, colour, 12, 16)
    for x in (18, 80):
        yield on_top(x, 12, 84, rect(0, 0, 12, 46, 3, BUTTER, 0)) + on_front(x, 70, 42, rect(0, 0, 12, 38, 2, BUTTER, 0))
        yield stand(x + 6, 58, 84, stroke("M0 0Q-10 6-10 30", BUTTER, 10))
    yield on_front(55, 73, 42, heart(0, 0, 19, BUTTER, 3), dot(0, -1, 3.6, INK), stroke("M0 0v7", INK, 3))

@piece("Stump table", 170, 140, 110, "round")
def stump_table():
    yield puff("M-62-70V-14Q-66 4-82 10Q-60 24-40 20Q-22 42 4 28Q30 40 46 20Q66 22 82 8Q64 2 62-14V-70Z", WALNUT, (-50, -50))
    yield stroke("M-40-26v26M-10-16v30M26-20v22", shade(shade(WALNUT)), 4) + cylinder(0, 0, 64, 72, 16, WALNUT, lid=PAPER)
    yield on_top(0, 0, 80, *(dot(0, 0, r, "none", 3, ink=OAK) for r in (14, 30, 46, 61))) + leaf(-62, -16, 30, -50)

@piece("Toadstool seat", 90, 62, 76, "round")
def toadstool_seat(colour=CORAL):
    yield puff("M-17-36C-18-20-28-2-20 4Q0 14 20 4C28-2 18-20 17-36Z", CREAM, (-14, -24)) + puff("M-44-38C-48-84 48-84 44-38C40-16-40-16-44-38Z", colour, (-26, -60))
    yield "".join(oval(x, y, r, r * .7, CREAM, 0) for x, y, r in [(-24, -48, 9), (2, -61, 8), (25, -46, 8), (-1, -36, 7)])

@piece("Lantern", 64, 46, 104, "round")
def lantern(colour=TEAL):
    yield glow(0, -42, 90) + cord("M-15-76C-22-108 22-108 15-76", BUTTER, 3, FINE) + cylinder(0, 0, 0, 22, 12, colour, line=3)
    yield puff("M-17-12C-30-30-24-54-14-62H14C24-54 30-30 17-12Q0-4-17-12Z", light(BUTTER), (-14, -40), 3)
    yield path("M0-18C-13-20-8-34 0-46C8-34 13-20 0-18Z", CORAL, 0) + oval(0, -25, 3.5, 6, CREAM, 0) + cylinder(0, 0, 62, 22, 17, colour, 8, line=3)

@piece("Club flag", 100, 6, 160, "wall")
def club_flag(colour=TEAL):
    yield on_front(50, 5, 0, stroke("M-40-130L0-158L40-130", INK, 3), path("M-42-130H42V-4L0-30L-42-4Z", colour), path("M-32-116H32V-22L0-42L-32-22Z", "none", FINE, CREAM, dash="6 7"),
                   path("M-17-84C-19-62-5-58 0-53C5-58 19-62 17-84Z", BUTTER, FINE), stroke("M0-98l3-9", INK, 4), path("M-22-82C-22-106 22-106 22-82Z", WALNUT, FINE),
                   cord("M-50-130H50", OAK, 6, 3))

@piece("Treasure map", 130, 2, 100, "wall")
def treasure_map():
    yield on_front(65, 2, 50, path("M-62-44Q-30-52 0-45T62-46L58-10L64-2L60 44Q30 50 0 44T-62 46L-58 10L-64 2Z", CREAM), path("M-48 4C-50-40 0-24 20-34C60-36 56 30 20 32C-10 22-44 46-48 4Z", MINT, 0),
                   stroke("M-36 16C-20-30 0 36 22-4", WALNUT, 3.5, dash="4 7"), stroke("M24-22l15 15m0-15l-15 15", CORAL, 5), path("M-12-12l8-16 8 16Z", PINE, 3, PINE),
                   both(dot(50, -38, 5.5, CORAL, FINE)))

@piece("Photo of three friends", 130, 7, 120, "wall")
def friends_photo(colour=CORAL):
    yield on_front(65, 0, 0, stroke("M-34-96L0-124L34-96", INK, 3)) + slab([(0, 0), (130, 0), (130, 98), (0, 98)], 0, 7, colour)
    yield on_front(65, 7, 49, rect(-54, -38, 108, 76, 4, light(SKY), 0), rect(-54, 20, 108, 18, 0, LEAF, 0), at(-34, 28, odile(), s=.18), at(33, 28, burdock(), s=.18),
                   at(-2, 34, pemble("delighted"), s=.19), rect(-54, -38, 108, 76, 4, "none", FINE))

@piece("Birdhouse", 76, 44, 130, "wall")
def birdhouse(colour=SKY, roof=CORAL):
    yield box(-2, 0, 0, 80, 56, 8, OAK, 4, 2, 3) + slab([(6, 8), (70, 8), (70, 70), (38, 104), (6, 70)], 0, 38, colour, 5)
    yield slab([(-6, 60), (38, 104), (38, 116), (-6, 72)], 30, 14, roof, 3) + slab([(82, 60), (82, 72), (38, 116), (38, 104)], 0, 44, roof, 3)
    yield on_front(38, 38, 58, dot(0, 0, 14, DUSK, FINE)) + stand(20, 50, 20, path("M8-2l16-8-4 14Z", OAK, FINE), blob(0, 0, 14, 13, BUTTER, 3), dot(-5, -3, 2.2, INK), path("M-13-3l-8 3 8 3Z", CORAL, 2))

@piece("Guitar", 84, 44, 190, "round")
def guitar(colour=APRICOT):
    body = "M0-96C30-96 32-72 24-58C50-40 42 4 0 4C-42 4-50-40-24-58C-32-72-30-96 0-96Z"
    yield at(0, 0, at(7, -3, path(body, WALNUT)), path(body, colour), cord("M0-70V-158", WALNUT, 10, 3), *(both(dot(13, y, 4, CREAM, 2)) for y in (-162, -174)),
             rect(-10, -184, 20, 32, 6, OAK, 3), dot(0, -56, 13, DUSK, FINE), rect(-14, -24, 28, 8, 3, WALNUT, 2), stroke("M-3-22V-156M3-22V-156", CREAM, 1.4), flower(-24, -22, 5), turn=8)

@piece("Crate shelf", 130, 70, 150)
def crate_shelf(colour=MINT):
    yield box(0, 0, 0, 130, 8, 144, shade(WALNUT), 3) + box(0, 0, 0, 10, 70, 144, colour, 3)
    yield box(9, 8, 0, 112, 62, 10, colour, 3, 1) + book_row(16, 32, 10, 6, 2) + box(9, 8, 72, 112, 62, 9, colour, 3, 1)
    yield box(18, 24, 81, 48, 42, 32, CORAL, 5, 2, FINE) + on_front(42, 66, 97, flower(0, 0, 6)) + stand(94, 52, 81, cup(BUTTER))
    yield box(120, 0, 0, 10, 70, 144, colour, 3) + on_side(130, 66, 0, stroke("M0-48H62M0-96H62", shade(shade(colour)))) + box(-3, -2, 138, 136, 75, 12, colour, 5)

@piece("Gramophone", 110, 66, 150, "round")
def gramophone(colour=ROSE):
    yield box(-32, -32, 0, 64, 64, 30, WALNUT, 6) + on_top(0, 0, 30, dot(0, 0, 27, DUSK, FINE), dot(0, 0, 8, CORAL)) + on_front(0, 32, 15, flower(0, 0, 5, BUTTER, CREAM))
    yield cord("M30-34C48-56 40-78 20-88", BUTTER, 8, 3) + puff("M30-78Q-4-76-22-66L4-134Q14-104 34-90Z", colour, (0, -100))
    yield at(-16, -102, group("scale(.78 1)", bloom(0, 0, 27, light(colour), BERRY, 8)), turn=20)

@piece("Sunflowers", 110, 66, 210, "round")
def sunflowers(pot=DENIM):
    yield cord("M-4-40Q-10-100-24-122M4-40Q4-120 16-170", LEAF, 5, FINE) + leaf(6, -96, 44, 66, PINE) + leaf(-8, -66, 42, -70) + leaf(4, -58, 36, 58)
    yield bloom(18, -174, 24, BUTTER, WALNUT, 10) + bloom(-26, -124, 20, BUTTER, WALNUT, 10)
    yield cylinder(0, 0, 0, 22, 40, pot, 28) + cylinder(0, 0, 34, 31, 11, pot, lid=shade(WALNUT)) + cord("M-4-46v-12M4-46v-12", LEAF, 5, 0) + heart(-2, -6, 9, CREAM, 0)

@piece("Butterfly net", 70, 10, 200, "wall")
def butterfly_net(colour=CORAL):
    yield on_front(35, 6, 0, cord("M0 0V-130", OAK, 7, 3), cord("M0 0V-30", colour, 9, 3), path("M-8-188C50-196 70-150 54-108C30-116 14-126 0-132Z", CREAM, 3),
                   stroke("M24-186L56-140M28-160L54-120M52-166L24-124", shade(PAPER)), oval(0, -160, 28, 30, light(MINT), 0), cord("M0-130a28 30 0 1 1 1 0Z", colour, 5, 3),
                   dot(0, -180, 6, BUTTER, FINE))

@piece("Snail", 76, 40, 56, "round")
def snail(colour=LILAC):
    yield stroke("M-30-34l-6-14M-22-34l3-15", INK, 3) + dot(-36, -49, 3.5, INK) + dot(-19, -50, 3.5, INK)
    yield puff("M-38-26C-38-42-14-42-14-24L38-4Q36 6 0 5C-30 6-38-6-38-26Z", PAPER, (-30, -20), 3) + blob(8, -24, 24, 24, colour)
    yield stroke("M8-24c8-2 8 10-1 11c-16 0-16-24 2-24q12 2 15 14", shade(shade(colour)), 3.5) + stroke("M-33-24q5 6 10 0", INK, 2) + oval(-21, -16, 4, 3, ROSE, 0)
