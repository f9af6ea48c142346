"""Beds and cabinets that carry props. Nothing may stand higher than a top in front of it, since riders cover their carrier."""
from kit import *

from ..decoration import Top, carrier


@carrier(120, 1, (3, 4), Top(102, (2, 2), (.5, 1.5)))
def quilted_bed():
    yield place(bed, 11, 1, s=.96)

@carrier(30, 1, (1, 1), Top(81))
def bedside_table():
    yield place(night_stand, 1, 3, s=.84)

@carrier(60, 1, (2, 1), Top(122))
def rainbow_dresser():
    yield contact_shadow(4, 3, 142, 68) + stand(4, 3, 0, legs(142, 68, 22)) + box(4, 3, 18, 142, 68, 94, CREAM)
    yield on_front(14, 71, 104, drawer(0, 0, 58, 23, CORAL), drawer(64, 0, 58, 23, BUTTER), drawer(0, 28, 122, 23, MINT), drawer(0, 56, 122, 23, SKY))
    yield on_front(30, 71, 76, path("M0 0V20q0 8-8 9q-8 3-5 9q10 5 22-3q5-4 5-12V0Z", LILAC, FINE), stroke("M2 8h10", WHITE, 3))
    yield on_side(146, 37, 66, heart(0, 0, 16, ROSE)) + box(0, 0, 110, 150, 76, 12, OAK, 14)

@carrier(40, 1, (2, 1), Top(74), turn=True)
def toy_chest():
    stars = (at(x, 0, path(poly(star_points(12)), BUTTER, FINE)) for x in (-42, 42))
    yield contact_shadow(4, 3, 142, 68) + box(1, 1, 0, 148, 73, 12, OAK) + box(4, 3, 12, 142, 68, 48, DENIM)
    yield on_front(75, 71, 34, *stars) + on_side(146, 37, 42, cord("M-15 0Q0 26 15 0", PAPER, 5, FINE)) + box(0, 0, 56, 150, 75, 18, CORAL, 12, 5)
    yield on_top(0, 0, 74, *(rect(x, 5, 14, 65, 3, CREAM, 0) for x in (24, 112))) + on_front(75, 75, 66, rect(-11, 0, 22, 28, 7, BUTTER, FINE), dot(0, 16, 3.5, INK))

@carrier(130, 2, (2, 4), Top(84, (1, 2), (.5, 1.6)))
def starry_bed():
    def little_star(x, y, r): return at(x, y, path(poly(star_points(r)), BUTTER, 0))
    yield contact_shadow(4, 4, 142, 292) + stand(2, 4, 0, legs(146, 292, 24, CREAM, r=8)) + slab(dome(2, 20, 146, 160, 66), 2, 14, LILAC)
    yield on_front(75, 16, 144, path("M4-24A24 24 0 1 0 24 8A19 19 0 0 1 4-24Z", BUTTER, FINE), spark(-42, 10, 10), spark(42, 4, 8))
    yield box(4, 16, 20, 142, 274, 26, LILAC) + box(8, 18, 42, 134, 268, 32, CREAM, 20, 10) + cushion(24, 22, 70, 102, 62, 34, WHITE)
    yield box(0, 98, 32, 150, 190, 52, shade(DENIM), 16, 9) + on_top(5, 103, 84, rect(0, 0, 141, 181, 12, DENIM, 0))
    yield on_top(0, 0, 84, *(little_star(30 + (col * 60 + row % 2 * 30), 152 + row * 37, 11) for row in range(4) for col in range(2)))
    yield on_side(150, 270, 56, *(little_star(10 + i * 38, i % 2 * 10 - 4, 8) for i in range(4)))
    yield box(-2, 94, 77, 154, 36, 13, SKY, 12, 6) + on_top(14, 112, 90, stroke("M0 0H122", WHITE, 4, dash="8 10"))
    yield slab(dome(2, 18, 146, 74, 22), 286, 13, LILAC) + on_front(75, 299, 56, at(0, 0, cloud(CREAM), s=.36))

@carrier(110, 2, (3, 1), Top(112, (2, 1), (1, 0)), turn=True)
def kitchen_counter():
    def cupboard(x): return drawer(x, 0, 60, 20, CREAM) + rect(x, 26, 60, 52, 7, light(SKY), FINE) + heart(x + 30, 52, 10, CREAM)
    curtain = path(f"M0 0V72{scallops(4, 15.5, 8)}V0Z", ROSE, FINE) + stroke("M15 8V66M31 8V66M47 8V66", CREAM, 3)
    yield contact_shadow(3, 2, 219, 70) + box(8, 4, 0, 209, 62, 14, WALNUT) + box(3, 2, 10, 219, 70, 92, SKY)
    yield on_front(12, 72, 94, curtain, cupboard(72), cupboard(140)) + box(0, 0, 99, 225, 77, 13, OAK, 12)
    yield on_top(10, 16, 112, rect(0, 0, 60, 52, 14, WHITE, 3), rect(8, 8, 44, 36, 10, SKY, FINE), dot(22, 30, 6, WHITE), dot(32, 34, 4, WHITE))
    yield stand(40, 10, 112, cord("M0 0V-30C0-48-22-44-22-24", BUTTER, 6, 3), dot(14, 3, 5, CORAL, FINE))
    yield on_side(222, 58, 84, cord("M-4 0H46", BUTTER, 4, FINE), rect(4, -4, 34, 48, 5, CREAM, FINE), stroke("M7 28h28M7 36h28", CORAL, 3.5))

