"""The five buildings, each drawn about the middle of its plot."""
from kit import *


def doorstep(x, y): return box(x - 34, y, 0, 68, 22, 8, PAPER, 8, line=3)

@drawing
def pemble_house():
    """A cottage with a round tower under an acorn's cap."""
    yield stand(-96, 84, 0, contact_shadow(-56, -56, 112, 112, 56))
    yield stand(-110, 86, 0, cylinder(0, 0, 0, 52, 176, light(BUTTER)), pane(-40, -52, 34, 46), dot(-18, -112, 16, SKY, LINE),
                stroke("M-34-112h32M-18-128v32"), at(0, -166, enlarged(ACORN_CAP, 1.25)))
    yield stand(30, -10, 0, house(CREAM, CORAL, 140, door(-26, 0, TEAL), pane(30, -96), rect(24, -40, 56, 15, 5, WALNUT, 3),
                                  *(flower(x, -43, 5, colour) for x, colour in [(34, CORAL), (52, ROSE), (70, CORAL)]), heart(0, -162, 21, ROSE, 3)),
                doorstep(-26, 96))

@drawing
def cake_shop():
    shrub = cylinder(0, 0, 0, 15, 22, CREAM, 20, WALNUT, 3) + blob(0, -42, 20, 20, LEAF, 3) + flower(-5, -45, 4.5, ROSE) + flower(9, -37, 3.5)
    yield at(0, 0, bakery(), doorstep(58, 96), stand(-62, 124, 0, shrub), s=.94)

@drawing
def teapot_house():
    def window(x, y): return pane(x, y) + rect(x - 5, y + 54, 54, 13, 5, CREAM, 3)
    yield contact_shadow(-90, -90, 190, 180, 90) + enlarged(teapot(TEAL, False), 3.3)
    yield stroke("M-108-140Q0-104 108-140", CREAM, 7, dash="1 17") + cylinder(44, 44, 0, 34, 10, PAPER) + door(0, 24, CORAL)
    yield window(-94, -104) + window(50, -104) + flower(0, -94, 9)
    yield at(-172, -204, cloud(), s=.26) + at(-146, -238, cloud(), s=.16)

@drawing
def clock_library():
    page = path("M0 0Q14-9 30-3V-32Q14-38 0-29Z", WHITE, 3) + stroke("M7-22q8-4 16-2M7-13q8-4 16-2", DENIM, 2.5)
    sign = on_front(0, 97, 98, at(0, 0, rect(-35, -30, 70, 36, 5, BERRY, 3), both(page), s=.9))
    vane = stand(0, 92, 334, cord("M0 0V-20", BUTTER, 4, FINE), at(0, -34, path(poly(star_points(18)), BUTTER, 3)))
    yield at(0, 0, library(), doorstep(0, 96), sign, vane, s=.9)

@drawing
def striped_lighthouse():
    yield cylinder(0, 0, -10, 84, 14, PAPER) + lighthouse()
    yield blob(72, 26, 24, 17, light(LILAC)) + blob(94, 14, 15, 11, light(LILAC), 3) + blob(-84, 22, 18, 13, light(LILAC), 3)
