"""The palette, the books' moods and the two tones that every colour has."""
from collections import namedtuple
from types import SimpleNamespace


PALETTE = dict(Ink="#5A3835", Walnut="#BC7A52", Oak="#EDB676", Paper="#FBE6C4", Cream="#FFF8EA", Butter="#FFD468",
               Apricot="#FFB078", Coral="#F5806E", Rose="#FBB9B6", Berry="#D4628A", Lilac="#BBA5E8", Denim="#6F97D8",
               Sky="#9FD6F0", Teal="#58BDB0", Mint="#B6E6CB", Leaf="#8BC96C", Pine="#4FA173", Dusk="#564C8C")
(INK, WALNUT, OAK, PAPER, CREAM, BUTTER, APRICOT, CORAL, ROSE, BERRY, LILAC, DENIM,
 SKY, TEAL, MINT, LEAF, PINE, DUSK) = PALETTE.values()
WHITE, LINE, FINE = "#FFFFFF", 4, 2.5
Mood = namedtuple("Mood", "name backdrop wall dado floor cover")
MOODS = [Mood("Honey Cottage", "#9ADBD0", "#FFE9CF", "#F9B5A2", "#F0C088", CORAL),
         Mood("Seaside Post", "#FFE0A3", "#E4F5F7", "#8CC3E8", "#F4DBB0", DENIM),
         Mood("Fern House", "#FAD0BC", "#F1F6D2", "#98CF9A", "#DDA674", PINE),
         Mood("Berry Bakery", "#C3E3F5", "#FFE3E6", "#F2A0B8", "#FAE2BE", BERRY),
         Mood("Starlit Attic", "#6A60A6", "#D5C8F4", "#9C8CD8", "#D9A585", DUSK)]
view = SimpleNamespace(mirrored=False)  # true while turned() draws, so that the light stays on the left

def channels(colour): return bytes.fromhex(colour[1:])
def mix(a, b, t): return "#%02X%02X%02X" % tuple(round(p + (q - p) * t) for p, q in zip(channels(a), channels(b)))
def light(colour): return mix(colour, "#FFFBEA", .36)
def side_tones(colour): return (shade(colour), colour) if view.mirrored else (colour, shade(colour))

def shade(colour):
    """Warm colours darken toward red and cool ones toward blue, so neither turns grey."""
    rgb = channels(colour)
    return "#%02X%02X%02X" % tuple(round(p * k) for p, k in zip(rgb, (.92, .82, .78) if rgb[0] == max(rgb) else (.76, .83, .9)))
