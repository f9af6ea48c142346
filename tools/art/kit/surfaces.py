"""Patterns for room_shell(), drawn flat. A wall's `tone` gives each colour the light of that wall."""
from .colour import CREAM, FINE, WALNUT, WHITE, mix, shade
from .shapes import dot, drawing, flower, heart, leaf, path, rect, scallops, spark, stroke


def board(x, y, w, h, colour, tint): return rect(x, y, w, h, 3, mix(colour, CREAM, (.06, .26, .15)[tint % 3]), 2, mix(colour, WALNUT, .5))

@drawing
def plank_floor(colour, size):
    for row in range(size // 50):
        joints = [0, *range(70 + row * 130 % 190, size - 30, 230), size]
        yield "".join(board(a, row * 50, b - a, 50, colour, row + i * 2) for i, (a, b) in enumerate(zip(joints, joints[1:])))

@drawing
def parquet_floor(colour, size):
    for x, y in ((x, y) for x in range(0, size, 100) for y in range(0, size, 100)):
        strips = [(x + v, y, 25, 100) if (x + y) // 100 % 2 else (x, y + v, 100, 25) for v in range(0, 100, 25)]
        yield "".join(board(*strip, colour, i + x // 100) for i, strip in enumerate(strips))

@drawing
def checker_floor(colour, size):
    for x, y in ((x, y) for x in range(0, size, 75) for y in range(0, size, 75)):
        yield rect(x, y, 75, 75, 3, mix(colour, CREAM, .8 if (x + y) // 75 % 2 else .05), 2, mix(colour, shade(colour), .6))

@drawing
def tile_floor(colour, size):
    yield rect(0, 0, size, size, 0, colour, 0)
    for x, y in ((x, y) for x in range(0, size, 100) for y in range(0, size, 100)):
        yield path(f"M{x + 18} {y + 2}h64l16 16v64l-16 16h-64l-16-16v-64Z", mix(colour, CREAM, .72), 0) + flower(x + 50, y + 50, 7, mix(colour, CREAM, .35), CREAM)


def scatter(w, h, across=100, down=70):
    return [(x + y // down % 2 * across // 2, y) for x in range(across // 4, w, across) for y in range(40, h - 20, down)]

def pale(mood, tone): return tone(mix(mood.wall, WHITE, .38))

@drawing
def sprig_paper(mood, tone, w, h):
    yield "".join(rect(x, 0, 50, h, 0, pale(mood, tone), 0) for x in range(0, w, 100))
    yield "".join(flower(x, y, 5, tone(mood.dado), CREAM) for x, y in scatter(w, h))

@drawing
def gingham_paper(mood, tone, w, h):
    thread = tone(mix(mood.wall, mood.dado, .2))
    yield "".join(rect(v, 0, 30, h, 0, pale(mood, tone), 0) for v in range(0, w, 60))
    yield "".join(rect(0, v, w, 30, 0, thread, 0, alpha=.45) for v in range(0, h - 29, 60))

@drawing
def star_paper(mood, tone, w, h):
    for i, (x, y) in enumerate(scatter(w, h, 100, 56)):
        yield dot(x, y, 5, tone(WHITE)) if i % 2 else spark(x, y, 13, tone(mix(mood.wall, mood.dado, .7)))

@drawing
def wave_paper(mood, tone, w, h):
    yield "".join(stroke(f"M0 {y}{scallops(w // 50, 50, 16)}", tone(mix(mood.wall, mood.dado, .32)), 4) for y in range(30, h - 30, 56))

@drawing
def leaf_paper(mood, tone, w, h):
    green = tone(mix(mood.wall, mood.dado, .55))
    yield "".join(leaf(x, y + 12, 22, turn, green, 0) for x, y in scatter(w, h) for turn in (-38, 38))

@drawing
def heart_paper(mood, tone, w, h):
    yield stroke("".join(f"M{x} 4V{h}" for x in range(50, w, 50)), pale(mood, tone), 8)
    yield "".join(heart(x, y, 9, tone(mood.dado), 0) for x, y in scatter(w, h))

@drawing
def timber_paper(mood, tone, w, h):
    for i, y in enumerate(range(0, h, 56)):
        joint, grain = 70 + i * 170 % (w - 140), tone(shade(mood.wall))
        yield rect(0, y, w, 56, 0, tone(mix(mood.wall, CREAM, (0, .3, .14)[i % 3])), 2, grain) + stroke(f"M{joint} {y}v56", grain, 2)
        yield "".join(dot(joint + side, y + 28, 3, grain) for side in (-12, 12))


def panel_dado(mood, tone, w): return stroke("".join(f"M{x} 0v150" for x in range(50, w, 50)), tone(shade(mood.dado)), FINE)

def frame_dado(mood, tone, w):
    return "".join(rect(x + 12, 24, 76, 86, 10, tone(mix(mood.dado, CREAM, .25)), FINE, tone(shade(mood.dado))) for x in range(0, w, 100))

def tile_dado(mood, tone, w):
    return "".join(rect(x + 2, y + 8, 46, 37, 6, tone(mix(mood.dado, CREAM, .5 if (x // 50 + y // 40) % 2 else .2)), 0)
                   for x in range(0, w, 50) for y in (0, 40, 80))
