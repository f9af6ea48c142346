"""The large pieces of furniture, each facing down-left."""
from .colour import (BUTTER, CORAL, CREAM, DENIM, DUSK, FINE, INK, LILAC, MINT, OAK, PAPER, PINE, ROSE, SKY, TEAL, WALNUT, WHITE, light,
                     shade)
from .shapes import arch, at, blob, both, cord, dot, flower, heart, leaf, path, puff, rect, scallops, stroke
from .ornaments import book_pile, book_row, cup, ivy
from .pieces import piece
from .solids import box, cushion, cylinder, dome, legs, on_front, on_side, on_top, slab, stand


def drawer(x, y, w, h, colour): return rect(x, y, w, h, 7, colour, FINE) + dot(x + w / 2, y + h / 2, 5.5, BUTTER, FINE)

@piece("Quilted bed", 210, 310, 195)
def bed():
    def post(x, y, h): return cylinder(x, y, 0, 10, h, OAK) + stand(x, y, h + 9, blob(0, 0, 15, 14, OAK))
    yield post(4, 8, 165) + slab(dome(8, 30, 194, 185, 62), 0, 14, OAK)
    yield on_front(105, 14, 184, heart(0, 0, 17, CORAL), both(leaf(24, 12, 30, 85), dot(66, 20, 4, CREAM))) + post(206, 8, 165)
    yield box(4, 14, 26, 202, 286, 30, OAK) + box(8, 16, 52, 194, 280, 42, CREAM, 22, 12)
    yield cushion(20, 20, 90, 88, 66, 36, WHITE) + cushion(106, 20, 90, 88, 66, 36, ROSE)
    yield box(0, 104, 42, 212, 192, 64, TEAL, 18, 10)
    for col in range(4):
        for row in range(3):
            colour = [CREAM, CORAL, MINT, BUTTER, ROSE][(col + row * 2) % 5]
            motif = flower(23, 23, 7, CORAL) if colour == CREAM else rect(7, 7, 32, 32, 5, "none", 2.5, CREAM, dash="5 6")
            yield on_top(11 + col * 48, 143 + row * 48, 106, rect(0, 0, 46, 46, 7, colour, 0), motif)
    yield on_side(212, 286, 50, path(f"M0 0{scallops(7, 25, 13)}Z", CREAM, FINE), *(flower(22 + i * 42, -16, 5) for i in range(3)))
    yield box(-2, 98, 99, 216, 40, 14, CREAM, 12, 6) + on_top(14, 118, 113, stroke("M0 0H188", CORAL, 4, dash="8 10"))
    yield post(4, 304, 98) + slab(dome(8, 26, 194, 92, 30), 297, 14, OAK)
    yield on_front(105, 311, 74, flower(0, 0, 10), both(leaf(22, 4, 34, 85), dot(70, 6, 4, CREAM))) + post(206, 304, 98)

@piece("Wardrobe", 180, 90, 375)
def wardrobe():
    yield legs(180, 90, 26, r=9) + box(0, 0, 22, 180, 90, 290, SKY)
    door = (path(arch(5, 18, 72, 200), light(SKY), FINE) + path(arch(17, 32, 48, 100), CREAM, FINE) + stroke("M41 120V76", PINE, 4)
            + leaf(41, 116, 24, 42) + leaf(41, 108, 22, -42) + flower(41, 70, 9, CORAL) + rect(17, 166, 48, 38, 7, SKY, FINE))
    yield on_front(90, 90, 312, both(door, dot(16, 148, 6, BUTTER, FINE)), drawer(-77, 230, 154, 44, light(SKY)))
    yield box(-8, -4, 304, 196, 102, 20, CREAM) + cylinder(58, 46, 324, 32, 36, ROSE) + cylinder(58, 46, 354, 35, 12, CORAL)
    yield stand(58, 46, 368, both(leaf(0, 0, 24, 65, CREAM)), dot(0, 0, 5, CREAM, FINE))
    yield box(108, 18, 324, 62, 60, 26, BUTTER) + on_top(132, 20, 350, rect(0, 0, 12, 56, 0, CORAL, 0))

@piece("Writing desk", 210, 95, 150)
def desk():
    yield legs(210, 95, 104, OAK) + box(122, 6, 34, 82, 84, 72, OAK) + box(6, 6, 84, 118, 82, 22, OAK, 4)
    yield on_front(130, 90, 100, drawer(0, 2, 66, 27, CREAM), drawer(0, 33, 66, 27, ROSE)) + box(-4, -2, 104, 218, 102, 15, OAK, 16)
    page = path("M0 2Q18-6 40 0V52Q18 46 0 54Z", WHITE, FINE) + stroke("M9 13h22M9 25h22M9 37h14", LILAC, 3)
    yield on_top(98, 32, 120, rect(-46, -4, 92, 62, 5, CORAL, FINE), both(page))
    yield stand(28, 34, 140, cord("M-4 0l-7-30", BUTTER, 5, FINE), cord("M5 0l6-34", CORAL, 5, FINE)) + cylinder(28, 34, 119, 14, 28, DENIM)
    yield stand(178, 50, 119, cup(TEAL))

