"""A garden shed: the potting bench, the tools and what grows on the way to the table."""
from kit import *
from .homely import bloom


def pot(x, y, z, r=16, colour=APRICOT): return cylinder(x, y, z, r * .78, r * 1.5, colour, r, shade(WALNUT), FINE) + cylinder(x, y, z + r * 1.3, r + 2, r * .4, colour, line=FINE)
def sprout(x, y, z, colour=LEAF): return stand(x, y, z, stroke("M0 0v-10", PINE, 3), leaf(0, -8, 12, -50, colour, 2), leaf(0, -8, 12, 50, colour, 2))

@piece("Potting bench", 220, 84, 230)
def potting_bench(colour=TEAL):
    yield box(6, 0, 0, 208, 10, 220, shade(OAK), 3) + legs(220, 84, 98, OAK, 12, 7)
    yield box(10, 10, 22, 200, 66, 10, OAK, 3, 1) + pot(50, 44, 32, 15) + pot(86, 44, 32, 13, CORAL) + box(120, 18, 32, 74, 54, 26, PAPER, 8, 4, FINE)
    yield box(-4, -2, 96, 228, 92, 16, colour, 8) + on_front(-4, 90, 104, path(f"M10 0{scallops(9, 23, 8)}Z", CREAM, FINE))
    yield box(10, 6, 170, 200, 30, 9, OAK, 3, 1) + "".join(pot(30 + i * 44, 22, 179, 11, (APRICOT, CORAL, APRICOT, BUTTER)[i]) + sprout(30 + i * 44, 22, 197) for i in range(4))
    yield on_top(20, 30, 112, dot(34, 28, 22, shade(WALNUT), FINE), dot(30, 24, 6, WALNUT))

@piece("Flower pots", 76, 60, 90, "round")
def flower_pots(colour=APRICOT):
    yield cylinder(0, 0, 0, 22, 30, colour, 30, line=3) + cylinder(0, 0, 26, 31, 8, colour, line=3)
    yield cylinder(0, 0, 34, 20, 26, colour, 27, line=3) + cylinder(0, 0, 56, 28, 8, colour, line=3) + cylinder(0, 0, 64, 17, 20, colour, 24, shade(WALNUT), 3)
    yield stand(0, 0, 84, oval(0, 0, 6, 3, shade(WALNUT))) + on_front(-4, 0, 10, heart(0, 0, 7, CREAM, 0))

@piece("Watering can", 120, 56, 92, "round")
def watering_can(colour=MINT):
    yield cord("M20-34L62-70", colour, 8, 3) + at(66, -74, path("M-8-4L10-16L16-4L2 6Z", light(colour), 3), turn=-10)
    yield cylinder(-8, 0, 0, 30, 52, colour) + cord("M-30-60C-30-92 14-92 14-60", colour, 7, 3)
    yield on_front(-8, 0, 26, flower(0, 0, 9, CREAM, BUTTER)) + stand(-20, 0, 44, stroke("M0-10v16", WHITE, 4))

@piece("Seed tray", 110, 66, 40)
def seed_tray(colour=CORAL):
    yield box(0, 0, 0, 110, 66, 20, colour, 6, 3) + on_top(6, 6, 20, rect(0, 0, 98, 54, 4, shade(WALNUT), FINE))
    yield "".join(sprout(18 + i * 24, 16 + j * 22, 20, (LEAF, PINE)[(i + j) % 2]) for i in range(4) for j in range(2))
    yield on_front(0, 66, 16, rect(40, 3, 30, 10, 3, CREAM, FINE))

@piece("Wheelbarrow", 210, 110, 120)
def wheelbarrow(colour=CORAL):
    def bar(a, b, colour=OAK, width=7): return cord("M%.1f %.1fL%.1f %.1f" % (*iso(*a), *iso(*b)), colour, width, 3)
    yield bar((-20, 22, 66), (70, 22, 52)) + bar((66, 22, 0), (66, 22, 44), WALNUT, 6) + bar((66, 88, 0), (66, 88, 44), WALNUT, 6)
    yield box(30, 8, 36, 150, 94, 64, colour, 18, 8) + on_top(40, 16, 100, rect(0, 0, 130, 78, 14, shade(WALNUT), FINE))
    yield on_front(30, 102, 96, *(stroke(f"M{x} 8v44", shade(colour), 3) for x in (40, 80, 120)), flower(20, 28, 8, CREAM), flower(60, 28, 8, CREAM), flower(100, 28, 8, CREAM))
    yield "".join(stand(x, y, 102, blob(0, 0, 15, 10, (WALNUT, shade(WALNUT))[i % 2], FINE)) for i, (x, y) in enumerate([(70, 40), (110, 60), (140, 34), (90, 80)]))
    yield on_side(180, 55, 96, heart(0, 24, 9, CREAM, 0)) + bar((-20, 88, 66), (70, 88, 52))
    yield bar((170, 56, 30), (196, 56, 26), WALNUT, 6) + stand(200, 56, 0, dot(0, -28, 28, DUSK, LINE), dot(0, -28, 16, light(DUSK), 0), dot(0, -28, 7, BUTTER, FINE))

