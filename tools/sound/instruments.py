"""The band. Each instrument turns a frequency and a note's length in seconds into samples."""

import math
from functools import cache

from samples import mixed, noise, partial, phases, shaped


def ringing(hertz, seconds, overtones):
    """A struck body, from its overtones: (multiple of the frequency, strength, decay in seconds)."""
    return mixed(*((0, strength, partial(hertz * multiple, min(seconds, decay * 8), decay))
                   for multiple, strength, decay in overtones))


@cache
def music_box(hertz, _seconds=0):
    """A steel tine and its slightly mistuned twin. Nothing damps them, so every note rings out."""
    decay = 0.62 * (700 / hertz) ** 0.4
    overtones = [(1, 0.75, decay), (1.002, 0.2, decay), (2, 0.14, decay / 2), (3, 0.04, decay / 4), (6.27, 0.07, 0.04)]
    return shaped(ringing(hertz, decay * 5, overtones), 0.002, decay)


@cache
def marimba(hertz, _seconds=0):
    """A wooden bar under a soft mallet."""
    decay = 0.26 * (440 / hertz) ** 0.6
    overtones = [(1, 1, decay), (2, 0.06, decay / 3), (4, 0.24, decay / 5), (9.9, 0.05, 0.012)]
    return shaped(ringing(hertz, decay * 6, overtones), 0.002, decay)


@cache
def pluck(hertz, seconds):
    """A nylon string, plucked a fifth of the way along and damped when its note ends."""
    decay = 0.8 * (260 / hertz) ** 0.5
    overtones = [(n, math.sin(math.pi * n / 5.3) / n ** 1.55, decay / n ** 0.85) for n in range(1, 10)]
    return shaped(ringing(hertz, seconds + 0.2, overtones), 0.003, 0.2)


@cache
def bass(hertz, seconds):
    """A round plucked bass, with enough overtones to be heard on a small speaker."""
    overtones = [(1, 0.8, 0.9), (2, 0.45, 0.55), (3, 0.2, 0.3), (4, 0.09, 0.18), (5, 0.03, 0.1)]
    return shaped(ringing(hertz, seconds + 0.08, overtones), 0.008, 0.14)


@cache
def pad(hertz, seconds):
    """Three drifting voices that swell in and linger into the next chord."""
    overtones = [(n * drift, strength * share, math.inf)
                 for n, strength in ((1, 1), (2, 0.3), (3, 0.1))
                 for drift, share in ((0.9972, 0.2), (1, 0.5), (1.0035, 0.2))]
    return shaped(ringing(hertz, seconds + 0.6, overtones), 0.6, 0.8)


@cache
def flute(hertz, seconds):
    """A wooden flute: a little breath, and a vibrato that grows on long notes."""
    def wavering(time):
        return hertz * (1 + 0.005 * min(time / 0.7, 1) * math.sin(math.tau * 5 * time))

    length = seconds + 0.1
    tone = [math.sin(p) + 0.16 * math.sin(2 * p) + 0.06 * math.sin(3 * p) for p in phases(wavering, length)]
    breath = noise(lambda _: hertz * 2, length, width=0.25)
    return shaped(mixed((0, 0.6, tone), (0, 0.035, breath)), 0.07, length * 0.45)


@cache
def shaker(_hertz=0, _seconds=0):
    return shaped(noise(lambda _: 4600, 0.07, width=0.7), 0.012, 0.058)
