"""The cars. A body lies along x about its middle; `turned` lays it along y."""
from kit import *

COLOURS = {"coral": CORAL, "butter": BUTTER, "denim": DENIM, "lilac": LILAC}
SIZE = .86


def load(colour):
    """Each colour of car carries something else on its roof."""
    parcel = box(-19, -15, 0, 38, 30, 18, TEAL, 6, 3, 3) + on_top(0, 0, 18, rect(-4, -14, 8, 28, 0, CREAM, 0))
    apple = blob(0, -12, 17, 15, CORAL, 3) + leaf(0, -26, 16, 50)
    return {CORAL: parcel, BUTTER: apple, DENIM: stand(0, 0, 0, book_pile(), s=.5), LILAC: stand(0, 0, 0, ivy(), s=.6)}[colour]

@drawing
def body(colour, approaching):
    cabin = 12 if approaching else 40
    lamps = [dot(x, 0, 7, light(BUTTER), FINE) if approaching else rect(x - 6, -5, 12, 10, 4, BERRY, FINE) for x in (-17, 17)]
    yield contact_shadow(0, 0, 130, 66) + box(0, 0, 10, 130, 66, 42, colour, 24, 12) + box(cabin, 4, 42, 78, 58, 48, CREAM, 20, 12)
    yield on_front(0, 64, 0, rect(cabin + 12, -73, 22, 21, 6, SKY, FINE), rect(cabin + 40, -73, 24, 21, 6, SKY, FINE),
                   *(dot(x, -12, 16, INK) + dot(x, -12, 7, CREAM) for x in (32, 98)))
    yield on_side(cabin + 78, 52, 73, rect(0, 0, 38, 22 if approaching else 16, 7, SKY, FINE))
    yield on_side(130, 33, 34, *lamps, cord("M-20 16H20", CREAM, 5, FINE)) + stand(cabin + 39, 33, 88, load(colour))

def centred(colour, approaching): return at(0, 0, stand(-65, -33, 0, body(colour, approaching)), s=SIZE)

def views(colour):
    """The car by the way it drives."""
    return {"down-left": turned(centred, colour, True), "down-right": centred(colour, True),
            "up-right": turned(centred, colour, False), "up-left": centred(colour, False)}
