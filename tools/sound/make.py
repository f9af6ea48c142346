#!/usr/bin/env python3
"""Makes data/sound: every effect and tune, or only those named as arguments. Needs oggenc (vorbis-tools)."""

import subprocess
import sys
from array import array
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from effects import EFFECTS
from samples import RATE, from_decibels, peak, rms, scaled
from tunes import TUNES

FOLDER = Path(__file__).resolve().parents[2] / "data" / "sound"
MUSIC_DECIBELS = -25  # average level: well under the effects


def write_ogg(name, channels, quality):
    path = FOLDER / f"{name}.ogg"
    path.parent.mkdir(parents=True, exist_ok=True)
    frames = array("h", (round(sample * 32767) for frame in zip(*channels) for sample in frame))
    # A fixed serial number makes the same sound the same file.
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={len(channels)}", f"--raw-rate={RATE}",
                    f"--quality={quality}", "--serial=1", f"--output={path}", "-"], input=frames.tobytes(), check=True)


def make(name):
    if name in EFFECTS:
        effect, decibels = EFFECTS[name]
        sound = effect()
        write_ogg(name, [scaled(sound, from_decibels(decibels) / peak(sound))], quality=4)
    else:
        left, right = TUNES[name].render()
        gain = from_decibels(MUSIC_DECIBELS) / rms(left + right)
        write_ogg(f"music/{name}", [scaled(left, gain), scaled(right, gain)], quality=3)
    return name


if __name__ == "__main__":
    with ProcessPoolExecutor() as pool:
        for made in pool.map(make, sys.argv[1:] or [*TUNES, *EFFECTS]):
            print(made)
