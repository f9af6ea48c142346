"""A music room: the piano, the strings, the chimes the wind plays, and songbooks everywhere."""
from kit import *


def keys(x, z, w, count):
    """A keyboard's front edge: white keys with a black one above most gaps."""
    step = w / count
    yield "".join(rect(x + i * step, z, step - 1.5, 18, 2, CREAM, 1.5) for i in range(count))
    yield "".join(rect(x + (i + .65) * step, z, step * .6, 10, 1.5, INK, 0) for i in range(count - 1) if i % 7 not in (2, 6))

@piece("Upright piano", 240, 92, 230)
def upright_piano(colour=DENIM):
    yield box(0, 0, 0, 240, 60, 220, colour, 10, 4) + box(-6, -4, 216, 252, 68, 14, shade(colour), 8)
    yield on_front(0, 60, 40, rect(22, -150, 196, 120, 10, light(colour), FINE), rect(36, -140, 168, 98, 8, "none", FINE, shade(colour)),
                   *(at(x, -94, flower(0, 0, 9, BUTTER, CORAL)) for x in (64, 120, 176)), stroke("M52-70q68-22 136 0", CREAM, 3, dash="5 7"))
    yield box(4, 56, 92, 232, 36, 16, colour, 5, 2) + on_top(8, 60, 108, *keys(6, 2, 216, 21))
    yield box(10, 56, 0, 16, 30, 92, shade(colour), 4, 2) + box(214, 56, 0, 16, 30, 92, shade(colour), 4, 2)
    yield on_front(0, 86, 10, *(dot(x, 0, 5, BUTTER, FINE) for x in (96, 144)))
    yield slab([(60, 150), (180, 150), (176, 196), (64, 196)], 54, 8, PAPER, 4) + on_front(0, 62, 150, stroke("M76-12h88M76-24h88M76-36h70", DUSK, 1.6),
                                                                                     dot(100, -18, 3, DUSK), dot(130, -30, 3, DUSK))

@piece("Piano bench", 140, 60, 70)
def piano_bench(colour=DENIM):
    yield legs(140, 60, 56, WALNUT, 12, 5) + box(-2, -2, 50, 144, 64, 12, WALNUT, 6) + cushion(4, 4, 60, 132, 52, 14, colour)
    yield on_top(70, 30, 74, *(dot(x, 0, 3, light(colour)) for x in (-40, -20, 0, 20, 40)))

@piece("Metronome", 56, 44, 84, "round")
def metronome(colour=BERRY):
    yield path("M-24 0L-12-80H12L24 0Z", WALNUT, LINE) + path("M-12-80H12L15-66H-15Z", shade(WALNUT), FINE)
    yield path("M-16-10L-8-70H8L16-10Z", CREAM, FINE) + stroke("M-6-56h12M-7-44h14M-8-32h16", shade(OAK), 1.6)
    yield stroke("M0-12L10-68", INK, 3) + dot(7, -52, 5, colour, FINE) + rect(-22, -10, 44, 10, 3, shade(WALNUT), FINE)

@piece("Harp", 130, 70, 250, "round")
def harp(colour=OAK):
    frame = "M-42 0L-36-40L-40-230Q-10-250 20-210Q40-180 60-172L52-150L-20-20L-16 0Z"
    yield path(frame, colour, LINE) + path("M-40-230Q-10-250 20-210Q40-180 60-172L56-160Q30-170 14-196Q-8-228-34-214Z", shade(colour), FINE)
    yield "".join(stroke(f"M{-34 + i * 8}-{210 - i * 5}L{-32 + i * 6}-{30 + i * 1.5}", CREAM if i % 3 else CORAL, 1.6) for i in range(11))
    yield cord("M-38-36L-34-222", WALNUT, 9, 3) + rect(-48, -12, 40, 14, 5, WALNUT, 3)
    yield flower(-36, -228, 7, BUTTER, CORAL) + "".join(dot(-24 + i * 11, -219 + i * 5, 2.6, BUTTER, 1.4) for i in range(6))

@piece("Music stand", 80, 60, 180, "round")
def music_stand(colour=DUSK, page=CREAM):
    yield "".join(cord(f"M0-14L{x} {y}", colour, 4, 2.5) for x, y in [(-30, 2), (28, 4), (4, -22)])
    yield cord("M0-10V-120", colour, 5, 2.5)
    yield path("M-40-176L40-176L36-118L-36-118Z", colour, LINE) + path("M-34-186L2-180L2-124L-32-128Z", page, FINE) + path("M2-180L36-184L34-126L2-124Z", light(page), FINE)
    yield stroke("M-28-168l24 3M-28-160l24 3M-28-152l24 3M8-172l22-2M8-164l22-2M8-156l22-2", DUSK, 1.4)
    yield dot(-18, -161, 2.6, DUSK) + dot(18, -167, 2.6, DUSK) + rect(-38, -124, 76, 8, 3, shade(colour), FINE)

