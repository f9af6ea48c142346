"""Lamps, plants, wall pieces and the small things left lying about."""
from .colour import (APRICOT, BERRY, BUTTER, CORAL, CREAM, DENIM, DUSK, FINE, INK, LEAF, LILAC, LINE, MINT, OAK, PAPER, PINE, ROSE, SKY,
                     TEAL, WALNUT, WHITE, light, shade)
from .shapes import (arch, at, blob, both, cloud, cord, dot, drawing, flower, glow, heart, leaf, oval, path, polar, puff, rect, scallops,
                   stroke)
from .pieces import piece
from .solids import box, cushion, cylinder, iso, on_front, on_side, on_top, slab, stand


@drawing
def book_row(x, y, z, count, first=0):
    for i in range(count):
        colour, h = [CORAL, BUTTER, TEAL, LILAC, CREAM, DENIM, BERRY][(first + i) % 7], (52, 44, 56, 47)[(first + i) % 4]
        yield box(x + i * 17, y, z, 16, 34, h, colour, 3, 1, FINE)
        yield on_front(x + i * 17, y + 34, z + h, stroke(f"M5 10h6M5 {h - 10}h6", CORAL if colour == CREAM else CREAM, 3))

@piece("Fringed lamp", 110, 90, 310, "round")
def floor_lamp():
    yield glow(0, -240, 130) + cylinder(0, 0, 0, 32, 10, WALNUT) + cylinder(0, 0, 10, 4.5, 220, OAK) + blob(0, -110, 11, 13, OAK)
    yield stroke("M24-215v46") + dot(24, -166, 5, BUTTER, FINE)
    yield "".join(dot(*iso(*polar(52, a), 213), 6.5, CORAL, FINE) for a in range(-35, 130, 20))
    yield cylinder(0, 0, 222, 52, 72, light(BUTTER), 32, WHITE) + flower(-24, -232, 7, CORAL) + flower(8, -252, 6, CORAL) + flower(28, -220, 6, CORAL)

@piece("Toadstool lamp", 84, 60, 92, "round")
def toadstool_lamp():
    yield glow(0, -46, 72) + cylinder(0, 0, 0, 24, 6, OAK) + puff("M-11-46C-12-24-25 0 0 0C25 0 12-24 11-46Z", light(BUTTER), (-10, -40))
    yield stroke("M26-40v16") + dot(26, -21, 4, BUTTER, FINE)
    yield puff("M-44-48C-44-104 44-104 44-48C44-30-44-30-44-48Z", CORAL, (-28, -76))
    yield "".join(oval(x, y, r, r * .8, CREAM, 0) for x, y, r in [(-22, -64, 9), (8, -76, 7), (24, -54, 8), (-3, -48, 5)])

@piece("Leafy plant", 130, 80, 215, "round")
def plant():
    yield cylinder(0, 0, 0, 26, 52, CORAL, 36) + cylinder(0, 0, 46, 39, 14, CORAL) + oval(0, -60, 34, 16, shade(WALNUT), FINE)
    for x, y, size, turn, colour in [(2, -140, 80, 4, PINE), (-22, -122, 72, -36, LEAF), (24, -118, 74, 42, LEAF),
                                     (-24, -88, 62, -74, PINE), (24, -84, 60, 80, PINE), (0, -84, 66, -6, light(LEAF))]:
        yield cord(f"M{x / 4} -58Q{x / 4} {y + 8} {x} {y}", LEAF, 3, FINE) + leaf(x, y, size, turn, colour, LINE)
    yield stroke("M-26-14l9 10 9-6 9 8 9-9 9 5 7-12", CREAM, 4)

@piece("Daisy rug", 290, 290, 0, "round")
def rug():
    petals = "".join(dot(*polar(126, a), 21, CREAM, LINE) for a in range(0, 360, 15))
    rings = "".join(dot(0, 0, r, colour) for r, colour in [(130, CREAM), (120, TEAL), (86, CREAM), (78, MINT)])
    yield on_top(0, 0, 2, petals, rings, *(flower(*polar(103, a), 6) for a in range(0, 360, 30)),
                 dot(0, 0, 64, "none", 4, ink=TEAL, dash="8 11"), flower(0, 0, 24))

