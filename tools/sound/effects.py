"""The sound effects: soft, short, and tuned to the pentatonic scale on C so that they agree with each other."""

import math
import random

from instruments import marimba, music_box, pad, pluck
from room import in_room
from samples import count, mixed, noise, partial, phases, shaped
from score import hertz, key_number


def run(instrument, notes, gap, held=0.5):
    """Notes played one after another, `gap` seconds apart."""
    return mixed(*((i * gap, 1, instrument(hertz(key_number(note)), held)) for i, note in enumerate(notes.split())))


def bubble(start_hertz, end_hertz, seconds):
    """A round pop that slides from one pitch to another."""
    slide = phases(lambda time: end_hertz + (start_hertz - end_hertz) * math.exp(-5 * time / seconds), seconds)
    return shaped([math.sin(phase) for phase in slide], 0.004, seconds - 0.004)


def swish(start_hertz, end_hertz, seconds):
    air = noise(lambda time: start_hertz * (end_hertz / start_hertz) ** (time / seconds), seconds, width=0.8)
    return shaped(air, seconds * 0.45, seconds * 0.55)


def finished(seconds, *layers, wet=0.2):
    """The layers in a small room, faded out within `seconds`."""
    return shaped(in_room(mixed(*layers), wet, 0.8)[:count(seconds)], 0, seconds * 0.5)


def select():
    """Also ticks for each coin that lands, so it is over before the next one cuts it off."""
    return finished(0.14, (0, 1, bubble(560, 784, 0.08)), (0, 0.5, run(marimba, "G5", 0)))


def deselect():
    return finished(0.18, (0, 1, bubble(640, 392, 0.11)), (0, 0.35, run(marimba, "G4", 0)))


def pick():
    return finished(0.2, (0, 1, bubble(300, 660, 0.13)), (0, 0.5, swish(900, 2200, 0.1)))


def release():
    return finished(0.24, (0, 1, bubble(440, 262, 0.16)), (0, 0.5, swish(1500, 600, 0.18)))


def place():
    """Wood meeting the floor, and a small chime of approval."""
    return finished(0.6, (0, 0.9, bubble(260, 150, 0.09)), (0, 0.7, run(marimba, "C5", 0)),
                    (0.06, 0.4, run(music_box, "G5 C6", 0.06)))


def found():
    return finished(0.9, (0, 0.7, bubble(400, 880, 0.09)), (0.03, 0.6, run(music_box, "A5 D6 E6 A6", 0.06)), wet=0.4)


def complete():
    return finished(2.2, (0, 0.8, run(marimba, "C5 E5 G5 A5", 0.11)), (0.44, 0.5, run(marimba, "G5", 0)),
                    (0.62, 0.5, run(music_box, "C6 E6 G6", 0.05)), (0.62, 0.45, run(pluck, "C3 G3 E4 C5", 0.02, 1.2)),
                    (0.3, 0.14, run(pad, "C4 E4 G4", 0, 1.0)), wet=0.4)


def zoop_in():
    return finished(0.75, (0, 1, swish(350, 1800, 0.6)), (0.08, 0.22, run(pluck, "C4 G4 C5 D5 G5", 0.075, 0.2)))


def zoop_out():
    return finished(0.65, (0, 1, swish(1800, 400, 0.5)), (0.02, 0.22, run(pluck, "A5 G5 E5 C5", 0.07, 0.2)))


def splash():
    """The first notes of the menu's tune."""
    return finished(1.5, (0.1, 0.8, run(music_box, "E5 G5 C6", 0.17)), (0.44, 0.35, run(pluck, "C4 G4 E5", 0.03, 0.8)),
                    (0, 0.12, run(pad, "C4 G4", 0, 0.8)), wet=0.45)


def tear():
    """Paper fibres giving way one by one. The level is even, as the finger's speed sets the volume."""
    chance = random.Random(3)
    fibres = [(chance.uniform(0, 0.85), chance.uniform(0.1, 0.6), partial(chance.uniform(900, 3800), 0.006, 0.0008))
              for _ in range(420)]
    return shaped(mixed((0, 0.5, noise(lambda _: 1900, 0.86, width=1.2)), *fibres), 0.015, 0.05)


def card():
    return finished(0.24, (0, 1, swish(1100, 3200, 0.16)), (0.12, 0.12, bubble(700, 1046, 0.04)))


# Each effect with its peak in decibels: the more often one is heard, the quieter it is.
EFFECTS = {
    "select": (select, -12),
    "deselect": (deselect, -12),
    "pick": (pick, -12),
    "release": (release, -13),
    "place": (place, -8),
    "found": (found, -8),
    "complete": (complete, -6),
    "zoopin": (zoop_in, -13),
    "zoopout": (zoop_out, -14),
    "splash": (splash, -9),
    "tear": (tear, -12),
    "card": (card, -13),
}
