"""What makes a drawing a piece of furniture: its size, its shadow and ways to stand it somewhere."""
from .shapes import at, drawing, enlarged, group, sticker
from .solids import contact_shadow, stand, turned


PIECES = {}

def piece(name, w, d, h, kind="floor"):
    """Registers a piece and its size. "floor" and "wall" pieces start at their back corner, "round" ones at their middle."""
    def register(parts):
        draw = PIECES[name] = drawing(parts)
        draw.title, draw.size, draw.kind = name, (w, d, h), kind
        draw.frame = (-.57 * w, -(h or .28 * d), .57 * w, .28 * d) if kind == "round" else (-.8 * d, -h, .8 * w, .4 * (w + d))
        footprint = (-d * .4, -d * .4, d * .8, d * .8, d) if kind == "round" else (0, 0, w, d)
        draw.shadow = contact_shadow(*footprint) if h and kind != "wall" else ""
        return draw
    return register

def place(draw, x, y, z=0, turn=False, s=1):
    shadow = group("scale(-1 1)", draw.shadow) if turn else draw.shadow
    return stand(x, y, z, shadow, turned(draw) if turn else draw(), s=s)

def fitted(draw, x, y, w, h, as_sticker=False, turn=0):
    """The piece scaled into a w by h space centred on x, y."""
    left, top, right, bottom = draw.frame
    s = min(w / (right - left), h / (bottom - top), 2.4)
    art = enlarged(at(-(left + right) / 2, -(top + bottom) / 2, sticker(draw(), 9 / s) if as_sticker else draw.shadow + draw()), s)
    return at(x, y, art, turn=turn)
