"""Things at home in any room: windows, lamps, rugs, seats and plants."""
from kit import *


def cupboard_door(x, y, w, h, colour, knob=1):
    """Flat; `knob` is 1 for a knob on the right and -1 for one on the left."""
    return (rect(x, y, w, h, 7, light(colour), FINE) + rect(x + 12, y + 12, w - 24, h - 24, 5, colour, 0)
            + dot(x + w / 2 + knob * (w / 2 - 11), y + h * .36, 5, BUTTER, FINE))

def jar(x, y, z, colour, r=14, h=34, lid=CREAM):
    return (cylinder(x, y, z, r, h, colour, line=FINE) + cylinder(x, y, z + h - 2, r + 1, 7, lid, line=FINE)
            + stand(x - 2, y, z + h * .24, oval(0, 0, r * .55, r * .5, CREAM, 0)))

def bloom(x, y, r, colour, middle=BUTTER, petals=6):
    """An inked flower."""
    ring = [polar(r, a * 360 / petals - 90) for a in range(petals)]
    size = r * min(.72, 4 / petals)
    return at(x, y, *(dot(*p, size, colour, 2 * FINE) for p in ring), *(dot(*p, size, colour) for p in ring), dot(0, 0, r * .62, middle, FINE))

def face(x, y, gap=12):
    return at(x, y, both(dot(gap, 0, 3.2, INK), oval(gap + 7, 8, 5, 3.4, ROSE, 0)), stroke("M-4 5q4 5 8 0", INK, 2))

@piece("Cottage window", 220, 10, 200, "wall")
def cottage_window(colour=CORAL):
    valance = "".join(path(f"M{-112 + i * 32} -200v34{scallops(1, 32, 14)}v-34Z", CREAM if i % 2 else colour, 3) for i in range(7))
    yield on_front(110, 0, 0, rect(-100, -190, 200, 172, 10, CREAM), rect(-86, -176, 172, 146, 4, SKY, 0), at(-40, -126, cloud(), s=.3),
                   path("M-86-30V-70Q-30-104 30-66Q60-84 86-78V-30Z", LEAF, 0), stroke("M48-70v-24", WALNUT, 7), dot(48, -108, 24, PINE),
                   dot(40, -112, 4, CORAL), dot(57, -102, 4, CORAL), cord("M0-174V-32", CREAM, 7, FINE), rect(-86, -176, 172, 146, 4, "none", FINE))
    yield box(2, 0, 10, 216, 26, 13, CREAM, 6) + on_front(110, 8, 0, valance, cord("M-118-202H118", WALNUT, 7))
    yield stand(40, 14, 23, potted_tulips(), s=.55)

@piece("Round window", 190, 10, 190, "wall")
def round_window(colour=BUTTER):
    yield on_front(95, 0, 95, dot(0, 0, 92, shade(colour), LINE))
    yield on_front(95, 9, 95, dot(0, 0, 92, colour, LINE), dot(0, 0, 72, SKY), dot(-30, -32, 17, BUTTER), at(24, -14, cloud(), s=.34),
                   path("M-66 28Q-20 4 14 32Q40 16 68 22A72 72 0 0 1-66 28Z", LEAF, 0), path("M-54 47Q0 30 52 50A72 72 0 0 1-54 47Z", PINE, 0),
                   cord("M0-70V70M-70 0H70", CREAM, 6, FINE), dot(0, 0, 72, "none", 3), *(dot(*polar(82, a), 3.5, CREAM) for a in range(15, 360, 30)))

@piece("Wall lamp", 60, 40, 90, "wall")
def wall_lamp(colour=ROSE):
    yield on_front(30, 0, 30, oval(0, 0, 17, 24, OAK)) + stand(30, 36, 30, glow(0, -6, 80))
    yield stand(30, 0, 30, cord("M0 0C-4-34-28-46-29-16", BUTTER, 5, FINE))
    yield stand(30, 36, 0, dot(0, 4, 12, light(BUTTER), FINE),
                puff(f"M-28 0C-28-44 28-44 28 0{scallops(4, -14, 8)}Z", colour, (-18, -22)), flower(-3, -14, 4.5))

@piece("Rag rug", 320, 240, 0)
def rag_rug(colour=TEAL, accent=BUTTER, w=320, d=240):
    fringe = "".join(f"M-14 {y}H{w + 14}" for y in range(14, d - 6, 18))
    bands = [(18, 14, CREAM), (38, 8, accent), (52, 5, CREAM)]
    yield on_top(0, 0, 2, cord(fringe, CREAM, 6, FINE), rect(0, 0, w, d, 12, colour, 0), rect(66, 0, w - 132, d, 0, light(colour), 0),
                 *(rect(u, 0, wide, d, 0, c, 0) for x, wide, c in bands for u in (x, w - x - wide)),
                 *(flower(x, y, 6) for x in range(92, w - 80, 45) for y in range(28, d - 10, 46)), rect(0, 0, w, d, 12))

