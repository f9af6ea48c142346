"""Small things for table tops, drawn about the middle of their foot. The "Any" ones may also sit on the floor."""
from kit import *

from ..decoration import prop, round_shadow


@prop(30, 1)
def little_lamp():
    yield place(toadstool_lamp, 0, 0, s=.9)

@prop(20, 1)
def blue_teapot():
    yield place(teapot, 0, 0, s=.8)

@prop(35, 1, "Any")
def plush_elephant():
    yield place(plush, 0, 0, s=.85)

@prop(15, 1, "Any")
def knitting_basket():
    yield place(yarn_basket, 0, 0, s=.8)

@prop(15, 1, "Any")
def story_books():
    yield place(book_pile, 0, 0, s=.8)

@prop(40, 1)
def goldfish_bowl():
    yield place(fish_bowl, 0, 0, s=.85)

@prop(20, 1)
def tulip_vase():
    tulip = "M-11-20L-5-13L0-22L5-13L11-20C16 6-16 6-11-20Z"
    yield round_shadow(18) + leaf(-3, -40, 38, -58) + leaf(3, -40, 38, 60, PINE)
    for x, y, colour in [(-20, -72, CORAL), (21, -70, BUTTER), (0, -86, ROSE)]:
        yield cord(f"M0-38Q{x / 4} -56 {x} {y}", LEAF, 3, 2) + at(x, y, puff(tulip, colour, (-8, -10), 3), turn=x, s=1.15)
    yield puff("M-13-46H13Q8-38 14-32C32-10 20 8 0 8C-20 8-32-10-14-32Q-8-38-13-46Z", SKY, (-14, -26)) + heart(-1, -12, 10, WHITE, 0)

@prop(25, 1)
def berry_cake():
    def berry(x, y): return at(x, y, path("M-7 0C-10-8-3-17 0-17C3-17 10-8 7 0Q0 4-7 0Z", CORAL, FINE), dot(-1, -8, 1.3, CREAM), dot(2, -3, 1.3, CREAM))
    yield round_shadow(22) + cylinder(0, 0, 0, 17, 14, MINT, 7, line=3) + cylinder(0, 0, 13, 35, 5, MINT, line=3) + cylinder(0, 0, 19, 27, 30, ROSE, line=3)
    yield stroke("M-28-24Q0-4 28-24", BERRY, 4)
    yield path("M-31-49C-31-70 31-70 31-49V-42q-5 9-11 3q-6 13-14 5q-6 11-14 0q-8 8-13-5q-6 5-10-3Z", CREAM, 3) + berry(0, -56) + berry(-15, -48) + berry(15, -48)

@prop(45, 2)
def teal_radio():
    yield contact_shadow(-30, -16, 60, 32, 14) + stand(-16, -4, 50, cord("M0 0L-12-34", CREAM, 2, 2), dot(-12, -36, 5, CORAL, FINE))
    yield slab(dome(-34, 0, 68, 58, 18), -17, 34, TEAL, 8)
    yield on_front(0, 17, 26, dot(-13, 0, 15, CREAM, FINE), stroke("M-21-6h16M-23 0h20M-21 6h16", OAK, 2.5), rect(7, -16, 21, 13, 4, BUTTER, 2),
                   stroke("M19-13v7", CORAL, 2.5), dot(12, 10, 4.5, CORAL, 2), dot(24, 10, 4.5, CREAM, 2))

@prop(15, 2)
def little_cactus():
    yield round_shadow(20) + cylinder(0, 0, 0, 16, 24, APRICOT, 21, line=3) + cylinder(0, 0, 21, 24, 8, APRICOT, lid=WALNUT, line=3)
    yield cord("M-10-44Q-28-42-27-62", LEAF, 11, 3) + cord("M10-52Q28-50 27-70", shade(LEAF), 11, 3)
    yield puff("M-14-28C-26-100 26-100 14-28Q0-21-14-28Z", LEAF, (-12, -66), 3.5) + both(dot(6, -54, 2.2, INK), oval(10, -48, 3.2, 2.2, ROSE, 0))
    yield stroke("M-3-48q3 4 6 0", INK, 2) + stroke("M-6-70v4M5-68v4M-5-38v4M6-37v4", CREAM, 2) + flower(6, -83, 6, BERRY) + stroke("M-12-4l6 6 6-4 6 4 6-6", CREAM, 3)

@prop(40, 2)
def desk_globe():
    land = "M-20-14q8-12 16-8q4 8-4 11q-2 9-9 6q-5-2-3-9ZM4-4q10-8 18 0q0 14-10 22q-6-2-4-10q-7-4-4-12ZM-14 10q7-3 9 4q-3 8-9-4Z"
    yield round_shadow(20) + cylinder(0, 0, 0, 20, 7, WALNUT, line=3) + cord("M0-8V-20", BUTTER, 5, FINE)
    yield at(0, -55, cord("M0-35A35 35 0 0 1 0 35", BUTTER, 4, FINE), blob(0, 0, 28, 28, SKY, 3.5), path(land, LEAF, 0), dot(0, -36, 4, CORAL, FINE), turn=20)

