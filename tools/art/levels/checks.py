"""The rules that make a room playable in every mode."""
from .cast import CAST, FEELINGS

MOTIONS = ("sway", "swing", "rock", "bob", "pulse")
HIDDEN_OBJECT_TARGETS = 10
SMALLEST_SIDE, SMALLEST_AREA = 56, 1700  # pixels: what a finger can find


def problems(room):
    """What is wrong with the room, in words."""
    yield from stage_problems(room)
    for index, piece in enumerate(room.pieces):
        found = [*order_problems(room, piece), *sight_problems(piece, room.pieces[index + 1:])]
        yield from (f"{piece.key} {problem}" for problem in found)
    if len({repr(piece.look) for piece in room.pieces}) < HIDDEN_OBJECT_TARGETS:
        yield f"fewer than {HIDDEN_OBJECT_TARGETS} different pieces"
    if not any(piece.motion for piece in room.pieces):
        yield "nothing comes alive"
    for block in room.dialogs:
        if block["speaker"] not in CAST or block["feeling"] not in FEELINGS:
            yield f"there is no {block['feeling']} {block['speaker']}"

def stage_problems(room):
    sets = room.sets
    if sets[0] != 0 or sets[-1] < 1 or any(after - before not in (0, 1) for before, after in zip(sets, sets[1:])):
        yield "the sets must count up from 0 to at least 1"
    if {piece.stage for piece in room.pieces} != set(range(len(sets))):
        yield f"the pieces must fill the stages 0 to {len(sets) - 1}"

def order_problems(room, piece):
    if not (piece.silhouette or piece.on or piece.by or piece.marked):
        yield "cannot be reasoned out: give it silhouette, on, by, nail or mark"
    if piece.on and piece.on.stage >= piece.stage:
        yield f"must come in a later stage than {piece.on.key}, which carries it"
    if piece.by and piece.by.stage > piece.stage:
        yield f"comes before {piece.by.key}, its clue"
    if any(other.stage != piece.stage for other in room.look_alikes(piece)):
        yield "must share a stage with its look-alikes"
    if piece.motion and piece.motion not in MOTIONS:
        yield f"has the unknown motion {piece.motion}"

def sight_problems(piece, in_front):
    body = piece.body
    area, visible = body.mask.bit_count(), body.mask
    for other in in_front:
        visible &= ~other.body.mask
        hidden = (body.mask & other.body.mask).bit_count() / area
        if hidden > 1 / 3 and not piece.lies_flat:
            yield f"is {hidden:.0%} hidden by {other.key}"
    if visible.bit_count() < area * (.35 if piece.lies_flat else .55):
        yield f"is only {visible.bit_count() / area:.0%} visible"
    if max(body.width, body.height) < SMALLEST_SIDE or visible.bit_count() < SMALLEST_AREA:
        yield "is too small to tap"
    if piece.on and not body.mask & piece.on.body.mask:
        yield f"does not touch {piece.on.key}"
    if abs(body.x) + body.width / 2 > 540:
        yield "leaves the screen"
