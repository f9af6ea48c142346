"""A glasshouse at night: moonflowers that open only in the dark, a lemon tree, lanterns among the leaves, and a grandmother's keepsakes."""
from kit import *
from .night import night_sky


def moonflower(x, y, r):
    """A flat, inked flower that glows."""
    return at(x, y, glow(0, 0, r * 2.6), *(at(0, 0, path(f"M0 0Q{r * .5} {-r * .6} 0 {-r}Q{-r * .5} {-r * .6} 0 0Z", WHITE, FINE), turn=a) for a in range(0, 360, 72)),
              dot(0, 0, r * .3, BUTTER, 1.4))

@piece("Glasshouse window", 330, 10, 260, "wall")
def glasshouse_window(colour=CREAM):
    for x in (55, 165, 275):
        yield on_front(x, 0, 0, path(arch(-52, -258, 104, 246), colour), at(0, -12, path(arch(-42, -236, 84, 224), DUSK, 0)),
                       at(0, 6, night_sky(84, 200, (-10 if x != 165 else 14, -176)).replace(DUSK, DUSK)) if x == 165 else
                       at(0, -12, *(spark(u, v, 6, CREAM) for u, v in [(-20, -200), (18, -160), (-12, -110)]), path("M-42-12V-44Q0-66 42-46V-12Z", shade(PINE), 0)),
                       cord("M0-230V-16M-42-120H42", colour, 5, FINE), stroke(arch(-42, -248, 84, 236)))
    yield box(4, 0, 6, 322, 22, 12, colour, 6)

@piece("Moonflower trellis", 170, 20, 230, "wall")
def moonflower_trellis(colour=OAK):
    yield on_front(85, 4, 0, *(cord(f"M{x} -4V-226", colour, 5, FINE) for x in (-70, -24, 24, 70)), *(cord(f"M-78 {y}H78", colour, 5, FINE) for y in (-40, -100, -160, -216)))
    yield on_front(85, 10, 0, stroke("M-60 0C-90-60-10-80-30-130S40-170 20-220M40 0C70-50 10-90 50-140", PINE, 4),
                   *(leaf(x, y, 22, t, LEAF) for x, y, t in [(-62, -40, -60), (-40, -96, 40), (-26, -150, -40), (30, -186, 50), (56, -60, 60), (40, -116, -50)]),
                   moonflower(-56, -70, 15), moonflower(-10, -134, 17), moonflower(44, -96, 14), moonflower(20, -200, 13))

@piece("Glass lantern", 70, 40, 190, "wall")
def glass_lantern(colour=BUTTER):
    yield on_front(35, 4, 0, rect(-22, -190, 44, 10, 4, WALNUT), cord("M0-180V-130", INK, 2.5, 1))
    yield on_front(35, 24, 0, glow(0, -86, 90), path("M-14-130H14L20-120H-20Z", colour, FINE), rect(-18, -120, 36, 52, 8, light(SKY), LINE),
                   dot(0, -92, 9, light(BUTTER)), path("M-4-90Q0-104 4-90Q4-84 0-84Q-4-84-4-90Z", APRICOT, 0), rect(-20, -70, 40, 10, 4, colour, FINE))

@piece("Seed drawers", 130, 30, 110, "wall")
def seed_drawers(colour=PINE):
    yield box(0, 0, 0, 130, 30, 104, colour, 6, 3) + box(-4, -2, 100, 138, 34, 10, WALNUT, 5)
    yield on_front(0, 30, 100, *(rect(8 + i * 40, 8 + j * 30, 34, 24, 4, light(colour), FINE) + rect(17 + i * 40, 13 + j * 30, 16, 8, 2, CREAM, 1.2)
                                 for i in range(3) for j in range(3)))

