"""A radio room: the old wireless set and its bench, the headphones, the key that taps out messages and the cards of far-off friends."""
from kit import *


def radio_dial(x, y, r, colour=CREAM, needle=CORAL):
    return at(x, y, dot(0, 0, r, colour, FINE), *(stroke(f"M{polar(r * .62, a)[0]:.1f} {polar(r * .62, a)[1]:.1f}L{polar(r * .85, a)[0]:.1f} {polar(r * .85, a)[1]:.1f}", INK, 1.4)
                                                   for a in range(-200, 21, 30)), stroke(f"M0 0L{polar(r * .7, -60)[0]:.1f} {polar(r * .7, -60)[1]:.1f}", needle, 2.4), dot(0, 0, 2.5, INK))

def knob(x, y, r=6, colour=BUTTER): return dot(x, y, r, colour, FINE) + dot(x - r * .3, y - r * .3, r * .35, light(colour))

@piece("Wireless set", 190, 80, 150)
def wireless_set(colour=WALNUT):
    yield box(0, 0, 0, 190, 80, 120, colour, 14, 10) + box(20, 10, 116, 150, 60, 12, shade(colour), 10, 4)
    yield on_front(0, 80, 116, rect(14, 12, 96, 56, 8, light(PAPER), FINE), stroke("M24 40h76", INK, 1.4), *(stroke(f"M{x} 34v12", INK, 1.4) for x in range(28, 100, 12)),
                   rect(58, 24, 4, 32, 2, CORAL, 0), glow(62, 40, 70), rect(124, 12, 56, 56, 10, shade(colour), FINE),
                   stroke("M132 26h40M132 36h40M132 46h40M132 56h40", OAK, 3), knob(34, 88, 9), knob(62, 88, 7, CREAM), knob(90, 88, 9), dot(152, 88, 6, light(LEAF), FINE))
    yield stand(160, 20, 128, cord("M0 0L30-110", OAK, 3, FINE), dot(31, -114, 6, BUTTER, FINE)) + on_front(0, 80, 40, flower(152, 0, 7, BUTTER, CORAL))

@piece("Radio bench", 240, 100, 110)
def radio_bench(colour=OAK, drawers=LILAC):
    yield box(0, 0, 0, 66, 100, 96, colour, 6) + box(174, 0, 0, 66, 100, 96, colour, 6)
    for x in (0, 174):
        yield on_front(x, 100, 96, *(rect(8, 8 + i * 30, 50, 24, 5, drawers, FINE) + dot(33, 20 + i * 30, 4, BUTTER, FINE) for i in range(3)))
    yield box(-4, -4, 96, 248, 108, 14, WALNUT, 8) + on_front(-4, 104, 110, stroke("M30 7h188", shade(WALNUT), 2, dash="6 8"))

@piece("Headphones", 90, 50, 60, "round")
def headphones(colour=DUSK):
    yield cord("M-30-16C-34-70 34-70 30-16", colour, 7, FINE) + cord("M32-10Q60 8 40 26", CORAL, 2.5, 1.4)
    yield at(-30, -12, blob(0, 0, 15, 18, colour), oval(3, 2, 7, 10, LILAC, 0)) + at(30, -12, blob(0, 0, 15, 18, colour), oval(-3, 2, 7, 10, LILAC, 0))

@piece("Morse key", 90, 60, 40)
def morse_key(colour=BUTTER):
    yield box(0, 0, 0, 90, 60, 14, WALNUT, 6, 3) + box(14, 20, 14, 64, 18, 8, colour, 4, 2)
    yield stand(20, 30, 24, cord("M0 0L56-12", colour, 5, FINE)) + stand(74, 30, 36, dot(0, -10, 10, INK), dot(-3, -13, 3, CREAM))
    yield stand(28, 30, 24, dot(0, -8, 6, colour, FINE)) + on_front(0, 60, 14, dot(16, 7, 3, BUTTER, 1.4), dot(74, 7, 3, BUTTER, 1.4))

@piece("Microphone", 64, 50, 130, "round")
def microphone(colour=BUTTER):
    yield cylinder(0, 0, 0, 26, 10, DUSK) + cord("M0-10V-70", DUSK, 5, FINE) + cord("M0-70Q14-74 16-86", DUSK, 5, FINE)
    yield at(16, -104, rect(-18, -26, 36, 48, 18, colour), stroke("M-12-8h24M-14 2h28M-12 12h24", shade(colour), 2.4), oval(-8, -16, 5, 3, light(light(colour)), 0))

@piece("Call cards", 150, 6, 130, "wall")
def call_cards():
    cards = [(-54, -92, -6, CORAL), (6, -100, 5, SKY), (58, -86, 8, BUTTER), (-44, -36, 4, MINT), (12, -42, -5, ROSE), (62, -32, 3, LILAC)]
    yield on_front(75, 4, 0, rect(-74, -126, 148, 124, 10, OAK), rect(-66, -118, 132, 108, 6, light(PAPER), 0))
    yield on_front(75, 5, 0, *(at(x, y, rect(-24, -18, 48, 36, 4, colour, FINE), stroke("M-16-6h20M-16 4h30", INK, 1.4), dot(12, -8, 4, CREAM, 1.4),
                                    dot(0, -18, 3, CORAL), turn=t) for x, y, t, colour in cards))

