"""A clockmaker's workshop by the harbour: the clocks that tick on every wall, and the bench where they are mended."""
from kit import *


def dial(r, colour=CREAM, hands=(-60, 30)):
    """A clock face, flat, centred on the origin; `hands` point the hour and minute hands, in degrees from twelve."""
    ticks = "".join(dot(*polar(r * .78, a), r * (.09 if a % 90 else .12), INK) for a in range(0, 360, 30))
    hour, minute = ([polar(r * k, a - 90) for k in (.45, .68)] for a in hands)
    return (dot(0, 0, r, colour, FINE) + ticks + stroke(f"M0 0L{hour[0][0]:.1f} {hour[0][1]:.1f}", INK, 4)
            + stroke(f"M0 0L{minute[1][0]:.1f} {minute[1][1]:.1f}", INK, 3) + dot(0, 0, r * .1 + 1, CORAL))

def gear(x, y, r, colour, teeth=8):
    return at(x, y, *(at(*polar(r, a), rect(-r * .22, -r * .2, r * .44, r * .4, 2, colour, FINE), turn=a) for a in range(0, 360, 360 // teeth)),
              dot(0, 0, r, colour, FINE), dot(0, 0, r * .38, light(colour), FINE))

@piece("Grandfather clock", 110, 70, 390)
def grandfather_clock(colour=WALNUT):
    yield box(0, 0, 0, 110, 70, 40, shade(colour), 8) + box(10, 8, 40, 90, 56, 220, colour, 8)
    yield on_front(10, 64, 260, rect(16, 22, 58, 170, 26, shade(shade(colour)), FINE), cord("M45 28V150", BUTTER, 3, 1.5),
                   dot(45, 160, 18, BUTTER, LINE), dot(41, 156, 6, light(BUTTER)), rect(16, 22, 58, 170, 26, "none", 3, ink=OAK))
    yield box(-2, -2, 260, 114, 74, 100, colour, 10)
    yield slab([(-6, 356), (116, 356), (116, 368), (55, 398), (-6, 368)], -4, 78, OAK, 8)
    yield on_front(55, 72, 312, dot(0, 0, 42, OAK, LINE), dial(34, CREAM, (-50, 70)))
    yield on_side(112, 72, 330, flower(36, 10, 8, CREAM, CORAL)) + on_front(55, 72, 274, rect(-30, 0, 60, 10, 4, BUTTER, FINE))

@piece("Clockmaker's bench", 250, 104, 124)
def clock_bench(colour=OAK):
    yield legs(250, 104, 108, WALNUT, 14, 7) + box(150, 8, 40, 92, 92, 68, colour, 6)
    yield on_front(150, 100, 108, *(rect(8, 6 + i * 22, 76, 18, 4, light(colour), FINE) + dot(46, 15 + i * 22, 3.5, BUTTER, FINE) for i in range(3)))
    yield box(-4, -3, 108, 258, 110, 16, colour, 10)
    yield on_top(0, 0, 124, rect(18, 14, 120, 80, 8, PINE, FINE), rect(26, 22, 104, 64, 5, "none", 2, ink=light(PINE), dash="5 6"),
                 gear(50, 46, 11, BUTTER), gear(78, 62, 8, light(WALNUT), 6), dot(104, 40, 4, CORAL), dot(110, 56, 3, INK))
    yield on_front(-4, 107, 122, stroke("M40 2v12M200 2v12", shade(colour), 3))

@piece("Magnifier lamp", 100, 70, 170, "round")
def magnifier_lamp(colour=TEAL):
    yield glow(22, -104, 90) + cylinder(0, 0, 0, 26, 12, colour) + cord("M0-12L-18-84L22-126", light(BUTTER), 5, FINE)
    yield dot(-18, -84, 6, BUTTER, FINE) + at(30, -132, oval(0, 0, 32, 24, colour, LINE), oval(0, 0, 24, 17, light(light(SKY)), FINE),
                                                       path("M-14-6Q-8-14 2-14", "none", 4, WHITE), turn=-14)

@piece("Sunburst clock", 150, 10, 150, "wall")
def sunburst_clock(colour=BUTTER):
    rays = "".join(at(0, 0, path("M-6-44L0-74L6-44Z", colour if a % 60 else APRICOT, FINE), turn=a) for a in range(0, 360, 30))
    yield on_front(75, 0, 75, rays, *(dot(*polar(64, a), 5, colour, FINE) for a in range(15, 360, 30)))
    yield on_front(75, 6, 75, dot(0, 0, 44, WALNUT, LINE), dial(36, CREAM, (100, 0)))

@piece("Schoolhouse clock", 100, 16, 200, "wall")
def schoolhouse_clock(colour=DENIM):
    yield slab([(14, 0), (86, 0), (86, 110), (14, 110)], 0, 14, colour, 10)
    yield on_front(50, 14, 70, rect(-24, -60, 48, 84, 8, shade(colour), FINE), cord("M0-56V-6", BUTTER, 2, 1.2), dot(0, 2, 11, BUTTER, FINE))
    yield slab([(30, 110), (70, 110), (94, 130), (94, 170), (70, 196), (30, 196), (6, 170), (6, 130)], 0, 16, colour, 10)
    yield on_front(50, 16, 150, dial(34, CREAM, (-120, 160)))

@piece("Alarm clock", 70, 50, 84, "round")
def alarm_clock(colour=CORAL):
    yield stroke("M-20-10L-26 0M20-10L26 0", INK, 5) + both(at(-22, -70, puff("M-12 6C-12-14 12-14 12 6Z", BUTTER, (-6, -4)), turn=-30))
    yield cord("M-10-78Q0-92 10-78", INK, 2, 1) + dot(0, -40, 30, colour, LINE) + at(0, -40, dial(22, CREAM, (-40, 80))) + dot(0, -88, 5, BUTTER, FINE)

@piece("Parts drawers", 160, 64, 170)
def parts_drawers(colour=PAPER):
    yield legs(160, 64, 20, WALNUT, 12, 6) + box(0, 0, 16, 160, 64, 140, colour, 8)
    tints = [light(colour), ROSE, light(colour), MINT, SKY, light(colour), BUTTER, light(colour)]
    yield on_front(0, 64, 156, *(rect(10 + c * 36, 10 + r * 30, 32, 26, 5, tints[(r * 4 + c) % 8], FINE) + dot(26 + c * 36, 23 + r * 30, 3.5, WALNUT, FINE)
                                 for r in range(4) for c in range(4)))
    yield box(-4, -3, 154, 168, 70, 14, WALNUT, 8)

@piece("Mantel clock", 120, 56, 96)
def mantel_clock(colour=BERRY):
    yield box(0, 0, 0, 120, 56, 14, WALNUT, 6) + slab(dome(8, 14, 104, 80, 34), 8, 42, colour, 10)
    yield on_front(60, 50, 56, dot(0, 0, 28, BUTTER, LINE), dial(22, CREAM, (60, -30)), *(dot(x, 32, 4, CREAM) for x in (-38, 38)))

@piece("Gear jar", 64, 56, 90, "round")
def gear_jar(colour=SKY):
    yield cylinder(0, 0, 0, 26, 64, light(light(colour)), line=3)
    yield gear(-8, -24, 10, BUTTER) + gear(10, -40, 8, OAK, 6) + gear(-4, -52, 6, CORAL, 6) + stroke("M-18-56v36", WHITE, 4)
    yield cylinder(0, 0, 64, 28, 12, WALNUT, line=3) + stand(0, 0, 76, dot(0, 0, 6, BUTTER, FINE))

@piece("Hourglass", 56, 50, 90, "round")
def hourglass(colour=WALNUT):
    yield cylinder(0, 0, 0, 24, 10, colour) + cylinder(0, 0, 78, 24, 10, colour)
    yield path("M-16-10Q-16-30 0-44Q16-30 16-10ZM-16-78Q-16-58 0-44Q16-58 16-78Z", light(light(SKY)), FINE)
    yield path("M-12-12Q-8-24 0-28Q8-24 12-12Z", BUTTER, 0) + path("M-8-66H8Q4-52 0-46Q-4-52-8-66Z", BUTTER, 0)
    yield stroke("M-20-12V-78M20-12V-78", colour, 5)

@piece("Pocket watch stand", 70, 50, 110, "round")
def watch_stand(colour=OAK):
    yield cylinder(0, 0, 0, 26, 10, colour) + cord("M0-10V-96Q0-104 10-104Q20-104 20-94", colour, 5, FINE)
    yield cord("M20-94V-84", BUTTER, 2, 1) + dot(20, -66, 18, BUTTER, LINE) + at(20, -66, dial(13, CREAM, (0, 90))) + dot(20, -86, 4, BUTTER, FINE)

@piece("Clock shelf", 190, 44, 40, "wall")
def clock_shelf(colour=WALNUT):
    yield "".join(box(x, 0, -26, 10, 28, 28, colour, 3) for x in (24, 156)) + box(0, 0, 0, 190, 44, 12, colour)
    yield on_front(0, 44, 10, path(f"M8 0{scallops(9, 19.5, 8)}Z", CREAM, FINE))

@piece("Tool board", 160, 8, 120, "wall")
def tool_board(colour=PAPER):
    yield slab([(0, 0), (160, 0), (160, 110), (0, 110)], 0, 6, colour, 10)
    yield on_front(0, 6, 110, *(dot(x, y, 2.5, shade(colour)) for x in range(16, 160, 16) for y in range(14, 110, 16)),
                   cord("M26 20V84", CORAL, 5, FINE), path("M20 84H32L30 98H22Z", CORAL, FINE),
                   cord("M56 18V70", WALNUT, 4, FINE), path("M50 70L56 92L62 70Z", light(SKY), FINE),
                   cord("M86 20L96 80M106 20L96 80", light(SKY), 3, FINE), dot(96, 82, 5, BUTTER, FINE),
                   at(130, 40, dot(0, 0, 16, "none", 5, ink=INK), dot(0, 0, 16, "none", 3, ink=BUTTER)), cord("M130 58V96", WALNUT, 5, FINE))

@piece("Oil can", 70, 44, 70, "round")
def oil_can(colour=TEAL):
    yield cylinder(0, 0, 0, 20, 30, colour) + cylinder(0, 0, 30, 20, 12, colour, 6) + cord("M4-44L36-62", BUTTER, 3, FINE)
    yield cord("M-20-14q-14 0-14-14q0-10 12-12", colour, 4, FINE) + stand(0, 0, 14, heart(0, 0, 7, CREAM, 0))
