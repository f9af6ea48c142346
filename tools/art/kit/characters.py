"""The cast. Each is drawn about the point between its feet."""
from .colour import (APRICOT, BUTTER, CORAL, CREAM, DENIM, DUSK, INK, LEAF, LILAC, LINE, OAK, PAPER, PINE, ROSE, SKY, TEAL, WALNUT, WHITE,
                     mix)
from .shapes import at, blob, both, cord, dot, drawing, leaf, oval, path, puff, scallops, spark, stroke


def eye(x, y, shut=False, r=12):
    if shut:
        return stroke(f"M{x - r} {y}q{r} {r} {2 * r} 0", INK, 5)
    return oval(x, y, r, r * 1.15, INK, 0) + dot(x - r * .3, y - r * .42, r * .4, WHITE) + dot(x + r * .38, y + r * .45, r * .18, WHITE)

ACORN_CAP = (cord("M0-40q0-16 10-22", WALNUT, 7) + leaf(4, -48, 44, -62, LEAF, LINE)
             + puff("M-60 0C-62-58 62-58 60 0Q0 20-60 0Z", WALNUT, (-36, -30), 5)
             + stroke(f"M-45-10{scallops(5, 18, 9)}M-27-27{scallops(3, 18, 9)}", OAK, 3.5))

@drawing
def pemble(feeling="content", blink=False):
    """A hazelpuff: dumpling body, leaf ears that show the mood, acorn cap, scarf and a curled tail."""
    ear_turn, paw = {"content": (8, (100, -48, -28)), "delighted": (-26, (122, -112, 42)), "puzzled": (44, (22, -44, 75))}[feeling]
    yield puff("M60-16C150 0 206-60 192-126C182-172 122-178 112-140C108-122 120-108 112-92L70-80Z", mix(APRICOT, WALNUT, .45), (130, -120), 5)
    yield stroke("M132-44C176-66 178-132 150-138C134-140 132-118 148-116", PAPER, 9)
    yield both(at(72, -166, path("M-6-16C26-44 74-32 92-2C68 28 24 32-6 16Z", APRICOT, 5),
                  path("M14-4C34-20 58-16 72-2C56 12 34 14 14 4Z", ROSE, 0), turn=ear_turn))
    body = "M0-206C68-206 102-156 110-96C118-26 78-2 0-2C-78-2-118-26-110-96C-102-156-68-206 0-206Z"
    yield both(oval(44, -3, 25, 13, WALNUT, 5)) + puff(body, APRICOT, (-70, -170), 5)
    yield path("M0-128C14-168 74-166 86-116C96-84 70-76 62-60C72-20 40-9 0-9C-40-9-72-20-62-60C-70-76-96-84-86-116C-74-166-14-168 0-128Z", CREAM, 0)
    yield both(oval(66, -103, 16, 10, ROSE, 0))
    yield path("M-70-60L-86-10Q-68 0-48-6L-42-54Z", TEAL, 5) + stroke("M-77-24l27 5M-74-35l25 4", CREAM, 4)
    yield puff("M-111-92Q0-52 111-92Q120-78 111-64Q0-22-111-64Q-120-78-111-92Z", TEAL, (-50, -66), 5)
    yield stroke("M-98-73Q0-40 98-73", CREAM, 4, dash="1 14")
    yield blob(-58, -60, 17, 18, TEAL, 5)
    yield both(at(paw[0], paw[1] + 8, oval(0, 0, 15, 22, APRICOT, 5), turn=paw[2]))
    if feeling == "delighted":
        yield both(stroke("M29-120q13-22 26 0", INK, 6)) + path("M-16-106Q0-100 16-106C16-76-16-76-16-106Z", INK, 3) + oval(0, -90, 9, 6, CORAL, 0)
        yield spark(-140, -240, 20, BUTTER) + spark(150, -250, 14, BUTTER)
    else:
        yield eye(-42, -124, blink) + eye(42, -124, blink)
        yield both(stroke("M0-110v5q8 12 17 1", INK, 4)) if feeling == "content" else oval(0, -95, 6, 7, INK, 0)
    if feeling == "puzzled":
        yield both(stroke("M30-154q14 0 24 8", INK, 4)) + path("M108-226q-20 30 0 32q20-2 0-32Z", SKY, 3)
    yield path("M-9-118Q0-123 9-118Q6-108 0-108Q-6-108-9-118Z", INK, 2)
    yield at(-8, -194, ACORN_CAP, turn=-9)

@drawing
def odile(blink=False):
    """The owl who keeps the books."""
    yield both(oval(32, -2, 20, 10, BUTTER, 5), leaf(52, -178, 62, 38, DUSK, 5))
    yield puff("M0-204C70-204 94-160 96-96C98-30 64-4 0-4C-64-4-98-30-96-96C-94-160-70-204 0-204Z", LILAC, (-60, -170), 5)
    yield oval(0, -52, 56, 42, CREAM, 0) + stroke(f"M-33-62{scallops(3, 22, 10)}M-22-40{scallops(2, 22, 10)}", LILAC, 4)
    yield both(leaf(88, -108, 84, 184, DENIM, 5))
    yield both(dot(38, -134, 42, CREAM), oval(56, -110, 12, 7, ROSE, 0), dot(38, -136, 29, "none", 5, ink=WALNUT))
    yield eye(-36, -135, blink) + eye(36, -135, blink)
    yield stroke("M-9-140q9-8 18 0", WALNUT, 5) + path("M-11-116Q0-124 11-116L0-98Z", BUTTER)

@drawing
def burdock(blink=False):
    """The frog who keeps the shop."""
    yield both(oval(52, -3, 30, 12, PINE, 5), blob(54, -166, 35, 35, LEAF, 5))
    yield puff("M0-168C80-168 112-130 110-84C108-24 74-4 0-4C-74-4-108-24-110-84C-112-130-80-168 0-168Z", LEAF, (-70, -130), 5)
    yield both(dot(52, -160, 27, LEAF), dot(54, -166, 22, CREAM), oval(76, -114, 15, 9, ROSE, 0)) + eye(-52, -165, blink) + eye(52, -165, blink)
    yield stroke("M-36-126Q0-96 36-126", INK, 5) + path("M-40-78H40Q46-44 68-18Q0 8-68-18Q-46-44-40-78Z", CREAM)
    yield path("M-22-50H22C24-14-24-14-22-50Z", ROSE, 3)
    yield both(at(84, -58, oval(0, 0, 15, 24, LEAF, 5), turn=30), path("M0-80L28-94V-66Z", CORAL)) + dot(0, -80, 8, CORAL, LINE)
