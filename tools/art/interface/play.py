"""What carries a piece in a level, and what answers a drop or a find."""
from kit import *


@drawing
def tweezers():
    """Wooden tongs pointing up, with their tips at the origin."""
    arms = "M-11 6C-34 46-30 96-7 150M11 6C34 46 30 96 7 150"
    yield cord(arms, OAK, 13) + both(stroke("M-19 22C-29 50-27 78-21 104", light(OAK), 4))
    yield both(at(-12, 2, oval(0, 0, 10, 16, CREAM), turn=24))
    yield rect(-23, 126, 46, 50, 20, CORAL) + heart(0, 151, 12, CREAM, 0)

def generate():
    sprite("play/tweezers", tweezers(), scale=1.5)
    cross = "M-38-38L38 38M38-38L-38 38"
    sprite("play/cross", stroke(cross, WHITE, 56), cord(cross, CORAL, 28, 5))
    sprite("play/found", dot(0, 0, 104, "none", 40, ink=WHITE), dot(0, 0, 104, "none", 26), dot(0, 0, 104, "none", 17, ink=BUTTER),
           dot(76, -76, 40, LEAF, 5), stroke("M59-76L72-63L94-89", WHITE, 11))
