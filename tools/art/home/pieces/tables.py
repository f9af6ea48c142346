"""Carriers on legs, and stools: their tops are left bare for the player's props."""
from kit import *

from ..decoration import Top, carrier, round_shadow


@carrier(45, 1, (2, 2), Top(78), from_middle=True)
def lace_table():
    yield round_shadow(60) + "".join(cylinder(*polar(52, a), 0, 6, 68, WALNUT, 9) for a in (165, 285, 45)) + cylinder(0, 0, 65, 82, 13, OAK)
    yield on_top(0, 0, 78, *(dot(*polar(60, a), 10, WHITE) for a in range(0, 360, 15)), dot(0, 0, 62, WHITE),
                 dot(0, 0, 54, "none", 3, ink=ROSE, dash="2 8"), flower(0, 0, 12, light(ROSE), light(BUTTER)))

@carrier(75, 1, (3, 1), Top(104), turn=True)
def writing_desk():
    yield contact_shadow(4, 2, 217, 70) + stand(4, 2, 0, legs(217, 70, 92, OAK, 11)) + box(10, 6, 70, 128, 62, 22, OAK, 4)
    yield box(138, 4, 24, 80, 67, 68, OAK) + on_front(145, 71, 88, drawer(0, 2, 66, 26, CREAM), drawer(0, 32, 66, 26, SKY))
    yield on_front(34, 68, 88, drawer(0, 0, 84, 15, CREAM)) + box(0, -1, 90, 225, 78, 14, OAK, 14)
    yield on_top(68, 12, 104, rect(0, 0, 90, 52, 8, TEAL, FINE), rect(7, 7, 76, 38, 5, "none", 2.5, CREAM, dash="6 7"))

@carrier(90, 1, (2, 3), Top(92))
def gingham_table():
    def checks(w, h, colour):
        bands = [rect(x, 3, 15, h - 3, 0, colour, 0, alpha=.45) for x in range(8, w - 15, 30)]
        return "".join(bands + [rect(3, y, w - 6, 15, 0, colour, 0, alpha=.45) for y in range(8, h - 15, 30)])
    yield contact_shadow(6, 6, 138, 213) + stand(4, 4, 0, legs(142, 217, 70, OAK, r=7))
    yield on_front(3, 225, 62, path(f"M0-4V0{scallops(6, 24, 13)}V-4Z", CORAL, 3))
    yield on_side(150, 222, 62, path(f"M0-4V0{scallops(9, 24.3, 13)}V-4Z", shade(CORAL), 3))
    yield box(0, 0, 62, 150, 225, 30, CREAM, 8, 4) + on_top(0, 0, 92, checks(150, 225, CORAL))
    yield on_front(0, 225, 90, checks(150, 26, CORAL)) + on_side(150, 225, 90, checks(225, 26, CORAL))

@carrier(20, 1, (1, 1), Top(62), from_middle=True)
def toadstool_stool():
    yield round_shadow(28) + cylinder(0, 0, 0, 27, 40, CREAM, 19) + leaf(-24, 10, 24, -35) + leaf(-20, 12, 18, 20)
    yield puff("M-47-48C-47-96 47-96 47-48C47-10-47-10-47-48Z", CORAL, (-30, -70)) + oval(-1, -63, 33, 16, light(CORAL), 0)
    yield "".join(oval(x, y, r, r * .7, CREAM, 0) for x, y, r in [(-30, -42, 8), (-4, -32, 9), (26, -40, 8), (10, -66, 9), (-18, -62, 5)])

@carrier(60, 2, (2, 1), Top(104), turn=True)
def tea_trolley():
    def post(x, y): return cylinder(x, y, 16, 4, 80, BUTTER, line=3)
    def wheel(x, r): return on_front(x, 74, r, dot(0, 0, r, CREAM, LINE), flower(0, 0, r * .36, BERRY))
    yield contact_shadow(6, 6, 138, 62) + on_front(134, 6, 14, dot(0, 0, 14, CREAM, LINE)) + post(12, 10) + post(138, 10)
    yield box(6, 4, 26, 138, 66, 9, MINT) + "".join(cylinder(48, 42, 35 + i * 6, 20, 5, WHITE, line=FINE) for i in range(3))
    yield stand(104, 46, 35, cup(ROSE)) + post(12, 64) + post(138, 64) + wheel(30, 25) + wheel(134, 14)
    yield on_side(0, 66, 100, cord("M0 0V-16Q0-28 12-28H46Q58-28 58-16V0", BUTTER, 6, 3)) + box(0, 0, 90, 150, 75, 14, MINT, 14)
    yield on_top(75, 37, 104, rect(-63, -26, 126, 52, 12, "none", 3, WHITE, dash="7 8"), flower(0, 0, 9, WHITE))

@carrier(55, 2, (2, 2), Top(66), from_middle=True)
def stump_table():
    def toadstool(x, y, s): return at(x, y, rect(-5, -14, 10, 16, 4, CREAM, 3), puff("M-16-12C-16-36 16-36 16-12Z", CORAL, line=3), dot(-4, -22, 3.4, CREAM), s=s)
    yield round_shadow(70) + blob(-72, 4, 20, 15, WALNUT) + blob(70, 8, 20, 15, shade(WALNUT)) + cylinder(0, 0, 0, 70, 60, WALNUT, 68)
    yield stroke("M-56-16v28M-30 0v22M-4 4v32M26 2v18M52-12v34", shade(shade(WALNUT)), 3.5) + cylinder(0, 0, 50, 79, 16, WALNUT)
    yield on_top(0, 0, 66, dot(0, 0, 71, light(OAK)), *(dot(-2, 2, r, "none", 3, ink=OAK) for r in (10, 26, 42, 58)))
    yield toadstool(-38, 42, 1.1) + toadstool(-16, 48, .75) + leaf(40, 40, 30, 30) + leaf(38, 42, 24, -25, PINE)

@carrier(30, 2, (1, 1), Top(88), from_middle=True)
def honey_barrel():
    yield round_shadow(30) + puff("M-36-88Q-52-44-36 0C-30 24 30 24 36 0Q52-44 36-88Z", OAK, (-30, -60))
    yield stroke("M-20-72Q-27-28-20 14M0-70V18M20-72Q27-28 20 14", WALNUT, 2.5)
    yield "".join(cord(f"M-39 {y}C-30 {y + 23} 30 {y + 23} 39 {y}", DENIM, 6, FINE) for y in (-74, -14))
    yield oval(0, -88, 37, 19, light(OAK)) + oval(0, -88, 28, 13, "none", 2.5, OAK)
    yield oval(-12, -35, 7, 5, WHITE, 2) + oval(-6, -25, 14, 10, BUTTER, FINE) + stroke("M-5-33v16M2-32v14", INK, 3) + dot(-14, -26, 1.8, INK)
