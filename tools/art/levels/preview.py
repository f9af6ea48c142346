"""Pictures of a room, and what is wrong with it. Usage, from tools/art: python3 -m levels.preview BOOK/ROOM FOLDER

Writes <id>.png (finished, at full size) and <id>-stages.png (empty, then each stage as it opens, with its pouch).
"""
import importlib
import subprocess
import sys
from pathlib import Path

from kit import at, faded, flat, rect, sticker, INK, PAPER
from kit.export import document
from .checks import problems

WIDTH, HEIGHT, POUCH = 1080, 1280, 200


def page(room, art): return rect(0, 0, WIDTH, HEIGHT, 0, room.mood.backdrop, 0) + at(540, 610, art)

def opened(room, stage):
    def seen(piece):
        if piece.stage == stage and piece.silhouette:
            return faded(.5, flat(piece.body.in_room, INK))
        return piece.art * (piece.stage < stage)
    waiting = [piece.body for piece in room.pieces if piece.stage == stage]
    pouch = (at((i + .5) * WIDTH / len(waiting), HEIGHT + POUCH / 2, sticker(body.art), s=min(1, 140 / max(body.width, body.height)))
             for i, body in enumerate(waiting))
    return page(room, room.empty + "".join(map(seen, room.pieces))) + rect(0, HEIGHT, WIDTH, POUCH, 0, PAPER) + "".join(pouch)

def render(file, art, width, height, zoom=1):
    svg = document(art, (0, 0, width, height)).encode()
    subprocess.run(["rsvg-convert", "--zoom", str(zoom), "--output", file], input=svg, check=True)

def main(name, folder):
    room = importlib.import_module("levels." + name.removesuffix(".py").replace("/", ".")).room
    folder.mkdir(parents=True, exist_ok=True)
    render(folder / f"{room.id}.png", page(room, room.finished()), WIDTH, HEIGHT)
    stages = [opened(room, stage) for stage in range(-1, len(room.sets))]
    sheet = "".join(at(i % 3 * WIDTH, i // 3 * (HEIGHT + POUCH), art) for i, art in enumerate(stages))
    render(folder / f"{room.id}-stages.png", sheet, 3 * WIDTH, (len(stages) + 2) // 3 * (HEIGHT + POUCH), .45)
    print("\n".join(f"{room.id}: {problem}" for problem in problems(room)) or f"{room.id}: {len(room.pieces)} pieces, all is well")


if __name__ == "__main__":
    main(sys.argv[1], Path(sys.argv[2])) if len(sys.argv) == 3 else sys.exit(__doc__)