@piece("Coast map", 170, 4, 130, "wall")
def coast_map():
    yield on_front(85, 3, 0, path("M-82-126L82-130L80-6L-80-2Z", light(SKY), LINE), path("M-80-120Q-30-110-20-80Q-10-40-50-30Q-70-20-80-8Z", MINT, FINE),
                   path("M82-126Q40-110 50-70Q60-30 82-24Z", MINT, FINE), stroke("M-30-60Q10-100 52-78", CORAL, 2.4, dash="5 5"), dot(-30, -60, 5, BERRY, 1.4),
                   at(56, -80, path("M-4 0L-3-18H3L4 0Z", CREAM, 1.4), path("M-5-18H5L0-25Z", CORAL, 1.4), glow(0, -20, 26)),
                   *(stroke(f"M{x} -14l6-4 6 4", DENIM, 1.4) for x in (-4, 18)), spark(-62, -106, 8, BUTTER))

@piece("Radio clock", 110, 14, 110, "wall")
def radio_clock(colour=BERRY):
    yield on_front(55, 6, 55, dot(0, 0, 52, colour, LINE), dot(0, 0, 42, CREAM, FINE), *(dot(*polar(34, a), 3, INK) for a in range(0, 360, 30)),
                   stroke("M0 0V-28M0 0L18 8", INK, 3.4), dot(0, 0, 4, CORAL), path("M-10-54L0-66L10-54Z", colour, FINE))

@piece("Valve crate", 120, 80, 110)
def valve_crate(colour=OAK):
    yield box(0, 0, 0, 120, 80, 60, colour, 6) + on_front(0, 80, 60, *(stroke(f"M4 {v}H116", shade(colour), 2.4) for v in (20, 40)), flower(60, 30, 8, CREAM, CORAL))
    for i, (x, y) in enumerate([(26, 30), (60, 24), (94, 32), (42, 56), (80, 58)]):
        yield stand(x, y, 60, rect(-9, -40, 18, 40, 9, light(SKY), FINE), rect(-3, -28, 6, 16, 2, APRICOT, 0), rect(-10, -6, 20, 8, 3, DUSK, 0))

@piece("Cable drum", 100, 70, 90, "round")
def cable_drum(colour=CORAL):
    yield cylinder(0, 0, 0, 40, 12, OAK) + cylinder(0, 0, 12, 30, 50, colour) + stand(0, 0, 26, stroke("M-30 0q30 12 60 0M-30-14q30 12 60 0", shade(colour), 2.4))
    yield cylinder(0, 0, 62, 40, 12, OAK) + stand(0, 0, 74, oval(0, 0, 10, 5, WALNUT, FINE)) + cord("M32-30Q56-20 50 6", colour, 5, FINE)

@piece("Swivel chair", 100, 90, 170, "round")
def swivel_chair(colour=TEAL):
    yield "".join(cord(f"M0-16L{x} {y}", DUSK, 5, FINE) + dot(x, y + 2, 6, INK) for x, y in [(-34, 4), (30, 8), (6, -26), (-20, -30), (36, -16)])
    yield cord("M0-16V-64", DUSK, 7, FINE) + stand(0, 0, 60, puff("M-44 0C-46-26 46-26 44 0C42 24-42 24-44 0Z", colour, (-24, -14)))
    yield at(12, -120, puff("M-36 36C-42-30-30-60 0-60C30-60 42-30 36 36C20 46-20 46-36 36Z", colour, (-20, -40)), flower(0, -14, 8, CREAM, BUTTER))
    yield cord("M12-62L16-86", DUSK, 6, FINE)

@piece("Battery", 70, 56, 90, "round")
def battery(colour=MINT):
    yield cylinder(0, 0, 0, 26, 66, light(SKY), line=LINE) + cylinder(0, 0, 6, 22, 40, colour, line=0) + cylinder(0, 0, 66, 27, 8, DUSK)
    yield stand(0, 0, 74, cord("M-10 0V-10", CORAL, 5, FINE), cord("M10 0V-10", INK, 5, FINE), stroke("M-10-12Q0-30 14-22", CORAL, 2.4))

@piece("Thermos", 56, 40, 110, "round")
def thermos(colour=CORAL):
    yield cylinder(0, 0, 0, 18, 80, colour) + stand(0, 0, 20, stroke("M-18 0q18 8 36 0M-18-40q18 8 36 0", CREAM, 4)) + cylinder(0, 0, 80, 20, 24, CREAM, 18)
    yield stand(0, 0, 40, flower(-2, 0, 6, CREAM, BUTTER))

@piece("Toolbox", 120, 70, 90)
def toolbox(colour=DENIM):
    yield box(0, 0, 0, 120, 70, 56, colour, 8) + on_front(0, 70, 56, rect(50, 10, 20, 12, 3, BUTTER, FINE), stroke("M6 30h108", shade(colour), 2.4))
    yield stand(60, 35, 56, cord("M-34 0V-26H34V0", INK, 5, FINE)) + stand(24, 30, 70, cord("M0 0L-16-30", OAK, 7, FINE), rect(-24, -44, 18, 16, 3, light(SKY), FINE))

@piece("Message pad", 90, 64, 30, "round")
def message_pad(colour=BUTTER):
    yield at(0, 0, box(-40, -26, 0, 80, 58, 10, colour, 5, 2), turn=-6)
    yield on_top(-38, -24, 10, rect(2, 2, 72, 50, 4, CREAM, FINE), stroke("M10 14h6M22 14h16M44 14h6M10 26h16M32 26h6M44 26h16M10 38h6M22 38h6", DUSK, 2.4),
                 cord("M50 36L74 50", CORAL, 4, FINE))

@piece("Aerial", 130, 8, 180, "wall")
def aerial():
    yield on_front(65, 4, 180, cord("M0 0V170", WALNUT, 5, FINE), cord("M-56 26L56 26M-40 56L40 56M-26 86L26 86", OAK, 4, FINE),
                   cord("M0 170Q-30 176-60 190", CORAL, 3, 1.4), dot(0, 0, 7, BUTTER, FINE), *(dot(x, y, 4, CORAL, 1.4) for x, y in [(-56, 26), (56, 26), (-40, 56), (40, 56)]))
