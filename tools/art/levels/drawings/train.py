"""A night train's sleeping car: the berths, the little table under the window, the luggage and the tea that rattles in its glass."""
from kit import *


@piece("Train window", 260, 12, 220, "wall")
def train_window(colour=WALNUT):
    yield on_front(130, 0, 0, rect(-128, -220, 256, 210, 26, colour), rect(-112, -204, 224, 178, 16, DUSK, 0))
    yield on_front(130, 2, 0, at(-60, -162, dot(0, 0, 18, light(BUTTER)), dot(8, -5, 15, DUSK, 0)),
                   *(spark(x, y, s, CREAM) for x, y, s in [(-20, -180, 7), (40, -170, 9), (80, -140, 6), (-90, -120, 6), (10, -130, 5)]),
                   path("M-112-26V-74Q-60-104-10-74Q40-50 112-86V-26Z", shade(PINE), 0), path("M-112-26V-52Q0-76 112-48V-26Z", PINE, 0),
                   at(70, -84, glow(0, -8, 40), path("M-12 0V-8A12 12 0 0 1 12-8V0Z", light(BUTTER), 1.4), stroke("M0-20V0M-12-6H12", APRICOT, 1.2)),
                   rect(-112, -204, 224, 178, 16, "none", FINE))
    yield on_front(130, 4, 0, rect(-120, -216, 240, 26, 12, CREAM), stroke("M-110-203H110", shade(CREAM), 3), rect(-12, -192, 24, 14, 5, BUTTER, FINE))
    yield box(8, 0, 4, 244, 24, 12, colour, 6)

@piece("Berth", 300, 110, 340)
def berth(colour=WALNUT, blanket=DENIM):
    yield slab([(0, 0), (300, 0), (300, 340), (0, 340)], 0, 12, colour, 14)
    for z in (0, 200):
        yield box(4, 8, z, 292, 102, 40 if z == 0 else 26, colour, 8) + cushion(10, 12, z + (40 if z == 0 else 26), 280, 94, 24, CREAM)
        top = z + (64 if z == 0 else 50)
        yield cushion(220, 18, top - 4, 66, 56, 22, WHITE) + box(12, 40, top - 6, 200, 70, 14, blanket, 10, 5)
        yield on_top(12, 40, top + 8, *(flower(x, 36, 6, CREAM, BUTTER) for x in (40, 100, 160)))
    yield box(0, 98, 0, 14, 14, 340, OAK, 5, 2) + box(286, 98, 0, 14, 14, 340, OAK, 5, 2) + box(14, 100, 248, 272, 8, 26, OAK, 4, 2)
    yield on_front(14, 108, 274, rect(40, 2, 192, 18, 8, BUTTER, FINE))

@piece("Berth ladder", 80, 16, 280, "wall")
def berth_ladder(colour=OAK):
    yield on_front(0, 12, 280, cord("M8 0L14 280M72 0L66 280", colour, 9, 3), *(cord(f"M{11 + i}  {34 + i * 56}H{69 - i}", shade(colour), 8, 3) for i in range(5)),
                   dot(8, 0, 7, BUTTER, FINE), dot(72, 0, 7, BUTTER, FINE))

@piece("Berth rack", 220, 70, 50, "wall")
def berth_rack(colour=BUTTER):
    yield on_side(24, 66, 0, cord("M0 0L66 50", colour, 5, FINE)) + on_side(196, 66, 0, cord("M0 0L66 50", colour, 5, FINE))
    yield on_top(0, 0, 0, rect(0, 0, 220, 70, 10, "none", LINE), stroke("M0 20H220M0 40H220M0 58H220", INK, 1.6, dash="3 5"))
    yield box(0, 62, -4, 220, 8, 8, colour, 4, 2) + box(0, 0, -4, 220, 8, 8, colour, 4, 2)

