"""A kite-maker's workshop: the bench, the canes and paper, the string, and the kites themselves."""
from kit import *


def bow(x, y, tint, turn=0): return at(x, y, both(path("M0 0L11-7V7Z", tint, FINE)), turn=turn)

@piece("Kite workbench", 250, 100, 120)
def kite_workbench(colour=OAK):
    yield legs(250, 100, 104, WALNUT, 14, 7) + box(12, 12, 24, 226, 76, 10, shade(OAK), 3, 1)
    yield box(30, 24, 34, 60, 50, 26, CORAL, 6, 3, FINE) + box(100, 24, 34, 60, 50, 20, SKY, 6, 3, FINE) + cylinder(200, 50, 34, 18, 30, BUTTER, line=FINE)
    yield box(-4, -2, 104, 258, 106, 16, colour, 8) + on_front(-4, 104, 112, *(dot(x, 0, 3, WALNUT) for x in range(20, 250, 36)))
    yield box(226, 80, 60, 30, 26, 60, DENIM, 4, 2) + box(232, 70, 120, 18, 46, 10, shade(DENIM), 3, 1)
    yield on_top(0, 0, 120, stroke("M20 14h60M20 14v6M40 14v4M60 14v6M80 14v4", WALNUT, 2))

@piece("Plan chest", 170, 80, 120)
def plan_chest(colour=TEAL):
    yield box(0, 0, 0, 170, 80, 110, colour, 8, 3) + box(-4, -3, 106, 178, 86, 12, OAK, 6)
    yield on_front(0, 80, 106, *(rect(12, 8 + i * 32, 146, 26, 5, light(colour), FINE) + rect(67, 17 + i * 32, 36, 8, 4, BUTTER, FINE) for i in range(3)))
    yield on_side(170, 66, 60, flower(0, 0, 8, CREAM, CORAL))

@piece("Cane barrel", 100, 80, 230, "round")
def cane_barrel(colour=WALNUT):
    canes = [(-26, -214, -4), (-12, -226, 0), (4, -220, 2), (18, -206, 5), (-4, -196, -2), (28, -190, 7)]
    yield "".join(cord(f"M{x * .3:.0f}-60L{x} {y}", OAK if i % 2 else BUTTER, 5, 2.5) for i, (x, y, _) in enumerate(canes))
    yield cylinder(0, 0, 0, 34, 80, colour, 38) + "".join(on_front(-30, 30, z, stroke("M0 0h60", INK, 3)) for z in (18, 62))
    yield on_front(-26, 34, 40, heart(26, 0, 8, CREAM, 0))

@piece("Kite frame", 150, 90, 16)
def kite_frame(colour=BUTTER):
    top = [(75, 0), (150, 30), (75, 90), (0, 30)]
    yield on_top(0, 0, 6, path(poly(top), colour, FINE, alpha=.95), path("M75 0L150 30L75 30Z", light(colour), 0), path(poly(top), "none", FINE))
    yield on_top(0, 0, 10, cord("M75 0V90M0 30H150", OAK, 4, 2), dot(75, 30, 5, CORAL, FINE))

@piece("String reel", 80, 60, 76, "round")
def string_reel(colour=CORAL):
    yield cylinder(0, 0, 0, 30, 8, WALNUT) + cylinder(0, 0, 8, 20, 44, colour) + cylinder(0, 0, 52, 30, 8, WALNUT)
    yield stroke("M-18-22q18 6 36 0M-18-30q18 6 36 0M-18-38q18 6 36 0", shade(colour), 2) + cord("M24 -46Q44-40 40-10", CREAM, 2, 1.4)
    yield cord("M0-66V-84", OAK, 6, 2.5) + dot(0, -86, 6, BUTTER, FINE)

