"""A railway station's left-luggage room: the racks and the counter, and the cases, trunks and cages that wait there."""
from kit import *


def tag(x, y, colour, turn=0):
    """A claim tag on its string, flat."""
    return at(x, y, stroke("M0 0V10", INK, 2), path("M-8 10H8V34L0 40L-8 34Z", colour, FINE), dot(0, 16, 2.6, WHITE, 1.5), turn=turn)

def case_face(w, h, colour, band=CREAM):
    """The front of a suitcase, standing on its end: straps, a handle and a sticker."""
    return (rect(0, 0, w, h, 10, "none", 0) + stroke(f"M{w * .3:.0f} 4V{h - 4}M{w * .7:.0f} 4V{h - 4}", shade(colour), 6)
            + rect(w * .3 - 5, h * .45, 10, 10, 2, BUTTER, FINE) + rect(w * .7 - 5, h * .45, 10, 10, 2, BUTTER, FINE)
            + rect(w * .5 - 12, h * .62, 24, 18, 9, band, FINE) + dot(w * .5, h * .71, 4, colour))

@piece("Luggage rack", 230, 70, 330)
def luggage_rack(colour=PINE):
    yield box(0, 0, 0, 230, 12, 300, shade(colour), 3) + box(0, 0, 0, 14, 70, 300, colour, 4)
    for z, row in [(0, [(20, 60, 56, CORAL), (88, 48, 70, BUTTER), (146, 66, 50, TEAL)]),
                   (104, [(22, 90, 44, DENIM), (120, 44, 60, ROSE), (170, 40, 40, OAK)]),
                   (200, [(24, 54, 62, BERRY), (86, 70, 46, MINT), (162, 44, 56, APRICOT)])]:
        yield box(13, 8, z, 204, 62, 12 if z == 0 else 10, OAK, 3, 1)
        for x, w, h, tint in row:
            yield box(x, 20, z + 12, w, 40, h, tint, 6, 3, FINE) + on_front(x, 60, z + 12 + h, cord(f"M{w / 2 - 10:.0f} 0q10-12 20 0", WALNUT, 3, FINE),
                                                                                 tag(w - 10, 6, CREAM, 8))
    yield box(216, 0, 0, 14, 70, 300, colour, 4) + box(-6, -3, 294, 242, 78, 14, colour, 8)
    yield on_front(-6, 75, 302, *(dot(x, 7, 3.5, BUTTER, FINE) for x in range(30, 230, 45)))

@piece("Suitcase", 100, 44, 130)
def suitcase(colour=CORAL):
    yield box(0, 0, 0, 100, 44, 120, colour, 12, 6) + on_front(0, 44, 120, case_face(100, 120, colour))
    yield stand(50, 22, 120, cord("M-18 0Q-18-16 0-16Q18-16 18 0", WALNUT, 5, FINE))
    yield on_side(100, 44, 110, rect(6, 10, 26, 20, 4, light(SKY), FINE), dot(19, 20, 5, BUTTER))

@piece("Hatbox", 96, 96, 86, "round")
def hatbox(colour=ROSE):
    yield cylinder(0, 0, 0, 44, 56, colour) + stand(0, 0, 0, *(stroke(f"M{x} -4V-54", CREAM, 5) for x in (-30, -12, 6, 24)))
    yield cylinder(0, 0, 52, 46, 16, light(colour)) + stand(0, 0, 70, cord("M-24-4Q0-34 24-4", CREAM, 4, FINE), flower(20, 2, 7, CREAM, BERRY))

@piece("Steamer trunk", 180, 96, 110)
def steamer_trunk(colour=DENIM):
    yield box(0, 0, 0, 180, 96, 80, colour, 10, 4)
    yield slab([(0, 80), (180, 80), (180, 98), (150, 112), (30, 112), (0, 98)], 0, 96, light(colour), 10)
    yield on_front(0, 96, 100, *(rect(x, 0, 14, 100, 3, WALNUT, FINE) for x in (34, 132)), rect(84, 18, 14, 16, 3, BUTTER, FINE),
                   dot(58, 60, 14, BUTTER, FINE), heart(58, 60, 8, CORAL, 0), rect(92, 50, 30, 22, 5, CREAM, FINE), dot(107, 61, 5, SKY))
    yield on_side(180, 96, 96, rect(26, 20, 40, 30, 6, MINT, FINE), dot(46, 35, 7, CORAL), rect(20, 70, 56, 6, 3, WALNUT, 0))

