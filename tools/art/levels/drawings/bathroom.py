"""Things for a bathroom or a laundry."""
from kit import *
from .homely import cupboard_door, jar


def foam(*puffs):
    """One outline round a heap of (x, y, radius)."""
    return ("".join(dot(x, y, r, WHITE, 2 * FINE) for x, y, r in puffs)
            + "".join(dot(x, y, r, light(light(SKY))) + dot(x - r * .14, y - r * .16, r * .78, WHITE) for x, y, r in puffs))

@piece("Bathtub", 300, 150, 330)
def bathtub(colour=ROSE):
    def ring(inset, z): return [iso(x, y, z) for x, y in rounded([(inset, inset), (300 - inset, inset), (300 - inset, 150 - inset), (inset, 150 - inset)], 70)]
    body, (left, right) = ring(4, 104) + ring(10, 56) + ring(18, 34) + ring(32, 20), side_tones(colour)
    yield stand(12, 75, 0, cord("M0 0V-270C0-320 62-310 62-262", BUTTER, 8), path("M38-238C38-272 86-272 86-238Q62-226 38-238Z", CREAM), blob(0, -170, 11, 11, CORAL, 3))
    yield "".join(stand(x, y, 0, puff("M-15-44H15C20-20 6-18 12-6C14 8-14 8-12-6C-6-18-20-20-15-44Z", BUTTER, (-10, -24))) for x, y in [(62, 112), (244, 114), (250, 38)])
    yield path(hull(body), left, 0) + path(hull([p for p in body if p[0] > 124]), right, 0) + stroke(hull(body), INK, LINE)
    yield on_front(140, 144, 58, *(flower(x, abs(x) * -.06, 9 - abs(x) / 25) for x in (-60, 0, 60)))
    yield path(hull(ring(-6, 100) + ring(-6, 112)), shade(CREAM), 0) + path(hull(ring(-6, 112)), CREAM, 0) + stroke(hull(ring(-6, 100) + ring(-6, 112)), INK, LINE)
    yield path(hull(ring(14, 112)), SKY, FINE) + on_top(120, 96, 112, stroke(f"M0 0{scallops(3, 22, 9)}M70 -50{scallops(2, 22, 9)}", WHITE, 4))
    yield stand(56, 70, 116, foam((-24, 4, 17), (24, -8, 19), (0, -16, 23), (-4, 8, 18), (22, 12, 13)))
    yield stand(270, 56, 114, foam((0, -6, 14), (-16, 6, 11), (4, 10, 10)))

@piece("Washstand", 150, 90, 190)
def washstand(colour=BUTTER):
    yield legs(150, 90, 24, r=7) + box(0, 0, 20, 150, 90, 96, colour)
    yield on_front(0, 90, 108, cupboard_door(11, 4, 62, 74, colour), cupboard_door(77, 4, 62, 74, colour, -1)) + box(-4, -2, 112, 158, 98, 13, CREAM)
    yield stand(62, 12, 125, cord("M0 0V-44C0-64-22-58-22-38", BUTTER, 6, 3)) + cylinder(62, 52, 125, 26, 22, WHITE, 38)
    yield oval(*iso(62, 52, 147), 34, 16, SKY, FINE) + stand(62, 12, 125, cord("M0-44C0-64-22-58-22-38", BUTTER, 6, 3))

@piece("Mirror", 110, 6, 150, "wall")
def mirror(colour=CORAL):
    frill = [(polar(48, a)[0], polar(62, a)[1]) for a in range(0, 360, 30)]
    yield on_front(55, 4, 75, *(dot(x, y, 15, colour, 2 * LINE) for x, y in frill), *(dot(x, y, 15, colour) for x, y in frill),
                   *(dot(x * 1.1, y * 1.08, 3, CREAM) for x, y in frill), oval(0, 0, 43, 57, light(SKY), 3), stroke("M-24-6L6-38M-20 18L22-26", WHITE, 6))