@prop(25, 2)
def candle_lantern():
    yield glow(0, -34, 56) + round_shadow(20) + cylinder(0, 0, 0, 22, 8, DENIM, line=3) + cylinder(0, 0, 8, 18, 44, light(BUTTER), line=3)
    yield rect(-6, -20, 12, 18, 3, WHITE, 2) + path("M0-21C-9-23-5-31 0-38C5-31 9-23 0-21Z", CORAL, 0) + stroke("M-13-44V0M13-44V0", INK, 2.5)
    yield cord("M-8-76C-16-98 16-98 8-76", BUTTER, 3, 2) + cylinder(0, 0, 54, 24, 22, DENIM, 8, line=3) + spark(-4, -58, 6)

@prop(20, 2)
def fruit_bowl():
    pear = puff("M0-34C9-34 8-22 13-15C22 6-22 6-13-15C-8-22-9-34 0-34Z", LEAF, (-8, -18), 3) + stroke("M0-34l3-7", INK, 3)
    yield round_shadow(22) + oval(0, 0, 18, 8, shade(CREAM), 3) + oval(0, -28, 38, 15, shade(PAPER), 3) + at(-2, -34, pear, turn=-6)
    yield blob(-19, -33, 15, 14, CORAL, 3) + leaf(-19, -45, 14, -40, PINE, 2) + blob(20, -34, 14, 14, APRICOT, 3)
    yield "".join(dot(x, y, 6, LILAC, 2) for x, y in [(-4, -32), (6, -33), (-7, -23), (2, -24), (11, -24)])
    yield puff("M-38-28C-30-10 30-10 38-28C38 12-38 12-38-28Z", CREAM, (-24, -14), 3.5) + "".join(dot(x, -6 - x * x / 90, 3, DENIM) for x in range(-24, 25, 12))

@prop(60, 2)
def gramophone():
    yield contact_shadow(-25, -25, 50, 50, 12) + box(-26, -26, 0, 52, 52, 24, WALNUT, 6, line=3) + on_front(0, 26, 11, heart(0, 0, 7, CREAM, 0))
    yield on_top(0, 2, 25, dot(0, 0, 21, DUSK, FINE), dot(0, 0, 14, "none", 1.6, ink=LILAC), dot(0, 0, 6, CORAL))
    yield cord("M24-26Q40-48 22-62", BUTTER, 6, 3) + puff("M28-56Q8-60-8-48L-2-106Q12-78 30-66Z", BUTTER, (0, -80), 3)
    yield at(-10, -78, *(dot(*(p * k for p, k in zip(polar(24, a), (.72, 1))), 9, BUTTER, 3) for a in range(0, 360, 40)), oval(0, 0, 20, 27, BUTTER, 0),
             oval(2, 1, 13, 19, light(BUTTER), 0), oval(5, 2, 6, 9, WALNUT, 0), turn=14)

@prop(35, 2, "Any")
def teddy_bear():
    yield round_shadow(26) + both(dot(21, -80, 10, OAK, 3.5), dot(21, -80, 4.5, ROSE)) + blob(0, -18, 23, 22, OAK) + oval(0, -13, 12, 12, CREAM, 0)
    yield both(at(23, -26, oval(0, 0, 8, 12, OAK, 3.5), turn=-28), dot(19, -1, 11, OAK, 3.5), dot(20, 0, 5.5, CREAM)) + blob(0, -58, 27, 24, OAK)
    yield oval(0, -51, 11, 8, CREAM, 0) + oval(0, -55, 4, 3, INK, 0) + both(dot(12, -62, 3, INK), oval(18, -53, 4, 3, CORAL, 0), stroke("M0-53q1 6 5 4", INK, 1.8))
    yield both(path("M0-34L15-41V-26Z", TEAL, FINE)) + dot(0, -34, 4, TEAL, FINE)

@prop(50, 2)
def snow_globe():
    yield round_shadow(24) + cylinder(0, 0, 0, 26, 16, BERRY, 22, line=3) + dot(0, -44, 32, SKY) + path("M-28-29Q0-38 28-29A32 32 0 0 1-28-29Z", WHITE, 0)
    yield path("M16-56L25-32H7Z", PINE, 2) + rect(-16, -43, 22, 17, 2, BUTTER, 2) + path("M-20-42L-5-57L10-42Z", CORAL, 2) + rect(-8, -36, 6, 10, 2, WALNUT, 0)
    yield "".join(dot(x, y, 2, WHITE) for x, y in [(4, -66), (18, -62), (-24, -40), (7, -55), (-6, -69)])
    yield stroke("M-24-52Q-22-62-14-67", WHITE, 3.5) + dot(0, -44, 32, "none", 3.5) + spark(-2, 4, 6, BUTTER)
