"""How a tune is written down, and how it is played into a stereo loop.

Time is counted in eighth notes. A melody is bars between `|`; `A5:3` is the A above the treble
stave held for three eighths, `A5` lasts one and `-` is a rest. Chords are one word for each bar, such
as `Am7`, `G/B`, or `F,G` for half a bar each. A figure is one bar that follows the chords: its digits
count up the chord's notes (`012` sounds three together), `R` is the bass note and `F` the fifth.
"""

import math
import random
import re
from dataclasses import dataclass
from typing import Callable

from room import in_room
from samples import count, mix_into, wrapped

STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
QUALITIES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
             "m6": (0, 3, 7, 9), "sus4": (0, 5, 7)}


def pitch_class(name):
    return STEPS[name[0]] + name.count("#") - name.count("b")


def key_number(note):
    """The piano key of a note such as `Bb4`; middle C is 60."""
    return pitch_class(note[:-1]) + 12 * (int(note[-1]) + 1)


def hertz(key):
    return 440 * 2 ** ((key - 69) / 12)


def timed(bar, eighths):
    """The (start, length, word) of everything in a bar but its rests."""
    start, words = 0, []
    for token in bar.split():
        word, _, written_length = token.partition(":")
        length = float(written_length or 1)
        if word != "-":
            words.append((start, length, word))
        start += length
    if start != eighths:
        raise ValueError(f"'{bar.strip()}' lasts {start} eighths, not {eighths}")
    return words


def chord_key(chord, degree, lowest):
    """A figure's note in a chord, voiced closely from the key `lowest` up, so that voices move by small steps."""
    root, quality, bass = re.fullmatch(r"([A-G][#b]?)(\w*)(?:/(.+))?", chord).groups()

    def above_lowest(step):
        return lowest + (step - lowest) % 12

    if degree == "R":
        return above_lowest(pitch_class(bass or root))
    if degree == "F":
        return above_lowest(pitch_class(root) + 7)
    # A four-note chord leaves its root to the bass.
    voicing = sorted(above_lowest(pitch_class(root) + step) for step in QUALITIES[quality][-3:])
    octave, index = divmod(int(degree), len(voicing))
    return voicing[index] + 12 * octave


@dataclass
class Voice:
    instrument: Callable
    gain: float
    pan: float  # -1 is left, 1 is right


@dataclass
class Melody(Voice):
    bars: str
    first_bar: int = 1

    def notes(self, tune):
        for index, bar in enumerate(self.bars.split("|"), self.first_bar - 1):
            for start, length, note in timed(bar, tune.eighths):
                yield index * tune.eighths + start, length, key_number(note)


@dataclass
class Figure(Voice):
    lowest: str
    bar: str

    def notes(self, tune):
        for index, word in enumerate(tune.chords.split()):
            chords = word.split(",")
            for start, length, degrees in timed(self.bar, tune.eighths):
                chord = chords[int(start * len(chords) / tune.eighths)]
                for degree in degrees:
                    yield index * tune.eighths + start, length, chord_key(chord, degree, key_number(self.lowest))


@dataclass
class Tune:
    tempo: float  # quarter notes in a minute
    eighths: int  # in a bar
    chords: str
    voices: list
    swing: float = 0.0  # how late the off-beats come, in eighths
    wet: float = 0.4
    room_seconds: float = 1.6

    def seconds(self, eighths):
        return (eighths + (self.swing if eighths % 2 == 1 else 0)) * 30 / self.tempo

    def render(self):
        """The left and right channel of one turn of the loop."""
        left, right = [], []
        hand = random.Random(1)
        for voice in self.voices:
            angle = (voice.pan + 1) * math.pi / 4
            for start, length, key in voice.notes(self):
                sound = voice.instrument(hertz(key), length * 30 / self.tempo)
                # A player leans on the first beat, and never strikes twice quite alike.
                gain = voice.gain * hand.uniform(0.88, 1) * (1 if start % self.eighths == 0 else 0.86)
                at = count(self.seconds(start) + hand.uniform(0.004, 0.014))
                mix_into(left, sound, at, gain * math.cos(angle))
                mix_into(right, sound, at, gain * math.sin(angle))
        length = count(self.seconds(len(self.chords.split()) * self.eighths))
        return [wrapped(in_room(channel, self.wet, self.room_seconds, size), length)
                for channel, size in ((left, 1.0), (right, 1.07))]
