"""The keeper's room at the top of the lighthouse: the great lens, the bunk and stove, and the sea things that a keeper keeps."""
from kit import *


def stripes(x, y, w, h, colour, band, count):
    """Flat bands across a tall shape, from its top."""
    return "".join(rect(x, y + i * h / count, w, h / count, 0, band if i % 2 else colour, 0) for i in range(count))

@piece("Lighthouse lens", 160, 160, 280, "round")
def lighthouse_lens(colour=BUTTER):
    yield glow(0, -170, 170) + cylinder(0, 0, 0, 62, 40, WALNUT) + cylinder(0, 0, 40, 50, 20, colour)
    body = "M-46-60L-54-130L-44-214L-26-236H26L44-214L54-130L46-60Z"
    yield path(body, light(light(colour)), LINE) + path("M-54-130H54M-48-178H48M-50-96H50", "none", 3, ink=colour)
    yield path("M-16-66V-228M16-66V-228", "none", 3, ink=colour) + oval(0, -146, 22, 30, WHITE, FINE) + oval(0, -146, 12, 18, light(BUTTER), 0)
    yield stand(0, 0, 236, cylinder(0, 0, 0, 32, 12, colour), puff("M-30-10Q0-52 30-10Z", CORAL, (-14, -24)), dot(0, -40, 7, BUTTER, FINE))

@piece("Keeper's bunk", 230, 120, 160)
def keepers_bunk(colour=DENIM, quilt=CORAL):
    yield box(0, 0, 0, 230, 120, 50, colour, 10) + slab([(0, 50), (24, 50), (24, 160), (0, 160)], 0, 120, colour, 8)
    yield box(20, 6, 46, 206, 108, 30, CREAM, 18, 10) + cushion(28, 14, 70, 60, 90, 28, WHITE)
    yield box(86, 2, 62, 144, 116, 30, quilt, 16, 10) + on_top(90, 6, 92, *(rect(8 + c * 34, 8 + r * 34, 30, 30, 6, (CREAM, light(quilt))[(r + c) % 2], 0)
                                                                           for r in range(3) for c in range(4)))
    yield on_front(0, 120, 50, rect(20, 12, 190, 30, 8, light(colour), FINE), *(dot(40 + i * 50, 27, 4, BUTTER, FINE) for i in range(4)))
    yield slab([(206, 50), (230, 50), (230, 120), (206, 120)], 0, 120, colour, 8)

@piece("Sea chest", 150, 84, 96)
def sea_chest(colour=TEAL):
    yield box(0, 0, 0, 150, 84, 70, colour, 10, 4) + slab(dome(0, 70, 150, 26, 20), 0, 84, light(colour), 10)
    yield on_front(0, 84, 80, rect(20, 0, 12, 80, 3, WALNUT, FINE), rect(118, 0, 12, 80, 3, WALNUT, FINE), rect(66, 8, 18, 20, 4, BUTTER, FINE),
                   at(75, 52, cord("M-14 0A14 14 0 1 1 14 0", CREAM, 3, 1.5), stroke("M0-14V14M-10 6H10", CREAM, 4)))
    yield on_side(150, 84, 60, cord("M20 10q22 18 44 0", CREAM, 4, FINE))

@piece("Life ring", 120, 12, 120, "wall")
def life_ring(colour=CORAL):
    yield on_front(60, 0, 60, cord("M-44-30Q0-70 44-30", CREAM, 3, FINE), dot(0, -62, 5, BUTTER, FINE))
    ring = dot(0, 0, 48, WHITE, LINE) + "".join(at(0, 0, path("M0-48A48 48 0 0 1 34-34L20-20A28 28 0 0 0 0-28Z", colour, 0), turn=a) for a in (0, 90, 180, 270))
    yield on_front(60, 8, 60, ring, dot(0, 0, 48, "none", LINE), dot(0, 0, 27, "none", LINE), *(cord(f"M{polar(48, a)[0]:.0f} {polar(48, a)[1]:.0f}"
                                                                                                 f"L{polar(54, a)[0]:.0f} {polar(54, a)[1]:.0f}", CREAM, 4, 2) for a in (20, 110, 200, 290)))

@piece("Ship in a bottle", 110, 50, 60, "round")
def ship_bottle(colour=SKY):
    yield path("M-46-4H14L4-26H-36Z", WALNUT, FINE) + at(0, -30, oval(-8, 0, 40, 26, light(light(colour)), LINE))
    yield at(-8, -30, path(f"M-34 12{scallops(4, 17, 5)}Q0 26-34 12Z", DENIM, 0), path("M-22 8H14L8 16H-16Z", CORAL, FINE),
             path("M-4 8V-18L12 6ZM-8 6V-12L-20 6Z", WHITE, 1.5), path("M-18-8Q-10-16 0-16", "none", 3, WHITE))
    yield cord("M32-34H50", CREAM, 10, LINE) + rect(48, -40, 14, 12, 4, OAK, FINE)