@piece("Porter's trolley", 110, 80, 210)
def porters_trolley(colour=CORAL, case=TEAL):
    yield cord(f"M{iso(18, 10, 200)[0]:.0f} {iso(18, 10, 200)[1]:.0f}L{iso(18, 10, 10)[0]:.0f} {iso(18, 10, 10)[1]:.0f}", colour, 6)
    yield box(16, 14, 12, 80, 56, 150, case, 10, 4) + on_front(16, 70, 162, case_face(80, 150, case, BUTTER))
    yield stand(56, 42, 162, cord("M-14 0Q-14-14 0-14Q14-14 14 0", WALNUT, 4, FINE))
    yield box(10, 6, 0, 96, 70, 12, colour, 4) + stand(18, 74, 0, blob(0, -10, 16, 16, INK, 0), dot(0, -10, 7, BUTTER, FINE))
    yield cord(f"M{iso(18, 74, 200)[0]:.0f} {iso(18, 74, 200)[1]:.0f}L{iso(18, 74, 10)[0]:.0f} {iso(18, 74, 10)[1]:.0f}", colour, 6)
    yield cord(f"M{iso(18, 10, 200)[0]:.0f} {iso(18, 10, 200)[1]:.0f}L{iso(18, 74, 200)[0]:.0f} {iso(18, 74, 200)[1]:.0f}", BUTTER, 8)

@piece("Luggage counter", 250, 96, 130)
def luggage_counter(colour=WALNUT, trim=TEAL):
    yield box(0, 0, 0, 250, 96, 112, colour, 8)
    yield on_front(0, 96, 112, *(rect(14 + i * 80, 14, 62, 80, 8, light(colour), FINE) for i in range(3)),
                   *(tag(45 + i * 80, 28, (CORAL, BUTTER, SKY)[i], (-6, 4, -2)[i]) for i in range(3)), rect(0, 98, 250, 14, 4, shade(colour), FINE))
    yield on_side(250, 96, 104, rect(18, 16, 60, 70, 8, light(colour), FINE), flower(48, 50, 10, CREAM, trim))
    yield box(-6, -4, 110, 262, 106, 16, trim, 10, 5) + on_front(-6, 102, 116, path(f"M8 0{scallops(10, 24.4, 9)}Z", CREAM, FINE))

@piece("Counter bell", 60, 50, 44, "round")
def counter_bell(colour=BUTTER):
    yield cylinder(0, 0, 0, 24, 8, WALNUT) + puff("M-20-8C-20-40 20-40 20-8Z", colour, (-12, -24)) + cord("M0-34V-42", INK, 3, 0) + dot(0, -44, 6, colour, FINE)

@piece("Station clock", 130, 60, 150, "wall")
def station_clock(colour=DENIM):
    yield on_front(20, 0, 150, rect(-12, 0, 24, 60, 6, OAK, LINE), cord("M0 30H46", colour, 8))
    face = dot(0, 0, 44, colour, LINE) + dot(0, 0, 36, CREAM, FINE) + "".join(dot(*polar(29, a), 2.6 if a % 90 else 3.6, INK) for a in range(0, 360, 30))
    yield on_front(80, 24, 100, face, stroke("M0 0V-24M0 0L16 8", INK, 4), dot(0, 0, 4, CORAL))
    yield on_front(80, 24, 100, dot(0, 52, 8, BUTTER, FINE))

@piece("Timetable board", 170, 8, 150, "wall")
def timetable(colour=PINE):
    yield slab([(0, 0), (170, 0), (170, 140), (0, 140)], 0, 8, OAK, 10)
    rows = [(CORAL, 90), (BUTTER, 70), (SKY, 100), (CREAM, 60), (MINT, 84)]
    yield on_front(85, 8, 70, rect(-74, -62, 148, 124, 6, colour, FINE),
                   *(rect(-40, -50 + i * 22, w, 10, 4, tint, 0) + dot(-58, -45 + i * 22, 6, light(tint), 0) for i, (tint, w) in enumerate(rows)),
                   stroke("M-74-58H74", light(colour), 3))
    yield on_front(85, 8, 0, path("M-40-6h60l14 6h-74Z", CORAL, FINE), dot(-28, 0, 5, INK), dot(6, 0, 5, INK), rect(-36, -22, 26, 16, 4, CORAL, FINE))

