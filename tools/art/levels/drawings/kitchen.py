"""Kitchen furniture."""
from kit import *
from .homely import cupboard_door, jar


@piece("Kitchen counter", 180, 95, 130)
def kitchen_counter(colour=TEAL, top=OAK):
    yield box(4, 0, 0, 172, 86, 16, shade(colour), 4) + box(0, 0, 12, 180, 92, 106, colour, 6)
    yield on_front(0, 92, 112, drawer(10, 2, 77, 24, CREAM), drawer(93, 2, 77, 24, CREAM), cupboard_door(10, 32, 77, 60, colour),
                   cupboard_door(93, 32, 77, 60, colour, -1)) + box(-3, -2, 116, 186, 102, 14, top)

@piece("Sink", 190, 95, 200)
def kitchen_sink(colour=TEAL, cloth=CORAL):
    yield box(0, 0, 0, 190, 92, 118, colour, 6)
    pleats = (path(f"M{14 + i * 18} 0v88{scallops(1, 18, 7)}V0Z", CREAM if i % 2 else cloth, FINE) for i in range(9))
    yield on_front(0, 92, 104, *pleats, cord("M8 0H182", BUTTER, 4, FINE)) + box(-2, -2, 112, 194, 102, 18, CREAM, 12, 5)
    yield on_top(16, 24, 130, rect(0, 0, 104, 62, 16, shade(SKY), FINE), rect(12, 12, 91, 49, 14, SKY, 0), rect(0, 0, 104, 62, 16, "none", FINE),
                 stroke("M116 8h46M116 22h46M116 36h46M116 50h46", shade(CREAM), 4))
    yield "".join(stand(x, y, 130, dot(0, 0, r, WHITE, 2)) for x, y, r in [(92, 62, 9), (104, 58, 6), (84, 72, 6)])
    yield "".join(stand(x, 11, 136, blob(0, 0, 7, 7, tint, FINE)) for x, tint in [(44, CORAL), (96, DENIM)])
    yield stand(70, 11, 130, cord("M0 0V-34C0-58-30-50-30-20", BUTTER, 7, 3))
    yield "".join(cylinder(156, 52, 130 + i * 7, 17, 7, tint, 24, WHITE, FINE) for i, tint in enumerate([DENIM, ROSE, BUTTER]))

@piece("Fridge", 125, 100, 270)
def fridge(colour=SKY):
    yield legs(125, 100, 18, DUSK, 20, 7) + box(0, 0, 12, 125, 100, 258, colour, 24, 14)
    note = at(76, 132, rect(-21, -24, 42, 50, 3, WHITE, FINE), heart(0, 4, 13, CORAL, 0), dot(0, -24, 5, BERRY, FINE), turn=6)
    yield on_front(0, 100, 256, rect(13, 4, 98, 68, 14, light(colour), FINE), rect(13, 80, 98, 148, 14, light(colour), FINE), note,
                   cord("M27 28V58M27 96V140", CREAM, 6, FINE), flower(80, 36, 8, BUTTER, CORAL), dot(56, 190, 7, LEAF, FINE), dot(84, 198, 7, BUTTER, FINE))

@piece("Dresser", 190, 76, 330)
def dresser(colour=CORAL):
    def plate(x, tint): return dot(x, -25, 23, CREAM, FINE) + dot(x, -25, 15, "none", 4, ink=tint) + dot(x, -25, 5, tint)
    yield legs(190, 76, 22, r=8) + box(0, 0, 18, 190, 76, 104, colour)
    yield on_front(0, 76, 112, cupboard_door(12, 4, 80, 80, colour), cupboard_door(98, 4, 80, 80, colour, -1),
                   heart(50, 44, 12, CREAM, 0), heart(140, 44, 12, CREAM, 0)) + box(-4, -2, 118, 198, 84, 13, OAK)
    yield box(4, 0, 130, 182, 8, 176, PAPER, 3) + box(2, 0, 130, 11, 36, 176, colour, 3)
    yield jar(42, 34, 131, BUTTER, 15, 30, CORAL) + stand(96, 44, 131, cup(TEAL)) + stand(146, 46, 131, cup(DENIM))
    for z, tints in [(180, (DENIM, BERRY, DENIM)), (242, (TEAL, BUTTER, TEAL))]:
        yield box(12, 8, z, 166, 26, 8, OAK, 3, 1, 3) + on_front(0, 22, z + 8, *(plate(46 + i * 52, tint) for i, tint in enumerate(tints)))
    yield box(177, 0, 130, 11, 36, 176, colour, 3) + slab(dome(-4, 300, 198, 44, 30), 0, 40, colour, 6)
    yield on_front(95, 40, 322, flower(0, 0, 7), both(leaf(16, 3, 26, 88)))