@piece("Flower trug", 130, 64, 110, "round")
def trug(colour=OAK):
    stems = [(-30, -96, ROSE), (-8, -110, BUTTER), (16, -100, CORAL), (36, -84, LILAC), (-44, -74, CREAM)]
    yield "".join(cord(f"M{x * .5} -30Q{x * .7} {y * .6} {x} {y}", LEAF, 3, FINE) for x, y, _ in stems)
    yield "".join(bloom(x, y, 12, tint, CORAL if tint == BUTTER else BUTTER) for x, y, tint in stems) + leaf(-20, -40, 30, -60) + leaf(24, -40, 30, 60, PINE)
    yield cord("M-52-34C-52-104 52-104 52-34", WALNUT, 6, 3) + puff("M-60-36H60Q52 4 0 4Q-52 4-60-36Z", colour, (-40, -24))
    yield stroke("M-54-20Q0-4 54-20", WALNUT, 3) + heart(0, -14, 8, CORAL, 0)

@piece("Tool rack", 170, 12, 170, "wall")
def tool_rack(colour=OAK):
    yield box(0, 0, 130, 170, 8, 22, colour, 5) + on_front(0, 8, 130, *(dot(x, 10, 5, BUTTER, FINE) for x in (30, 85, 140)))
    yield on_front(30, 6, 120, cord("M0 0V110", WALNUT, 6, 3), path("M-22 110H22V126Q0 142-22 126Z", light(SKY), 3))
    yield on_front(85, 6, 120, cord("M0 0V96", WALNUT, 6, 3), cord("M-26 96H26", shade(SKY), 6, 3), stroke("M-22 96v18M-11 96v18M0 96v18M11 96v18M22 96v18", INK, 4))
    yield on_front(140, 6, 120, cord("M0 0V52", CORAL, 8, 3), path("M-10 50H10L4 90Q0 98-4 90Z", light(SKY), 3))

@piece("Seed packets", 120, 6, 100, "wall")
def seed_packets():
    def packet(x, y, tint, turn): return at(x, y, rect(-18, -26, 36, 52, 4, CREAM, 3), rect(-13, -10, 26, 22, 4, light(tint), 0), bloom(0, 0, 8, tint), dot(0, -26, 4, CORAL, FINE), turn=turn)
    yield on_front(60, 4, 50, cord("M-56-34H56", OAK, 4, FINE), packet(-36, 0, CORAL, -6), packet(0, 8, LILAC, 3), packet(36, -2, BUTTER, 7))

@piece("Hanging basket", 100, 40, 150, "wall")
def hanging_basket(colour=OAK):
    yield on_front(50, 20, 150, cord("M-54 0H10", WALNUT, 5, 3), stroke("M0 4L-30 80M0 4L30 80M0 4L0 74", INK, 2), dot(0, 4, 5, BUTTER, FINE))
    yield on_front(50, 20, 150, cord("M-22 100C-30 130-20 140-26 160M26 100C34 122 28 136 34 150", LEAF, 3, FINE),
                   *(leaf(x, y, 16, t) for x, y, t in [(-26, 130, -150), (-24, 150, 160), (32, 126, 150), (30, 144, -160)]),
                   *(bloom(x, y, 9, tint) for x, y, tint in [(-24, 74, BERRY), (0, 66, BUTTER), (24, 74, ROSE), (-12, 80, CREAM), (14, 82, LILAC)]),
                   puff("M-38 80H38Q34 112 0 112Q-34 112-38 80Z", colour, (-24, 90)), stroke("M-34 94Q0 106 34 94", WALNUT, 3, dash="6 6"))

@piece("Garden boots", 90, 60, 74)
def garden_boots(colour=LEAF):
    """A pair of wellies left by the door: round toes, a turned-down cuff and a muddy sole."""
    for x, y in [(0, 0), (46, 12)]:
        yield cylinder(x + 16, y + 16, 4, 15, 60, colour) + cylinder(x + 16, y + 16, 52, 17, 16, light(colour), lid=shade(shade(colour)))
        yield stand(x + 20, y + 29, 38, flower(0, 0, 5))
        yield box(x, y + 8, 0, 32, 40, 8, WALNUT, 14, 3) + box(x + 1, y + 9, 5, 30, 38, 22, colour, 15, 10)
        yield stand(x + 26, y + 38, 20, oval(0, 0, 4, 2.5, light(light(colour)), 0))

@piece("Garden gloves", 110, 70, 10)
def gardening_gloves(colour=BUTTER):
    palm = "M-16 18V-6Q-18-24-12-24Q-8-24-8-10V-26Q-8-34-2-34Q4-34 4-26V-28Q4-36 10-36Q16-36 16-26V-20Q18-28 22-26Q28-24 26-14L22 18Z"
    for x, y, turn, tint in [(30, 34, -30, colour), (78, 40, 24, CORAL)]:
        yield on_top(x, y, 3, at(0, 0, path(palm, tint, 3), rect(-18, 14, 42, 14, 5, CREAM, 3), turn=turn))
