"""The parts of buttons, panels and the other controls. White ones are tinted by the game."""
from kit import *

# The game lays Paper over a locked button, which turns this face into a faded Butter.
BUTTON_COLOURS = dict(butter=BUTTER, leaf=LEAF, mint=MINT, cream=CREAM, coral=CORAL, sky=SKY, lilac=LILAC, berry=BERRY, locked="#FFFFDC")


def stretchy(name, size, border, *art, drop=0, first=False):
    """A nine-slice square drawn about its middle, with `drop` more at the bottom for its shadow."""
    sprite(f"ui/{name}", *art, bounds=(-size // 2, -size // 2, size, size + drop), borders=(border, border, border, border + drop), scale=1.5,
           first=first)

def square(size, r, *style, **more): return rect(-size / 2, -size / 2, size, size, r, *style, **more)
def drop_shadow(size, r, drop): return at(0, drop, square(size, r, INK, 0, alpha=.18))

def buttons():
    for name, colour in BUTTON_COLOURS.items():
        stretchy(f"button-{name}", 128, 60, button(0, 0, 122, 122, colour, 54), drop=10)
        stretchy(f"button-small-{name}", 74, 34, button(0, 0, 68, 68, colour, 30), drop=10)

def stitches():
    """Each edge holds whole stitches and begins in a gap, so that it can be repeated."""
    corner = stroke("M-58-31A32 32 0 0 1-54.5-42M-42-54.5A32 32 0 0 1-31-58", WHITE, 3.5)
    edge = stroke("M-18.5-58h12M6.5-58h12", WHITE, 3.5)
    stretchy("stitches", 122, 36, *(at(0, 0, corner, edge, turn=turn) for turn in range(0, 360, 90)))

def surfaces():
    stretchy("panel", 112, 52, drop_shadow(106, 48, 12), square(106, 48, WHITE, 5), drop=12)
    stretchy("card", 80, 36, square(75, 32, WHITE))
    stretchy("pill", 84, 41, drop_shadow(78, 39, 8), square(78, 39, WHITE, 5), drop=8)
    stretchy("input", 80, 36, square(75, 30, shade(PAPER), 0), rect(-37, -28, 74, 65, 26, WHITE, 0), square(75, 30, "none", 4))
    stretchy("track", 52, 25, square(47, 23.5, WHITE), first=True)
    stretchy("fill", 36, 17, square(36, 18, WHITE, 0), first=True)
    stretchy("rounded", 72, 34, square(72, 32, WHITE, 0))
    stretchy("badge", 64, 31, square(58, 29, CORAL, 5))
    sprite("ui/circle", dot(0, 0, 128, WHITE), bounds=(-129, -129, 258, 258))
    sprite("ui/dot", dot(0, 0, 14, WHITE, LINE), scale=2)
    sprite("ui/empty-slot", rect(-68, -68, 136, 136, 28, "none", 4, OAK, dash="15 11"), flower(0, 0, 13, light(PAPER), light(OAK)),
           bounds=(-72, -72, 144, 144), scale=1.5)

def banners():
    tail = path("M96-24h92l-26 44 26 44h-92Z", shade(CORAL), 5) + path("M96 46h30L96 64Z", shade(shade(CORAL)), 5)
    band = rect(-126, -56, 252, 104, 10, CORAL, 0) + rect(-126, 36, 252, 12, 0, mix(CORAL, shade(CORAL), .6), 0)
    sprite("ui/ribbon", both(tail), band, stroke("M-110-42H110", light(CORAL), 4), rect(-126, -56, 252, 104, 10, "none", 5),
           bounds=(-192, -60, 384, 128), borders=(110, 0, 110, 0), scale=1.5)
    outline = "M-47 50V-7q0-40 40-40h14q40 0 40 40V50"
    for name, colour in [("tab-on", CREAM), ("tab-off", mix(OAK, PAPER, .5))]:
        sprite(f"ui/{name}", path(outline, colour, 5), bounds=(-50, -50, 100, 70), borders=(46, 46, 46, 8), scale=1.5)
    # The tail's ends lie inside the bubble's outline and hide the stretch of it between them.
    sprite("ui/bubble-tail", path("M-19-6H19V3L0 33L-19 3Z", WHITE, 0), stroke("M-22 0Q-16 0-13 6L0 32L13 6Q16 0 22 0", INK, 5),
           bounds=(-36, -36, 72, 72), scale=1.5)
    stretchy("bubble", 96, 44, square(90, 40, WHITE, 5))

def knobs():
    sprite("ui/knob", blob(0, 0, 44, 44, CREAM, 5), scale=1.5)
    sprite("ui/heart", heart(0, 3, 34, WHITE, 0), bounds=(-36, -36, 72, 72))

def effects():
    sprite("ui/sparkle", spark(0, 0, 40, WHITE), first=True)
    sprite("ui/star", path(poly(star_points(36)), WHITE, 0), bounds=(-40, -40, 80, 80))
    sprite("ui/confetti", rect(-14, -8, 28, 16, 5, WHITE, 0))
    sprite("ui/glow", glow(0, 0, 128), bounds=(-128, -128, 256, 256))
    rays = (path(poly(rounded([(0, 0), polar(250, a - 8), polar(250, a + 8)], 22)), WHITE, 0) for a in range(0, 360, 30))
    sprite("ui/rays", *rays, bounds=(-256, -256, 512, 512))
    sprite("ui/shadow", oval(0, 0, 108, 16, "#8A3F4A", 0, alpha=.2), first=True)

def hand():
    """A pointing mitten, whose fingertip is at the middle of the sprite."""
    palm = "M-17 12C-17-12 17-12 17 12V52C26 40 44 44 46 58C56 50 72 56 72 70C84 66 96 74 95 90C94 126 84 150 70 160H2C-18 146-40 118-52 96"
    art = puff(palm + "C-58 78-34 70-17 96Z", CREAM, (0, 40), 5) + stroke("M17 52v24M46 58v20M72 70v14", INK, 4)
    cuff = rect(-8, 152, 88, 36, 14, TEAL, 5) + stroke("M8 170H68", CREAM, 4, dash="1 14")
    sprite("ui/hand", at(0, 0, sticker(art + cuff, 7), turn=-22), bounds=(-210, -210, 420, 420))

def logo():
    def e(x): return f"M{x - 36} 16H{x + 38}A38 40 0 1 0 {x + 24} 47"
    letters = ("M-272 58V-62H-238a38 38 0 0 1 0 76H-272" + e(-140) + "M-68 58V-22M-68 4a27 28 0 0 1 54 0V58M-14 4a27 28 0 0 1 54 0V58"
               + "M78-68V18a39 40 0 1 0 0-1M191-68V36q0 22 18 22" + e(272))
    gleams = stroke("M-275-20V-50M75-60V-44M188-60V-36M-168-6q6-10 16-14M244-6q6-10 16-14", light(light(BUTTER)), 6)
    word = at(0, 12, stroke(letters, INK, 46)) + stroke(letters, INK, 46) + stroke(letters, BUTTER, 25) + gleams
    sprite("ui/logo", at(-6, 0, word, at(-268, -72, ACORN_CAP, turn=-18, s=.95)), bounds=(-345, -160, 690, 260), scale=1.4, first=True)

def studio():
    """The studio's seal: an acorn in a stitched ring."""
    nut = puff("M-40 0C-42 46-10 70 0 76C10 70 42 46 40 0Z", OAK, (-18, 22), 5) + stroke("M-20 20q-2 18 8 32", light(OAK), 5)
    ring = dot(0, 0, 96, CREAM, 5) + oval(0, 0, 80, 80, "none", 3.5, light(WALNUT), dash="9 11")
    sprite("ui/studio", ring, at(0, 4, nut, at(0, 8, ACORN_CAP, s=.74), s=.9), scale=1.5, first=True)

def generate():
    for draw in (buttons, stitches, surfaces, banners, knobs, effects, hand, logo, studio):
        draw()