@piece("Pan rail", 170, 12, 120, "wall")
def pan_rail(colour=APRICOT):
    def pan(x, drop, r, tint): return cord(f"M{x} 6v{drop}", WALNUT, 7, 3) + dot(x, drop + r, r, tint, LINE) + dot(x, drop + r, r - 8, shade(tint))
    yield box(0, 0, 104, 170, 8, 18, OAK, 5)
    yield on_front(0, 12, 112, pan(34, 40, 30, colour), pan(92, 34, 22, DENIM), cord("M140 6V70", CREAM, 4, 3), path("M125 68h30c0 28-30 28-30 0Z", TEAL, 3),
                   *(dot(x, 1, 5, BUTTER, FINE) for x in (34, 92, 140)))

@piece("Jar shelf", 170, 40, 60, "wall")
def jar_shelf(colours=(BERRY, BUTTER, LEAF, APRICOT)):
    yield "".join(box(x, 0, -20, 9, 26, 22, WALNUT, 3) for x in (20, 140)) + box(0, 0, 0, 170, 40, 11, OAK)
    yield "".join(jar(26 + i * 40, 20, 11, colour, 13, (38, 28, 44, 32)[i % 4], (CREAM, CORAL)[i % 2]) for i, colour in enumerate(colours))

@piece("Dining table", 200, 140, 112)
def dining_table(colour=CORAL):
    yield legs(200, 140, 90, OAK, 20, 8) + box(0, 0, 74, 200, 140, 32, CREAM, 14, 5)
    checks = [rect(x, 6, 20, 128, 0, colour, 0, alpha=.4) for x in range(10, 190, 40)] + [rect(6, y, 188, 20, 0, colour, 0, alpha=.4) for y in range(20, 130, 40)]
    hem = lambda count, tint: path(f"M0 0{scallops(count, 23, 11)}Z", tint, FINE)
    left, right = side_tones(colour)
    yield on_top(0, 0, 106, *checks) + on_front(8, 140, 77, hem(8, left)) + on_side(200, 128, 77, hem(5, right))

@piece("Milk churn", 76, 62, 116, "round")
def milk_churn(colour=DENIM):
    yield both(cord("M26-74c22-4 22 22 6 22", CREAM, 4, FINE)) + cylinder(0, 0, 0, 29, 62, colour) + cylinder(0, 0, 62, 29, 20, colour, 18)
    yield cylinder(0, 0, 82, 18, 12, colour) + cylinder(0, 0, 92, 23, 9, CREAM) + blob(0, -106, 7, 6, BUTTER, FINE) + flower(-4, -22, 9)

@piece("Toaster", 80, 50, 84)
def toaster(colour=ROSE):
    yield box(0, 0, 0, 80, 50, 52, colour, 16, 10)
    for y in (17, 33):
        yield on_front(40, y, 50, path("M-20 0V-16C-30-36 30-36 20-16V0Z", OAK, 3), path("M-13 0V-17C-18-27 18-27 13-17V0Z", PAPER, 0), stroke("M-24 0H24", INK, 4))
    yield on_front(38, 50, 24, flower(0, 0, 7)) + on_side(80, 25, 36, stroke("M0 0v20"), rect(-9, 0, 18, 8, 4, BUTTER, FINE))
