"""A village bakery: the oven, the bread, the cakes and a party laid among them."""
from kit import *
from .food import apple


def loaf(x, y, z, colour=OAK, s=1):
    return stand(x, y, z, blob(0, -9, 20, 11, colour, 3), stroke("M-10-16l6 8M0-18l6 8M10-16l5 7", light(colour), 3), s=s)

def cupcake(x, y, z, icing=ROSE):
    return stand(x, y, z, path("M-12 0H12L15-16H-15Z", BUTTER, FINE), stroke("M-6-2l-1-12M0-2v-13M6-2l1-12", shade(BUTTER), 2),
                 puff("M-16-16C-18-30 18-30 16-16Z", icing, (-8, -22), FINE), dot(0, -30, 4.5, CORAL, FINE))

@piece("Bread oven", 190, 130, 290)
def bread_oven(colour=APRICOT):
    yield on_front(95, 130, 150, glow(0, 0, 90)) + box(0, 0, 0, 190, 130, 90, shade(colour), 8) + on_front(0, 130, 90, *(stroke(f"M0 {z}H190", shade(shade(colour)), 2) for z in (30, 60)),
                                                                   *(stroke(f"M{x + z % 60 // 30 * 24} {z}v30", shade(shade(colour)), 2) for x in range(24, 190, 48) for z in (0, 30, 60)))
    yield slab(dome(0, 90, 190, 180, 90), 10, 120, colour, 12)
    yield on_front(95, 130, 150, path(arch(-52, -70, 104, 96), CREAM, 3), path(arch(-40, -58, 80, 84), DUSK, 0),
                   path("M-28 26C-30 6-12 0-8-16C0-4 8-8 12-22C24-6 30 10 28 26Z", CORAL, 0), path("M-14 26C-14 14-4 10 0 0C6 10 14 16 14 26Z", BUTTER, 0),
                   stroke("M-40 26H40", INK, 4), rect(-60, 26, 120, 14, 6, OAK, FINE))
    yield on_front(95, 130, 246, heart(0, 0, 12, CREAM, 0), dot(-34, 8, 4, light(colour)), dot(34, 8, 4, light(colour)))
    yield cylinder(130, 54, 250, 18, 60, CORAL, 22) + cylinder(130, 54, 306, 24, 12, CORAL, lid=DUSK)

@piece("Bread rack", 170, 64, 300)
def bread_rack(colour=WALNUT):
    def basket(x, z): return box(x, 14, z, 64, 44, 24, OAK, 10, 4, FINE) + on_front(x, 58, z + 24, stroke("M6 8H58M6 16H58", WALNUT, 3, dash="6 6"))
    yield box(0, 0, 0, 170, 10, 262, shade(OAK), 3) + box(0, 0, 0, 12, 64, 262, colour, 4)
    for z in (0, 88, 170):
        yield box(11, 8, z, 148, 56, 10, OAK, 3, 1)
    yield basket(20, 10) + basket(90, 10) + loaf(52, 36, 34) + loaf(122, 36, 34, APRICOT)
    yield "".join(stand(30 + i * 24, 30, 98, at(0, 0, rect(-9, -64, 18, 64, 9, OAK, 3), stroke("M-4-50l8 5M-4-34l8 5M-4-18l8 5", light(OAK), 3), turn=-12 + i * 6)) for i in range(3))
    yield loaf(124, 36, 98, APRICOT) + loaf(130, 44, 120, OAK, .9)
    yield "".join(loaf(36 + i * 40, 36, 180, (OAK, APRICOT, WALNUT)[i % 3], .9) for i in range(3))
    yield box(158, 0, 0, 12, 64, 262, colour, 4) + box(-5, -2, 256, 180, 72, 14, OAK) + on_front(-5, 70, 264, path(f"M8 0{scallops(7, 24, 10)}Z", ROSE, FINE))
    yield stand(80, 34, 270, blob(0, -14, 30, 16, OAK, 3), stroke("M-16-22l8 8M0-26l8 8M16-22l7 7", light(OAK), 3))

@piece("Cake cabinet", 230, 96, 150)
def cake_cabinet(colour=CREAM, trim=BERRY):
    yield box(0, 0, 0, 230, 96, 70, colour, 8) + on_front(0, 96, 70, rect(14, 14, 202, 42, 10, light(trim), FINE), *(flower(40 + i * 50, 35, 8, CREAM, trim) for i in range(4)))
    yield box(-4, -2, 66, 238, 104, 12, trim, 10, 4)
    yield on_front(4, 86, 150, rect(0, 0, 222, 70, 8, light(light(SKY)), 3))
    yield "".join(stand(40 + i * 56, 58, 78, dot(0, 0, 22, WHITE, FINE)) for i in range(4))
    yield cupcake(40, 58, 80, ROSE) + stand(96, 58, 80, path("M-20 0H20V-20Q0-34-20-20Z", BUTTER, FINE), stroke("M-20-12H20", CORAL, 4))
    yield cupcake(152, 58, 80, MINT) + stand(208, 58, 80, blob(0, -12, 20, 12, OAK, FINE), stroke("M-10-14h20", CREAM, 3))
    yield on_front(4, 86, 150, stroke("M20 12L44 36M180 10L196 26", WHITE, 5), rect(0, 0, 222, 70, 8, "none", 3))
    yield box(-4, -2, 148, 238, 104, 10, trim, 10, 4) + on_front(-4, 102, 154, path(f"M8 0{scallops(11, 21, 8)}Z", CREAM, FINE))

