"""A post office's sorting room: the pigeonholes, the sorting table, the sacks and everything that weighs, stamps and carries the post."""
from kit import *


def envelope(x, y, w, h, colour, seal=CORAL):
    """Flat, standing on its lower edge at (x, y)."""
    return (rect(x, y - h, w, h, 3, colour, FINE) + stroke(f"M{x + 2} {y - h + 2}L{x + w / 2} {y - h * .45}L{x + w - 2} {y - h + 2}", shade(colour), 2)
            + dot(x + w / 2, y - h * .45, 3.2, seal))

def horn(x, y, s, colour=DENIM):
    """The post horn, flat: a looped tube that flares into its bell."""
    return at(x, y, cord("M-12 0a12 10 0 1 0 24 0a12 10 0 1 0-24 0", colour, 4, 2), cord("M12 2H24", colour, 4, 2), path("M22-2L36-12V14L22 6Z", colour, 2),
              cord("M-12 0H-22", colour, 3, 2), dot(-24, 0, 3.5, colour, 2), s=s)

@piece("Pigeonholes", 200, 56, 300)
def pigeonholes(colour=WALNUT):
    yield legs(200, 56, 20, r=7) + box(0, 0, 16, 200, 56, 270, colour, 6)
    tints = [CREAM, ROSE, SKY, BUTTER, MINT, CREAM, LILAC]
    cells = []
    for row in range(5):
        for col in range(4):
            x, y, n = 12 + col * 45, 12 + row * 44, row * 4 + col
            cells.append(rect(x, y, 41, 38, 5, shade(shade(colour)), FINE))
            if n % 5 != 2:
                cells.append(envelope(x + 6 + n % 2 * 4, y + 38, 24, 20 + n % 3 * 4, tints[n % 7]))
            if n % 4 == 1:
                cells.append(envelope(x + 16, y + 38, 20, 16, tints[(n + 3) % 7], BERRY))
    yield on_front(0, 56, 286, *cells, rect(12, 236, 176, 26, 6, light(colour), FINE), dot(100, 249, 5, BUTTER, FINE))
    yield box(-6, -3, 284, 212, 64, 14, OAK, 8) + on_front(-6, 61, 292, path(f"M8 0{scallops(9, 21.8, 8)}Z", CREAM, FINE))

@piece("Sorting table", 270, 120, 110)
def sorting_table(colour=OAK, cloth=DENIM):
    yield legs(270, 120, 96, WALNUT, 16, 7) + box(10, 10, 26, 250, 100, 10, WALNUT, 6, 2)
    yield "".join(box(24 + i * 80, 24, 36, 62, 76, 16, tint, 4, 2, FINE) for i, tint in enumerate((CREAM, SKY, ROSE)))
    yield box(-4, -3, 96, 278, 126, 14, colour, 12)
    yield on_front(-4, 123, 104, rect(20, 2, 238, 10, 3, cloth, 0), *(dot(x, 7, 3, CREAM) for x in range(36, 250, 30)))
    yield on_top(0, 0, 110, rect(12, 12, 110, 96, 8, light(cloth), FINE), rect(22, 22, 90, 76, 4, "none", 2, CREAM, dash="6 6"))

@piece("Mail sack", 100, 80, 130, "round")
def mail_sack(colour=PAPER, stamp=DENIM):
    yield envelope(-30, -92, 30, 24, CREAM) + envelope(2, -98, 26, 30, ROSE) + at(14, -96, envelope(0, 0, 24, 18, SKY, BERRY), turn=18)
    yield puff("M-40-8C-50-44-42-74-30-90L30-90C42-74 50-44 40-8Q0 10-40-8Z", colour, (-24, -56))
    yield cord("M-30-88Q0-76 30-88", WALNUT, 5, FINE) + cord("M24-86q14 8 6 22", WALNUT, 4, FINE)
    yield dot(0, -44, 20, stamp, FINE) + dot(0, -44, 15, "none", 2, ink=CREAM, dash="4 4") + horn(1, -44, .6, CREAM)
    yield stroke("M-32-18Q0-6 32-18", shade(colour), 3, dash="6 6")