@piece("Rope coil", 110, 90, 36, "round")
def rope_coil(colour=OAK):
    yield "".join(stand(0, 0, z, oval(0, 0, 48 - z * .5, 22 - z * .2, colour, LINE), oval(0, 0, 42 - z * .5, 18 - z * .2, "none", 3, ink=shade(colour), dash="3 7"),
                        oval(0, 0, 34 - z * .5, 14 - z * .2, shade(colour), FINE)) for z in (0, 12, 24))
    yield stand(0, 0, 24, stroke("M-30 2q12 6 24 2M10-8q12 4 22-2", shade(colour), 2), cord("M36 4Q60 16 54 36", colour, 8, 3))

@piece("Oilskin coat", 110, 30, 220, "wall")
def oilskin(colour=BUTTER):
    yield on_front(50, 4, 220, rect(-26, 0, 52, 14, 5, WALNUT, LINE), dot(0, 7, 6, OAK, FINE))
    yield on_front(50, 14, 220, puff("M-16 12H16L40 56L36 180Q0 190-36 180L-40 56Z", colour, (-20, -60)), stroke("M0 22V178", shade(colour), 3),
                   *(dot(8, y, 4, CREAM, FINE) for y in (64, 104, 144)), path("M-16 12L0 34L16 12Z", CREAM, FINE))
    yield on_front(50, 16, 220, *(puff(f"M{side * 14} 16L{side * 44} 44L{side * 50} 134Q{side * 42} 142{side * 32} 136L{side * 30} 64Z", shade(colour) if side > 0 else colour,
                                       (-10 * side, -30)) for side in (-1, 1)), *(cord(f"M{side * 50} 124L{side * 32} 126", CREAM, 3, 1.5) for side in (-1, 1)))
    yield on_front(50, 18, 220, puff("M-34 14Q-30-18 0-18Q30-18 34 14Q40 24 50 22Q44 36 0 32Q-44 36-50 22Q-40 24-34 14Z", colour, (-20, -6)))

@piece("Ship's bell", 100, 50, 150, "wall")
def ships_bell(colour=BUTTER):
    yield on_front(20, 0, 150, rect(-10, 0, 20, 40, 5, WALNUT, LINE), cord("M0 18H60", WALNUT, 8))
    yield on_front(60, 20, 150, cord("M0 20V30", INK, 4, 0), puff("M-24 90C-22 60-20 32 0 32C20 32 22 60 24 90L30 96H-30Z", colour, (-12, 50)),
                   stroke("M-26 84H26", shade(colour), 3), dot(0, 100, 6, WALNUT, FINE), cord("M0 104q-4 20 4 36", CREAM, 3, 1.5), dot(4, 142, 5, CORAL, FINE))

@piece("Fishing net", 230, 10, 120, "wall")
def fishing_net(colour=CREAM):
    mesh = "".join(f"M{x} 0Q{x + 6} 60 {x + 20} 100" for x in range(0, 210, 26)) + "".join(f"M{x + 26} 0Q{x + 14} 60 {x} 100" for x in range(0, 210, 26))
    yield on_front(10, 4, 120, stroke("M0 20" + "q26 30 52 0" * 4, INK, 5), stroke(mesh, colour, 2, alpha=.9),
                   *(at(16 + i * 52, 20 + 14, dot(0, 0, 10, (CORAL, BUTTER, TEAL, CORAL, BUTTER)[i], FINE), dot(-3, -3, 3, WHITE)) for i in range(5)),
                   cord("M0 20H210", OAK, 4, FINE))

@piece("Pot-belly stove", 110, 100, 290, "round")
def potbelly_stove(colour=DUSK):
    yield "".join(cylinder(*polar(30, a), 0, 5, 20, INK) for a in (165, 285, 45)) + cylinder(0, 0, 18, 34, 20, colour, 44)
    yield stand(0, 0, 38, puff("M-44-10C-52-50-40-80-30-88H30C40-80 52-50 44-10Q0 6-44-10Z", colour, (-30, -50)))
    yield stand(-10, 34, 64, rect(-18, -26, 36, 30, 8, INK, FINE), path("M-8 0C-14-10-6-16-2-22C0-14 10-12 6 0Z", CORAL, 0), dot(-2, 0, 4, BUTTER))
    yield cylinder(0, 0, 126, 32, 12, light(colour)) + cylinder(10, -6, 138, 10, 150, colour)
    yield stand(0, 0, 130, stroke("M-30 0H30", shade(colour), 3))