@piece("Cupcake stand", 100, 70, 126, "round")
def cupcake_stand(colour=ROSE):
    yield cylinder(0, 0, 0, 16, 10, CREAM, line=3) + cylinder(0, 0, 10, 4, 100, BUTTER, line=FINE)
    for z, r, icings in [(30, 46, (ROSE, MINT, LILAC)), (78, 32, (BUTTER, colour))]:
        yield cylinder(0, 0, z, r, 6, CREAM, line=3) + "".join(cupcake(*polar(r * .45, 30 + i * 360 / len(icings)), z + 6, tint) for i, tint in enumerate(icings))
    yield stand(0, 0, 112, dot(0, -6, 8, CORAL, FINE), leaf(0, -12, 12, 20))

@piece("Cookie jar", 70, 56, 90, "round")
def cookie_jar(colour=MINT):
    yield cylinder(0, 0, 0, 26, 56, light(light(SKY)), 24, line=3)
    yield "".join(stand(0, 0, z, dot(x, 0, 11, OAK, FINE), dot(x - 3, -2, 2, WALNUT), dot(x + 4, 2, 2, WALNUT)) for x, z in [(-10, 14), (10, 20), (-2, 34)])
    yield cylinder(0, 0, 56, 27, 10, colour, line=3) + stand(0, 0, 70, blob(0, 0, 10, 8, colour, 3)) + stand(-12, 0, 36, stroke("M0-12v18", WHITE, 4))

@piece("Bread basket", 110, 80, 80, "round")
def bread_basket(colour=OAK):
    yield at(-10, -40, rect(-10, -40, 20, 46, 10, APRICOT, 3), stroke("M-5-30l10 5M-5-16l10 5", light(OAK), 3), turn=-16)
    yield at(14, -44, rect(-10, -40, 20, 46, 10, OAK, 3), stroke("M-5-30l10 5M-5-16l10 5", light(OAK), 3), turn=14)
    yield loaf(-20, 0, 34) + loaf(22, 0, 30, APRICOT) + path("M-36-34L-8-44L-10-30Z", CORAL, FINE)
    yield puff("M-50-34H50Q44 4 0 4Q-44 4-50-34Z", colour, (-30, -20)) + path("M-50-34Q-26-22 0-34Q26-22 50-34", "none", 5, CREAM)
    yield stroke("M-44-18Q0-6 44-18", WALNUT, 3, dash="7 7")

@piece("Birthday cake", 120, 80, 150, "round")
def birthday_cake(colour=CREAM, icing=BUTTER):
    yield glow(0, -132, 80) + cylinder(0, 0, 0, 48, 8, SKY, line=3) + cylinder(0, 0, 8, 42, 40, colour, line=3)
    yield stand(0, 0, 48, path(f"M-42 0{scallops(7, 12, 8)}", "none", 5, BERRY))
    yield cylinder(0, 0, 48, 30, 34, icing, line=3) + stand(0, 0, 82, path(f"M-30 0{scallops(5, 12, 7)}", "none", 5, CREAM))
    yield "".join(stand(0, 0, 10, dot(x, -18, 5, tint)) for x, tint in [(-30, CORAL), (-10, TEAL), (10, BERRY), (30, LILAC)])
    for x, tint in [(-16, CORAL), (0, TEAL), (16, LILAC)]:
        yield stand(x, 0, 82, rect(-4, -30, 8, 30, 3, tint, FINE), path("M0-32C-8-34-5-42 0-50C5-42 8-34 0-32Z", BUTTER, FINE), oval(0, -38, 2, 3, CORAL, 0))
    yield stand(0, 0, 82, oval(0, 6, 28, 10, "none", 0)) + stand(26, 0, 56, heart(0, 0, 8, CORAL, 0))

@piece("Present", 90, 80, 100)
def present(colour=BERRY, ribbon=BUTTER):
    yield box(0, 0, 0, 90, 80, 62, colour, 8) + on_front(0, 80, 62, stroke("M45 0V62", ribbon, 10)) + on_side(90, 40, 62, stroke("M0 0V62", shade(ribbon), 10))
    yield box(-4, -4, 58, 98, 88, 16, light(colour), 8) + on_top(-4, -4, 74, stroke("M49 2V86M2 44H96", ribbon, 10))
    yield stand(45, 40, 76, both(at(14, -10, puff("M0 0C10-24 36-16 20 4Z", ribbon, (10, -8), 3))), dot(0, -4, 8, ribbon, 3))
    yield on_front(0, 80, 62, dot(20, 20, 5, CREAM), dot(70, 40, 5, CREAM), dot(22, 46, 4, CREAM))

@piece("Baker's peel", 70, 10, 230, "wall")
def bakers_peel(colour=OAK):
    yield on_front(35, 4, 230, dot(0, 6, 6, BUTTER, FINE), cord("M0 10V120", colour, 10, 3), path("M-30 120H30Q36 200 0 214Q-36 200-30 120Z", colour, LINE),
                   stroke("M-14 140V196M0 138V204M14 140V196", light(colour), 3))

@piece("Birthday banner", 240, 8, 110, "wall")
def birthday_banner(colours=(BERRY, BUTTER, TEAL, CORAL, LILAC, ROSE)):
    flags = [(20 + i * 40, 16 + 30 * (1 - ((i - 2.5) / 2.5) ** 2)) for i in range(6)]
    yield on_front(0, 4, 110, cord("M0 0Q120 90 240 0", CREAM, 3, FINE), dot(0, 0, 6, BUTTER, FINE), dot(240, 0, 6, BUTTER, FINE),
                   *(at(x, y, path("M-17 0H17V36L0 28L-17 36Z", colours[i], 3), dot(0, 12, 5, CREAM) if i % 2 else heart(0, 12, 7, CREAM, 0))
                     for i, (x, y) in enumerate(flags)))