@piece("Letter scale", 100, 70, 112, "round")
def letter_scale(colour=BUTTER):
    yield box(-44, -30, 0, 88, 60, 22, WALNUT, 8, 4) + cord("M0-18V-64", OAK, 8, 3)
    yield dot(0, -54, 26, colour, LINE) + dot(0, -54, 19, CREAM, FINE) + stroke("M0-54L10-68", CORAL, 3)
    yield "".join(dot(*[a + b for a, b in zip((0, -54), polar(15, d))], 1.8, INK) for d in range(-210, 31, 40))
    yield stand(0, 0, 82, oval(0, 0, 40, 16, shade(colour), LINE), oval(0, -4, 40, 16, light(colour), LINE))
    yield at(-6, -92, rect(-18, -12, 40, 16, 3, CREAM, FINE), stroke("M-18-4h40", CORAL, 3), dot(14, -4, 3, BERRY))

@piece("Stamp carousel", 90, 70, 104, "round")
def stamp_carousel(colour=WALNUT):
    yield box(-42, -30, 0, 84, 60, 14, OAK, 8, 4) + stand(24, 16, 14, rect(-16, -8, 30, 14, 4, DENIM, FINE))
    yield cord("M0-14V-92", colour, 6, 3) + stand(0, 0, 78, oval(0, 0, 40, 14, light(OAK), LINE))
    for x, tint in [(-30, CORAL), (-10, TEAL), (12, BUTTER), (32, BERRY)]:
        y = -80 + abs(x) * .12
        yield at(x, y, rect(-4, 0, 8, 22, 3, colour, FINE), blob(0, -2, 7, 6, tint, FINE), rect(-7, 20, 14, 8, 2, INK, 0))
    yield dot(0, -96, 8, BUTTER, FINE)

@piece("Letter tray", 110, 70, 50, "round")
def letter_tray(colour=OAK):
    yield box(-48, -30, 0, 96, 64, 18, colour, 6, 2)
    yield "".join(at(-26 + i * 4, -22 - i * 7, rect(-14, -4, 70, 10, 3, tint, FINE), stroke("M-10 1h20", shade(tint), 2))
                  for i, tint in enumerate((CREAM, SKY, ROSE, CREAM)))
    yield at(10, -52, rect(-22, -14, 44, 28, 4, BUTTER, FINE), stroke("M-20-12L0 2L20-12", shade(BUTTER), 2), cord("M0-14V14", CORAL, 3, 1.5), dot(0, 0, 4, CORAL))
    yield on_front(-48, 34, 16, rect(30, 3, 36, 8, 3, light(colour), FINE))

@piece("Mail trolley", 180, 110, 150)
def mail_trolley(colour=DENIM):
    def wheel(x, y): return stand(x, y, 0, blob(0, -12, 13, 13, INK, 0), dot(0, -12, 6, BUTTER, FINE))
    yield wheel(20, 8) + wheel(160, 8) + box(4, 4, 18, 172, 102, 8, WALNUT, 4)
    yield "".join(cylinder(x, y, 24, 4, 10, WALNUT) for x in (14, 166) for y in (14, 96))
    yield box(10, 10, 32, 160, 90, 68, colour, 10, 4)
    yield stand(90, 50, 100, envelope(-50, 0, 30, 22, CREAM) + envelope(-14, 2, 26, 28, BUTTER) + envelope(16, -2, 32, 20, ROSE, DENIM))
    yield on_front(10, 100, 100, rect(16, 12, 128, 40, 8, light(colour), FINE), horn(80, 32, .9, CREAM), *(dot(x, 60, 3, CREAM) for x in (22, 138)))
    yield stand(176, 6, 26, cord("M0 0V-110", WALNUT, 6, 3)) + stand(176, 104, 26, cord("M0 0V-110", WALNUT, 6, 3))
    yield cord(f"M{iso(176, 6, 136)[0]:.0f} {iso(176, 6, 136)[1]:.0f}L{iso(176, 104, 136)[0]:.0f} {iso(176, 104, 136)[1]:.0f}", CORAL, 8)
    yield wheel(20, 100) + wheel(160, 100)

@piece("Post horn plaque", 110, 12, 110, "wall")
def horn_plaque(colour=BUTTER):
    yield on_front(55, 0, 55, dot(0, 0, 52, shade(colour), LINE))
    yield on_front(55, 8, 55, dot(0, 0, 52, colour, LINE), dot(0, 0, 42, "none", 3, ink=CREAM, dash="6 7"), horn(2, 2, 1.6),
                   *(dot(*polar(47, a), 3, CREAM) for a in range(-150, -20, 32)))

