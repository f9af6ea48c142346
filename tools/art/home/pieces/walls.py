"""Wall pieces. All are drawn on the right wall, from the lower left corner of their cells; the left wall's are then turned."""
from kit import *

from ..decoration import left_wall, right_wall


def nail(y): return dot(0, y, 5, BUTTER, FINE)

def disc(x, z, rx, rz, depth, colour):
    return slab([(x + polar(rx, a)[0], z + polar(rz, a)[1]) for a in range(0, 360, 12)], 0, depth, colour)

@right_wall(70, 1, (3, 3))
def sunny_window():
    yield place(window, 10, 0, 4, s=.82)

@right_wall(35, 1, (2, 2))
def sailboat_picture():
    yield place(picture, 18, 0, 8, s=1.1)

@right_wall(30, 1, (3, 1))
def jam_shelf():
    yield place(wall_shelf, 16, 0, 16)

@right_wall(15, 1, (4, 1))
def party_bunting():
    yield on_front(8, 0, 68, at(0, 0, garland(380, 2), s=.75), nail(0), at(142, 0, nail(0)), at(285, 0, nail(0)))

@right_wall(25, 2, (2, 2))
def flower_wreath():
    leaves = (leaf(*polar(r, a), 34, a + lean, colour) for r, lean, colour in [(46, 145, PINE), (42, 200, LEAF)] for a in range(0, 360, 30))
    blooms = (flower(*polar(45, a), 8, colour) for a, colour in zip(range(-35, 250, 50), [CREAM, CORAL, ROSE] * 2))
    bow = both(path("M0 0L16 34L24 24Z", BERRY, FINE), puff("M0 0C30-30 42 14 0 0Z", BERRY, line=3)) + dot(0, 0, 6, BERRY, 3)
    yield on_front(75, 4, 74, cord("M-44 0a44 44 0 1 0 88 0a44 44 0 1 0-88 0", PINE, 16, 3), *leaves, *blooms, at(0, -50, bow))

@right_wall(30, 2, (1, 1))
def tulip_sconce():
    yield stand(37, 26, 36, glow(0, 0, 62)) + disc(37, 36, 15, 22, 6, OAK)
    yield stand(37, 6, 36, cord("M0 0C2-34-22-38-22-16", BUTTER, 5, 3), dot(-22, 18, 9, WHITE, FINE),
                at(-22, -18, puff("M0 0C20 0 16 22 25 32Q14 38 9 31Q0 42-9 31Q-14 38-25 32C-16 22-20 0 0 0Z", ROSE, (-12, 8), 3.5)))

@right_wall(25, 2, (1, 2))
def hanging_ivy():
    yield on_front(37, 0, 140, nail(0), oval(0, 0, 9, 12, OAK, 3)) + stand(37, 0, 140, cord("M0 0Q-10-6-20 10", WALNUT, 5, FINE))
    yield stand(37, 26, 50, stroke("M0-90L-22-30M0-90L22-30", INK, 2.5), cord("M0 6V24", CORAL, 5, FINE), at(0, 0, ivy(), s=1.1),
                leaf(22, -18, 24, 165), leaf(26, 0, 22, 195, PINE), dot(0, -88, 5, CORAL, FINE))

@right_wall(40, 2, (2, 2))
def life_ring():
    ring = "M-45 0a45 45 0 1 0 90 0a45 45 0 1 0-90 0"
    bands = (at(0, 0, path("M56-19A59 59 0 0 1 56 19L29 10A31 31 0 0 0 29-10Z", CORAL, FINE), turn=a) for a in range(45, 360, 90))
    rope = (at(0, 0, cord("M-40-42Q0-98 40-42", OAK, 4, FINE), turn=a) for a in range(0, 360, 90))
    yield on_front(75, 0, 74, *rope, nail(-66), cord(ring, shade(CREAM), 26)) + on_front(75, 8, 74, cord(ring, CREAM, 26, 3), *bands)

@left_wall(55, 1, (1, 2))
def cuckoo_clock():
    yield place(clock, 1, 0, 0, s=.74)

@left_wall(20, 1, (4, 1))
def fairy_lights():
    yield on_front(8, 0, 66, at(0, 0, garland(300, 2, False), s=.95), nail(0), at(142, 0, nail(0)), at(285, 0, nail(0)))

