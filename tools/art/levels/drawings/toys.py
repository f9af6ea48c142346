"""Toys and playroom furniture."""
from kit import *
from .homely import face


def inked_star(x, y, r, colour=BUTTER, line=FINE): return at(x, y, path(poly(star_points(r)), colour, line))

@piece("Play tent", 290, 230, 340, "round")
def play_tent(colour=TEAL, trim=CORAL):
    cloth = "M-14-276Q-60-130-142-6Q-90 56 0 58Q90 56 142-6Q60-130 14-276Z"
    yield both(cord("M-6-270L26-330", OAK, 8)) + cord("M0-270V-340", OAK, 8) + path(cloth, CREAM, 0)
    yield path("M6-276Q34-120 76 46Q116 28 142-6Q60-130 14-276Z", shade(CREAM), 0)
    yield path("M-116-48Q0 44 116-48L142-6Q90 56 0 58Q-90 56-142-6Z", colour, 0) + path("M66-19Q94-30 116-48L142-6Q116 28 76 46Z", shade(colour), 0)
    yield path("M-14-276Q-26-236-42-198L-26-176L-14-196L0-170L14-196L26-176L42-198Q26-236 14-276Z", colour, FINE) + stroke(cloth, INK, LINE)
    yield path("M-16-150Q-40-40-84 40Q-24 66 40 53Q6-40-16-150Z", DUSK) + glow(-22, 0, 60) + blob(-22, 28, 38, 19, ROSE, 3) + inked_star(-18, -44, 12)
    yield stroke("M-17-140V-56", BUTTER, 2) + path("M-16-150Q-36-50-84 40L-98-16Q-50-70-16-150ZM-16-150Q0-50 40 53L62-10Q14-70-16-150Z", trim, 3)
    yield "".join(inked_star(x, y, r, BUTTER, 0) for x, y, r in [(32, -134, 11), (64, -80, 13), (-62, -104, 8), (92, -54, 7)])
    yield rect(-20, -284, 40, 14, 7, trim, 3) + stroke("M-124-10Q-112 4-100 12M70 16Q104 4 124-14", CREAM, 5, dash="1 13")

@piece("Doll's house", 150, 80, 240)
def dolls_house(wall=ROSE, roof=BERRY):
    def lit(x, y): return path(arch(x, y, 30, 40), light(BUTTER), FINE) + stroke(f"M{x + 15} {y}v40M{x} {y + 22}h30")
    yield box(-6, -2, 0, 162, 92, 14, MINT) + slab([(0, 14), (150, 14), (150, 160), (75, 226), (0, 160)], 0, 80, wall, 5)
    yield on_front(75, 80, 14, path(arch(-20, -62, 40, 62), TEAL, 3), dot(10, -28, 3, BUTTER), lit(-62, -60), lit(32, -60), rect(-73, -82, 146, 9, 3, CREAM, FINE),
                   lit(-52, -136), lit(22, -136), heart(0, -166, 15, CREAM)) + on_side(150, 55, 14, lit(0, -60), lit(0, -124))
    yield slab([(-14, 146), (75, 224), (75, 242), (-14, 164)], 76, 14, roof, 4) + slab([(164, 146), (164, 164), (75, 242), (75, 224)], -4, 94, roof, 4)
    yield plane((0, -1, 0), (1, 0, -.876), 75, 90, 242, *(stroke(f"M6 {v}{scallops(4, 20, 11)}", roof, 3.5) for v in (12, 36, 60)))
    yield box(96, 12, 204, 24, 24, 50, CREAM, 4, 2, 3)

