"""The sticker pack: its foil pouch, and the strip along its top in the frames of its tearing."""
from kit import *

WIDTH, HEIGHT, STRIP = 520, 700, 90  # the pouch, and the strip's height above its top edge
FRAMES = 5


def crimp(y, w):
    """The crimped seam of a pouch: a zigzag across at height y."""
    teeth = 26
    step = w / teeth
    return "M" + " ".join(f"{-w / 2 + i * step:.1f} {y + (6 if i % 2 else -6)}" for i in range(teeth + 1))

@drawing
def pouch():
    """The body below the strip, in berry foil with a stitched butter label, a star and sparkles."""
    w, h = WIDTH, HEIGHT
    yield at(10, 14, rect(-w / 2, 0, w, h, 48, INK, 0, alpha=.16))
    yield rect(-w / 2, 0, w, h, 48, BERRY)
    yield rect(-w / 2 + 26, 20, 70, h - 60, 30, light(BERRY), 0)
    yield stroke(crimp(h - 34, w - 40), shade(BERRY), 5)
    yield rect(-170, 170, 340, 300, 60, light(BUTTER))
    yield rect(-150, 190, 300, 260, 46, "none", 3.5, shade(BUTTER), dash="12 12")
    yield at(0, 318, path(poly(star_points(92)), BUTTER, LINE))
    yield at(0, 318, heart(0, 4, 26, CORAL))
    for x, y, r in ((-190, 110, 16), (180, 120, 12), (-180, 560, 12), (195, 590, 18), (150, 520, 9)):
        yield spark(x, y, r)

def strip(frame):
    """The strip: perforated along its foot; in later frames the torn part of it lifts off from the left."""
    w, h = WIDTH, STRIP
    torn = w * frame / (FRAMES - 1)
    art = [stroke(f"M{-w / 2 + 20} 0H{w / 2 - 20}", CREAM, 4, dash="14 12")]
    if torn < w:
        left = -w / 2 + torn
        art.append(rect(left - (20 if torn else 0), -h, w / 2 - left + (20 if torn else 0), h + 4, 40 if not torn else 20, BERRY))
        art.append(stroke(crimp(-h + 30, w - 40), shade(BERRY), 5) if not torn else "")
    if torn:
        flap = rect(0, -h, torn, h, 30, light(BERRY)) + stroke(f"M20 {-h + 24}H{torn - 20}", BERRY, 5, dash="10 14")
        art.append(at(-w / 2, 0, flap, turn=-4 - 8 * frame / (FRAMES - 1)))
    if frame == 0:
        art.append(cord("M-60 -44H50M28 -64L52 -44L28 -24", WHITE, 10))
    return "".join(art)

def generate():
    sprite("stickers/pouch", pouch(), scale=1)
    for frame in range(FRAMES):
        sprite(f"stickers/strip-{frame}", strip(frame), bounds=(-WIDTH / 2 - 40, -STRIP - 80, WIDTH + 80, STRIP + 120))