@piece("Travel case", 120, 50, 84)
def travel_case(colour=CORAL, band=CREAM):
    yield box(0, 0, 0, 120, 50, 80, colour, 10, 6) + on_front(0, 50, 80, rect(26, 4, 10, 72, 3, band, FINE), rect(84, 4, 10, 72, 3, band, FINE))
    yield on_front(0, 50, 80, rect(48, 30, 24, 18, 4, light(SKY), FINE), heart(60, 39, 5, BERRY, 0)) + stand(60, 25, 80, cord("M-16 0V-12H16V0", INK, 5, FINE))

@piece("Bonnet box", 90, 90, 80, "round")
def bonnet_box(colour=ROSE):
    yield cylinder(0, 0, 0, 40, 56, colour) + stand(0, 0, 20, stroke("M-40 0q40 18 80 0", CREAM, 6)) + cylinder(0, 0, 52, 42, 14, light(colour))
    yield stand(0, 0, 66, both(leaf(0, 0, 26, 64, CREAM, FINE)), dot(0, 0, 6, BUTTER, FINE))

@piece("Window table", 130, 80, 100)
def window_table(colour=WALNUT):
    yield box(56, 20, 0, 18, 18, 90, colour, 5, 2) + box(38, 4, 0, 54, 46, 10, colour, 10, 3)
    yield box(0, 0, 86, 130, 80, 14, colour, 14, 4) + on_top(10, 8, 100, rect(0, 0, 110, 64, 12, CREAM, FINE), oval(55, 32, 40, 18, "none", 2, ROSE, dash="4 5"))

@piece("Tea glass", 44, 40, 70, "round")
def tea_glass(colour=BUTTER):
    yield cylinder(0, 0, 0, 15, 52, light(SKY), 17, line=FINE) + cylinder(0, 0, 6, 13, 34, APRICOT, 15, line=0)
    yield cylinder(0, 0, 0, 17, 30, colour, 18) + cord("M17-10q14 0 12 14q-2 8-12 4", colour, 3, FINE) + stand(0, 0, 10, heart(0, 0, 5, CORAL, 0))
    yield stroke("M2-56q-8-8 0-16", CREAM, 2.4)

@piece("Table lamp", 70, 60, 130, "round")
def table_lamp(colour=APRICOT):
    yield glow(0, -90, 100) + cylinder(0, 0, 0, 22, 10, BUTTER) + cord("M0-10V-60", BUTTER, 5, FINE)
    yield path("M-22-64H22L32-110H-32Z", colour, 0) + path("M-22-64H22L32-110H-32Z", "none", LINE)
    yield stroke("M-12-66L-16-108M0-64V-110M12-66L16-108", shade(colour), 2) + stroke(f"M-26-64{scallops(4, 13, 6)}", CREAM, 3)

@piece("Coat hook", 90, 30, 200, "wall")
def coat_hook(colour=DENIM):
    yield on_front(45, 8, 0, rect(-36, -200, 72, 16, 6, WALNUT), dot(0, -188, 6, BUTTER, FINE))
    yield on_front(45, 12, 0, path("M-24-176Q0-190 24-176L38-30Q0-18-38-30Z", colour, LINE), path("M-10-178L0-140L10-178Z", light(colour), FINE),
                   *(dot(0, y, 4, BUTTER, FINE) for y in (-120, -96, -72)), rect(-30, -70, 18, 22, 5, shade(colour), FINE), stroke("M-38-30Q0-18 38-30", INK, FINE))

@piece("Railway map", 170, 4, 110, "wall")
def railway_map():
    stops = [(-64, -30), (-30, -70), (10, -46), (46, -82), (66, -60)]
    yield on_front(85, 3, 0, rect(-82, -108, 164, 104, 10, OAK), rect(-74, -100, 148, 88, 6, light(PAPER), 0))
    yield on_front(85, 3, 0, path("M-74-40Q-30-60 10-30Q40-10 74-26V-12H-74Z", light(SKY), 0), cord("M-64-30L-30-70L10-46L46-82L66-60", CORAL, 3, 1.4),
                   *(dot(x, y, 5, CREAM, FINE) for x, y in stops), at(66, -60, dot(0, 0, 7, BUTTER, FINE), glow(0, 0, 20)))

