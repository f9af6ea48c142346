"""Tiles and props that screens are dressed with. Each tile's drawing runs past its bounds, so that no seam shows."""
from kit import *


def tile(name, w, h, *art, first=False): sprite(f"backdrops/{name}", *art, bounds=(0, 0, w, h), first=first)
def ground(colour): return rect(-10, -10, 600, 600, 0, colour, 0)

def cloud_row(colour, puffs):
    base = max(y for _, y, _ in puffs)
    return rect(-10, base, 740, 400, 0, colour, 0) + "".join(dot(x + shift, y, r, colour) for x, y, r in puffs for shift in (-720, 0, 720))

def generate():
    stripes = "".join(rect(x, -10, 60, 300, 0, "#FFEDD6", 0) for x in (30, 150))
    tile("wallpaper", 240, 280, ground("#FFE3C4"), stripes, *(flower(x, y + v, 8, ROSE, CREAM) for x, y in [(60, 35), (180, 105)] for v in (0, 140)))
    tile("panelling", 240, 240, ground(TEAL), stroke("M60-10V250M180-10V250", shade(TEAL), 4))
    checks = (rect(v, -10, 45, 300, 0, CORAL, 0, alpha=.2) + rect(-10, v, 300, 45, 0, CORAL, 0, alpha=.2) for v in (22, 112, 202))
    tile("gingham", 270, 270, ground(PAPER), *checks)
    tile("sparkles", 360, 240, *(spark(x + u, y, 11, WHITE) for x, y in [(45, 60), (135, 180)] for u in (0, 180)), first=True)
    tile("garland", 772, 96, *(at(x, 6, garland(772, 2)) for x in (-772, 0, 772)), first=True)
    tile("shelf", 120, 90, rect(-10, 56, 140, 32, 0, INK, 0, alpha=.18), rect(-10, 3, 140, 54, 0, OAK, 5), rect(-10, 6, 140, 14, 0, light(OAK), 0))
    flap = f"M-60 3V51{scallops(5, 60, 22)}V3Z"
    tile("flap", 180, 88, at(0, 10, path(flap, INK, 0, alpha=.18)), path(flap, CORAL, 5), stroke("M7 28H180", CREAM, 4, dash="16 14"))
    tile("awning-stripes", 240, 120, ground(light(CORAL)), rect(120, -10, 120, 140, 0, CORAL, 0))
    tile("cloud-bank", 720, 400, cloud_row(light(light(MINT)), [(60, 110, 96), (220, 140, 84), (400, 116, 110), (550, 140, 70), (660, 150, 64)]),
         cloud_row(CREAM, [(0, 220, 80), (150, 200, 104), (310, 236, 84), (450, 226, 72), (590, 196, 100)]), first=True)
    sprite("backdrops/cloud", cloud(), scale=1.5, first=True)
    sprite("backdrops/halo", dot(0, 0, 380, WHITE, alpha=.2), dot(0, 0, 310, WHITE, alpha=.24), first=True)
    sprite("backdrops/open-book", open_book(), first=True)

@drawing
def open_book():
    """A story book lying open, with a cottage and its trees popping up from the pages."""
    yield contact_shadow(-350, -250, 700, 500) + box(-350, -250, 0, 700, 500, 24, CORAL, 26, 6)
    for x in (-330, 0):
        yield box(x, -232, 24, 330, 464, 44, CREAM, 16, 8)
        yield on_front(x, 232, 68, stroke("M18 18H312M18 30H312", shade(PAPER), FINE))
    yield on_side(330, 232, 68, stroke("M18 18H446M18 30H446", shade(shade(PAPER)), FINE))
    yield on_top(-300, -206, 68, rect(0, 0, 600, 410, 70, "#B5DE8A", 0), rect(16, 16, 568, 378, 56, "none", 4, CREAM, dash="14 16"),
                 stroke("M108 190C100 330 260 250 400 290", PAPER, 56),
                 *(flower(x, y, 9, colour) for x, y, colour in [(70, 340, CREAM), (230, 350, ROSE), (540, 200, CREAM), (540, 360, ROSE), (290, 190, CREAM)]))
    yield on_front(-28, 236, 68, path("M0 0H56V124L28 104L0 124Z", BUTTER), stroke("M10 8V98M46 8V98", CREAM, 3, dash="7 8"))
    yield stand(-30, -190, 68, tree(ROSE), s=1.35) + stand(-170, -90, 68, cottage()) + stand(-280, 130, 68, tree(PINE), s=1.1)
    yield stand(130, -196, 68, tree(PINE), s=1.15) + stand(270, -180, 68, tree(LEAF), s=1.05) + stand(-190, 180, 68, bush(CREAM))