@left_wall(45, 1, (2, 2))
def sun_mirror():
    yield on_front(75, 0, 75, *(at(0, 0, path("M-13-48Q0-96 13-48Z", APRICOT if a % 60 else BUTTER, 3), turn=a) for a in range(0, 360, 30)))
    yield disc(75, 75, 50, 50, 6, BUTTER) + on_front(75, 6, 75, dot(0, 0, 38, light(SKY), FINE), stroke("M22-2L2-22M18 14L-12-16", WHITE, 6))

@left_wall(30, 1, (2, 2))
def coat_hooks():
    coat = (puff("M0 0C16 0 24 14 28 30L36 88Q0 100-36 88L-28 30C-24 14-16 0 0 0Z", BUTTER, (-10, 30)) + stroke("M0 24V92M-24 64h13M11 64h13")
            + path("M0 24L-18 30L-14 6ZM0 24L18 30L14 6Z", CREAM, FINE) + dot(6, 44, 3, CORAL) + dot(6, 58, 3, CORAL))
    scarf = "".join(rect(x, 0, 19, h, 7, TEAL, 3) + stroke(f"M{x + 4} {h - 12}h11M{x + 4} {h - 22}h11", CREAM, 3.5) for x, h in [(-4, 64), (-16, 84)])
    yield box(4, 0, 108, 142, 9, 28, OAK, 4) + on_front(46, 14, 116, coat) + on_front(114, 14, 118, scarf)
    yield "".join(stand(x, 18, 122, blob(0, 0, 7, 7, CORAL, FINE)) for x in (46, 112))

@left_wall(80, 2, (3, 3))
def moonlit_window():
    night = mix(DUSK, DENIM, .3)
    shutter = rect(66, -196, 40, 156, 7, TEAL) + stroke("".join(f"M75 {y}h22" for y in range(-110, -50, 14)), shade(TEAL), 3.5) + heart(86, -160, 11, CREAM)
    yield on_front(112, 0, 0, both(shutter), path(arch(-70, -218, 140, 182), CREAM), path(arch(-57, -205, 114, 158), night, 0),
                   at(-24, -160, path("M4-20A20 20 0 1 0 20 7A16 16 0 0 1 4-20Z", BUTTER, 0)),
                   *(spark(x, y, r) for x, y, r in [(24, -176, 8), (38, -142, 6), (-36, -104, 7), (26, -100, 8)]),
                   cord("M0-203V-50M-55-122H55", CREAM, 6, FINE), stroke(arch(-57, -205, 114, 158)))
    yield box(38, 0, 14, 148, 28, 32, WALNUT, 6) + on_front(52, 28, 30, stroke("M0 0H120", OAK, 3, dash="8 9"))
    for i, colour in enumerate([CORAL, CREAM, ROSE, CORAL, CREAM]):
        yield stand(56 + i * 28, 16, 48, leaf(0, 2, 24, -50), leaf(0, 2, 24, 50, PINE), flower(0, -14, 7, colour))

@left_wall(45, 2, (3, 2))
def pan_rack():
    def pan(x, r, drop, colour): return cord(f"M{x} 6V{drop}", WALNUT, 7, 3) + dot(x, drop + r, r, colour, LINE) + dot(x, drop + r, r - 9, light(colour), FINE)
    ladle = cord("M140 6V70", BUTTER, 5, FINE) + oval(140, 82, 13, 16, BUTTER, 3)
    mitt = stroke("M182 6V26") + puff("M168 26H196V52C212 44 212 66 197 72C196 98 166 98 167 68Z", ROSE, (172, 50), 3) + stroke("M171 36h22", CREAM, 4)
    yield box(6, 0, 120, 213, 9, 22, OAK, 4) + on_front(6, 12, 132, pan(38, 33, 46, CORAL), flower(38, 79, 7), pan(98, 24, 38, DENIM), ladle, mitt,
                                                         *(dot(x, 3, 5, CREAM, FINE) for x in (38, 98, 140, 182)))

@left_wall(50, 2, (2, 2))
def pemble_portrait():
    yield slab([(12, 6), (138, 6), (138, 144), (12, 144)], 0, 8, CORAL, 14)
    yield on_front(75, 8, 75, rect(-51, -57, 102, 114, 8, MINT, FINE), dot(0, 0, 44, light(MINT)), at(-5, 44, pemble("delighted"), s=.29),
                   *(flower(x, y, 6) for x in (-53, 53) for y in (-59, 59)))

@left_wall(20, 2, (1, 1))
def daisy_plate():
    yield on_front(37, 0, 37, *(dot(*polar(28, a), 8, DENIM, 3) for a in range(0, 360, 30)), dot(0, 0, 30, DENIM),
                   dot(0, 0, 23, CREAM, FINE), flower(0, 0, 8, CORAL))
