"""A sewing room: the machine, the dummy, the fabric and the iron."""
from kit import *


def spool(x, y, z, colour): return cylinder(x, y, z, 7, 4, OAK, line=FINE) + cylinder(x, y, z + 4, 6, 14, colour, line=FINE) + cylinder(x, y, z + 18, 7, 4, OAK, line=FINE)

@piece("Dress form", 110, 80, 250, "round")
def dress_form(colour=ROSE, tape=BUTTER):
    yield "".join(cord(f"M0-14L{x} {y}", WALNUT, 7, 3) for x, y in [(-34, 0), (30, 4), (6, -24)]) + cylinder(0, 0, 0, 9, 14, OAK)
    yield cylinder(0, 0, 10, 5, 100, OAK, 6)
    yield puff("M-30-236C-14-250 14-250 30-236C46-222 40-196 34-180C30-166 42-140 44-114C20-100-20-100-44-114C-42-140-30-166-34-180C-40-196-46-222-30-236Z",
               colour, (-22, -210))
    yield cylinder(0, 0, 246, 9, 10, OAK) + stand(0, 0, 256, blob(0, 0, 11, 9, OAK, 3))
    yield path("M-44-114C-20-100 20-100 44-114L46-104C20-90-20-90-46-104Z", CREAM, FINE)
    yield cord("M-26-230C-20-196 8-170 22-152C28-138 28-118 24-108", tape, 6, FINE) + stroke("M-18-210l6-3M-8-190l6-4M4-174l6-4M16-160l6-3", INK, 2)
    yield heart(-8, -186, 10, CREAM, 0) + "".join(dot(x, y, 4, tint, FINE) for x, y, tint in [(18, -214, CORAL), (26, -200, DENIM), (12, -222, LEAF)])

@piece("Fabric shelf", 160, 62, 280)
def fabric_shelf(colour=MINT):
    def bolts(z, tints): return "".join(box(14 + i * 44, 14, z, 40, 40, 18 + i % 2 * 8, tint, 10, 7, FINE) for i, tint in enumerate(tints))
    yield box(0, 0, 0, 160, 10, 240, shade(colour), 3) + box(0, 0, 0, 12, 62, 240, colour, 4)
    for z, tints in [(0, (CORAL, BUTTER, DENIM)), (84, (LILAC, ROSE, TEAL)), (162, (BUTTER, BERRY, SKY))]:
        yield box(11, 8, z, 138, 54, 14 if z == 0 else 10, OAK, 3, 1) + bolts(z + (14 if z == 0 else 10), tints)
    yield on_front(14, 54, 40, *(stroke(f"M{10 + i * 44} 4v18", CREAM, 3, dash="4 5") for i in range(3)))
    yield box(148, 0, 0, 12, 62, 240, colour, 4) + box(-5, -2, 234, 170, 70, 14, OAK)
    yield "".join(spool(x, 34, 248, tint) for x, tint in [(30, CORAL), (52, TEAL), (74, BUTTER)]) + box(96, 14, 248, 50, 40, 14, LILAC, 10, 6, FINE)

@piece("Sewing table", 200, 90, 112)
def sewing_table(colour=OAK):
    yield legs(200, 90, 98, WALNUT, 14, 7) + on_front(0, 80, 40, cord("M20 0H180", WALNUT, 6, 3))
    yield box(128, 4, 58, 68, 82, 40, colour, 6) + on_front(132, 86, 96, rect(4, 4, 56, 30, 7, CREAM, FINE), dot(32, 19, 5.5, BUTTER, FINE))
    yield box(-4, -2, 96, 208, 96, 16, colour, 12)
    yield on_front(-4, 94, 104, path(f"M10 0{scallops(9, 21, 7)}", "none", 3, ROSE))

@piece("Sewing machine", 120, 56, 100)
def sewing_machine(colour=TEAL):
    yield box(0, 0, 0, 120, 56, 14, CREAM, 8, 4)
    yield slab([(78, 12), (112, 12), (112, 82), (78, 82)], 14, 28, colour, 10) + slab([(10, 62), (112, 62), (112, 96), (10, 96)], 14, 28, colour, 12)
    yield slab([(10, 30), (36, 30), (36, 92), (10, 92)], 14, 28, colour, 8)
    yield on_front(0, 42, 0, flower(58, -80, 8, BUTTER, CORAL), stroke("M22-30v-12", INK, 3), rect(16, -22, 14, 8, 2, CREAM, FINE))
    yield on_side(112, 28, 54, dot(0, 0, 14, CREAM, FINE), dot(0, 0, 5, CORAL)) + stand(96, 28, 96, spool(0, 0, 0, CORAL))
    yield on_top(40, 12, 14, path("M0 0H36V30H0Z", light(BERRY), FINE), stroke("M4 16h28", CREAM, 2, dash="3 4"))

