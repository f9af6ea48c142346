"""Sound as plain lists of samples between -1 and 1, and the few operations everything else is made of."""

import cmath
import math
import random
from itertools import accumulate, repeat
from operator import add, mul

RATE = 32000


def count(seconds):
    return round(seconds * RATE)


def silence(seconds):
    return [0.0] * count(seconds)


def scaled(sound, gain):
    return [sample * gain for sample in sound]


def mix_into(target, sound, start=0, gain=1.0):
    """Adds `sound` to `target` from sample `start` on, growing `target` if need be."""
    end = start + len(sound)
    target.extend(repeat(0.0, end - len(target)))
    target[start:end] = map(add, target[start:end], scaled(sound, gain))


def mixed(*layers):
    """The sum of layers, each given as (start in seconds, gain, sound)."""
    result = []
    for seconds, gain, sound in layers:
        mix_into(result, sound, count(seconds), gain)
    return result


def partial(hertz, seconds, decay=math.inf):
    """A sine that falls to 1/e every `decay` seconds; silence if it is too high to be sampled."""
    if hertz > RATE * 0.45:
        return silence(seconds)
    turn = cmath.exp(complex(-1 / decay, math.tau * hertz) / RATE)
    return [point.imag for point in accumulate(repeat(turn, count(seconds)), mul)]


def phases(hertz_at, seconds):
    """The running phase of a tone whose frequency is a function of time."""
    return accumulate(math.tau * hertz_at(i / RATE) / RATE for i in range(count(seconds)))


def shaped(sound, attack, release):
    """The sound eased in and out, so that it neither starts nor ends with a click."""
    result = list(sound)
    for seconds, first, step in ((attack, 0, 1), (release, -1, -1)):
        length = min(count(seconds), len(result))
        for i in range(length):
            result[first + step * i] *= math.sin(math.pi / 2 * i / length) ** 2
    return result


def noise(hertz_at, seconds, width=1.0, seed=1):
    """Noise in a band whose centre is a function of time: breath, paper, a swish."""
    chance = random.Random(seed)
    low = band = soft = 0.0
    result = []
    for i in range(count(seconds)):
        rate = 2 * math.sin(math.pi * hertz_at(i / RATE) / RATE)
        low += rate * band
        band += rate * (chance.uniform(-1, 1) - low - width * band)
        soft += min(rate, 1) * (band - soft)
        result.append(soft)
    return result


def wrapped(sound, length):
    """A loop of `length` samples: whatever rings on past its end is laid over its start."""
    loop = [0.0] * length
    for start in range(0, len(sound), length):
        mix_into(loop, sound[start:start + length])
    return loop


def peak(sound):
    return max(map(abs, sound))


def rms(sound):
    return math.sqrt(sum(map(mul, sound, sound)) / len(sound))


def from_decibels(level):
    return 10 ** (level / 20)