@piece("Route map", 160, 6, 130, "wall")
def route_map(colour=PAPER):
    yield slab([(0, 0), (160, 0), (160, 120), (0, 120)], 0, 5, OAK, 8)
    yield on_front(80, 5, 60, rect(-70, -50, 140, 100, 4, colour, FINE), path("M-70 10Q-40 0-20 20T30 30T70 10V50H-70Z", SKY, 0),
                   path("M-40-50Q-30-20 0-24T40-50Z", MINT, 0), stroke("M-60-30H60M-20-50V50M30-50V24", light(WALNUT), 4),
                   stroke("M-54-38Q-20-16 0-4T46 34", CORAL, 3, dash="6 6"), rect(-70, -50, 140, 100, 4, "none", FINE),
                   *(at(x, y, cord("M0 0v-10", INK, 1.5, 0), dot(0, -12, 5, tint, FINE)) for x, y, tint in [(-54, -38, BERRY), (0, -4, BUTTER), (46, 34, LEAF)]))

@piece("Postbox", 96, 96, 200, "round")
def postbox(colour=CORAL):
    yield cylinder(0, 0, 0, 40, 14, shade(colour)) + cylinder(0, 0, 12, 36, 150, colour)
    yield stand(0, 0, 162, cylinder(0, 0, 0, 42, 10, colour), puff("M-40 0C-40-44 40-44 40 0Q0 12-40 0Z", colour, (-24, -20)), dot(0, -32, 7, BUTTER, FINE))
    yield stand(-12, 30, 132, rect(-24, -6, 40, 10, 5, INK, 0), rect(-26, -12, 44, 6, 3, light(colour), FINE))
    yield stand(-12, 30, 110, rect(-20, -6, 34, 22, 4, CREAM, FINE), horn(-3, 5, .5))
    yield stand(-12, 30, 40, rect(-18, -48, 30, 48, 6, light(colour), FINE), dot(4, -24, 3.5, BUTTER, FINE))

@piece("Desk lamp", 80, 56, 110, "round")
def desk_lamp(colour=PINE):
    yield glow(2, -70, 80) + box(-30, -22, 0, 60, 44, 10, BUTTER, 8, 3) + cord("M0-10V-66", BUTTER, 5, FINE)
    yield cord("M14-10l6-16", BUTTER, 3, FINE) + dot(20, -28, 4, CREAM, FINE)
    yield path("M-40-58Q-40-90 0-92Q40-90 40-58Q0-50-40-58Z", colour, LINE) + path("M-30-76Q-20-86 0-86", "none", 4, light(colour))
    yield oval(0, -58, 38, 7, light(BUTTER), FINE)

@piece("Postcard stand", 90, 80, 210, "round")
def postcard_stand(colour=TEAL):
    yield cylinder(0, 0, 0, 30, 10, colour) + cord("M0-10V-196", colour, 6, 3)
    pictures = [lambda: dot(6, -4, 5, BUTTER) + path("M-12 6Q0-2 12 6V8H-12Z", SKY, 0),
                lambda: path("M-12 8L-2-6L6 2L12-4V8Z", LEAF, 0) + dot(6, -6, 3, CORAL),
                lambda: path("M-8 4H8L4 8H-4Z", CORAL, 0) + path("M0 4V-8L8 4Z", WHITE, 0),
                lambda: heart(0, 0, 7, BERRY, 0)]
    for row, y in enumerate((-176, -136, -96, -56)):
        for side in (-1, 1):
            tint = [CREAM, SKY, ROSE, BUTTER][(row + side) % 4]
            yield at(side * 24, y + (side + 1) * 3, rect(-18, -15, 36, 30, 3, tint, FINE), rect(-14, -11, 28, 19, 2, light(tint), 0),
                     at(0, -1, pictures[(row * 2 + side) % 4]()), turn=side * 4)
    yield dot(0, -200, 8, CORAL, FINE)

@piece("Postbag on a peg", 100, 30, 190, "wall")
def postbag(colour=WALNUT, flap=DENIM):
    yield on_front(40, 4, 190, rect(-30, 0, 60, 14, 5, OAK, LINE), dot(0, 7, 8, BUTTER, FINE))
    yield on_front(40, 14, 190, cord("M-4 10L-40 110M4 10L40 110", colour, 6, 3))
    yield on_front(40, 18, 190, path("M-46 100H46Q52 176 40 180H-40Q-52 176-46 100Z", colour, LINE), envelope(-20, 108, 26, 18, CREAM),
                   path("M-48 100H48Q48 146 0 148Q-48 146-48 100Z", flap, LINE), dot(0, 136, 7, BUTTER, FINE),
                   horn(0, 116, .7, CREAM), stroke("M-40 170H40", shade(colour), 3, dash="5 6"))
