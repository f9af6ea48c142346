#!/usr/bin/env python3
"""Decodes data/sound and prints each file's length and levels. Fails if one is too loud or would click."""

import io
import math
import subprocess
import sys
import wave
from array import array

from make import FOLDER
from samples import count, from_decibels, peak, rms


def read_ogg(path):
    decoded = subprocess.run(["oggdec", "--quiet", "--output=-", path], capture_output=True, check=True).stdout
    with wave.open(io.BytesIO(decoded)) as file:
        frames, channels = array("h", file.readframes(file.getnframes())), file.getnchannels()
    return [[sample / 32768 for sample in frames[channel::channels]] for channel in range(channels)]


def decibels(level):
    return 20 * math.log10(max(level, 1e-5))


def seam_click(loop):
    """How sharply the wave bends where the loop's end meets its start."""
    around = loop[-2:] + loop[:2]
    return max(abs(a - 2 * b + c) for a, b, c in zip(around, around[1:], around[2:]))


def edge_click(effect):
    return max(abs(effect[0]), abs(effect[-1]))


def report(path):
    """Prints a file's line, and tells whether the file is fit to ship."""
    channels = read_ogg(path)
    everything = sum(channels, [])
    click = max(map(seam_click if path.parent.name == "music" else edge_click, channels))
    fit = peak(everything) < from_decibels(-3) and click < from_decibels(-42)
    print(f"{path.stem:20}{len(channels[0]) / count(1):6.2f} s{path.stat().st_size // 1024:5} KB"
          f"   peak {decibels(peak(everything)):5.1f}   average {decibels(rms(everything)):5.1f}"
          f"   click {decibels(click):6.1f} dB{'' if fit else '   UNFIT'}")
    return fit


if __name__ == "__main__":
    sys.exit(0 if all([report(path) for path in sorted(FOLDER.rglob("*.ogg"))]) else 1)
