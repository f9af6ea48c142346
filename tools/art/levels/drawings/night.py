"""Night things: windows full of stars, and the telescopes, charts and lamps of those who stay up to watch them."""
from kit import *


def night_sky(w, h, moon=(-30, -150)):
    """The inside of a window frame at night: a deep sky, a moon, a few stars and dark hills."""
    stars = [(-50, -190), (40, -196), (58, -150), (-8, -120), (30, -100), (-60, -110), (10, -170)]
    return (path(arch(-w / 2, -h - 30, w, h), DUSK, 0) + at(*moon, dot(0, 0, 20, light(BUTTER)), dot(9, -6, 17, DUSK, 0))
            + "".join(spark(x * w / 144, y, 6 + i % 3 * 2, CREAM) for i, (x, y) in enumerate(stars) if y > -h - 8)
            + path(f"M{-w / 2} -30V-64Q{-w / 4} -90 10-62Q{w / 4} -80 {w / 2} -70V-30Z", shade(PINE), 0))

@piece("Night window", 250, 10, 250, "wall")
def night_window(curtain=LILAC):
    drape = (path("M-120-238H-52C-54-170-78-130-100-104C-88-70-84-40-84-14q-10 10-19 0q-10 10-21 0C-124-90-118-150-120-238Z", curtain)
             + stroke("M-98-228C-98-180-104-140-110-112M-74-228C-76-184-88-146-103-114M-106-88V-28", shade(curtain), 4)
             + rect(-125, -110, 32, 13, 6, BUTTER, FINE))
    yield on_front(125, 0, 0, path(arch(-86, -226, 172, 206), CREAM), night_sky(144, 182), cord("M0-210V-32M-70-116H70", CREAM, 7, FINE),
                   stroke(arch(-72, -212, 144, 182)))
    yield box(34, 0, 12, 182, 22, 13, CREAM, 6)
    yield on_front(125, 8, 0, cord("M-130-240H130", WALNUT, 7), both(drape, dot(-134, -240, 10, BUTTER, LINE)))

def planet(x, y, r, colour, ring=False):
    return at(x, y, dot(0, 0, r, colour, FINE), oval(-r * .3, -r * .35, r * .3, r * .2, light(light(colour)), 0),
              stroke(f"M{-r * 1.7:.0f} {r * .2:.0f}Q0 {r * .9:.0f} {r * 1.7:.0f} {-r * .2:.0f}", BUTTER, 2.4) if ring else "")

@piece("Star telescope", 200, 160, 330, "round")
def star_telescope(colour=DENIM, brass=BUTTER):
    yield "".join(cord(f"M0-150L{x} {y}", WALNUT, 9, 3) for x, y in [(-62, 10), (66, 6), (6, -40)]) + cord("M-40-50H44", OAK, 5, 3)
    yield blob(0, -156, 20, 18, brass) + at(-6, -214, rect(-30, -10, 64, 20, 6, brass), rect(-104, -24, 150, 48, 12, colour, 0), rect(-104, 8, 150, 16, 8, shade(colour), 0),
                                                   rect(-104, -24, 150, 48, 12), stroke("M-70-24V24M-20-24V24", brass, 5), rect(40, -17, 46, 34, 8, CREAM),
                                                   rect(-124, -32, 26, 64, 9, brass), oval(-124, 0, 10, 30, light(SKY)), spark(-50, -6, 10, CREAM), turn=32)
    yield cord("M14-168L40-140", WALNUT, 6, FINE) + dot(42, -134, 8, brass, FINE)

@piece("Star chart", 150, 6, 150, "wall")
def star_chart(colour=DUSK):
    stars = [(-40, -100), (-14, -80), (12, -96), (36, -70), (-30, -44), (20, -36), (48, -110)]
    yield on_front(75, 3, 0, cord("M-60-130L0-150L60-130", WALNUT, 2, 1.2), dot(0, -150, 4, BUTTER, FINE))
    yield on_front(75, 4, 0, rect(-70, -136, 140, 130, 8, OAK), rect(-62, -128, 124, 114, 5, colour, 0), oval(0, -71, 50, 50, "none", 2, LILAC, dash="4 6"),
                   stroke("M-40-100L-14-80L12-96L36-70M-14-80L-30-44L20-36L36-70", light(LILAC), 1.6), *(spark(x, y, 7, BUTTER) for x, y in stars[:6]),
                   dot(48, -110, 7, light(BUTTER)), dot(52, -113, 6, colour))

@piece("Moon phases", 220, 6, 70, "wall")
def moon_phases(colour=WALNUT):
    phases = [(-80, 1), (-40, .5), (0, 0), (40, -.5), (80, -1)]
    yield on_front(110, 4, 0, rect(-106, -64, 212, 58, 24, colour), rect(-98, -56, 196, 42, 18, DUSK, 0))
    yield on_front(110, 4, 0, *(at(x, -35, dot(0, 0, 16, light(BUTTER), FINE), dot(k * 16, 0, 14, DUSK, 0) if k else "") for x, k in phases))

@piece("Orrery", 130, 90, 130, "round")
def orrery(colour=BUTTER):
    yield cylinder(0, 0, 0, 30, 16, WALNUT) + cord("M0-16V-70", colour, 5, FINE)
    yield oval(0, -76, 58, 18, "none", 2.4, WALNUT) + oval(0, -76, 36, 11, "none", 2.4, WALNUT)
    yield dot(0, -80, 14, APRICOT, FINE) + glow(0, -80, 40) + planet(-56, -70, 8, SKY) + planet(34, -82, 6, CORAL) + planet(40, -60, 9, LILAC, True)
    yield cord("M-56-78V-98M34-88V-112", colour, 2, 1) + dot(-56, -100, 3, colour) + dot(34, -114, 3, colour)