@piece("Window", 250, 10, 250, "wall")
def window():
    drape = (path("M-120-238H-52C-54-170-78-130-100-104C-88-70-84-40-84-14q-10 10-19 0q-10 10-21 0C-124-90-118-150-120-238Z", CORAL)
             + stroke("M-98-228C-98-180-104-140-110-112M-74-228C-76-184-88-146-103-114M-106-88V-28", shade(CORAL), 4)
             + rect(-125, -110, 32, 13, 6, BUTTER, FINE))
    yield on_front(125, 0, 0, path(arch(-86, -226, 172, 206), CREAM), path(arch(-72, -212, 144, 182), SKY, 0), dot(-26, -164, 19, BUTTER),
                   at(24, -140, cloud(), s=.26), path("M-72-30V-76Q-30-112 20-66Q46-92 72-84V-30Z", LEAF, 0),
                   path("M-72-30V-48Q10-82 72-50V-30Z", PINE, 0), cord("M0-210V-32M-70-116H70", CREAM, 7, FINE),
                   stroke(arch(-72, -212, 144, 182)))
    yield box(34, 0, 12, 182, 22, 13, CREAM, 6)
    yield on_front(125, 8, 0, cord("M-130-240H130", WALNUT, 7), both(drape, dot(-134, -240, 10, BUTTER, LINE)))

@piece("Picture", 104, 7, 110, "wall")
def picture():
    yield on_front(52, 0, 0, stroke("M-28-92L0-120L28-92"), dot(0, -120, 5, BUTTER, FINE))
    yield slab([(0, 0), (104, 0), (104, 94), (0, 94)], 0, 7, BUTTER)
    yield on_front(52, 7, 47, rect(-40, -35, 80, 70, 4, light(SKY), 0), dot(26, -20, 7, BUTTER),
                   path(f"M-40 16{scallops(4, 20, 6)}V35H-40Z", DENIM, 0),
                   path("M-24 12H18L10 25H-16Z", CORAL, FINE), path("M-4 7V-28L16 7ZM-9 7V-18L-24 7Z", WHITE, FINE),
                   rect(-40, -35, 80, 70, 4, "none", FINE))

@piece("Cuckoo clock", 100, 22, 195, "wall")
def clock():
    yield on_front(50, 10, 0, stroke("M-20-84V-34M20-84V-52"), cord("M0-84L3-24", OAK, 3, FINE), dot(3, -16, 12, BUTTER, LINE),
                   oval(-20, -28, 6, 13, WALNUT), oval(20, -46, 6, 13, WALNUT))
    yield slab([(8, 76), (92, 76), (92, 156), (50, 198), (8, 156)], 0, 22, TEAL, 6)
    yield slab([(-6, 144), (50, 198), (50, 212), (-6, 158)], 0, 28, CORAL, 4) + slab([(106, 144), (106, 158), (50, 212), (50, 198)], 0, 28, CORAL, 4)
    yield on_front(50, 22, 116, dot(0, 0, 29, CREAM, FINE), *(dot(*polar(22, a), 2.4, CORAL) for a in range(0, 360, 45)),
                   stroke("M0-16V0L11 6", INK, 4),
                   dot(0, -49, 13, DUSK, FINE), dot(0, -47, 9, BUTTER), dot(-2, -50, 1.8, INK), path("M-7-49l-8 3 8 3Z", CORAL, 0))

@piece("Jam shelf", 190, 42, 66, "wall")
def wall_shelf():
    yield "".join(box(x, 0, -18, 9, 26, 20, WALNUT, 3) for x in (22, 150)) + box(0, 0, 0, 190, 42, 11, OAK) + book_row(10, 3, 11, 3, 3)
    yield cylinder(96, 22, 11, 14, 34, BERRY, line=FINE) + cylinder(96, 22, 43, 15, 6, CREAM, line=FINE) + stand(94, 22, 18, heart(0, 0, 8, CREAM, 0))
    yield stand(166, 22, 11, ivy())

@piece("Tea table", 140, 110, 112, "round")
def tea_table():
    yield "".join(cylinder(*polar(38, a), 0, 5, 66, WALNUT, 8) for a in (165, 285, 45)) + cylinder(0, 0, 62, 62, 12, OAK)
    yield on_top(0, 0, 74, *(dot(*polar(42, a), 9, WHITE) for a in range(0, 360, 20)), dot(0, 0, 44, WHITE),
                 dot(0, 0, 38, "none", 3, ink=ROSE, dash="2 8"))

@piece("Teapot", 104, 56, 76, "round")
def teapot(colour=DENIM, motif=True):
    yield cord("M28-44C62-56 62-12 28-14", colour, 7) + puff("M-28-10C-52-14-48-36-62-50Q-54-56-46-51C-40-44-40-36-28-38Z", colour, (-50, -46))
    yield oval(0, 0, 24, 9, shade(colour)) + blob(0, -27, 38, 31, colour) + puff("M-21-53C-18-70 18-70 21-53Q0-44-21-53Z", CREAM, (-12, -62))
    yield dot(0, -69, 6, BUTTER, LINE) + (flower(0, -24, 7) + both(dot(19, -25, 3, CREAM), dot(28, -29, 2.2, CREAM))) * motif

