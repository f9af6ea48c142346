"""What only a level's screen shows: the time trial's bag, its tries and the button that centres the room."""
from kit import *


@drawing
def bag():
    """A patched drawstring bag, with a few things peeping out."""
    yield oval(6, 136, 128, 20, "#8A3F4A", 0, alpha=.22)
    yield oval(0, -92, 88, 26, shade(shade(TEAL)), 5)
    yield at(-44, -118, at(0, 0, star(BUTTER), s=.8), turn=-14)
    yield leaf(38, -84, 84, 24) + leaf(30, -84, 74, -8, PINE) + heart(62, -104, 22, CORAL, LINE)
    yield puff("M-52-40C-150 10-156 136-70 138H70C156 136 150 10 52-40Z", TEAL, (-70, -10), 5)
    yield stroke("M-40-24Q-62-4-70 16M38-24Q58-6 66 12M0-22V-2", shade(shade(TEAL)), 4)
    yield puff("M-54-36C-70-54-92-70-96-92Q-74-102-58-80Q-42-96-20-76Q0-94 20-76Q42-96 58-80Q74-102 96-92C92-70 70-54 54-36Z",
               light(TEAL), (-40, -80), 5)
    yield at(0, 66, dot(0, 0, 50, CREAM, LINE), oval(0, 0, 40, 40, "none", 3, OAK, dash="9 8"),
             stroke("M-13-12C-12-30 18-28 14-9C12-1 0-2 0 7", CORAL, 9), dot(0, 23, 5.5, CORAL))
    yield at(-90, 96, rect(-17, -15, 34, 30, 6, ROSE, FINE), stroke("M-6-20v9M6-20v9M-6 11v9M6 11v9", INK, 2), turn=-14)
    yield cord("M-58-38Q0-22 58-38", BUTTER, 9) + cord("M44-33Q84-30 96 4M44-33Q96-52 114-26", BUTTER, 6)
    yield blob(98, 10, 11, 11, CORAL, 3.5) + blob(117, -20, 11, 11, CORAL, 3.5) + blob(44, -34, 11, 11, BUTTER, 3.5)

def try_mark():
    """A plump heart for each try that is left; the screen fades the ones that are spent."""
    gleam = at(-21, -15, oval(0, 0, 9, 5.5, light(light(CORAL)), 0), turn=-38)
    return heart(0, 4, 40, CORAL, LINE) + gleam + dot(-8, -20, 3, light(light(CORAL)))

def centre_sign():
    corners = "".join(at(0, 0, cord("M-42-22V-36Q-42-42-36-42H-22", SKY, 7), turn=turn) for turn in range(0, 360, 90))
    room = path("M0-27L25-14V13L0 26L-25 13V-14Z", ROSE) + path("M0 0L25 13L0 26L-25 13Z", OAK, FINE) + stroke("M0-27V0")
    return corners + room

def generate():
    sprite("hud/bag", bag(), bounds=(-160, -170, 320, 340), scale=1.5)
    sprite("hud/try", try_mark(), bounds=(-46, -42, 92, 84), scale=1.5)
    sprite("hud/centre", centre_sign(), bounds=(-60, -60, 120, 120), scale=1.5)