@carrier(160, 2, (3, 1), Top(172), turn=True)
def brick_fireplace():
    flame = "M0 0C-24 0-22-22-12-30C-10-22-4-26-2-44C14-34 26-2 0 0Z"
    def bricks(spots, colour): return "".join(rect(x, y, 26, 13, 4, colour, 0) for x, y in spots)
    def fire(x, s): return at(x, -14, path(flame, CORAL, 0), at(0, 0, path(flame, BUTTER, 0), s=.62), s=s)
    yield contact_shadow(0, 0, 225, 75) + box(0, 0, 0, 225, 76, 14, PAPER) + box(10, 2, 14, 205, 62, 144, CORAL, 6)
    yield on_front(112, 64, 14, bricks([(-96, -128), (-88, -88), (-96, -50), (-90, -22), (68, -112), (70, -70), (64, -32), (-56, -134), (36, -136)], light(CORAL)),
                   path(arch(-60, -118, 120, 118), CREAM, 3), path(arch(-46, -104, 92, 104), DUSK, 3), glow(0, -36, 48),
                   fire(-20, .9), fire(20, 1), fire(0, 1.55), cord("M-28-8L26-16", WALNUT, 9, FINE), cord("M-24-17L28-8", OAK, 9, FINE))
    yield on_side(215, 64, 14, bricks([(8, -120), (26, -84), (10, -46)], CORAL)) + box(0, 0, 156, 225, 75, 16, CREAM, 10)
    yield on_front(0, 75, 158, *(leaf(22 + i * 22, 0, 24, 150 + i % 2 * 60, PINE if i % 2 else LEAF) for i in range(9)),
                   *(dot(33 + i * 44, 2, 5, BERRY, 2) for i in range(5)))

@carrier(180, 2, (3, 2), Top(186, (3, 1)), turn=True)
def berry_piano():
    keys = "".join(stroke(f"M{x} 0V36", INK, 1.6) + (rect(x - 4, 0, 8, 21, 2, INK, 0) if i % 7 not in (2, 6) else "") for i, x in enumerate(range(14, 180, 14)))
    notes = "".join(dot(x, y, 3.4, INK) + stroke(f"M{x + 3} {y}v-13", INK, 2) for x, y in [(-22, 24), (-10, 32), (10, 22), (21, 30)])
    yield contact_shadow(4, 4, 217, 120) + box(5, 4, 0, 215, 66, 176, BERRY) + on_front(112, 70, 12, *(oval(x, 0, 6, 9, BUTTER, FINE) for x in (-20, 0, 20)))
    yield "".join(cylinder(x, 112, 0, 6, 76, BERRY, 9) for x in (20, 205)) + box(5, 66, 72, 215, 58, 22, BERRY, 8)
    yield on_top(21, 82, 95, rect(0, 0, 182, 38, 4, WHITE, FINE), keys)
    yield on_front(112, 70, 154, both(rect(46, 0, 48, 42, 8, light(BERRY), FINE), flower(70, 21, 7)), rect(-34, 2, 68, 46, 4, CREAM, FINE), stroke("M0 2v46"), notes)
    yield box(0, 0, 173, 225, 75, 13, BERRY, 12)

@carrier(85, 2, (2, 1), Top(96, (2, 1)))
def dressing_table():
    yield contact_shadow(4, 3, 142, 68) + stand(4, 3, 0, legs(142, 68, 62, CREAM, 11, 5)) + box(4, 3, 56, 142, 68, 30, LILAC)
    yield on_front(14, 71, 80, drawer(0, 0, 58, 19, CREAM), drawer(64, 0, 58, 19, CREAM)) + box(0, 0, 84, 150, 76, 12, CREAM, 16)
    yield slab(dome(24, 96, 102, 128, 50), 1, 9, LILAC)
    yield on_front(75, 10, 212, path(arch(-39, 0, 78, 104), light(SKY), FINE), stroke("M-22 52L8 18M-16 68L20 28", WHITE, 6),
                   both(leaf(6, -10, 26, 100)), flower(0, -12, 8, ROSE))