@piece("Tapestry bag", 110, 60, 100, "round")
def tapestry_bag(colour=BERRY):
    yield path("M-48 0L-42-64Q0-76 42-64L48 0Q0 10-48 0Z", colour, LINE) + path("M-42-64Q0-76 42-64L40-52Q0-62-40-52Z", shade(colour), FINE)
    yield flower(-18, -30, 9, BUTTER, CORAL) + flower(18, -28, 9, CREAM, TEAL) + flower(0, -10, 6, BUTTER, CREAM)
    yield cord("M-24-66Q-20-100 0-100Q20-100 24-66", WALNUT, 5, FINE) + rect(-46, -66, 92, 10, 4, BUTTER, FINE)

@piece("Umbrella", 60, 40, 190, "round")
def umbrella(colour=TEAL):
    yield path("M-4-4L-14-150Q-20-176 0-182Q24-176 18-150L6-4Z", colour, LINE) + stroke("M0-180L-2-8M-10-150Q-4-90-2-8M12-150Q6-90 2-8", shade(colour), 2)
    yield cord("M-2 0Q-2 14 8 14Q16 14 16 4", WALNUT, 5, FINE) + cord("M-8-120h20", CORAL, 5, FINE) + cord("M0-182v-12", INK, 3, 1)

@piece("Biscuit tin", 70, 70, 50, "round")
def biscuit_tin(colour=DENIM):
    yield cylinder(0, 0, 0, 30, 30, colour) + cylinder(0, 0, 28, 32, 10, light(colour)) + stand(0, 0, 38, flower(0, 0, 9, BUTTER, CORAL), stroke("M-24 6q24 10 48 0", CREAM, 2.4))
    yield stand(0, 0, 14, *(dot(x, 0, 3, CREAM) for x in (-18, -6, 6, 18)))

@piece("Compartment seat", 170, 100, 170)
def compartment_seat(colour=TEAL):
    yield slab([(0, 0), (170, 0), (170, 170), (0, 170)], 0, 24, colour, 20) + on_front(0, 24, 160, *(rect(12 + i * 52, 16, 42, 90, 14, light(colour), FINE) for i in range(3)))
    yield box(0, 20, 0, 170, 80, 46, WALNUT, 8) + cushion(4, 22, 44, 162, 76, 26, colour)
    yield box(-8, 0, 40, 14, 96, 50, WALNUT, 6) + box(164, 0, 40, 14, 96, 50, WALNUT, 6) + on_front(0, 100, 30, *(flower(x, 0, 7, BUTTER, CREAM) for x in (50, 120)))

@piece("Travel clock", 60, 40, 70, "round")
def travel_clock(colour=CORAL):
    yield both(cord("M-14-6L-20 2", INK, 3, 1)) + both(at(-16, -58, dot(0, 0, 10, BUTTER, FINE))) + cord("M0-66V-58", INK, 3, 1)
    yield dot(0, -32, 26, colour, LINE) + dot(0, -32, 19, CREAM, FINE) + stroke("M0-32V-46M0-32L9-26", INK, 2.6) + dot(0, -32, 2.5, INK)

@piece("Sleep mask", 90, 70, 34, "round")
def sleep_mask(colour=LILAC):
    yield path("M-44-10C-50-44 50-44 44-10C40 14 18 20 12 0C6-14-6-14-12 0C-18 20-40 14-44-10Z", shade(colour), LINE)
    yield path("M-40-14C-44-38 44-38 40-14C36 2 20 6 14-8C6-22-6-22-14-8C-20 6-36 2-40-14Z", colour, 0)
    yield "".join(spark(x, y, 6, CREAM) for x, y in [(-26, -22), (0, -30), (26, -22)])