@piece("Beanbag", 150, 130, 100, "round")
def beanbag(colour=TEAL):
    yield puff("M-74-10C-80-60-40-96 0-96C46-96 80-64 74-10C70 26-70 26-74-10Z", colour, (-40, -60))
    yield path("M-50-30C-30-56 30-56 50-30C30-12-30-12-50-30Z", shade(colour), 0) + stroke("M-50-30C-30-56 30-56 50-30", INK, FINE)
    yield flower(-40, -66, 8, CREAM, BUTTER) + flower(46, -56, 6, CREAM, BUTTER) + spark(10, -78, 8, light(BUTTER))

@piece("Star lantern", 70, 56, 120, "round")
def star_lantern(colour=BERRY):
    yield glow(0, -56, 90) + cylinder(0, 0, 0, 26, 10, colour) + cylinder(0, 0, 10, 24, 70, light(BUTTER), line=LINE)
    yield stand(0, 0, 44, *(spark(x, y, 7, CORAL) for x, y in [(-12, -8), (10, 6), (4, -22), (-6, 14)])) + cylinder(0, 0, 80, 26, 16, colour, 10)
    yield cord("M-10-100Q0-124 10-100", colour, 3, FINE)

@piece("Eyepiece box", 100, 70, 60)
def eyepiece_box(colour=WALNUT):
    yield box(0, 0, 0, 100, 70, 36, colour, 6) + on_top(0, 0, 36, rect(6, 6, 88, 58, 5, BERRY, FINE),
                                                        *(dot(22 + i * 28, 22 + j * 26, 9, BUTTER, FINE) + dot(22 + i * 28, 22 + j * 26, 4, light(SKY)) for i in range(3) for j in range(2)))
    yield slab([(0, 34), (100, 34), (100, 84), (0, 84)], -4, 8, colour, 4) + on_front(0, 70, 20, rect(44, 0, 12, 8, 2, BUTTER, FINE))

@piece("Planet mobile", 150, 8, 170, "wall")
def planet_mobile():
    hang = [(-50, -70, 11, CORAL, False), (-10, -40, 15, LILAC, True), (34, -80, 9, SKY, False), (60, -46, 12, MINT, False)]
    yield on_front(75, 4, 0, stroke("M0-170V-140", INK, 3), cord("M-64-140H70", WALNUT, 4, FINE), dot(0, -140, 5, BUTTER, FINE))
    yield on_front(75, 4, 0, *(stroke(f"M{x} -140V{y - r}") + planet(x, y, r, c, ring) for x, y, r, c, ring in hang), spark(0, -104, 9, BUTTER))

@piece("Star cushion", 110, 110, 30, "round")
def star_cushion(colour=BUTTER):
    yield on_top(0, 0, 0, path(poly(star_points(56)), shade(colour), LINE)) + on_top(0, 0, 22, path(poly(star_points(54)), colour, LINE))
    yield on_top(0, 0, 22, path(poly(star_points(30)), "none", 2.4, light(light(colour)), dash="4 6"), dot(0, 0, 6, CORAL, FINE))

@piece("Cocoa mug", 56, 44, 56, "round")
def cocoa_mug(colour=CORAL):
    yield cylinder(0, 0, 0, 18, 36, colour, lid=WALNUT) + stand(0, 0, 36, oval(-4, 1, 5, 3, CREAM, 0), oval(5, -1, 4, 2.5, ROSE, 0))
    yield cord("M18-28q14 0 12 12q-2 8-14 6", colour, 3, FINE) + stand(0, 0, 16, heart(-2, 0, 6, CREAM, 0))
    yield stroke("M-4-46q-6-8 0-14M6-48q-6-8 0-14", CREAM, 2.4)

@piece("Owl perch", 110, 80, 240, "round")
def owl_perch(colour=OAK):
    yield cylinder(0, 0, 0, 34, 14, WALNUT) + cord("M0-14V-200", colour, 8, 3) + cord("M-46-200H46", colour, 9, 3)
    yield stand(0, 0, 150, flower(0, 0, 7, BUTTER, CORAL)) + at(-40, -208, leaf(0, 0, 26, -60, LEAF)) + at(40, -208, leaf(0, 0, 26, 60, PINE))
    yield at(-30, -186, cord("M0 0v18", CORAL, 2.5, 1.2), rect(-8, 18, 16, 20, 5, BUTTER, FINE))

@piece("Woolly blanket", 130, 90, 40)
def woolly_blanket(colour=LILAC):
    yield cushion(0, 0, 0, 130, 90, 20, colour) + cushion(6, 4, 18, 118, 82, 20, light(colour))
    yield on_front(6, 86, 38, stroke("M16 8h90M16 16h90", CREAM, 3, dash="6 6")) + on_top(20, 10, 38, *(flower(x, 30, 6, CREAM, BUTTER) for x in (16, 46, 76)))

@piece("Chart chest", 200, 80, 110)
def chart_chest(colour=DENIM):
    yield box(0, 0, 0, 200, 80, 96, colour, 8) + box(-4, -3, 96, 208, 86, 12, WALNUT, 6)
    yield on_front(0, 80, 96, *(rect(10, 8 + i * 28, 180, 22, 5, light(colour), FINE) + rect(86, 15 + i * 28, 28, 8, 3, BUTTER, FINE) for i in range(3)))
    yield on_top(30, 16, 108, at(0, 0, rect(0, 0, 70, 50, 4, DUSK, FINE), spark(20, 18, 6, BUTTER), spark(46, 30, 5, CREAM), turn=8))
