"""Flat drawing. Every function returns SVG text, painted back to front."""
import re
from functools import wraps
from math import cos, dist, radians, sin

from .colour import BUTTER, CREAM, FINE, INK, LEAF, LINE, WHITE, light, shade


def drawing(parts):
    """Decorator: joins the pieces of SVG that a function yields."""
    return wraps(parts)(lambda *args, **options: "".join(parts(*args, **options)))

def paint(fill="none", line=LINE, ink=INK, alpha=1, dash=""):
    return (f'fill="{fill}"' + (f' stroke="{ink}" stroke-width="{line}"' if line else "")
            + (f' opacity="{alpha}"' if alpha < 1 else "") + (f' stroke-dasharray="{dash}"' if dash else ""))

def path(d, *style, **more): return f'<path d="{d}" {paint(*style, **more)}/>'
def oval(x, y, rx, ry, *style, **more): return f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" {paint(*style, **more)}/>'
def dot(x, y, r, fill, line=0, **more): return oval(x, y, r, r, fill, line, **more)
def rect(x, y, w, h, r, *s, **m): return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" {paint(*s, **m)}/>'
def stroke(d, ink=INK, width=FINE, **more): return path(d, "none", width, ink, **more)
def cord(d, colour, width, line=LINE): return stroke(d, INK, width + 2 * line) + stroke(d, colour, width)
def group(transform, *art): return f'<g transform="{transform}">{"".join(art)}</g>'
def at(x, y, *art, s=1, turn=0): return group(f"translate({x:.1f} {y:.1f}) rotate({turn}) scale({s:.3f})", *art)
def both(*art): return "".join(art) + group("scale(-1 1)", *art)
def faded(alpha, *art): return f'<g opacity="{alpha}">{"".join(art)}</g>'
def poly(points): return "M" + " ".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"
def polar(r, degrees): return r * cos(radians(degrees)), r * sin(radians(degrees))
def arch(x, y, w, h): return f"M{x} {y + h}V{y + w / 2}a{w / 2} {w / 2} 0 0 1 {w} 0V{y + h}Z"
def scallops(count, w, depth): return f"a{abs(w) / 2} {depth} 0 0 {int(w < 0)} {w} 0" * count
def glow(x, y, r): return dot(x, y, r, "url(#glow)")
def spark(x, y, r, fill=CREAM): return at(x, y, path("M0-10Q1-1 10 0Q1 1 0 10Q-1 1-10 0Q-1-1 0-10Z", fill, 0), s=r / 10)
def star_points(r): return rounded([polar(r * (.56 if i % 2 else 1.1), i * 36 - 90) for i in range(10)], r * .2)
def cloud(fill=WHITE): return path("M-84 30A32 32 0 0 1-78-34A54 54 0 0 1 22-48A38 38 0 0 1 80-22A26 26 0 0 1 88 30Z", fill, 0)

def flower(x, y, r, colour=CREAM, middle=BUTTER):
    return at(x, y, *(dot(*polar(r, a), r * .72, colour) for a in range(-90, 270, 72)), dot(0, 0, r * .6, middle))

def heart(x, y, r, fill, line=FINE):
    return at(x, y, path("M0 9C-17-2-7-15 0-5C7-15 17-2 0 9Z", fill, line * 10 / r), s=r / 10)

def leaf(x, y, length, turn, colour=LEAF, line=FINE):
    half = f"M0 0C{length * .5} {-length * .15} {length * .36} {-length * .75} 0 {-length}"
    whole = f"{half}C{-length * .36} {-length * .75} {-length * .5} {-length * .15} 0 0Z"
    return at(x, y, path(whole, colour, 0), path(half, shade(colour), 0), stroke(whole, INK, line), turn=turn)

def puff(d, colour, pivot=(0, 0), line=LINE):
    """Any soft shape: shade tone, the same path at 88% about an upper-left pivot, then the outline."""
    return path(d, shade(colour), 0) + at(pivot[0] * .12, pivot[1] * .12, path(d, colour, 0), s=.88) + stroke(d, INK, line)

def blob(x, y, rx, ry, colour, line=LINE):
    d = f"M{-rx} 0a{rx} {ry} 0 1 0 {2 * rx} 0a{rx} {ry} 0 1 0 {-2 * rx} 0Z"
    gleam = at(-rx * .4, -ry * .48, oval(0, 0, rx * .26, ry * .16, light(light(colour)), 0), turn=-32)
    return at(x, y, puff(d, colour, (-rx * .6, -ry * .75), line), gleam)

def rounded(points, radius):
    """The polygon with its corners eased, as points."""
    out = []
    for before, corner, after in zip(points[-1:] + points, points, points[1:] + points[:1]):
        a, b = ([c + (e - c) * min(.5, radius / dist(corner, end)) for c, e in zip(corner, end)] for end in (before, after))
        out += [tuple((1 - t) ** 2 * p + 2 * t * (1 - t) * c + t * t * q for p, c, q in zip(a, corner, b))
                for t in (i / 8 for i in range(9))]
    return out

def hull(points):
    """Path of the convex hull: the silhouette of every solid in the kit."""
    def half(ordered):
        chain = []
        for x, y in ordered:
            while len(chain) > 1 and ((chain[-1][0] - chain[-2][0]) * (y - chain[-2][1])
                                      <= (chain[-1][1] - chain[-2][1]) * (x - chain[-2][0])):
                chain.pop()
            chain.append((x, y))
        return chain[:-1]
    return poly(half(sorted(points)) + half(sorted(points, reverse=True)))

def flat(art, colour, grow=0):
    """The art in one colour and `grow` px fatter; its translucent parts are left out."""
    art = re.sub(r'<(path|rect|ellipse)[^>]*(opacity=|url\()[^>]*>', "", art)
    art = re.sub(r'stroke-width="([\d.]+)"', lambda m: f'stroke-width="{float(m[1]) + 2 * grow}"', art)
    return re.sub(r"#[0-9A-F]{6}", colour, art)

def enlarged(art, s):
    """Scales art but thins its ink, so that an enlarged piece keeps its neighbours' line."""
    def thinner(m): return f"{float(m[0]) - min(float(m[0]), 8) * (1 - max(s, 1) ** -.8):.2f}"
    return at(0, 0, re.sub(f'(?<=stroke="{INK}" stroke-width=")[0-9.]+', thinner, art), s=s)

def sticker(art, rim=10): return at(0, rim * .7, faded(.25, flat(art, INK, rim))) + flat(art, WHITE, rim) + art
def silhouette(art): return flat(art, WHITE, 4) + flat(art, "#75526A")
