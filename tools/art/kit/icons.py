"""Icons, 100 px across and centred."""
from .colour import BERRY, BUTTER, CORAL, CREAM, INK, LEAF, LILAC, LINE, OAK, PAPER, SKY, TEAL, WALNUT, WHITE, light, shade
from .shapes import arch, at, cord, dot, heart, path, polar, poly, puff, rect, rounded, spark, star_points, stroke


def star(colour, extra=""): return puff(poly(star_points(50)), colour, (-14, -18)) + extra + stroke("M-24-9l12-2 7-14", WHITE, 5)

ICONS = {
    "gold": dot(0, 4, 42, shade(BUTTER), LINE) + dot(0, -2, 41, BUTTER, LINE) + dot(0, -2, 30, light(BUTTER), 3, ink=shade(OAK))
    + path("M-14-4C-16 14-4 18 0 21C4 18 16 14 14-4Z", OAK, 0) + path("M-19-3C-19-22 19-22 19-3Z", WALNUT, 0) + stroke("M0-16l3-7", WALNUT, 4),
    "energy": puff(poly(rounded([(-8, -48), (-38, 14), (-6, 14), (-16, 56), (42, -16), (12, -16), (28, -48)], 7)),
                   SKY, (-4, -4)) + stroke("M-18-2L-3-34", WHITE, 5),
    "ad ticket": at(0, 0, puff("M-48-30H48V-10a10 10 0 0 0 0 20V30H-48V10a10 10 0 0 0 0-20Z", BERRY, (-30, -24)),
                    stroke("M24-20V22", CREAM, 3, dash="4 7"),
                    path("M-20-14L6-1L-20 13Z", CREAM, 6, CREAM), turn=-14),
    "hint": stroke("M-46-36l8 6M46-36l-8 6M-52-6h8M52-6h-8", INK, LINE) + rect(-14, 20, 28, 26, 9, LILAC) + stroke("M-12 34h24")
    + puff("M-16 24C-16 10-32 6-32-14C-32-56 32-56 32-14C32 6 16 10 16 24Z", BUTTER, (-18, -30)) + heart(0, -8, 14, WHITE, 0),
    "home": rect(-31, -10, 62, 50, 8, CREAM) + path(arch(-11, 8, 22, 32), TEAL, 3) + rect(18, -40, 13, 26, 3, PAPER)
    + puff(poly(rounded([(0, -48), (52, 0), (-52, 0)], 12)), CORAL, (-10, -26)),
    "settings": puff(poly(rounded([polar(r, a + b) for a in range(0, 360, 45) for r, b in [(33, -15), (45, -10), (45, 10), (33, 15)]], 4)),
                     LILAC, (-16, -18)) + dot(0, 0, 14, CREAM, LINE),
    "silver": star("#E6EAEE"), "gold star": star(BUTTER, dot(0, 3, 9, light(light(BUTTER)))),
    "iridium": star(LILAC, path(poly(star_points(50)), "url(#iridium)") + spark(2, 4, 18, WHITE)) + spark(40, -36, 13, BERRY),
    "refresh": cord("M26 14A29 29 0 1 1 18-22", CREAM, 11) + path("M36-38L38-4L4-10Z", CREAM) + stroke("M6-28Q14-26 22-18", CREAM, 10),
    "lock": cord("M-18-4V-18a18 18 0 0 1 36 0V-4", PAPER, 8) + rect(-32, -8, 64, 50, 13, BUTTER) + dot(0, 12, 7, INK) + stroke("M0 14v12", INK, 6),
    "tick": cord("M-28 2L-8 22L29-21", LEAF, 16),
}

def icon(name, x, y, size=100): return at(x, y, ICONS[name], s=size / 100)