@piece("Toy shelf", 200, 66, 150)
def toy_shelf(colour=CREAM):
    def tub(x, z, tint): return box(x, 14, z, 50, 50, 42, tint, 6, 2, FINE) + on_front(x + 25, 64, z + 20, inked_star(0, 0, 11, CREAM, 0))
    yield box(0, 0, 0, 200, 8, 140, shade(OAK), 3) + box(0, 0, 0, 10, 66, 140, colour, 3)
    rows = [(0, [tub(17, 12, CORAL), tub(75, 12, BUTTER), tub(133, 12, TEAL)]),
            (66, [book_row(16, 26, 76, 5, 1), stand(128, 48, 94, blob(0, 0, 19, 19, LILAC, 3)), stand(166, 50, 76, stacking_rings(), s=.5)])]
    for z, things in rows:
        yield box(9, 8, z, 182, 58, 12 - z // 33, colour, 3, 1) + "".join(things)
    yield box(190, 0, 0, 10, 66, 140, colour, 3) + box(-4, -2, 138, 208, 72, 12, OAK)

@piece("Toy chest", 150, 86, 104)
def toy_chest(colour=DENIM):
    yield legs(150, 86, 14, OAK, r=8) + box(0, 0, 10, 150, 86, 70, colour)
    yield on_front(75, 86, 42, inked_star(0, 2, 19), both(inked_star(44, 4, 10, CREAM, 0))) + on_side(150, 43, 52, cord("M-16 0q16 24 32 0", BUTTER, 4, FINE))
    yield box(-4, -3, 76, 158, 94, 14, OAK) + cushion(4, 3, 86, 142, 80, 18, ROSE)

@piece("Rocking horse", 190, 60, 190)
def rocking_horse(colour=CREAM, mane=CORAL):
    def runner(y): return on_front(95, y, 0, cord("M-50-14L-32-74M50-14L32-74", colour, 13), cord("M-92-34Q0 22 92-34", OAK, 11))
    head = "M-58-96C-66-120-62-132-66-140C-84-126-106-132-102-152C-98-170-70-192-48-184C-22-174-20-140-10-112Z"
    yield runner(8) + on_front(95, 30, 0, puff("M48-104C84-128 104-92 90-56C76-66 78-92 52-88Z", mane, (70, -110)),
                               *(dot(x, y, 14, mane, LINE) for x, y in [(-14, -128), (-19, -150), (-28, -172), (-46, -186)]),
                               puff(head, colour, (-90, -170)), blob(0, -92, 62, 31, colour), path("M-58-104C-60-120-40-130-22-118L-30-96Z", colour, 0),
                               path("M-60-182l-2-22 18 18Z", colour, 3), dot(-70, -160, 4, INK), oval(-66, -146, 6, 4, ROSE, 0), stroke("M-88-170L-80-134", mane, 5),
                               path("M-20-122Q4-114 28-120V-96C28-72-20-72-20-96Z", TEAL, 3), heart(4, -98, 9, CREAM, 0), dot(44, -90, 5, ROSE))
    yield runner(52)

@piece("Easel", 110, 70, 220)
def easel(colour=CORAL):
    rainbow = (stroke(f"M{-r} -112a{r} {r} 0 0 1 {2 * r} 0", tint, 8) for r, tint in [(32, colour), (24, BUTTER), (16, TEAL)])
    yield stand(55, 50, 200, cord("M0 0L38 176", WALNUT, 8)) + on_front(55, 56, 0, both(cord("M44 0L14-214", OAK, 9)), cord("M-36-42H36", OAK, 7))
    yield slab([(0, 84), (110, 84), (110, 194), (0, 194)], 56, 7, CREAM, 6)
    yield on_front(55, 63, 0, rect(-49, -188, 98, 98, 4, WHITE, 0), *rainbow, dot(28, -170, 10, BUTTER), at(-22, -168, cloud(SKY), s=.2), stroke("M-42-102H42", LEAF, 7), rect(-14, -202, 28, 14, 4, colour, FINE))
    yield box(-4, 58, 74, 118, 24, 10, OAK, 4) + "".join(cylinder(x, 72, 84, 8, 13, CREAM, lid=tint, line=FINE) for x, tint in [(16, BERRY), (40, DENIM), (94, BUTTER)])

@piece("Teddy", 90, 60, 104, "round")
def teddy(colour=OAK, bow=CORAL):
    yield both(dot(23, -88, 12, colour, LINE), dot(23, -88, 5.5, ROSE)) + blob(0, -22, 27, 27, colour) + oval(0, -16, 15, 15, PAPER, 0)
    yield both(at(29, -32, oval(0, 0, 9, 15, colour), turn=-40), dot(23, -2, 13, colour, LINE), dot(24, -1, 6.5, PAPER)) + blob(0, -68, 30, 26, colour)
    yield oval(0, -60, 12, 10, PAPER, 0) + face(0, -68, 14) + oval(0, -65, 4.5, 3.4, INK, 0) + both(path("M0-42L17-50V-33Z", bow, FINE)) + dot(0, -42, 5, bow, FINE)

@piece("Toy train", 170, 44, 80)
def toy_train(colour=CORAL):
    def wheels(*xs): return on_front(0, 44, 12, *(dot(x, 0, 12, BUTTER, 3) + dot(x, 0, 3.5, INK) for x in xs))
    yield box(0, 2, 10, 62, 40, 28, TEAL, 6, 2, 3) + stand(20, 22, 44, blob(0, 0, 11, 11, BERRY, FINE)) + box(32, 10, 36, 22, 22, 20, LILAC, 3, 1, FINE) + wheels(15, 47)
    yield stand(62, 24, 16, cord("M0 0l12 6", OAK, 3, FINE)) + box(74, 2, 10, 40, 40, 56, colour, 5, 2, 3) + on_front(82, 42, 58, rect(0, 0, 24, 20, 5, SKY, FINE))
    yield box(70, -2, 64, 48, 48, 9, DENIM, 8, 3, 3) + box(112, 4, 10, 58, 36, 36, colour, 12, 10, 3) + cylinder(150, 22, 44, 7, 24, BUTTER, 11, DUSK, 3)
    yield wheels(92, 126, 154) + on_side(170, 22, 28, dot(0, 0, 7, CREAM, FINE))

@piece("Building blocks", 90, 50, 110)
def building_blocks():
    for x, y, z, colour in [(0, 4, 0, TEAL), (46, 8, 0, BUTTER), (22, 6, 40, CORAL)]:
        yield box(x, y, z, 42, 42, 40, colour, 5, 2, 3)
        yield on_front(x + 21, y + 42, z + 20, {TEAL: flower(0, 0, 7), BUTTER: heart(0, 0, 13, CORAL, 0), CORAL: inked_star(0, 0, 12, CREAM, 0)}[colour])
    yield slab([(20, 80), (66, 80), (43, 114)], 8, 38, LILAC, 4, 3)

@piece("Drum", 90, 72, 96, "round")
def drum(colour=CORAL):
    yield cylinder(0, 0, 0, 36, 9, BUTTER) + cylinder(0, 0, 8, 34, 34, colour) + stroke("M-36-36L-27 0L-14-24L0 7L14-24L27 0L36-36", CREAM, 3.5)
    yield cylinder(0, 0, 40, 36, 9, BUTTER, lid=CREAM) + both(cord("M34-78L-8-52", OAK, 3, FINE), dot(-10, -51, 6, TEAL, FINE))

@piece("Ball", 70, 50, 68, "round")
def ball(colour=DENIM):
    yield blob(0, -26, 33, 33, colour) + at(0, -26, path("M-31-9Q0 5 31-9Q34 0 31 10Q0 24-31 10Q-34 0-31-9Z", CREAM, FINE), inked_star(0, 8, 8, CORAL, 0), turn=-20)

@piece("Stacking rings", 70, 56, 90, "round")
def stacking_rings():
    for i, colour in enumerate([DENIM, LEAF, BUTTER, CORAL]):
        yield blob(0, -6 - i * 16, 34 - i * 6, 16 - i, colour)
    yield blob(0, -74, 11, 11, ROSE)

@piece("Kite", 120, 6, 200, "wall")
def kite(colour=CORAL, accent=BUTTER):
    bows = (at(x, y, both(path("M0 0L13-8V8Z", tint, FINE)), turn=turn) for x, y, tint, turn in [(-8, -46, TEAL, 20), (6, -22, LILAC, -30), (14, 4, colour, 0)])
    yield on_front(60, 4, 0, stroke("M0-66C-24-40 24-24 12 10", INK, 3), *bows, path("M0-200L54-148L0-64L-54-148Z", accent, 0),
                   path("M0-200L54-148H-54L0-64Z", colour, 0), stroke("M0-200V-64M-54-148H54"), path("M0-200L54-148L0-64L-54-148Z"), dot(0, -148, 7, CREAM, FINE))

@piece("Crayon drawing", 76, 2, 90, "wall")
def crayon_drawing(colour=CORAL):
    yield on_front(38, 2, 0, rect(-38, -86, 76, 86, 4, WHITE, 3), stroke("M-28-12q14-6 28 0t28 0", LEAF, 6), dot(20, -64, 8, BUTTER),
                   path("M-24-16V-40H6V-16Z", light(SKY), 3, DENIM), path("M-29-40L-9-60L11-40Z", colour, 3, colour), stroke("M20-16V-30", PINE, 3),
                   flower(20, -34, 4, BERRY), dot(0, -86, 8, TEAL, FINE))

@piece("Balloons", 110, 30, 230, "round")
def balloons(colours=(BUTTER, SKY, CORAL)):
    for (x, y), colour in zip([(-28, -170), (30, -180), (2, -136)], colours):
        yield stroke(f"M0-14Q{x * .2} -80 {x} {y + 34}", INK, 3) + path(f"M{x} {y + 30}l-6 11h12Z", colour, FINE) + blob(x, y, 28, 33, colour)
    yield box(-14, -14, 0, 28, 28, 22, LILAC, 5, 2, 3)

@piece("Moon lamp", 80, 52, 96, "round")
def moon_lamp():
    yield glow(0, -52, 86) + cylinder(0, 0, 0, 22, 9, LILAC) + cord("M0-10V-20", OAK, 6, 3)
    yield puff("M6-92C-50-90-50-16 4-16C22-16 34-26 38-40C4-28-16-66 6-92Z", light(BUTTER), (-26, -60))
    yield stroke("M-26-54q5 5 10 0") + oval(-18, -41, 5, 3.5, ROSE, 0) + stroke("M6-90Q20-88 22-74") + inked_star(22, -66, 11)

@piece("Cloud mobile", 130, 8, 160, "wall")
def cloud_mobile():
    drops = (stroke(f"M{x} -84V{y}") + inked_star(x, y, 15, colour) for x, y, colour in [(-38, -42, ROSE), (0, -16, BUTTER), (38, -46, TEAL)])
    yield on_front(65, 6, 0, stroke("M0-160V-120", INK, 3), *drops, at(0, -98, cloud().replace("/>", f' stroke="{INK}" stroke-width="5.5"/>'), s=.62), face(0, -102, 14))

@piece("Play mat", 300, 260, 0)
def play_mat():
    track = "M110 50H190A62 62 0 0 1 252 112V148A62 62 0 0 1 190 210H110A62 62 0 0 1 48 148V112A62 62 0 0 1 110 50Z"
    yield on_top(0, 0, 2, rect(0, 0, 300, 260, 40, light(LEAF)), rect(11, 11, 278, 238, 30, "none", 3, CREAM, dash="8 9"), stroke(track, PAPER, 44),
                 stroke(track, OAK, 30, dash="5 15").replace("/>", ' stroke-linecap="butt"/>'), oval(150, 130, 52, 36, SKY, 0),
                 stroke(f"M124 126{scallops(3, 17, 7)}", WHITE, 4), *(flower(x, y, 6) for x in (32, 268) for y in (32, 228)))
