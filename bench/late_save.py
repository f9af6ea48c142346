"""A finished game's save, made from the game's own content: every level of every book completed, every building
bought, every room furnished, a long list of purchases and a full bag."""
import datetime
import json
from pathlib import Path

DATA = Path(__file__).resolve().parent.parent / "data"
OLE_EPOCH = datetime.datetime(1899, 12, 30)
#: Origins on a room's grids, far enough apart for the largest footprints.
FLOOR_CELLS = [(x, y) for y in (0, 4, 8) for x in (0, 5)]
WALL_CELLS = [(0, 1), (4, 1), (8, 1)]


def load(name):
    return json.loads((DATA / name).read_text(encoding="utf-8"))


def ole_date(moment):
    return (moment - OLE_EPOCH) / datetime.timedelta(days=1)


def completed_level(level_id):
    level = load(f"levels/{level_id}.json")
    return {"guid": level["guid"], "energyPaid": True, "currentStage": len(level["stages"]) - 1, "completed": True,
            "placedID": [piece["layer"] for piece in level["pieces"]], "accumulatedPlaySeconds": 312.5,
            "firstCompletionTime": 298.25, "star2": 3, "star3": 3}


def furnished(interior, decorations):
    """One room's layout: pieces spread over its floor and its two walls."""
    pieces = {"Floor": [d for d in decorations if d["furnitureType"] == "Ground"],
              "WallLeft": [d for d in decorations if d.get("placementFilter") == "WallLeft"],
              "WallRight": [d for d in decorations if d.get("placementFilter") == "WallRight"]}
    placed = []
    for grid in interior["grids"]:
        cells = FLOOR_CELLS if grid["gridType"] == "Floor" else WALL_CELLS
        for cell, piece in zip(cells, pieces[grid["gridType"]]):
            placed.append({"guid": piece["guid"], "gridGuid": grid["gridGuid"], "cellX": cell[0], "cellY": cell[1],
                           "isOnSurface": False, "pivotOffsetX": 0.0, "pivotOffsetY": 0.0})
    return {"roomName": interior["scene"], "placedFurniture": placed}


def late_save(now, levels_left=0):
    """The save tree, as the save file holds it, for a device whose local time is `now`; with `levels_left`, the last
    levels of the last book are still to be played, so that the menu offers to play the next one."""
    today = ole_date(now)
    books = []
    for book in load("catalogue/books.json")["books"]:
        levels = [completed_level(level) for level in book["levels"]]
        books.append({"guid": book["guid"], "currentLevel": len(levels), "levelData": levels})
    last = [book for book in books if book["levelData"]][-1]
    if levels_left:
        del last["levelData"][-levels_left:]
        last["currentLevel"] = len(last["levelData"])
    decorations = load("catalogue/decorations.json")["decorations"]
    products = list(load("store.json")["products"])
    purchases = [{"productID": products[n % len(products)], "currency": "USD", "amount": 1,
                  "dateOA": today - 60 + n * 0.5} for n in range(120)]
    tabs = [{"tabID": tab, "ids": list(range(tab * 7, tab * 7 + 7)), "boughtSlots": [0, 2], "lastRefreshOA": today,
             "randomFurnitureId": tab, "randomFurnitureRedeemed": True} for tab in range(4)]
    save = {
        "language": 0, "createdOA": today - 90, "adsDenied": 0, "dailyOA": today,
        "settingData": {"language": 0, "sound": True, "music": True, "vibrate": True},
        "gold": 48210, "energy": 25, "energyStartOA": today, "adsTicket": 3,
        "premiumData": {"reviewPrompt": True, "energyAds": 3, "goldAds": 3, "hasNoAds": True, "hasStarterPack": True,
                        "hasInfiniteEnergyPack": False, "hasMegaStickerPack": True, "transactionLog": purchases},
        "selectedBookGUID": last["guid"], "bookData": books, "furnitureShopTabs": tabs,
        "furnitureBag": [{"guid": d["guid"], "amount": 2} for d in decorations],
        "roomLayouts": [furnished(interior, decorations) for interior in load("town/interiors.json")["interiors"]],
        "townMapUnlocks": [{"ID": building["guid"], "isUnlocked": True}
                           for building in load("town/buildings.json")["buildings"]],
    }
    for lesson in ("tutorialStoryGameMode", "tutorialTimeTrialGameMode", "tutorialSearchGameMode", "tutorialLevel",
                   "tutorialLevelHand", "tutorialLevelShowHintFTUE", "tutorialEnergy", "tutorialDecoration",
                   "tutorialTown", "tutorialTownHome", "tutorialBedGiven", "tutorialIsoRoom", "tutorialIsoShop",
                   "tutorialIsoRandom", "tutorialBookReady", "tutorialBook", "adsReady"):
        save[lesson] = True
    return {"save": save}


def write_returning_player(folder, now, levels_left=0):
    """A data folder of a player far into the game, who has answered every question at the start."""
    folder = Path(folder)
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "save.json").write_text(json.dumps(late_save(now, levels_left), indent=1) + "\n")
    (folder / "prefs.json").write_text(json.dumps({"PlayerAge": 30, "HasShownGDPR": 1, "MySessions": 40}))
    return folder / "save.json"
