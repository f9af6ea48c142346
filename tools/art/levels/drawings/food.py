"""Good things to eat and drink."""
from kit import *


def apple(x, y, colour=CORAL): return blob(x, y, 16, 15, colour, 3) + stroke(f"M{x} {y - 10}l2-9", INK, 3)

@piece("Cake", 100, 64, 100, "round")
def cake(colour=OAK, icing=ROSE):
    yield cylinder(0, 0, 0, 20, 14, SKY, 7, line=3) + cylinder(0, 0, 14, 43, 6, SKY, line=3) + cylinder(0, 0, 20, 34, 38, colour)
    yield stroke("M-35-30Q0-4 35-30", CREAM, 5)
    yield path("M-39-58C-39-84 39-84 39-58V-50q-5 12-12 4q-7 18-16 7q-10 16-20 0q-9 12-17-6q-8 8-13-5Z", icing, 3)
    yield "".join(dot(x, y, 7, WHITE, 2) + dot(x, y - 7, 5.5, BERRY, 2) for x, y in [(0, -69), (-22, -61), (22, -61), (0, -53)])

@piece("Honey pot", 70, 50, 84, "round")
def honey_pot(colour=APRICOT):
    yield blob(0, -20, 31, 27, colour) + oval(0, -44, 23, 10, BUTTER, 3) + cord("M4-46L24-76", OAK, 4, FINE) + dot(25, -78, 6, OAK, FINE)
    yield path("M-23-44Q0-30 23-44C24-30 16-32 14-30C12-14 2-16 2-28C-4-22-10-24-11-31C-20-24-25-34-23-44Z", BUTTER, FINE) + heart(-8, -11, 8, CREAM, 0)

@piece("Mixing bowl", 90, 56, 84, "round")
def mixing_bowl(colour=LILAC):
    yield puff("M-40-36C-38 18 38 18 40-36Z", colour, (-26, -24)) + oval(0, -36, 40, 16, CREAM) + oval(0, -33, 30, 10, BUTTER, 0)
    yield cord("M6-34L32-74", OAK, 6, 3) + oval(4, -31, 13, 5, BUTTER, 0) + stroke("M-27-15Q0 0 27-15", CREAM, 5, dash="1 11")

@piece("Apple crate", 100, 72, 76)
def apple_crate(colour=CORAL):
    yield box(0, 0, 0, 100, 72, 46, OAK, 5) + on_top(7, 7, 46, rect(0, 0, 86, 58, 4, shade(WALNUT), FINE))
    yield "".join(stand(x, y, z, apple(0, 0, LEAF if x == y + 28 else colour))
                  for x, y, z in [(22, 20, 52), (50, 22, 54), (78, 20, 52), (22, 50, 52), (50, 50, 54), (78, 50, 52), (52, 36, 74)])
    yield on_front(0, 72, 0, stroke("M4-22H96", WALNUT), rect(32, -33, 36, 23, 5, CREAM, FINE), dot(50, -21, 6, colour))
    yield on_side(100, 72, 0, stroke("M4-22H68", WALNUT), rect(22, -37, 28, 8, 4, INK, 0))

@piece("Lemonade", 100, 56, 84, "round")
def lemonade(colour=BUTTER):
    body = "M-30-70Q0-62 20-70C14-50 30-40 28-14C26 10-30 10-32-14C-34-40-16-48-30-70Z"
    yield cord("M18-56C52-60 48-18 27-20", light(SKY), 6, 3) + path(body, light(light(SKY)), 0)
    yield path("M-25-42Q0-34 22-42C36-4 18 4-2 4C-24 4-42-4-25-42Z", colour, 0) + stroke(body, INK, LINE) + stroke("M-23-28v10", WHITE, 4)
    yield dot(2, -18, 11, CREAM) + flower(2, -18, 4.5, colour, CREAM) + cord("M2-66L12-88l10-2", CORAL, 3, 2) + leaf(-6, -66, 22, -24)

@piece("Picnic basket", 110, 70, 110)
def picnic_basket(colour=CORAL):
    weave = lambda w: stroke("".join(f"M{8 + v % 3 * 3} {v}H{w - 8}" for v in (16, 29, 42)), WALNUT, 4, dash="9 9")
    yield box(0, 0, 0, 110, 70, 54, OAK, 16) + on_front(0, 70, 54, weave(110)) + on_side(110, 70, 54, weave(70))
    yield on_top(8, 8, 54, rect(0, 0, 94, 54, 10, shade(WALNUT), FINE)) + stand(80, 26, 54, at(0, 0, rect(-11, -50, 22, 56, 11, OAK, 3), stroke("M-5-38l9 4M-5-26l9 4", CREAM, 3), turn=18))
    yield stand(86, 48, 60, apple(0, 0, LEAF)) + box(-3, -3, 50, 62, 76, 10, colour, 10) + on_front(2, 74, 54, path("M0 0H52L26 32Z", colour, 3), dot(26, 11, 4, CREAM))
    yield on_top(0, 0, 60, *(dot(x, y, 5, CREAM) for x in (14, 40) for y in (14, 35, 56))) + on_side(58, 70, 56, cord("M0 0C0-70 70-70 70 0", WALNUT, 6, 3))
