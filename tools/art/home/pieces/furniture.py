"""Furniture that stands on the floor and carries nothing."""
from kit import *

from ..decoration import round_shadow, standing


@standing(70, 1, (2, 2))
def butter_armchair():
    yield place(armchair, 5, 12, s=.88)

@standing(25, 1, (1, 1))
def heart_chair():
    yield place(chair, 2, 2, s=.84)

@standing(35, 1, (1, 1), from_middle=True)
def fringed_lamp():
    yield place(floor_lamp, 0, 0, s=.86)

@standing(25, 1, (1, 1), from_middle=True)
def leafy_plant():
    yield place(plant, 0, 0, s=.86)

@standing(110, 1, (2, 1))
def tulip_wardrobe():
    yield place(wardrobe, 2, 1, s=.82)

@standing(80, 1, (2, 1), turn=True)
def oak_bookshelf():
    yield place(bookshelf, 3, 6, s=.96)

@standing(100, 2, (2, 2))
def mint_stove():
    yield place(stove, 9, 18, s=.95)

@standing(25, 2, (1, 1), turn=True)
def daisy_chair():
    yield contact_shadow(4, 4, 66, 66) + stand(2, 2, 0, legs(70, 70, 52, CREAM, 9, 4.5)) + box(2, 2, 47, 70, 70, 11, TEAL, 22)
    yield "".join(cylinder(x, 10, 58, 4.5, 42, CREAM) for x in (20, 54))
    yield slab([(37 + polar(35, a)[0], 118 + polar(33, a)[1]) for a in range(0, 360, 20)], 4, 10, TEAL) + on_front(37, 14, 118, flower(0, 0, 12))
    yield cylinder(38, 42, 58, 25, 9, BUTTER) + on_top(38, 42, 67, dot(0, 0, 16, "none", 3, ink=WHITE, dash="5 7"))

@standing(140, 2, (4, 2), turn=True)
def rose_sofa():
    def arm(x): return box(x, 30, 20, 36, 110, 86, ROSE, 20, 16)
    def pillow(x, colour, motif, turn):
        return on_front(x, 70, 108, at(0, 0, puff("M-28-26Q0-19 28-26Q22 0 28 26Q0 20-28 26Q-22 0-28-26Z", colour, (-20, -20)), motif, turn=turn))
    yield contact_shadow(6, 10, 288, 130) + stand(6, 8, 0, legs(288, 132, 24, inset=20, r=7))
    for x, h in [(16, 140), (104, 158), (192, 140)]:
        yield slab(dome(x, 22, 92, h, 34), 8, 34, ROSE, 18) + on_front(x + 46, 42, h - 8, dot(0, 0, 4.5, BERRY))
    yield arm(4) + box(36, 40, 20, 228, 96, 32, ROSE) + on_front(42, 136, 34, path(f"M0 0{scallops(9, 24, 12)}Z", CREAM, FINE))
    yield "".join(cushion(x, 42, 48, 114, 100, 32, CREAM) for x in (36, 150))
    yield pillow(78, BERRY, heart(0, 0, 13, CREAM, 0), -8) + pillow(214, MINT, flower(0, 0, 8, WHITE), 8)
    yield arm(260) + on_side(296, 118, 76, *(flower(10 + i * 27, 6 + i % 2 * 24, 5, CREAM) for i in range(3)))

@standing(90, 2, (1, 1))
def grandfather_clock():
    yield contact_shadow(2, 6, 70, 60) + box(2, 6, 0, 70, 60, 56, WALNUT, 8) + on_front(37, 66, 28, flower(0, 0, 7, OAK, CREAM))
    yield box(10, 12, 56, 54, 48, 130, WALNUT, 6)
    yield on_front(37, 60, 174, path(arch(-18, 0, 36, 106), DUSK, FINE), stroke("M0 6L3 74", BUTTER, 4), dot(3, 80, 11, BUTTER, FINE))
    yield box(2, 6, 182, 70, 60, 10, OAK, 6) + slab(dome(4, 192, 66, 92, 32), 8, 56, WALNUT, 6)
    yield on_front(37, 64, 238, dot(0, 0, 28, CREAM, FINE), *(dot(*polar(21, a), 2.4, CORAL) for a in range(0, 360, 45)), stroke("M-9-12L0 0L13-9", INK, 4))
    yield stand(37, 44, 292, blob(0, 0, 10, 10, BUTTER, 3))

@standing(45, 2, (1, 1), from_middle=True)
def lemon_tree():
    crown = "M-34-112A28 28 0 0 1-50-160A32 32 0 0 1-12-202A32 32 0 0 1 42-178A34 34 0 0 1 40-116A54 40 0 0 1-34-112Z"
    yield round_shadow(27) + cylinder(0, 0, 0, 22, 46, DENIM, 30) + cylinder(0, 0, 42, 33, 11, CREAM, lid=shade(WALNUT))
    yield flower(-6, -8, 6) + cord("M0-54Q-7-80 0-116", WALNUT, 9) + leaf(0, -74, 28, 60) + puff(crown, PINE, (-36, -180))
    yield leaf(-30, -186, 26, -40) + leaf(34, -176, 26, 50) + flower(-2, -150, 4, WHITE) + flower(-36, -166, 4, WHITE)
    yield "".join(at(x, y, blob(0, 0, 10, 13, BUTTER, FINE), turn=x) for x, y in [(-28, -134), (-6, -176), (28, -152), (12, -120)])