@piece("Thread rack", 130, 12, 116, "wall")
def thread_rack(colours=(CORAL, BUTTER, TEAL, LILAC, BERRY, LEAF)):
    yield slab([(0, 0), (130, 0), (130, 116), (0, 116)], 0, 8, OAK, 10)
    for row, z in enumerate((14, 64)):
        yield box(8, 8, z, 114, 12, 6, WALNUT, 3, 1, FINE) + "".join(spool(18 + i * 31, 14, z + 6, colours[row * 3 + i % 3]) for i in range(4))
    yield on_front(0, 8, 116, at(104, 106, path("M0 0L-20-24M0 0L20-24", "none", 5, WALNUT), dot(-20, -24, 6, "none", 3), dot(20, -24, 6, "none", 3)))

@piece("Pinboard", 140, 8, 110, "wall")
def pinboard(colour=APRICOT):
    yield slab([(0, 0), (140, 0), (140, 110), (0, 110)], 0, 7, WALNUT, 10)
    swatches = [(-50, -30, 34, 30, ROSE, -6), (-4, -36, 36, 40, SKY, 5), (38, -28, 30, 30, BUTTER, -4), (-42, 12, 40, 28, LEAF, 4), (14, 10, 50, 30, WHITE, -3)]
    yield on_front(70, 7, 55, rect(-60, -45, 120, 90, 6, colour, FINE), *(dot(x, y, 2, shade(colour)) for x in range(-50, 60, 20) for y in (-34, 0, 34)),
                   *(at(x, y, rect(-w / 2, -h / 2, w, h, 3, tint, FINE), dot(0, -h / 2 + 5, 4, CORAL, FINE), turn=turn) for x, y, w, h, tint, turn in swatches),
                   stroke("M-4 4h36M-4 12h28", LILAC, 3), heart(-22, 24, 7, CORAL, 0))

@piece("Ironing board", 230, 62, 112)
def ironing_board(colour=LILAC):
    def leg(a, b, y): return cord("M%.1f %.1fL%.1f %.1f" % (*iso(a, y, 0), *iso(b, y, 98)), OAK, 6, 3)
    yield leg(50, 160, 14) + leg(170, 60, 14) + leg(50, 160, 48) + leg(170, 60, 48) + stand(110, 48, 54, dot(0, 0, 5, BUTTER, FINE))
    plan = rounded([(0, 8), (170, 0), (230, 31), (170, 62), (0, 54)], 24)
    left, right = side_tones(colour)
    top, low = [iso(x, y, 110) for x, y in plan], [iso(x, y, 98) for x, y in plan]
    yield path(hull(top + low), left, 0) + path(hull([p for p in top + low if p[0] > iso(200, 50)[0]]), right, 0) + path(poly(top), light(colour), 0)
    yield stroke(hull(top + low), INK, LINE) + on_top(0, 0, 110, *(flower(x, y, 6) for x, y in [(30, 20), (66, 40), (102, 18), (138, 40), (172, 24)]))

@piece("Iron", 80, 44, 62, "round")
def iron(colour=CORAL):
    yield path("M-40-6L32-6Q42-6 40-14L34-34Q20-40-2-36Q-30-32-40-6Z", CREAM, LINE)
    yield puff("M-36-14Q-28-36 0-40Q24-42 32-34L36-18Q20-12-36-14Z", colour, (-16, -30))
    yield cord("M-10-44Q4-60 24-44", CREAM, 8, 3) + stroke("M-6-24h22", light(colour), 4) + dot(18, -26, 4, BUTTER, FINE)

@piece("Pin cushion", 64, 50, 56, "round")
def pin_cushion(colour=CORAL):
    yield cylinder(0, 0, 0, 20, 8, OAK, line=3)
    yield stroke("M-12-34l-10-20M4-40l4-22M14-32l14-16", INK, 2) + dot(-22, -54, 4, BUTTER, FINE) + dot(8, -62, 4, DENIM, FINE) + dot(28, -48, 4, LEAF, FINE)
    yield blob(0, -24, 26, 19, colour, 3) + stroke("M-14-40Q-12-24-14-8M0-42V-6M14-40Q12-24 14-8", shade(colour), 3)
    yield leaf(-2, -40, 16, -60, LEAF) + leaf(2, -40, 16, 60, PINE)

@piece("Bunting", 150, 100, 12)
def bunting(colours=(CORAL, BUTTER, TEAL, ROSE, LILAC)):
    flags = [(14, 30, 0), (44, 44, 24), (76, 40, -10), (108, 54, 18), (130, 76, -20), (28, 70, 40), (60, 82, -4)]
    yield on_top(0, 0, 4, cord("M6 24Q40 60 80 40T140 70M20 66Q50 96 100 82", CREAM, 3, FINE))
    yield "".join(on_top(x, y, 4 + i % 3 * 3, at(0, 0, path("M-17-8H17L0 24Z", colours[i % len(colours)], 3), dot(0, 0, 3, CREAM), turn=turn))
                  for i, (x, y, turn) in enumerate(flags))
