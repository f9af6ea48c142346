"""The characters as the interface shows them. All share one frame, so a change of feeling or a blink moves nothing."""
from kit import *

FRAME = (-205, -280, 410, 296)


def generate():
    poses = {"pemble-content": partial(pemble, "content"), "pemble-puzzled": partial(pemble, "puzzled"), "odile": odile, "burdock": burdock}
    for name, draw in poses.items():
        first = name == "pemble-content"  # on the splash
        sprite(f"characters/{name}", draw(), bounds=FRAME, scale=1.5, first=first)
        sprite(f"characters/{name}-blink", draw(blink=True), bounds=FRAME, scale=1.5, first=first)
    sprite("characters/pemble-delighted", pemble("delighted"), bounds=FRAME, scale=1.5)