@piece("Towel rail", 150, 16, 120, "wall")
def towel_rail(colours=(CORAL, BUTTER)):
    def towel(x, h, colour):
        return (rect(x + 5, -4, 50, h + 14, 6, shade(colour), 3) + rect(x, -8, 52, h, 7, colour, 3)
                + stroke(f"M{x + 5} {h - 22}h42M{x + 5} {h - 32}h42", CREAM, 4) + flower(x + 26, 24, 6))
    yield on_front(0, 12, 110, cord("M4 0H146", OAK, 6, 3), dot(2, 0, 9, OAK, 3), dot(148, 0, 9, OAK, 3), towel(17, 104, colours[0]), towel(79, 84, colours[1]))

@piece("Bathrobe", 100, 10, 190, "wall")
def bathrobe(colour=LILAC):
    yield on_front(50, 8, 0, cord("M0-166V-186", OAK, 4, 3), dot(0, -188, 7, BUTTER, 3), both(path("M22-166Q52-156 62-84L38-76L26-120Z", colour), path("M60-94L63-80L38-72L35-86Z", CREAM, 3)),
                   puff("M-24-168H24L30-96L44-10Q0 6-44-10L-30-96Z", colour, (-30, -140)), stroke("M2-96L10-4"), both(path("M24-170L0-100L-2-124L8-172Z", CREAM, 3)),
                   cord("M-30-94H30M0-94l-12 34M0-94l16 28", CREAM, 6, FINE), dot(0, -94, 7, CREAM, FINE), heart(-22, -40, 9, CREAM, 0))

@piece("Washing machine", 125, 105, 150)
def washing_machine(colour=CREAM):
    yield legs(125, 105, 14, DUSK, 18, 7) + box(0, 0, 8, 125, 105, 142, colour, 16, 7)
    yield on_front(62, 105, 64, dot(0, 0, 42, CORAL, 3), dot(0, 0, 31, light(SKY)), path("M-31 0Q-14-12 0 0T31 0A31 31 0 0 1-31 0Z", DENIM, 0),
                   cord("M-8 4v12h12", BUTTER, 7, 2), dot(12, -12, 5, WHITE), dot(-12, -16, 3.5, WHITE), dot(0, 0, 31, "none", FINE), stroke("M-54-50H54"),
                   rect(-48, -72, 40, 15, 4, MINT, FINE), dot(16, -64, 7, BUTTER, FINE), dot(38, -64, 7, TEAL, FINE))

@piece("Laundry basket", 100, 84, 116, "round")
def laundry_basket(colour=DENIM):
    yield cylinder(0, 0, 0, 33, 72, OAK, 42, shade(WALNUT)) + stroke("M-41-46Q0-16 41-46M-39-30Q0-2 39-30M-36-14Q0 14 36-14", WALNUT, 4, dash="9 8")
    yield blob(-12, -84, 27, 19, CREAM, 3) + blob(18, -80, 24, 17, colour, 3) + cord("M-46-72C-44-42 44-42 46-72", OAK, 7, 3)
    yield path("M-26-70h20V-30q0 10-10 10H-34q-10-8 0-16h8Z", CORAL, 3) + stroke("M-23-58h14M-23-47h14", CREAM, 4)

@piece("Linen cabinet", 120, 70, 250)
def linen_cabinet(colour=TEAL):
    def fold(z, tint): return box(18, 12, z, 82, 52, 17, tint, 10, 7, FINE)
    yield legs(120, 70, 20, r=7) + box(0, 0, 16, 120, 70, 96, colour) + on_front(10, 70, 104, drawer(0, 2, 100, 36, CREAM), drawer(0, 44, 100, 36, CREAM))
    yield box(0, 0, 110, 120, 8, 130, PAPER, 3) + box(0, 0, 110, 10, 68, 130, colour, 3) + fold(112, LILAC) + fold(128, WHITE) + fold(144, CORAL)
    yield box(9, 8, 172, 102, 60, 8, colour, 3, 1) + jar(36, 50, 180, ROSE) + jar(78, 50, 180, BUTTER, 13, 26, BERRY)
    yield box(110, 0, 16, 10, 70, 224, colour, 3) + box(-5, -2, 238, 130, 76, 13, CREAM)

