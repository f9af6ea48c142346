"""Texts in all the game's languages, and the guids and JSON files that carry them."""
import json
import re
import uuid

from kit.export import DATA

LANGUAGES = "EN SP FR ptBR RU CNSimplified CNTaiwan JPN GER ITA KOR VIET MY THAI".split()
NAMESPACE = uuid.UUID("6f0c3d52-8a41-4b7e-9d15-2c7be0a4f913")


def translated(words):
    """A text from its 14 wordings, in the order of LANGUAGES, parted by "|" or line ends."""
    wordings = [wording.strip() for wording in re.split(r"[|\n]", words) if wording.strip()]
    if len(wordings) != len(LANGUAGES):
        raise ValueError(f'"{wordings[0]}" has {len(wordings)} wordings, not {len(LANGUAGES)}')
    text = dict(zip(LANGUAGES, wordings))
    text["FR"] = re.sub(r" ([!?:;»])", "\u00a0\\1", text["FR"]).replace("« ", "«\u00a0")  # no line may start with these
    return text

def guid_of(name):
    """The same guid for the same name, every time."""
    return str(uuid.uuid5(NAMESPACE, name))

def write_json(name, value):
    """Writes data/<name>.json, with each pair of numbers on one line."""
    file = DATA / f"{name}.json"
    file.parent.mkdir(parents=True, exist_ok=True)
    text = re.sub(r"\[\s+(-?\d+),\s+(-?\d+)\s+\]", r"[\1, \2]", json.dumps(value, indent=2, ensure_ascii=False))
    file.write_text(text + "\n", encoding="utf-8")
