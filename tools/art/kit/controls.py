"""The shapes that buttons and panels are made of."""
from .colour import CREAM, INK, OAK, light, shade
from .shapes import at, rect, stroke


def button(x, y, w, h, colour, r=None):
    """A sweet with a darker lip and a gleam, centred on x, y."""
    r = r or min(h * .42, 56)
    return at(x, y, rect(-w / 2, 10 - h / 2, w, h, r, INK, 0, alpha=.18), rect(-w / 2, -h / 2, w, h, r, shade(colour), 0),
              rect(-w / 2, -h / 2, w, h - 14, r, colour, 0),
              stroke(f"M{14 - w / 2} {r - 4 - h / 2}q2 {20 - r} {r - 18} {18 - r}", light(light(colour)), 7),
              rect(-w / 2, -h / 2, w, h, r, "none", 5))

def panel(x, y, w, h, colour=CREAM, r=48, thread=OAK):
    return (rect(x, y + 12, w, h, r, INK, 0, alpha=.18) + rect(x, y, w, h, r, colour, 5)
            + rect(x + 16, y + 16, w - 32, h - 32, r - 14, "none", 3.5, thread, dash="13 12"))