@piece("Cello", 96, 56, 240, "round")
def cello(colour=APRICOT):
    body = "M0-150C30-150 38-122 28-104C56-84 52-2 0-2C-52-2-56-84-28-104C-38-122-30-150 0-150Z"
    yield cord("M0 0V18", INK, 3, 2) + at(0, 0, at(6, -3, path(body, WALNUT)), path(body, colour), turn=-6)
    yield at(0, 0, cord("M0-130V-222", WALNUT, 10, 3), path("M-6-222Q-14-240 0-244Q10-236 4-222Z", WALNUT, 3),
             stroke("M-10-228h-6M10-232h6M-10-216h-6M10-220h6", INK, 3),
             path("M-12-70Q-18-88-8-96M12-70Q18-88 8-96", "none", 3, INK), rect(-14, -36, 28, 8, 3, WALNUT, 2),
             stroke("M-4-34V-224M-1.3-34V-224M1.3-34V-224M4-34V-224", CREAM, 1.1), flower(-28, -30, 5), turn=-6)

@piece("Record cabinet", 170, 66, 120)
def record_cabinet(colour=MINT):
    yield box(0, 0, 0, 170, 66, 112, colour, 8, 3) + box(-4, -3, 108, 178, 72, 12, OAK, 6)
    sleeves = [CORAL, BUTTER, DENIM, ROSE, TEAL, LILAC, BERRY, SKY, APRICOT]
    yield on_front(0, 66, 104, rect(12, 0, 146, 80, 8, shade(shade(colour)), FINE),
                   *(rect(18 + i * 15.5, 6 + i % 2 * 4, 13, 74 - i % 2 * 4, 2, tint, 1.6) for i, tint in enumerate(sleeves)),
                   *(dot(24 + i * 15.5, 16 + i % 2 * 4, 3, CREAM) for i in range(9)))

@piece("Xylophone", 150, 80, 70)
def xylophone(colours=(CORAL, APRICOT, BUTTER, LEAF, TEAL, SKY, DENIM, LILAC)):
    yield legs(150, 80, 40, WALNUT, 12, 5) + box(0, 0, 36, 150, 80, 12, WALNUT, 6, 2)
    yield "".join(box(8 + i * 17.5, 10 + i * 2.5, 48, 15, 60 - i * 5, 8, tint, 3, 1.5, FINE) for i, tint in enumerate(colours))
    yield stand(112, 74, 56, cord("M0 0L-26 18", OAK, 4, 2), dot(0, 0, 7, BERRY, FINE)) + stand(130, 70, 56, cord("M0 0L-18 22", OAK, 4, 2), dot(0, 0, 7, BERRY, FINE))

@piece("Wind chimes", 90, 40, 200, "wall")
def wind_chimes(colour=SKY):
    yield on_front(45, 20, 200, cord("M0 0V26", WALNUT, 3, 1.5), oval(0, 34, 34, 10, OAK, LINE), oval(0, 32, 24, 6, light(OAK), 0))
    tubes = [(-26, 60, 70), (-13, 62, 92), (0, 64, 104), (13, 62, 86), (26, 60, 66)]
    yield on_front(45, 20, 200, *(stroke(f"M{x} 38V{y}", INK, 1.4) for x, y, _ in tubes),
                   *(rect(x - 5, y, 10, h - 20, 5, colour if i % 2 else light(colour), FINE) + rect(x - 3, y + 4, 2.5, h - 30, 1, WHITE, 0, alpha=.6)
                     for i, (x, y, h) in enumerate(tubes)),
                   stroke("M0 40V148", INK, 1.4), at(0, 162, path("M0-16Q16 0 0 22Q-16 0 0-16Z", CORAL, FINE), dot(0, 0, 4, BUTTER)))

@piece("Tambourine", 84, 22, 84, "wall")
def tambourine(colour=BUTTER):
    """A wooden hoop with a skin, hung flat on the wall, its jingles in slots round the hoop and a ribbon at its foot."""
    def ring(y, r=40): return [iso(42 + cx, y, 42 - cy) for cx, cy in (polar(r, a) for a in range(0, 360, 8))]
    hoop = hull(ring(4) + ring(20))
    yield path(hoop, OAK, 0) + path(hull(ring(4, 38) + ring(20, 38)), shade(OAK), 0)
    yield path(poly(ring(20)), light(OAK), 0) + path(poly(ring(20, 32)), light(PAPER), FINE) + stroke(hoop, INK, LINE)
    yield on_front(42, 20, 42, heart(0, 2, 13, colour, 0), *(dot(*polar(22, a), 3, shade(PAPER)) for a in range(30, 360, 60)))
    # The jingles sit in slots of the hoop, where its side shows.
    for a in (262, 306, 350, 34):
        cx, cy = polar(40, a)
        x, y = iso(42 + cx, 11, 42 - cy)
        yield rect(x - 9, y - 6, 18, 12, 5, shade(shade(OAK)), 0) + dot(x - 3, y, 5.5, colour, FINE) + dot(x + 4, y, 5.5, light(colour), FINE)
    x, y = iso(42, 20, 2)
    yield cord(f"M{x:.0f} {y:.0f}q-4 16 6 30", CORAL, 5, 2) + at(x, y, both(path("M0 0L12-7V7Z", CORAL, FINE)))

@piece("Songbooks", 110, 80, 44, "round")
def songbooks(colours=(DUSK, CORAL, TEAL)):
    yield "".join(at(0, 0, box(-46 + i * 4, -30 + i * 3, i * 13, 92 - i * 8, 60 - i * 4, 12, tint, 4, 2), turn=(i - 1) * 3) for i, tint in enumerate(colours))
    yield on_top(-2, 0, 40, path("M-22-18L20-18L20 16L-22 16Z", PAPER, FINE), stroke("M-16-8h30M-16 0h30M-16 8h22", DUSK, 1.4), dot(4, -4, 3, DUSK))