@piece("Umbrella stand", 80, 70, 190, "round")
def umbrella_stand(colour=TEAL):
    for x, top, tint in [(-16, -168, CORAL), (16, -150, BUTTER), (0, -184, LILAC)]:
        foot, mid = x * .4, (top - 60) / 2
        yield cord(f"M{x} {top + 8}V{top - 10}q0-12 11-12q10 0 10 10", WALNUT, 4, FINE)
        yield path(f"M{x} {top}Q{x + 18} {mid:.0f} {foot + 9:.0f}-58H{foot - 9:.0f}Q{x - 18} {mid:.0f} {x} {top}Z", tint, FINE)
        yield stroke(f"M{x} {top + 6}Q{x + 4} {mid:.0f} {foot:.0f}-60", shade(tint), 2.5) + cord(f"M{x - 7} {mid + 14:.0f}h14", CREAM, 3, 1.5)
    yield cylinder(0, 0, 0, 30, 70, colour, 32) + stand(0, 0, 20, stroke("M-26-8Q0 6 26-8", CREAM, 4)) + stand(0, 0, 40, stroke("M-28-8Q0 6 28-8", CREAM, 4))

@piece("Station bench", 230, 80, 120)
def station_bench(colour=OAK, iron=PINE):
    def end(x): return slab([(x, 0), (x + 12, 0), (x + 12, 110), (x, 110)], 4, 72, iron, 4)
    yield end(10) + "".join(box(18, 6 + i * 18, 48, 196, 16, 8, colour, 4, 2) for i in range(4))
    yield "".join(slab([(18, 60 + i * 18), (214, 60 + i * 18), (214, 74 + i * 18), (18, 74 + i * 18)], 0, 10, colour, 4) for i in range(3))
    yield end(208) + on_front(10, 76, 48, *(dot(x, 0, 4, BUTTER, FINE) for x in (20, 200)))

@piece("Claim tag board", 150, 14, 120, "wall")
def claim_tags(colour=WALNUT):
    yield slab([(0, 60), (150, 60), (150, 88), (0, 88)], 0, 10, colour, 6)
    yield on_front(75, 10, 88, *(dot(x, 14, 5, BUTTER, FINE) for x in range(-56, 60, 28)),
                   *(tag(x, 18, tint, (x % 7) - 3) for x, tint in zip(range(-56, 60, 28), (CORAL, CREAM, SKY, BUTTER, MINT))))

@piece("Birdcage", 80, 70, 160, "round")
def birdcage(colour=BUTTER, bird=APRICOT):
    yield cylinder(0, 0, 0, 34, 12, WALNUT) + stand(0, 0, 12, path("M-32 0V-84Q-32-126 0-126Q32-126 32-84V0", light(light(SKY)), 0, alpha=.4))
    yield at(0, -40, blob(0, 0, 16, 13, bird, FINE), path("M14-4L22 0L14 4Z", CORAL, 1.5), dot(6, -4, 2.4, INK), path("M-12 0L-26 8L-12 8Z", bird, FINE))
    yield stand(0, 0, 12, cord("M-24 -24H24", WALNUT, 3, 1.5), *(stroke(f"M{x} 0V-{84 + (32 - abs(x)) * 1.3:.0f}", colour, 3) for x in (-32, -16, 0, 16, 32)))
    yield stand(0, 0, 12, stroke("M-32-84Q-32-126 0-126Q32-126 32-84", colour, 4), dot(0, -130, 7, colour, FINE), oval(0, 0, 32, 10, "none", 3, ink=colour))

@piece("Carpet bag", 100, 60, 96, "round")
def carpet_bag(colour=BERRY):
    yield cord("M-24-58C-24-96 24-96 24-58", WALNUT, 6, 3)
    yield puff("M-44-50H44Q48-10 40-2Q0 8-40-2Q-48-10-44-50Z", colour, (-26, -30))
    yield stand(0, 0, 0, *(flower(x, y, 7, CREAM, BUTTER) for x, y in [(-24, -30), (4, -20), (28, -34)]), stroke("M-42-48H42", WALNUT, 6), dot(0, -48, 5, BUTTER, FINE))

@piece("Seaside poster", 110, 6, 150, "wall")
def seaside_poster(colour=CREAM):
    yield slab([(0, 0), (110, 0), (110, 150), (0, 150)], 0, 5, colour, 6)
    yield on_front(55, 5, 75, rect(-45, -65, 90, 130, 4, SKY, 0), dot(24, -42, 11, BUTTER), path(f"M-45 24{scallops(4, 22.5, 8)}V65H-45Z", DENIM, 0),
                   path("M-14 24L-8-34H4L10 24Z", CREAM, FINE), rect(-8.8, -20, 17, 9, 0, CORAL, 0), rect(-11, 2, 20, 9, 0, CORAL, 0),
                   path("M-10-34H6L2-44H-6Z", CORAL, FINE), path("M6-40L36-52V-30Z", light(BUTTER), 0, alpha=.8),
                   path("M-45 44Q-20 36 0 44T45 44V65H-45Z", light(OAK), 0), rect(-45, -65, 90, 130, 4, "none", FINE))
    yield on_front(55, 5, 0, dot(0, -144, 4, CORAL, FINE))