@piece("Rubber duck", 76, 40, 66, "round")
def rubber_duck(colour=BUTTER):
    yield puff("M-28-18C-10-32 14-20 34-34C44 18-40 18-28-18Z", colour, (-18, -18)) + path("M-30-46Q-48-46-44-38Q-38-32-28-36Z", CORAL, FINE)
    yield blob(-14, -42, 19, 18, colour) + dot(-21, -46, 3.2, INK) + oval(-12, -37, 5, 3.4, APRICOT, 0) + stroke("M-2-14Q10 0 22-16")

@piece("Toy boat", 84, 40, 94, "round")
def toy_boat(colour=CORAL):
    yield cord("M0-20V-88", OAK, 3, FINE) + path("M6-26V-76Q30-56 34-26Z", CREAM, 3) + path("M-6-26V-64L-30-26Z", BUTTER, 3) + path("M2-92l20 6-20 6Z", TEAL, FINE)
    yield puff("M-40-20H40Q34 4 20 4H-20Q-34 4-40-20Z", colour, (-24, -14)) + "".join(dot(x, -9, 3.5, CREAM) for x in (-15, 0, 15)) + heart(17, -42, 7, CORAL, 0)

@piece("Toothbrush mug", 56, 36, 84, "round")
def toothbrush_mug(colour=DENIM):
    yield cord("M18-28c18-2 16 20-2 18", colour, 4, FINE) + cylinder(0, 0, 0, 17, 36, colour, 19, shade(shade(colour)), 3) + heart(-2, -11, 8, CREAM, 0)
    yield "".join(at(x, -36, rect(side * 7 - 6, -42, 12, 16, 3, WHITE, FINE), cord("M0 0V-42", tint, 4, FINE), turn=side * 14) for x, side, tint in [(-6, -1, CORAL), (6, 1, LEAF)])

@piece("Folded towels", 80, 60, 70)
def folded_towels(colours=(DENIM, CREAM, ROSE)):
    yield "".join(box(i * 3, i * 2, i * 17, 80 - i * 6, 60 - i * 4, 19, colour, 12, 8, 3) for i, colour in enumerate(colours))
    yield box(24, 20, 52, 32, 22, 12, MINT, 8, 5, FINE)

@piece("Candles", 76, 50, 76, "round")
def candles(colour=ROSE):
    yield glow(0, -50, 76) + cylinder(0, 0, 0, 30, 6, BUTTER, 33, line=3)
    for x, y, h, tint in [(-10, -12, 46, CREAM), (14, -8, 30, colour), (-4, 14, 22, LILAC)]:
        yield cylinder(x, y, 6, 11, h, tint, line=3) + stand(x, y, h + 8, path("M0 0C-11-2-6-12 0-21C6-12 11-2 0 0Z", BUTTER, FINE), oval(0, -6, 2.5, 4, CORAL, 0))

@piece("Bath mat", 210, 130, 0)
def bath_mat(colour=BUTTER):
    frill = [(x, y) for x in range(15, 200, 30) for y in (8, 122)] + [(x, y) for x in (8, 202) for y in (36, 65, 94)]
    yield on_top(0, 0, 2, *(dot(x, y, 17, CREAM, LINE) for x, y in frill), rect(4, 4, 202, 122, 14, CREAM, 0), rect(12, 12, 186, 106, 18, colour, 0),
                 path("M126 65l30-22v44Z", CREAM, 5, CREAM), oval(94, 65, 42, 26, CREAM, 0), dot(72, 60, 5, colour), dot(38, 44, 6, CREAM))

@piece("Bucket", 84, 60, 100, "round")
def bucket(colour=DENIM):
    yield cylinder(0, 0, 0, 23, 50, colour, 31, SKY) + cord("M8-54L30-100", OAK, 5, 3) + foam((-16, -56, 12), (14, -54, 11), (-2, -62, 13), (0, -48, 9))
    yield cord("M-34-44C-30 2 30 2 34-44", CREAM, 3, FINE)

@piece("Step stool", 90, 60, 60)
def step_stool(colour=CORAL):
    yield box(6, 4, 0, 12, 52, 46, colour, 4) + box(16, 26, 20, 58, 10, 14, colour, 3) + box(72, 4, 0, 12, 52, 46, colour, 4)
    yield on_side(84, 30, 22, heart(0, 0, 10, CREAM, 0)) + box(0, 0, 44, 90, 60, 13, CREAM, 14)
