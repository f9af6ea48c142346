"""Turns a room into its JSON file and its atlas."""
from itertools import count

from kit import at, sprite
from .cutout import Cutout
from .texts import guid_of, write_json

RIM = 10
DEFAULT_COLLIDER = 192          # pixels; a piece that reaches beyond it gets the expanded one
SECONDS_A_PIECE = (4.5, 6.5, 9)  # in the time trial, for an iridium, a gold and a silver star
TIERS = ("iridumStarTime", "goldStarTime", "silverStarTime")
SEARCH_START, SEARCH_SECONDS = 120, (30, 50, 80)  # in the hidden-object mode: the countdown, and the seconds a search may take
SEARCH_CROWD = 26                                # pieces; a busier room gives the search more time, in proportion
MINIATURE = (380, 450)


def write_miniature(name, art):
    """Writes a whole room, shrunk to fit the arch of a book's cover."""
    whole = Cutout(art)
    small = Cutout(at(0, 0, whole.art, s=min((MINIATURE[0] - 4) / whole.width, (MINIATURE[1] - 4) / whole.height)))
    sprite(name, small.art, bounds=small.bounds)


class Atlas:
    """The sprites of one level. Equal drawings share one."""

    def __init__(self, folder):
        self.folder, self.names = folder, {}

    def add(self, name, cutout, rim=0):
        if cutout.art not in self.names:
            self.names[cutout.art] = f"{self.folder}/{name}"
            sprite(self.names[cutout.art], cutout.art, bounds=cutout.bounds, rim=rim)
        return {"sprite": self.names[cutout.art], "position": cutout.position, "size": [cutout.width, cutout.height]}


def motion_record(piece):
    x, y = piece.body.peak if piece.motion == "swing" else (0, piece.body.height // 2)
    return {"motion": {"kind": piece.motion, "pivot": [x, -y]}} if piece.motion else {}

def piece_record(room, piece, layer, atlas, orders):
    extras = [{"kind": kind, **atlas.add(f"{piece.key}-{kind}", cutout), "order": next(orders)} for kind, cutout in piece.extras.items()]
    large = max(piece.body.width, piece.body.height) > DEFAULT_COLLIDER
    return {"guid": room.guid(piece), "name": piece.draw.title, **atlas.add(piece.key, piece.body, RIM), "order": next(orders),
            "layer": layer, "stage": piece.stage, "silhouette": piece.silhouette,
            "allowed": [room.guid(other) for other in room.look_alikes(piece)], "collider": "Expanded" if large else "Default",
            "placement": "Wall" if piece.draw.kind == "wall" else "Furniture" if large else "Prop", "flip": False,
            "extras": extras, **motion_record(piece)}

def write_level(room, book):
    atlas, orders, icon = Atlas(f"levels/{room.id}"), count(1), f"pages/{book.slug}/{room.id}"
    write_miniature(icon, room.finished())
    pieces = [piece_record(room, piece, layer, atlas, orders) for layer, piece in enumerate(room.pieces, 1)]
    pieces.sort(key=lambda piece: (piece["stage"], -piece["size"][0] * piece["size"][1]))
    write_json(f"levels/{room.id}", {
        "id": room.id, "guid": guid_of(room.id), "name": room.name, "book": book.guid, "icon": icon, "mood": mood_record(room.mood),
        "autoNextLevel": room.auto_next, "room": atlas.add("room", Cutout(room.empty)), "stages": [{"set": n} for n in room.sets],
        "pieces": pieces, "disabled": [], "dialogs": room.dialogs,
        "timeTrial": {tier: round(seconds * len(pieces) / 5) * 5 for tier, seconds in zip(TIERS, SECONDS_A_PIECE)},
        "hiddenObject": search_times(len(pieces))})

def fives(seconds): return int(seconds / 5 + .5) * 5

def search_times(count):
    """The hidden-object countdown and the fewest seconds left for each star."""
    crowd = max(1, count / SEARCH_CROWD)
    start = fives(SEARCH_START * crowd)
    return {"timeStart": start, **{tier: start - fives(seconds * crowd) for tier, seconds in zip(TIERS, SEARCH_SECONDS)}}

def mood_record(mood): return {part: colour for part, colour in mood._asdict().items() if part != "name"}
