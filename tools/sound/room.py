"""A small, soft room: parallel echoes that darken as they fade, then smeared by all-pass filters."""

from samples import count, mix_into, mixed, silence

ECHO_SECONDS = (0.0297, 0.0337, 0.0371, 0.0411, 0.0437, 0.0503)
SMEAR_SECONDS = (0.0126, 0.0051, 0.0017)
SMEAR = 0.6


def _echoes(sound, gap, fade_seconds):
    feedback = 0.001 ** (gap / fade_seconds)
    result = silence(gap)
    dull = 0.0
    for i in range(len(sound) - len(result)):
        dull += 0.6 * (result[i] - dull)
        result.append(sound[i] + feedback * dull)
    return result


def _smeared(sound, gap):
    line = silence(gap)
    for i, sample in enumerate(sound):
        line.append(sample + SMEAR * line[i])
    return [old - SMEAR * new for old, new in zip(line, line[count(gap):])]


def in_room(sound, wet, fade_seconds, size=1.0):
    """The sound with its reverberation. Two slightly different sizes make a left and a right ear."""
    padded = sound + silence(fade_seconds)
    reverberation = []
    for gap in ECHO_SECONDS:
        mix_into(reverberation, _echoes(padded, gap * size, fade_seconds), gain=1 / len(ECHO_SECONDS))
    for gap in SMEAR_SECONDS:
        reverberation = _smeared(reverberation, gap * size)
    return mixed((0, 1, sound), (0, wet, reverberation))
