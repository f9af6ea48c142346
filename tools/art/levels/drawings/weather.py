"""A weather station: the instruments that read the wind, and the charts and logbook that remember it."""
from kit import *


def sun_face(x, y, r): return at(x, y, *(at(0, 0, path(f"M-4-{r + 3}L0-{r + 11}L4-{r + 3}Z", APRICOT, 0), turn=a) for a in range(0, 360, 45)), dot(0, 0, r, BUTTER, FINE))

@piece("Chart desk", 230, 110, 120)
def chart_desk(colour=WALNUT):
    yield box(0, 0, 0, 70, 100, 104, colour, 6) + box(160, 0, 0, 70, 100, 104, colour, 6)
    yield on_front(0, 100, 104, *(rect(8, 10 + i * 32, 54, 26, 5, light(colour), FINE) + dot(35, 23 + i * 32, 4.5, BUTTER, FINE) for i in range(3)))
    yield on_front(160, 100, 104, *(rect(8, 10 + i * 32, 54, 26, 5, light(colour), FINE) + dot(35, 23 + i * 32, 4.5, BUTTER, FINE) for i in range(3)))
    yield box(-4, -3, 104, 238, 116, 14, OAK, 8)
    yield on_top(0, 0, 118, at(112, 56, rect(-70, -40, 140, 80, 4, light(SKY), FINE), path("M-50-10Q-30-34 0-20T50-6L40 20Q10 30-20 14T-50 20Z", MINT, FINE),
                                  stroke("M-60-30L56 28M-60 30L56-28", DENIM, 1.4, dash="4 5"), dot(14, 2, 4, CORAL)))

@piece("Logbook", 90, 64, 30, "round")
def logbook(colour=BERRY):
    yield at(0, 0, box(-40, -26, 0, 84, 58, 14, colour, 5, 2), turn=-4)
    yield on_top(-38, -24, 14, path("M2 2H40V54H2Z", PAPER, FINE), path("M42 2H80V54H42Z", light(PAPER), FINE),
                 stroke("M8 14h26M8 24h26M8 34h18M48 14h26M48 24h20", DUSK, 1.4), path("M60 30l8 14 6-4Z", CORAL, FINE))

def cloud_spot(x, y): return at(x, y, cloud(WHITE), s=.09)

@piece("Barometer", 80, 10, 180, "wall")
def barometer(colour=WALNUT):
    yield slab([(14, 0), (66, 0), (66, 110), (40, 180), (14, 110)], 0, 8, colour, 16)
    yield on_front(40, 8, 110, dot(0, -10, 28, CREAM, FINE), *(dot(*polar(22, a), 2, INK) for a in range(-200, 21, 30)),
                   stroke("M0-10L14-26", CORAL, 3), dot(0, -10, 4, BUTTER, FINE), sun_face(-14, 32, 6), cloud_spot(14, 36))


@piece("Thermometer", 44, 10, 150, "wall")
def thermometer(colour=CORAL):
    yield slab([(4, 0), (40, 0), (40, 150), (4, 150)], 0, 6, OAK, 14)
    yield on_front(22, 6, 150, rect(-5, 20, 10, 104, 5, WHITE, FINE), rect(-3, 66, 6, 58, 3, colour, 0), dot(0, 128, 10, colour, FINE),
                   stroke("M8 30h6M8 46h6M8 62h6M8 78h6M8 94h6M8 110h6", INK, 1.6))

@piece("Weather chart", 150, 6, 120, "wall")
def weather_chart(colour=PAPER):
    yield on_front(75, 4, 120, cord("M-60-6L0-30L60-6", WALNUT, 2, 1.2), dot(0, -30, 4, BUTTER, FINE))
    yield slab([(0, 0), (150, 0), (150, 110), (0, 110)], 0, 4, colour, 6)
    yield on_front(75, 4, 55, *(rect(-70 + i * 47, -48, 44, 96, 3, light(colour), FINE) for i in range(3)), sun_face(-47, -14, 11),
                   at(0, -14, cloud(WHITE), s=.2), path("M-6 4l-4 10M4 4l-4 10", "none", 3, DENIM),
                   at(47, -14, cloud(light(SKY)), s=.2), stroke("M36 0q10-14 22-4", DENIM, 3), stroke("M34 8q12-10 24 0", DENIM, 3),
                   stroke("M-62 26h30M-15 26h30M32 26h30", DUSK, 2))

@piece("Anemometer", 130, 80, 250, "round")
def anemometer(colour=DENIM):
    yield "".join(cord(f"M0-14L{x} {y}", WALNUT, 5, 3) for x, y in [(-30, 2), (28, 4), (4, -22)]) + cord("M0-10V-200", OAK, 6, 3)
    yield stroke("M-52-200H52M-20-216L20-184", INK, 4) + cylinder(0, 0, 196, 8, 12, BUTTER, line=FINE)
    yield "".join(at(x, y, dot(0, 0, 14, colour, LINE), dot(-3, -3, 7, light(colour), 0)) for x, y in [(-52, -200), (52, -200), (-20, -216), (20, -184)])
    yield at(0, -160, path("M0-10L30 0L0 10Z", CORAL, FINE))

@piece("Weathervane", 110, 60, 150, "round")
def weathervane(colour=BUTTER):
    yield cylinder(0, 0, 0, 26, 14, WALNUT) + cord("M0-14V-120", INK, 3, 1.5) + stroke("M-30-70H30M-10-80L10-60", INK, 3)
    yield "".join(at(x, y, path("M-6 4L-2-4H2V4H6", "none", 2)) for x, y in [(-36, -70), (36, -70)])
    yield at(0, -120, path("M-46 0L-26-8Q-14-36 6-28Q20-36 18-18L40-20L30 2Q10 8-26 8Z", colour, LINE), dot(8, -22, 3, INK),
             path("M18-24L28-22L18-18Z", CORAL, FINE), path("M40-20L52-34L50-12Z", colour, FINE))

@piece("Rain gauge", 60, 44, 110, "round")
def rain_gauge(colour=SKY):
    yield cylinder(0, 0, 0, 16, 18, WALNUT) + cylinder(0, 0, 18, 12, 66, WHITE, line=FINE) + cylinder(0, 0, 18, 11, 30, colour, line=0)
    yield cylinder(0, 0, 84, 10, 16, CREAM, 22) + stroke("M-8-30h6M-8-42h6M-8-54h6M-8-66h6", INK, 1.6)

@piece("Globe", 100, 70, 150, "round")
def globe(colour=SKY):
    yield cylinder(0, 0, 0, 28, 12, WALNUT) + cord("M0-12V-40", WALNUT, 8, 3)
    yield dot(0, -96, 46, colour, LINE) + path("M-30-120Q-10-130 0-110T-20-80Q-36-90-30-120ZM14-66Q28-84 40-80Q36-60 14-66Z", LEAF, FINE)
    yield dot(-16, -112, 10, WHITE, 0, alpha=.5) + path("M-38-54A56 56 0 0 0 42-142", "none", 6, BUTTER)

@piece("Weather balloon", 90, 60, 240, "round")
def weather_balloon(colour=ROSE):
    yield cylinder(0, 0, 0, 18, 20, DUSK) + cord("M0-20Q-10-80 4-140", CREAM, 2, 1.4)
    yield path("M4-140C-44-150-46-236 4-236C54-236 52-150 4-140Z", colour, LINE) + path("M-2-228Q-26-220-26-190", "none", 6, light(colour))
    yield rect(-8, -150, 24, 16, 3, BUTTER, FINE)