@piece("Paper rolls", 110, 80, 170, "round")
def paper_rolls(colours=(CORAL, BUTTER, TEAL, LILAC, ROSE)):
    yield cylinder(0, 0, 0, 40, 60, WALNUT, 42)
    for i, (x, tint) in enumerate(zip((-22, 18, -6, 24, -30), colours)):
        yield at(x, -40, cord(f"M0 0L{x * .2:.0f}-{90 + i * 16}", tint, 14, 3), dot(x * .2, -90 - i * 16, 7, light(tint), 3))
    yield cylinder(0, 0, 30, 42, 30, WALNUT, 44) + on_front(-20, 40, 46, flower(20, 0, 6, BUTTER))

@piece("Windsock", 150, 40, 110, "wall")
def windsock(colour=CORAL, stripe=CREAM):
    yield on_front(0, 6, 110, cord("M0 8H30", WALNUT, 5, 3), dot(0, 8, 6, BUTTER, FINE))
    body = "M30-10Q34 30 30 50L140 36Q150 20 140 4Z"
    yield on_front(0, 20, 110, path(body, colour, LINE), *(path(f"M{x}-6L{x + 18}-4L{x + 18} 46L{x} 48Z", stripe, 0) for x in (56, 96)),
                   path(body, "none", LINE), oval(30, 20, 8, 30, shade(colour), LINE), dot(46, 14, 5, WHITE, FINE), dot(47, 14, 2.4, INK),
                   stroke("M140 10l14-8M142 28l16 4", colour, 4))

@piece("Pinwheels", 90, 70, 190, "round")
def pinwheels(pot=DENIM):
    def wheel(x, y, r, a, b):
        blade = f"M0 0L0-{r}Q{r * .9:.0f}-{r * .9:.0f} {r * .5:.0f}-{r * .15:.0f}Z"
        return at(x, y, *(at(0, 0, path(blade, a if i % 2 else b, FINE), turn=i * 90) for i in range(4)), dot(0, 0, 4, BUTTER, FINE))
    yield cord("M-6-50L-24-150M4-50L8-176M10-50L30-130", OAK, 4, 2)
    yield wheel(-24, -150, 20, CORAL, BUTTER) + wheel(8, -176, 22, TEAL, CREAM) + wheel(30, -130, 18, LILAC, ROSE)
    yield cylinder(0, 0, 0, 26, 56, pot, 34) + on_front(-20, 26, 30, flower(20, 0, 6))

@piece("Glue pot", 64, 50, 64, "round")
def glue_pot(colour=PAPER):
    yield cylinder(0, 0, 0, 20, 34, colour, 22, light(BUTTER)) + cord("M4-40L22-64", WALNUT, 4, 2) + path("M18-60L30-70L34-64L24-56Z", CREAM, FINE)
    yield on_front(-14, 20, 22, rect(0, -10, 28, 14, 3, CORAL, FINE))

@piece("Box kite", 80, 70, 160, "round")
def box_kite(colour=LILAC, band=BUTTER):
    """Two open cloth cells on four canes, the lower one lilac and the upper one butter, a bow tied where they part."""
    side, canes = 56, [(-28, -28), (28, -28), (-28, 28), (28, 28)]
    def cane(x, y, bottom, top): return cylinder(x, y, bottom, 4.5, top - bottom, OAK, line=FINE)
    def cell(z, tint):
        stitches = stroke("M6 0H50", light(tint), 3, dash="6 6")
        return (box(-28, -28, z, side, side, 42, tint, 6, 3) + on_top(-22, -22, z + 42, rect(0, 0, 44, 44, 5, shade(shade(tint)), FINE))
                + on_front(-28, 28, z + 34, stitches) + on_side(28, 28, z + 34, stitches))
    yield cane(*canes[0], 0, 136)
    yield cell(6, colour) + on_front(-28, 28, 22, heart(28, 0, 9, CREAM, 0)) + on_side(28, 0, 22, flower(0, 0, 6, CREAM))
    yield "".join(cane(x, y, 44, 88) for x, y in canes[1:])
    x, y = iso(28, 28, 66)
    yield bow(x, y, CORAL) + bow(x, y, CORAL, 180) + dot(x, y, 4, CORAL, FINE)
    yield cell(86, band)
    yield "".join(cane(x, y, 124, 136) for x, y in canes[1:])