@piece("Heart chair", 84, 84, 165)
def chair():
    yield legs(84, 84, 62, CORAL, 10, 5) + box(0, 0, 56, 84, 84, 13, CORAL, 18)
    yield "".join(cylinder(x, 8, 69, 4.5, 57, CORAL) for x in (12, 42, 72))
    yield slab(dome(-2, 120, 88, 54, 26), 2, 11, CORAL) + on_front(42, 13, 146, heart(0, 0, 13, CREAM))
    yield cushion(8, 18, 67, 68, 62, 17, CREAM) + on_top(42, 49, 84, *(dot(x, y, 5, ROSE) for x in (-14, 14) for y in (-12, 12)))

@piece("Armchair", 160, 135, 190)
def armchair():
    def arm(x): return box(x, 22, 22, 36, 114, 92, BUTTER, 20, 16)
    yield legs(160, 135, 26, inset=22, r=7) + slab(dome(8, 24, 144, 182, 52), 0, 36, BUTTER, 22)
    yield on_front(80, 36, 166, *(dot(x, y, 4.5, shade(OAK)) for x, y in [(-36, 4), (0, -8), (36, 4), (-18, 26), (18, 26)]))
    yield arm(-4) + box(28, 34, 22, 104, 98, 34, BUTTER) + cushion(28, 34, 52, 104, 104, 32, light(BUTTER))
    yield on_front(76, 62, 108, at(0, 0, puff("M-30-28Q0-20 30-28Q23 0 30 28Q0 21-30 28Q-23 0-30-28Z", TEAL, (-20, -20)), flower(0, 0, 8), turn=-8))
    yield arm(128) + on_side(164, 112, 80, *(flower(12 + i * 28, 6 + i % 2 * 24, 5, PAPER) for i in range(3)))

@piece("Bookshelf", 150, 60, 300)
def bookshelf():
    yield box(0, 0, 0, 150, 10, 250, shade(WALNUT), 3) + box(0, 0, 0, 12, 60, 250, OAK, 4)
    shelves = [box(18, 16, 24, 58, 42, 42, ROSE, 6, 2, FINE) + on_front(18, 58, 66, rect(17, 11, 24, 9, 4, CREAM, FINE))
               + book_row(84, 22, 24, 3, 5), book_row(16, 22, 98, 7), book_row(16, 22, 174, 4, 2) + stand(114, 44, 174, cup(ROSE))]
    for (z, h), contents in zip([(0, 24), (88, 10), (164, 10)], shelves):
        yield box(11, 8, z, 128, 52, h, OAK, 3, 1) + contents
    yield box(138, 0, 0, 12, 60, 250, OAK, 4) + box(-5, -2, 244, 160, 68, 14, OAK) + stand(112, 34, 258, ivy())
    yield stand(42, 34, 258, book_pile(), s=.7)

@piece("Stove", 140, 105, 290)
def stove():
    yield legs(140, 105, 26, DUSK, r=8) + box(0, 0, 22, 140, 105, 112, MINT, 20, 6) + box(-5, -4, 128, 150, 113, 16, CREAM, 20)
    flame = "M0 0C-24 0-22-22-12-30C-10-22-4-26-2-44C14-34 26-2 0 0Z"
    yield on_front(70, 105, 124, rect(-50, 26, 100, 64, 14, CREAM, FINE), rect(-39, 36, 78, 45, 10, DUSK, FINE),
                   at(0, 79, path(flame, CORAL, 0), at(0, 0, path(flame, BUTTER, 0), s=.6), s=.9),
                   *(dot(x, 13, 6, CORAL, FINE) for x in (-36, -12, 12, 36)))
    yield on_side(140, 80, 112, cord("M-6 0H62", BUTTER, 4, FINE), rect(6, -5, 44, 60, 5, CREAM, FINE), stroke("M9 36h38M9 45h38", CORAL, 4))
    yield cylinder(32, 26, 144, 16, 140, DENIM) + cylinder(32, 26, 276, 20, 16, DENIM, lid=DUSK)
    yield on_top(98, 62, 144, dot(0, 0, 35, DUSK, FINE)) + stand(98, 62, 180, cord("M-38 4H38", INK, 2)) + cylinder(98, 62, 147, 26, 36, CORAL)
    yield cylinder(98, 62, 181, 28, 6, CREAM) + stand(98, 62, 193, blob(0, 0, 8, 7, BUTTER, FINE))

@piece("Night stand", 86, 80, 102)
def night_stand():
    yield legs(86, 80, 26) + box(0, 0, 22, 86, 80, 66, CREAM) + box(-4, -3, 84, 94, 88, 12, OAK, 14)
    yield on_front(10, 80, 80, drawer(0, 3, 66, 22, ROSE), drawer(0, 29, 66, 22, MINT))