@piece("Plant stand", 200, 90, 190)
def plant_stand(colour=WALNUT):
    for i, (y, z) in enumerate([(0, 150), (30, 100), (60, 50)]):
        yield box(0, y, 0, 200, 30, z, colour, 6, 2) + on_front(0, y + 30, z, rect(8, 2, 184, 10, 4, light(colour), 0))
        yield "".join(cylinder(x, y + 15, z, 13, 22, tint, 16) + stand(x, y + 15, z + 22, leaf(-5, 0, 26, -30, LEAF), leaf(5, 0, 26, 30, PINE))
                      for x, tint in [(34, [CORAL, BUTTER, TEAL][i]), (100, [CREAM, CORAL, BUTTER][i]), (166, [TEAL, CREAM, CORAL][i])] if i)

@piece("Lemon tree", 150, 150, 270, "round")
def lemon_tree(tub=CORAL):
    yield cylinder(0, 0, 0, 42, 60, tub, 48) + stand(0, 0, 30, stroke("M-44 0q44 16 88 0", CREAM, 5)) + cord("M0-60V-140", WALNUT, 10, LINE)
    yield blob(-34, -170, 44, 40, PINE) + blob(34, -176, 44, 40, PINE) + blob(0, -214, 52, 46, LEAF)
    yield "".join(blob(x, y, 10, 12, BUTTER, FINE) for x, y in [(-40, -160), (-8, -196), (30, -226), (46, -164), (10, -158)])

@piece("Garden bench", 200, 90, 130)
def garden_bench(colour=MINT):
    yield legs(200, 80, 46, shade(PINE), 12, 5) + box(0, 0, 40, 200, 80, 12, colour, 8)
    yield slab([(0, 52), (200, 52), (196, 130), (4, 130)], 0, 10, colour, 14) + on_front(0, 10, 124, *(rect(18 + i * 44, 10, 32, 52, 10, light(colour), FINE) for i in range(4)))
    yield cushion(10, 12, 52, 180, 64, 16, LILAC) + on_top(20, 20, 68, *(flower(x, 22, 6, CREAM, BUTTER) for x in (30, 80, 130)))

@piece("Moonflower", 90, 70, 150, "round")
def moonflower_pot(pot=DENIM):
    yield stroke("M-4-40Q-20-90-26-116M2-40Q6-100 12-130M6-40Q30-80 30-96", PINE, 4) + leaf(-8, -60, 32, -50, LEAF) + leaf(8, -70, 30, 50, PINE)
    yield cylinder(0, 0, 0, 26, 40, pot, 30) + stand(0, 0, 20, flower(-2, 0, 6, CREAM, BUTTER))
    yield moonflower(-26, -116, 17) + moonflower(12, -132, 19) + moonflower(30, -96, 14)

@piece("Little fountain", 140, 140, 120, "round")
def little_fountain(colour=SKY):
    yield cylinder(0, 0, 0, 60, 34, PAPER, 66) + stand(0, 0, 34, oval(0, 0, 52, 26, colour, FINE), oval(-12, -4, 14, 5, light(light(colour)), 0))
    yield cord("M0-34V-80", PAPER, 12, LINE) + cylinder(0, 0, 78, 24, 10, PAPER, 28)
    yield stroke("M0-96Q-20-120-34-70M0-96Q20-120 34-70", light(colour), 3) + dot(0, -100, 6, light(colour), FINE)

@piece("Cactus", 56, 50, 90, "round")
def cactus(pot=APRICOT):
    yield cylinder(0, 0, 0, 18, 26, pot, 22) + rect(-10, -84, 20, 62, 10, PINE, FINE) + rect(8, -64, 16, 10, 5, PINE, FINE) + rect(16, -76, 10, 22, 5, PINE, FINE)
    yield stroke("M-3-76v50M4-70v40", LEAF, 2) + dot(0, -88, 6, ROSE, FINE)