@piece("Ribbon hook", 90, 14, 150, "wall")
def ribbon_hook(colours=(CORAL, BUTTER, TEAL, ROSE)):
    yield on_front(45, 8, 150, cord("M-30 0H30", WALNUT, 7, 3), *(dot(x, 0, 4, BUTTER, FINE) for x in (-30, 30)))
    yield on_front(45, 10, 150, *(cord(f"M{x} 0Q{x + 10} 50 {x - 4} {90 + i * 14}", tint, 6, 2.5) + bow(x - 4, 70 + i * 12, tint) for i, (x, tint) in
                                  enumerate(zip((-24, -8, 8, 24), colours))))

@piece("Ribbon tangle", 120, 90, 0, "round")
def ribbon_tangle(colours=(CORAL, TEAL, BUTTER)):
    yield on_top(0, 0, 2, *(cord(f"M-50 {y}Q-20 {y - 30} 0 {y}T50 {y + 10}Q30 {y + 30} 0 {y + 16}", tint, 7, 2.5) for y, tint in zip((-24, -4, 16), colours)),
                 *(at(x, y, bow(0, 0, tint), s=1.3) for x, y, tint in [(-44, -20, BERRY), (40, 20, DENIM)]))

@drawing
def kite_string(width, swags, colours=(CORAL, BUTTER, TEAL, LILAC, ROSE, SKY)):
    """A garland of little paper kites, each with a bow on its tail, hung in swags like the bunting."""
    span = width / swags
    yield stroke("M0 0" + f"q{span / 2} 70 {span} 0" * swags, INK, 3) + dot(0, 0, 5, BUTTER, FINE) + dot(width, 0, 5, BUTTER, FINE)
    for i in range(swags * 4):
        t, tint = (i % 4 + .5) / 4, colours[i % len(colours)]
        kite_art = (cord("M0 44Q-7 56 2 66T-2 86", INK, 2, 1.4) + bow(0, 70, CORAL if tint != CORAL else BUTTER)
                    + path("M0 0L17 17L0 46L-17 17Z", tint, FINE) + path("M0 0L-17 17H0Z", light(tint), 0)
                    + path("M0 17H17L0 46Z", shade(tint), 0) + path("M0 0L17 17L0 46L-17 17Z", "none", FINE)
                    + stroke("M0 3V43M-14 17H14", light(tint), 2.5))
        yield at((i // 4 + t) * span, 140 * t * (1 - t), kite_art, turn=(.5 - t) * 8000 / span, s=.8)

@drawing
def offcuts(colours=(CORAL, BUTTER, TEAL, LILAC, SKY)):
    """Snips of kite paper and a loose end of string, swept nearly into a corner: drawn flat, for a floor."""
    snips = [(0, 0, 20), (46, 18, -30), (18, 52, 65), (78, 60, 10), (112, 26, -60)]
    yield cord("M-20 40Q10 90 60 84T130 96Q150 104 140 120", CREAM, 3, 1.4)
    for (x, y, turn), tint in zip(snips, colours):
        yield at(x, y, path("M0-14L16 10H-14Z", tint, FINE), path("M0-14L-14 10H-4Z", light(tint), 0), turn=turn)

@drawing
def kite_on_the_floor(colour=BUTTER, accent=CORAL):
    """A new kite laid down flat to wait for its tail, its string still loose: drawn flat, for a rug or a floor."""
    yield cord("M0 84Q-30 110 6 132T-10 176", CREAM, 3, 1.4) + bow(2, 128, TEAL, 30) + bow(-6, 164, LILAC, -20)
    yield path("M0-52L54 0L0 84L-54 0Z", accent, 0) + path("M0-52L54 0H-54L0 84Z", colour, 0) + path("M0-52L-54 0H0Z", light(colour), 0)
    yield stroke("M0-52V84M-54 0H54", WALNUT, 4) + path("M0-52L54 0L0 84L-54 0Z", "none", LINE) + dot(0, 0, 7, CREAM, FINE)