@piece("Kettle", 80, 56, 70, "round")
def kettle(colour=CORAL):
    yield cord("M22-30L42-50", colour, 7) + blob(0, -26, 30, 24, colour) + dot(0, -50, 6, BUTTER, FINE)
    yield cord("M-20-42C-20-76 20-76 20-42", WALNUT, 5, FINE) + stand(-8, 0, 30, heart(0, 0, 8, CREAM, 0))
    yield stroke("M44-58q6-10 0-18q-6-8 2-16", WHITE, 3, alpha=.8)

@piece("Parcel with a spyglass", 110, 90, 120)
def open_parcel(colour=PAPER, string=BERRY):
    yield box(0, 0, 0, 100, 84, 62, colour, 6) + on_front(0, 84, 62, stroke("M50 0V62", string, 7), rect(12, 14, 26, 28, 3, CREAM, FINE), heart(25, 28, 8, BERRY, 0))
    yield on_side(100, 84, 62, stroke("M42 0V62", shade(string), 7))
    yield slab([(0, 62), (4, 62), (-26, 92), (-30, 90)], 0, 84, light(colour), 3) + slab([(96, 62), (100, 62), (130, 90), (126, 92)], 0, 84, light(colour), 3)
    yield stand(50, 42, 58, at(0, 0, cord("M-34 10L30-44", BUTTER, 14, LINE), cord("M-10-10L14-30", light(BUTTER), 10, LINE), turn=0),
                dot(30, -44, 9, WALNUT, FINE), cord("M-38 14L-30 6", WALNUT, 10, FINE))
    yield stand(60, 60, 62, path("M-30 0Q-10-12 0 0Q10-12 30 0", "none", 4, string))

@piece("Buoy", 90, 90, 130, "round")
def buoy(colour=CORAL):
    yield cylinder(0, 0, 0, 26, 12, WALNUT) + blob(0, -54, 38, 42, colour)
    yield path("M-37-64Q0-48 37-64L37-46Q0-30-37-46Z", WHITE, FINE) + cord("M0-94V-116", INK, 3, 0)
    yield cord("M-30-20Q0-8 30-20", CREAM, 3, 1.5) + stand(0, 0, 118, dot(0, 0, 8, BUTTER, FINE))

@piece("Crab creel", 120, 86, 80)
def crab_creel(colour=OAK, net=TEAL):
    yield box(0, 0, 0, 120, 86, 16, colour, 6, 3)
    yield slab(dome(0, 14, 120, 64, 44), 6, 74, light(light(net)), 14)
    yield on_front(0, 80, 78, *(stroke(f"M{x} {abs(x - 60) * .4:.0f}V64", net, 3) for x in (16, 38, 60, 82, 104)),
                   path("M4 30Q60-16 116 30", "none", 3, ink=net), path("M30 40H90", "none", 8, ink=INK), path("M30 40H90", "none", 4, ink=colour))
    yield stand(60, 44, 72, dot(0, 0, 9, CORAL, FINE))

@piece("Seagull", 90, 50, 80, "round")
def seagull(colour=WHITE):
    yield stroke("M-6 0V-14M8 0V-14", BUTTER, 4) + puff("M-36-40Q-30-20-4-16Q26-14 34-30Q40-44 26-52Q10-56 0-44Q-20-40-36-40Z", colour, (-20, -30))
    yield path("M-28-38Q-6-30 14-38Q-2-24-28-38Z", light(SKY), FINE) + path("M-46-34L-32-42L-30-32Z", shade(SKY), FINE)
    yield dot(22, -60, 14, colour, LINE) + dot(26, -64, 2.6, INK) + path("M34-62L50-58L34-54Z", BUTTER, FINE) + dot(44, -57, 1.6, CORAL)

@piece("Shell shelf", 180, 40, 60, "wall")
def shell_shelf(colour=WALNUT):
    yield "".join(box(x, 0, -22, 9, 26, 24, colour, 3) for x in (20, 150)) + box(0, 0, 0, 180, 40, 10, colour)
    yield stand(40, 20, 10, path("M-18 0Q-20-26 0-28Q20-26 18 0Z", ROSE, FINE), stroke("M0-2V-26M-10-4L-6-24M10-4L6-24", shade(ROSE), 2))
    yield stand(94, 20, 10, path("M-12 0C-22-10-10-34 6-30C18-24 10-6 12 0Z", PAPER, FINE), stroke("M-4-8q6-4 4-14", shade(PAPER), 2))
    yield stand(142, 20, 10, at(0, -14, *(leaf(0, 0, 14, a, CORAL, 1.5) for a in range(0, 360, 72)), dot(0, 0, 4, BUTTER)))
