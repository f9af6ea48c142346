"""Lays the town out: writes its sprites, data/town/map.json and data/town/buildings.json.

Points here are from the middle of the screen, y down. All that can be tapped lies within 1080 x 1920; the scenery reaches further.
"""
from collections import namedtuple
from pathlib import Path

from home.files import read_texts, write_json
from home.interiors import INTERIORS
from home.outline import outline
from kit import SKY, sprite

from . import buildings, cars, roads, scenery

HALF_WIDTH, HALF_HEIGHT, COAST_Y = 800, 1300, -560
Lot = namedtuple("Lot", "guid interior draw price position tag")
LOTS = [Lot("Pemble House", "pemble-house", buildings.pemble_house, 0, (-10, 310), (20, 482)),
        Lot("8d0c5f3e-41b7-4a52-9c1d-6e2f7a90b3c4", "bakery", buildings.cake_shop, 200, (342, -108), (380, 54)),
        Lot("27e9a6b1-c3d8-4f05-8b74-19d5e0c2a6f8", "tea-house", buildings.teapot_house, 400, (-312, 702), (-320, 822)),
        Lot("b54f1c92-7a6e-4d3b-a0e8-52c7d9f41e60", "library", buildings.clock_library, 650, (-352, -106), (-370, 52)),
        Lot("f1a83d47-09ce-4b96-b2f5-c84e6a1d7053", "lighthouse", buildings.striped_lighthouse, 900, (40, -380), (30, -252))]

FLAT = {
    "ripples": [(-480, -720), (170, -720), (-140, -720), (-660, -860), (620, -800), (120, -930), (-330, -960), (440, -1010), (-560, -1130), (-60, -1140), (660, -1200)],
    "cloud": [(-380, -1120), (520, -1150), (-680, -980)],
    "stones": [(-92, 378)],
    "pond": [(376, 688)],
    "pumpkins": [(-110, 1010)],
}
UPRIGHT = {
    "sailboat": [(-310, -630), (650, -900), (150, -1010)], "whale": [(340, -630)], "parasol": [(-200, -492)], "duck": [(384, 692)],
    "apple-tree": [(-112, -290), (560, -170), (370, 330), (-600, -60), (690, 40), (-560, 690), (290, 1010), (-420, 1130), (560, 1250)],
    "blossom-tree": [(210, -380), (-330, 290), (-690, -230), (600, 620), (-270, 1250), (350, 1200), (-700, 1230)],
    "pine": [(310, -410), (-430, 280), (470, 300), (660, -240), (-690, 40), (-680, 590), (700, 740), (-690, 820), (470, 1150), (-540, 1200), (690, 1200), (-40, 1270)],
    "rose-bush": [(580, 10), (130, 860), (-520, 780), (-600, 1130)],
    "daisy-bush": [(-60, 40), (-600, 50), (440, -480), (600, 830), (-200, 1130), (560, 320)],
    "lamp": [(30, 10), (180, 560), (40, 812), (-590, 290)],
    "fence": [(-190, 1060)], "fence-turned": [(190, 410), (-20, 1070)],
    "bench": [(450, 556)], "letterbox": [(-176, 462)], "toadstools": [(280, 370), (-640, 720), (60, 920)],
    "warm-flowers": [(256, 250)], "cool-flowers": [(-70, 880)], "windmill": [(150, 1170)],
    "pemble": [(-250, 380)], "burdock": [(480, 790)], "odile": [(-488, -30)],
}


def placed(name, x, y): return {"sprite": f"town/{name}", "position": [round(x), -round(y)]}
def scattered(table): return [placed(name, x, y) for name, points in table.items() for x, y in points]

def meadows():
    spots = ((x + row % 2 * 210, y + x % 50) for row, y in enumerate(range(-330, HALF_HEIGHT, 170)) for x in range(-720, HALF_WIDTH - 100, 420))
    return [placed(f"meadow-{i % 3}", x, y) for i, (x, y) in enumerate(spots)]

def draw_sprites():
    views = {f"car-{name}-{way}": art for name, colour in cars.COLOURS.items() for way, art in cars.views(colour).items()}
    for name, art in (scenery.SPRITES | roads.SPRITES | views).items():
        sprite(f"town/{name}", art)
    sprite("town/coast", scenery.coast(), bounds=scenery.COAST_BOUNDS)

def building(lot, texts):
    art, (x, y) = lot.draw(), lot.position
    bounds = sprite(f"town/{lot.interior}", art, rim=10)
    return {"guid": lot.guid, "name": texts[lot.interior], "description": texts[f"{lot.interior}.about"], "pricing": lot.price,
            "unlockByDefaultOnFirstInitialization": lot.price == 0, "interior": lot.interior, "interiorScene": INTERIORS[lot.interior].scene,
            **placed(lot.interior, x, y), "outline": outline(art, bounds), "tag": [lot.tag[0] - x, y - lot.tag[1]]}

def generate():
    draw_sprites()
    texts = read_texts(Path(__file__).with_name("names.txt"))
    write_json("town/buildings.json", {"buildings": [building(lot, texts) for lot in LOTS]})
    write_json("town/map.json", {
        "bounds": {"min": [-HALF_WIDTH, -HALF_HEIGHT], "max": [HALF_WIDTH, HALF_HEIGHT]},
        "grass": scenery.GRASS, "sea": {"colour": SKY, "above": -(COAST_Y + scenery.COAST_BOUNDS[1] + 10)},
        "ground": meadows() + [placed("coast", 0, COAST_Y)] + [placed(*piece) for piece in roads.pieces()] + scattered(FLAT),
        "props": sorted(scattered(UPRIGHT), key=lambda prop: -prop["position"][1]),
        "traffic": roads.traffic(cars.COLOURS)})