@piece("Floor cushion", 108, 108, 24)
def floor_cushion():
    yield cushion(0, 0, 0, 104, 104, 34, LILAC)
    yield on_top(52, 52, 34, rect(-36, -36, 72, 72, 22, "none", 3, WHITE, dash="6 8"), flower(0, 0, 15))
    yield "".join(stand(x, y, 14, blob(0, 0, 8, 8, BUTTER, FINE)) for x, y in [(3, 101), (101, 3), (101, 101)])

@piece("Plush elephant", 104, 66, 100, "round")
def plush():
    yield both(at(34, -68, oval(0, 0, 21, 25, LILAC), oval(3, 0, 12, 16, ROSE, 0), turn=14))
    yield blob(0, -20, 27, 26, LILAC) + oval(0, -14, 15, 15, CREAM, 0)
    yield both(at(26, -28, oval(0, 0, 8, 13, LILAC), turn=-25), dot(22, -2, 12, LILAC, LINE), dot(23, -1, 6, ROSE)) + blob(0, -66, 31, 27, LILAC)
    yield cord("M0-58C-2-40 4-32 14-40", LILAC, 10, 3) + dot(0, -62, 9, LILAC) + both(dot(14, -67, 3.4, INK), oval(21, -58, 5, 3.4, ROSE, 0))
    yield stroke("M0-92v13M-4-87h8M-4-82h8", INK, 1.6)

@piece("Yarn basket", 92, 80, 104, "round")
def yarn_basket():
    def ball(x, y, c): return blob(x, y, 20, 19, c, 3) + at(x, y, stroke("M-14-8Q2-6 10 12M-6-15Q10-10 16 4", shade(shade(c)), 2))
    yield cylinder(0, 0, 0, 32, 42, OAK, 41, shade(WALNUT)) + cord("M10-60L30-100M16-56L44-90", CREAM, 2, FINE)
    yield ball(-2, -62, BUTTER) + ball(-20, -44, BERRY) + ball(18, -42, TEAL) + cord("M-45-42C-42-12 42-12 45-42", OAK, 7, 3)
    yield stroke("M-38-14Q0 10 38-14M-33-2Q0 20 33-2", WALNUT, 4, dash="8 8") + cord("M-24-32C-40 0-36 20-56 16", BERRY, 2, 1.6)

@piece("Book pile", 92, 70, 74, "round")
def book_pile():
    for i, (colour, shift) in enumerate([(DENIM, 0), (CORAL, -5), (BUTTER, 3)]):
        yield box(shift - 36, -27, i * 17, 70, 54, 17, colour, 5, 2) + on_side(shift + 34, 22, i * 17 + 13, rect(0, 0, 44, 9, 2, CREAM, 0))
    yield on_top(2, 0, 51, heart(0, 0, 16, CREAM, 0))

@piece("Slippers", 70, 62, 14)
def slippers():
    for x, y in [(0, 0), (38, 6)]:
        yield box(x, y, 0, 30, 58, 7, CREAM, 16, 2, 3) + box(x, y + 24, 2, 30, 36, 20, ROSE, 16, 9, 3)
        yield stand(x + 15, y + 46, 23, dot(0, 0, 6, WHITE, FINE))

@piece("Fish bowl", 84, 62, 78, "round")
def fish_bowl():
    yield path("M-24-68C-56-46-44 8 0 8C44 8 56-46 24-68Z", light(light(SKY)), 0)
    yield path("M-39-44Q0-32 39-44C47-14 28 8 0 8C-28 8-47-14-39-44Z", SKY, 0)
    yield path("M-27-3Q0-12 27-3Q0 18-27-3Z", PAPER, 0) + leaf(22, -4, 26, 10, LEAF, 0)
    yield path("M2-22l14-9v18Z", CORAL, 2) + oval(-8, -22, 13, 10, APRICOT, 2)
    yield dot(-13, -24, 2, INK) + dot(-22, -38, 3, WHITE) + dot(-16, -48, 2, WHITE)
    yield path("M-24-68C-56-46-44 8 0 8C44 8 56-46 24-68") + oval(0, -68, 26, 9, WHITE)

@drawing
def cup(colour):
    yield oval(0, 0, 21, 10, CREAM, FINE) + cord("M12-17c14-2 12 13-2 11", colour, 3, 2) + cylinder(0, 0, 2, 9, 18, colour, 13, WALNUT, FINE)

@drawing
def ivy():
    yield cylinder(0, 0, 0, 14, 28, CREAM, 19, WALNUT, 3)
    for x, y, turn in [(0, -30, 0), (-4, -28, -50), (4, -28, 50), (-8, -26, -105), (6, -26, 110), (-18, -16, -160), (-20, 4, 160), (-20, 20, -150)]:
        yield leaf(x, y, 32 if y < -20 else 24, turn, PINE if abs(turn) in (50, 160) else LEAF)