@piece("Orchid", 64, 50, 120, "round")
def orchid(pot=CREAM):
    yield cylinder(0, 0, 0, 18, 30, pot, 22) + leaf(-6, -28, 30, -70, PINE) + leaf(6, -28, 30, 70, LEAF) + stroke("M0-30Q4-80 22-104", WALNUT, 2.5)
    yield "".join(at(x, y, *(dot(*polar(7, a), 7, BERRY, 1.4) for a in range(-90, 270, 72)), dot(0, 0, 3.5, BUTTER)) for x, y in [(4, -70), (12, -88), (22, -104)])

@piece("Firefly jar", 56, 44, 80, "round")
def firefly_jar(colour=light(SKY)):
    yield glow(0, -40, 70) + cylinder(0, 0, 0, 20, 56, colour, 18, line=LINE) + cylinder(0, 0, 56, 16, 10, CORAL, lid=shade(CORAL))
    yield "".join(dot(x, y, 4, light(BUTTER)) + dot(x, y, 2, CREAM) for x, y in [(-8, -22), (6, -34), (-4, -44), (9, -16)])
    yield cord("M-10-70Q0-88 10-70", WALNUT, 2.5, 1)

@piece("Old photo", 120, 8, 130, "wall")
def old_photo(colour=WALNUT):
    yield on_front(60, 4, 0, cord("M-40-110L0-130L40-110", WALNUT, 2, 1.2), dot(0, -130, 4, BUTTER, FINE))
    yield on_front(60, 4, 0, rect(-56, -116, 112, 112, 14, colour), rect(-44, -104, 88, 88, 8, light(SKY), 0), path("M-44-40Q0-60 44-44V-24Q44-16 36-16H-36Q-44-16-44-24Z", MINT, 0),
                   blob(-16, -44, 16, 18, APRICOT, FINE), path("M-30-58Q-16-76-2-58Z", OAK, FINE), dot(-16, -76, 3, PINE),
                   blob(16, -50, 20, 24, LILAC, FINE), oval(16, -76, 14, 8, CREAM, FINE), cord("M-30-34H30", TEAL, 5, 1.4), heart(40, -98, 8, BERRY, 0))

@piece("Rocking chair", 130, 130, 220)
def rocking_chair(colour=WALNUT, seat=TEAL):
    yield on_side(10, 130, 0, cord("M-10 0Q65 24 140 0", colour, 7, 3)) + on_side(120, 130, 0, cord("M-10 0Q65 24 140 0", colour, 7, 3))
    yield slab([(10, 40), (120, 40), (116, 220), (14, 220)], 10, 14, colour, 24) + on_front(10, 24, 200, *(rect(16 + i * 30, 20, 18, 120, 8, light(colour), FINE) for i in range(3)))
    yield legs(130, 110, 50, colour, 14, 5) + box(0, 10, 44, 130, 110, 14, colour, 8) + cushion(6, 16, 58, 118, 96, 20, seat)
    yield box(-4, 10, 64, 14, 100, 40, colour, 6) + box(120, 10, 64, 14, 100, 40, colour, 6) + on_top(30, 36, 78, flower(34, 30, 8, CREAM, BUTTER))

@piece("Knitting basket", 110, 80, 110, "round")
def knitting_basket(colour=OAK, scarf=TEAL):
    yield cylinder(0, 0, 0, 40, 44, colour, 46) + stand(0, 0, 14, stroke("M-40 0q40 16 80 0M-42-14q42 16 84 0", shade(colour), 2.4))
    yield path("M20-40Q50-30 48 0Q46 20 30 22L20 16Q34 6 30-16Z", scarf, LINE) + stroke("M26-24l18 4M28-6l18 0", CREAM, 4)
    yield blob(-12, -48, 18, 16, CORAL, FINE) + blob(10, -52, 14, 13, scarf, FINE) + cord("M-2-52L-26-100M6-52L26-98", WALNUT, 3, 1)
    yield dot(-26, -100, 4, BUTTER, FINE) + dot(26, -98, 4, BUTTER, FINE)
