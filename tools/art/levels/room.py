"""What a room file builds: the empty room, its pieces and its dialog."""
from dataclasses import dataclass
from functools import partial

from kit import *
from .cutout import Cutout, split_glow
from .texts import guid_of, translated

NAIL = oval(4, 5, 10, 9, "#8A3F4A", 0, alpha=.2) + dot(0, 0, 8, BUTTER, 3) + dot(-2, -2, 2.5, WHITE)


@dataclass(eq=False)
class Piece:
    """One thing for the player to place."""
    draw: object
    key: str
    body: Cutout
    extras: dict    # kind -> Cutout, painted just before the body
    look: tuple     # equal for pieces that look alike
    stage: int
    silhouette: bool
    on: "Piece"
    by: "Piece"
    marked: bool
    motion: str

    @property
    def lies_flat(self): return self.draw.size[2] == 0

    @property
    def art(self): return "".join(cutout.in_room for cutout in [*self.extras.values(), self.body])


def dyed(art, dye):
    """The art with each colour of `dye` exchanged, its light and shade tones too."""
    tones = [lambda c: light(light(c)), lambda c: shade(shade(c)), light, shade, lambda c: c]
    swaps = {tone(old): tone(new) for tone in tones for old, new in dye.items()}
    return "#".join(swaps.get("#" + part[:6], "#" + part[:6])[1:] + part[6:] for part in art.split("#"))

def posed(draw, turn, s, dye, options):
    """The drawing and its contact shadow, turned, scaled and dyed."""
    art = turned(partial(draw, **options)) if turn else draw(**options)
    shadow = group("scale(-1 1)", draw.shadow) if turn else draw.shadow
    return enlarged(dyed(art, dye or {}), s), draw.shadow and at(0, 0, shadow, s=s)

def sun_patch(x, y):
    return on_top(x, y, 0, *(rect(u, v, 80, 64, 8, "#FFFBEA", 0, alpha=.5) for u in (0, 90) for v in (0, 74)))


class Room:
    """A level. Things are painted in the order they are added, so work from the back of the room to the front.

    `sets` holds the set of each stage, and `shell` goes to room_shell(): the floor and wall patterns.
    """

    def __init__(self, name, mood, sets, auto_next=True, **shell):
        self.name, self.mood, self.sets, self.auto_next = translated(name), mood, sets, auto_next
        self.id = "-".join("".join(c for c in self.name["EN"].lower() if c.isalnum() or c == " ").split())
        self.empty = room_shell(mood, **shell)
        self.pieces, self.dialogs = [], []

    def paint(self, *art):
        """Adds art to the empty room, behind every piece."""
        self.empty += "".join(art)

    def fix(self, draw, x, y, z=0, turn=False, s=1, sun=None, dye=None, **options):
        """Builds a drawing into the empty room."""
        art, shadow = posed(draw, turn, s, dye, options)
        self.paint(sun_patch(*sun) if sun else "", stand(x, y, z, shadow, art))

    def put(self, draw, x, y, z=0, *, stage, turn=False, s=1, silhouette=False, on=None, by=None, nail=False, mark=False,
            motion=None, sun=None, shadow=True, dye=None, **options):
        """Adds a piece and returns it. `options` go to the drawing; docs/content.md explains the rest."""
        art, contact = posed(draw, turn, s, dye, options)
        (body, halo), spot = split_glow(art), iso(x, y, z)
        extras = {"sun": sun and Cutout(sun_patch(*sun)), "shadow": shadow and contact and Cutout(contact, *spot),
                  "glow": halo and Cutout(halo, *spot)}
        twins = sum(piece.draw is draw for piece in self.pieces)
        key = draw.__name__.replace("_", "-") + (f"-{twins + 1}" if twins else "")
        piece = Piece(draw, key, Cutout(body, *spot), {kind: cutout for kind, cutout in extras.items() if cutout},
                      (draw, dye, options), stage, silhouette, on, by, nail or mark, motion)
        self.pieces.append(piece)
        if nail:
            self.paint(at(piece.body.x, piece.body.y, at(piece.body.peak[0], piece.body.peak[1] + 7, NAIL)))
        if mark:  # where the sun never faded the wall or the floor
            self.paint(at(*spot, contact.replace("#8A3F4A", WHITE) * 2) if contact else faded(.16, flat(piece.body.in_room, WALNUT)))
        return piece

    def say(self, speaker, feeling, *lines):
        """Adds a block to the dialog that ends the level; each line has 14 wordings."""
        self.dialogs.append({"speaker": speaker, "feeling": feeling, "lines": [translated(line) for line in lines]})

    def guid(self, piece): return guid_of(f"{self.id}/{piece.key}")
    def look_alikes(self, piece): return [other for other in self.pieces if other is not piece and other.look == piece.look]
    def finished(self): return self.empty + "".join(piece.art for piece in self.pieces)
