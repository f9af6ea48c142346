"""Houses, trees and street furniture."""
from .colour import (BERRY, BUTTER, CORAL, CREAM, DENIM, DUSK, FINE, INK, LEAF, LINE, MINT, OAK, PAPER, PINE, ROSE, SKY, TEAL, WALNUT,
                     WHITE, light)
from .shapes import arch, at, cloud, cord, dot, drawing, enlarged, flower, glow, heart, oval, path, puff, rect, scallops, stroke
from .ornaments import teapot
from .solids import box, contact_shadow, cylinder, on_front, on_side, plane, slab


def pane(x, y, w=44, h=58): return path(arch(x, y, w, h), light(BUTTER)) + stroke(f"M{x + w / 2} {y}v{h}M{x} {y + h * .55}h{w}")

def door(x, y, colour):
    return path(arch(x - 27, y - 90, 54, 90), colour) + dot(x, y - 62, 10, light(BUTTER), FINE) + dot(x + 15, y - 36, 4, BUTTER, 2)

def awning(count, w, h, colour): return "".join(path(f"M{i * w} 0v{h}{scallops(1, w, w * .42)}V0Z", CREAM if i % 2 else colour) for i in range(count))

@drawing
def house(wall, roof, high, *facade, w=200, d=190):
    """A gabled house about its middle; `facade` is drawn on the front, from the middle of its foot."""
    m, rise = w / 2, w * .46
    yield contact_shadow(-m, -d / 2, w + 16, d) + slab([(-m, 0), (m, 0), (m, high), (0, high + rise), (-m, high)], -d / 2, d, wall, 5)
    planter = rect(-6, 56, 56, 15, 5, WALNUT, 3) + "".join(flower(x, 53, 5, colour) for x, colour in [(4, CORAL), (22, WHITE), (40, CORAL)])
    yield "".join(on_side(m, y, z, pane(0, 0), planter) for y in (72, -18) for z in range(92, high - 20, 92)) + on_front(0, d / 2, 0, *facade)
    eave, low, peak = m + 20, high - 18, high + rise
    yield slab([(-eave, low), (0, peak), (0, peak + 20), (-eave, low + 20)], d / 2 - 4, 20, roof, 4)
    yield slab([(eave, low), (eave, low + 20), (0, peak + 20), (0, peak)], -d / 2 - 14, d + 30, roof, 4)
    tiles = (stroke(f"M{8 + row % 2 * 17} {12 + row * 24}{scallops(6 - row % 2, 34, 15)}", roof, 4) for row in range(4))
    yield plane((0, -1, 0), (1, 0, -.92), 0, d / 2 + 16, peak + 20, *tiles)
    yield box(20, -70, peak - 24, 34, 34, 56, PAPER, 5) + box(16, -74, peak + 28, 42, 42, 12, WALNUT, 5)

def cottage(): return house(CREAM, CORAL, 130, door(-36, 0, TEAL), pane(22, -92), heart(0, -150, 20, ROSE, 3))

def bakery():
    cakes = "".join(path(arch(x, -54, 24, 22), colour, FINE) + dot(x + 12, -56, 4, BERRY) for x, colour in [(-76, ROSE), (-46, OAK), (-16, MINT)])
    loaf = at(0, -172, oval(0, 0, 36, 19, OAK), stroke("M-18-8l6 12M-3-10l6 14M12-9l6 12", CREAM, 4), turn=-10)
    return house(ROSE, BERRY, 150, rect(-84, -104, 100, 72, 6, light(BUTTER)), cakes, door(58, 0, CREAM), loaf) + plane(
        (1, 0, 0), (0, .7, -.7), -96, 95, 136, awning(5, 25, 38, BERRY))

def library():
    dial = dot(0, -236, 27, CREAM, LINE) + stroke("M0-253v17l12 7", INK, 4)
    return house(BUTTER, DENIM, 220, door(0, 0, BERRY), pane(-84, -88, 38, 52), pane(46, -88, 38, 52), pane(-64, -186), pane(20, -186), dial)

def tea_house():
    return (contact_shadow(-90, -90, 190, 180, 90) + enlarged(teapot(TEAL, False), 3.3) + cylinder(44, 44, 0, 34, 10, PAPER) + door(0, 24, CORAL)
            + pane(-94, -116) + pane(50, -116) + "".join(flower(x, -112 - x * x / 200, 6) for x in (-26, 0, 26)) + at(-170, -214, cloud(), s=.3))

@drawing
def lighthouse():
    yield glow(0, -264, 150) + contact_shadow(-70, -70, 150, 140, 70)
    yield "".join(cylinder(0, 0, i * 56, 68 - i * 6, 56, CREAM if i % 2 else CORAL, 62 - i * 6) for i in range(4))
    yield door(-8, 36, DENIM) + pane(-18, -138, 30, 40) + cylinder(0, 0, 222, 60, 12, DENIM)
    yield cylinder(0, 0, 234, 34, 56, light(BUTTER)) + stroke("M-16-274v56M16-274v56")
    yield cylinder(0, 0, 290, 48, 58, CORAL, 2) + dot(0, -352, 9, BUTTER, LINE)

@drawing
def tree(colour):
    yield oval(8, 0, 50, 22, "#2F7060", 0, alpha=.2) + cylinder(0, 0, 0, 10, 50, WALNUT, 8)
    if colour == PINE:
        yield "".join(cylinder(0, 0, z, r, 66, PINE, 2) for z, r in [(40, 46), (76, 37), (110, 27)])
    else:
        yield puff("M-36-42A32 32 0 0 1-52-100A36 36 0 0 1-12-142A36 36 0 0 1 46-114A36 36 0 0 1 42-46A58 46 0 0 1-36-42Z", colour, (-36, -120))
        yield stroke("M-38-104q4-18 22-20", light(colour), 7)
        yield "".join(dot(x, y, 6, CORAL if colour == LEAF else CREAM) for x, y in [(-26, -70), (14, -106), (24, -66)])

@drawing
def car():
    yield contact_shadow(0, 0, 130, 66) + box(0, 0, 10, 130, 66, 42, CORAL, 24, 12) + box(14, 4, 42, 78, 58, 48, CREAM, 20, 12)
    yield on_front(0, 64, 0, rect(26, -73, 22, 21, 6, SKY, FINE), rect(54, -73, 24, 21, 6, SKY, FINE),
                   *(dot(x, -12, 16, INK) + dot(x, -12, 7, CREAM) for x in (32, 98)))
    yield on_side(92, 52, 73, rect(0, 0, 38, 22, 7, SKY, FINE)) + on_side(130, 50, 32, dot(2, 0, 7, BUTTER, FINE), dot(34, 0, 7, BUTTER, FINE))
    yield box(34, 18, 88, 38, 30, 16, TEAL, 6, 3, 3)

def fence(count): return cord(f"M0-18H{count * 32 - 14}", CREAM, 6, 3) + "".join(path(arch(i * 32, -42, 20, 42), CREAM, 3) for i in range(count))

def street_lamp():
    return (glow(0, -104, 56) + oval(0, 0, 12, 6, DUSK, 3) + cord("M0 0V-90", DUSK, 4, 3)
            + dot(0, -102, 15, light(BUTTER), LINE) + path("M-17-110Q0-134 17-110Z", DUSK))

def bush(bloom):
    return (puff("M-38 0A20 20 0 0 1-26-34A28 28 0 0 1 24-36A21 21 0 0 1 38 0Q0 14-38 0Z", PINE, (-20, -30))
            + flower(-16, -20, 6, bloom) + flower(14, -26, 6, bloom))