@piece("Braided rug", 300, 300, 0, "round")
def braided_rug(colours=(CORAL, CREAM, BUTTER, TEAL, CREAM, ROSE)):
    rings = [(150 - i * 24, colour) for i, colour in enumerate(colours)]
    yield on_top(0, 0, 2, *(dot(0, 0, r, colour) + dot(0, 0, r - 12, "none", 5, ink=shade(colour), dash="7 13") for r, colour in rings),
                 dot(0, 0, 150, "none", LINE))

@piece("Stool", 80, 66, 84, "round")
def stool(colour=CORAL):
    yield "".join(cylinder(*polar(23, a), 0, 5, 52, OAK, 7) for a in (165, 285, 45)) + cylinder(0, 0, 46, 35, 10, OAK)
    yield stand(0, 0, 58, puff("M-37 0C-42-28 42-28 37 0C34 22-34 22-37 0Z", colour, (-20, -14)),
                oval(0, -4, 24, 10, "none", FINE, CREAM, dash="4 6"), oval(0, -4, 5, 3, CREAM, 0))

@piece("Tulips", 84, 52, 120, "round")
def potted_tulips(colour=CORAL, pot=DENIM):
    for x, y, tint in [(-24, -84, BUTTER), (24, -88, ROSE), (0, -104, colour)]:
        yield cord(f"M{x / 5} -36Q{x / 3} {y + 20} {x} {y}", LEAF, 3, FINE)
        yield at(x, y, puff("M-13-20L-6-12L0-23L6-12L13-20C20 10-20 10-13-20Z", tint, (-8, -10), 3), turn=x * .7)
    yield leaf(-4, -36, 42, -48) + leaf(4, -36, 42, 48, PINE) + cylinder(0, 0, 0, 18, 34, pot, 24, WALNUT) + flower(-3, -10, 5)

@piece("Fern", 150, 70, 150, "round")
def fern(pot=CREAM):
    def frond(length, turn, colour):
        blades = (leaf(0, -v, 34 - v * .14, side, colour) for v in range(26, length, 17) for side in (-58, 58))
        return at(0, -46, stroke(f"M0 0V{-length}", INK, 4), *blades, leaf(0, 8 - length, 28, 0, colour), turn=turn)
    yield frond(84, -30, PINE) + frond(84, 32, PINE) + frond(98, 0, LEAF) + frond(64, -64, LEAF) + frond(64, 66, LEAF)
    yield puff("M-34-50Q0-38 34-50C44-10 24 10 0 10C-24 10-44-10-34-50Z", pot, (-22, -34)) + stroke(f"M-30-24{scallops(4, 15, 8)}", CORAL, 4)

@piece("Radio", 90, 44, 100)
def radio(colour=CORAL):
    yield stand(74, 16, 58, cord("M0 0L16-40", CREAM, 2, FINE), dot(17, -43, 5, BUTTER, FINE)) + box(0, 0, 0, 90, 44, 60, colour, 14, 8)
    yield on_front(0, 44, 56, dot(27, 27, 18, CREAM, FINE), stroke("M16 20h22M14 27h26M16 34h22", OAK, 3), rect(52, 10, 28, 14, 4, BUTTER, FINE),
                   dot(58, 38, 5.5, CREAM, FINE), dot(74, 38, 5.5, CREAM, FINE))

@piece("Sleeping cat", 120, 84, 62, "round")
def sleeping_cat(colour=APRICOT):
    yield blob(10, -20, 48, 31, colour) + stroke("M10-48q6 8 2 16M26-46q6 8 2 16M41-39q5 6 1 13", shade(shade(colour)), 5)
    yield cord("M52-8C46 16 6 16-8 10", colour, 12) + dot(-8, 10, 6, CREAM)
    yield at(-28, -18, both(path("M6-20L24-36Q31-20 26-6Z", colour), path("M15-20L22-27L24-16Z", ROSE, 0)), blob(0, 0, 29, 23, colour),
             oval(0, 10, 14, 9, CREAM, 0), both(stroke("M8 0q5 5 11 0"), oval(21, 8, 4, 3, ROSE, 0)), oval(0, 6, 3.5, 2.5, BERRY, 0), turn=-8)

@piece("Parcel", 100, 84, 100)
def parcel(colour=OAK, string=CORAL):
    yield box(0, 0, 0, 100, 84, 72, colour, 6) + on_top(0, 0, 72, stroke("M50 4V82M4 42H98", string, 7)) + on_side(100, 42, 70, stroke("M0 0V66", shade(string), 7))
    yield on_front(0, 84, 70, stroke("M50 0V66", string, 7), rect(10, 14, 28, 32, 3, CREAM, FINE), heart(24, 31, 8, BERRY, 0), stroke("M64 44h24M64 54h16", WALNUT, 3))
    yield stand(50, 42, 74, both(leaf(0, 0, 34, 60, string, 3)), dot(0, 0, 7, string, 3))
