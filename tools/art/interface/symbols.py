"""Every icon of the interface, each in the same 120 px square."""
from kit import *


def shape(points, colour, r=8): return puff(poly(rounded(points, r)), colour, (-14, -14))
def glyph(d, colour=WHITE, width=14): return cord(d, colour, width, 4.5)
def small(name, x, y, s, turn=0): return at(x, y, enlarged(ICONS[name], s), turn=turn)
def inked(art, line): return art.replace(f'stroke="{INK}" stroke-width="{LINE}"', f'stroke="{INK}" stroke-width="{line}"')
def disc(colour, *art): return blob(0, 0, 44, 44, colour) + "".join(art)
def arrow(turn, colour): return at(0, 0, shape([(44, 0), (2, -40), (2, -17), (-40, -17), (-40, 17), (2, 17), (2, 40)], colour, 6), turn=turn)
def chevron(turn): return at(0, 0, glyph("M-12-30L18 0L-12 30"), turn=turn)
def tray(): return glyph("M-38 20V38H38V20", OAK, 8)

VIDEO = rect(-46, -34, 92, 70, 16, LILAC) + rect(-35, -23, 70, 48, 9, CREAM, FINE) + path("M-8-11L13 1L-8 13Z", CORAL, 6, CORAL)

def signs():
    return {
        "close": glyph("M-25-25L25 25M25-25L-25 25"), "plus": glyph("M-30 0H30M0-30V30"),
        "right": chevron(0), "down": chevron(90), "left": chevron(180), "up": chevron(270), "back": arrow(180, CORAL),
        "play": shape([(-28, -44), (46, 0), (-28, 44)], LEAF, 14),
        "info": disc(SKY, glyph("M0-2V22", WHITE, 9), dot(0, -22, 7, WHITE, LINE)),
        "infinity": glyph("M0 0C14-28 44-24 44 0S14 28 0 0S-44-24-44 0S-14 28 0 0Z", SKY, 10),
        "heart": heart(0, 6, 46, CORAL, LINE) + stroke("M-29-8q2-10 12-10", light(light(CORAL)), 5),
        "spinner": "".join(dot(*polar(38, i * 45), 6 + i, mix(CREAM, CORAL, i / 7), 3) for i in range(8)),
        "star-empty": path(poly(star_points(50)), shade(PAPER)),
        "download": at(0, -12, arrow(90, LEAF), s=.8) + tray(),
    }

def settings():
    return {
        "music": glyph("M-14 24V-28L32-38V14", BERRY, 6) + path("M-14-28L32-38V-20L-14-10Z", BERRY, 0)
        + blob(-26, 26, 17, 14, BERRY) + blob(20, 16, 17, 14, BERRY),
        "sound": shape([(-46, -17), (-24, -17), (6, -42), (6, 42), (-24, 17), (-46, 17)], BUTTER, 7) + stroke("M21-14q10 14 0 28M34-28q22 28 0 56", INK, 6),
        "vibration": at(0, 0, rect(-24, -42, 48, 84, 12, TEAL), rect(-15, -31, 30, 54, 5, CREAM, FINE), heart(0, -3, 10, CORAL, 0), turn=10)
        + both(stroke("M42-22l7 11-7 11 7 11-7 11", INK, 4.5)),
        "language": disc(SKY, oval(0, 0, 19, 44, "none", 3), stroke("M-40-15H40M-40 15H40", INK, 3)),
        "privacy": puff("M0-46Q18-32 38-32C42 6 30 34 0 47C-30 34-42 6-38-32Q-18-32 0-46Z", DENIM, (-20, -20)) + heart(0, 2, 19, CREAM),
        "mail": rect(-46, -32, 92, 66, 10, CREAM) + stroke("M-42-27L0 8L42-27", INK, 3.5) + heart(0, 8, 14, CORAL),
    }

def places():
    page = path("M0-24Q20-38 44-30V26Q20 20 0 34Z", CREAM) + stroke("M11-15q10-6 23-4M11 0q10-6 23-4M11 14q10-6 23-4", LILAC, 3)
    return {
        "book": rect(-52, -24, 104, 62, 8, CORAL) + both(page),
        "town": at(0, 28, inked(cottage(), 11), s=.29),
        "furniture": at(-2, 13, inked(armchair(), 9), s=.36),
        "shop": rect(-38, -14, 76, 56, 6, PAPER) + rect(-27, 8, 26, 20, 4, SKY, FINE) + path(arch(8, 6, 20, 36), TEAL, 3) + at(-48, -40, awning(4, 24, 26, CORAL)),
        "bag": glyph("M-20-18C-20-54 20-54 20-18", WALNUT, 6) + shape([(-38, -22), (38, -22), (46, 44), (-46, 44)], OAK, 18)
        + path(f"M-39-22V0{scallops(3, 26, 13)}V-22Z", CORAL) + flower(0, 27, 6),
        "gift": rect(-35, -8, 70, 52, 8, BERRY) + rect(-42, -24, 84, 24, 8, light(BERRY)) + rect(-8, -24, 16, 68, 2, BUTTER, 3)
        + both(leaf(0, -25, 36, 58, BUTTER, 3.5)) + dot(0, -26, 7, BUTTER, 3),
        "stickers": at(-12, 0, rect(-30, -40, 60, 80, 10, MINT), turn=-16) + at(10, 2, rect(-30, -40, 60, 80, 10, ROSE), flower(0, 0, 11), turn=10),
    }

def things():
    return {
        "video": VIDEO, "no-ads": at(0, 0, VIDEO, s=.74) + cord("M-32-32A45 45 0 1 0 32 32A45 45 0 1 0-32-32L32 32", CORAL, 7, 3),
        "timer": rect(-11, -52, 22, 16, 5, BUTTER) + dot(0, 6, 42, CORAL, LINE) + dot(0, 6, 31, CREAM, FINE) + stroke("M0-14V6L14 14", INK, 5),
        "search": glyph("M14 14L38 38", WALNUT, 12) + dot(-10, -10, 35, BUTTER, LINE) + dot(-10, -10, 24, light(SKY), 3) + stroke("M-24-12q2-11 12-13", WHITE, 5),
        "replay": group("scale(-1 1)", ICONS["refresh"].replace(CREAM, TEAL)),
        "gold-pile": small("gold", -24, 18, .62) + small("gold", 24, 18, .62) + small("gold", 0, -16, .66),
        "energy-pile": small("energy", -28, 10, .54, -12) + small("energy", 28, 10, .54, 12) + small("energy", 0, -6, .66),
        "ticket-pile": small("ad ticket", 0, 22, .64, -10) + small("ad ticket", 4, -16, .64, 8),
    }

def generate():
    renamed = {"ad ticket": "ticket", "silver": "star-silver", "gold star": "star-gold", "iridium": "star-iridium"}
    icons = {renamed.get(name, name): art for name, art in ICONS.items()} | signs() | settings() | places() | things()
    for name, art in icons.items():
        sprite(f"icons/{name}", art, bounds=(-60, -60, 120, 120), scale=2 if name.startswith(("gold", "energy", "ticket", "star")) else 1.5)
