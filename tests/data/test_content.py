"""What the game's data promises: every text in every language with the same placeholders, every picture it names
drawn and every drawing named, and each guid given once. Each fault is reported with its file and member."""
import collections
import json
import re
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
DATA, ART, CODE = ROOT / "data", ROOT / "data" / "art", ROOT / "src"

LANGUAGES = ("EN", "SP", "FR", "ptBR", "RU", "CNSimplified", "CNTaiwan", "JPN", "GER", "ITA", "KOR", "VIET", "MY", "THAI")
# What the game fills in ("{bookName}", "{0}") or a formatter would ("%d", "%1$s"), and markup ("<b>").
PLACEHOLDER = re.compile(r"\{[^{}\s]*\}|%(?:\d+\$)?[-+ 0#]*\d*(?:\.\d+)?[dsfiuxXeEgGc@]|</?[A-Za-z][^<>]*>")
# Members whose strings name sprites, beside any string that starts with the name of a folder of data/art.
SPRITE_MEMBERS = {"sprite", "icon", "cover", "gameSplashSprite", "vertical", "horizontal", "content", "delighted", "puzzled"}
# Where each kind of guid stands; one guid names one thing in the whole game.
GUIDS = {
    "catalogue/books.json": ["books[].guid"],
    "catalogue/characters.json": ["characters[].guid"],
    "catalogue/decorations.json": ["decorations[].guid"],
    "town/buildings.json": ["buildings[].guid"],
    "levels/*.json": ["guid", "pieces[].guid"],
}

# Drawings that nothing names, on purpose. Keep the reason beside each.
UNNAMED = {}


def read(path):
    """The JSON of a data file."""
    return parse(path.read_text(encoding="utf-8"), path.relative_to(ROOT))


def parse(text, file):
    """Refuses a member given twice in one object, of which a reader would silently keep one."""
    def unique(pairs):
        members = {}
        for key, value in pairs:
            if key in members:
                raise ValueError(f"{file}: the member \"{key}\" is given twice")
            members[key] = value
        return members
    return json.loads(text, object_pairs_hook=unique)


def data_files():
    return sorted(DATA.rglob("*.json"))


def walk(node, member=""):
    """Every (member path, value) of a tree, the containers before what they hold."""
    yield member, node
    if isinstance(node, dict):
        for key, value in node.items():
            yield from walk(value, f"{member}.{key}" if member else key)
    elif isinstance(node, list):
        for index, value in enumerate(node):
            yield from walk(value, f"{member}[{index}]")


def is_text(node):
    return isinstance(node, dict) and any(language in node for language in LANGUAGES)


def texts():
    """(file, member, text) for every text of the data."""
    for path in data_files():
        for member, node in walk(read(path)):
            if is_text(node):
                yield path.relative_to(ROOT), member, node


def text_faults(file, member, text):
    # "ID" is an authoring label that no player sees.
    faults = [f"{file}: {member}: \"{key}\" is no language" for key in text if key not in (*LANGUAGES, "ID")]
    for language in LANGUAGES:
        wording = text.get(language)
        if not isinstance(wording, str) or not wording.strip():
            faults.append(f"{file}: {member}.{language} is missing or empty")
    if faults:
        return faults
    english = collections.Counter(PLACEHOLDER.findall(text["EN"]))
    for language in LANGUAGES[1:]:
        own = collections.Counter(PLACEHOLDER.findall(text[language]))
        if own != english:
            lost, added = sorted((english - own).elements()), sorted((own - english).elements())
            faults.append(f"{file}: {member}.{language} lacks {lost} and adds {added} of the English placeholders")
    return faults


def drawings():
    return {path.relative_to(ART).with_suffix("").as_posix() for path in ART.rglob("*.svg")}


def art_folders():
    return {path.name for path in ART.iterdir() if path.is_dir()}


def sprites_named_by_data():
    """(file, member, sprite) for every sprite that the data names."""
    folders = art_folders()
    for path in data_files():
        for member, value in walk(read(path)):
            if not isinstance(value, str) or not value or value.startswith("#"):
                continue
            key = re.sub(r"\[\d+\]$", "", member).rpartition(".")[2]
            if key in SPRITE_MEMBERS or value.partition("/")[0] in folders:
                yield path.relative_to(ROOT), member, value


def names_in_code():
    """The sprite names that the code writes out, and the beginnings of those that it completes ("ui/button-")."""
    pattern = re.compile(r'"((?:%s)/[a-z0-9/-]*)"' % "|".join(sorted(art_folders())))
    names = set()
    for source in CODE.rglob("*"):
        if source.suffix in (".cpp", ".h"):
            names.update(pattern.findall(source.read_text(encoding="utf-8")))
    # Some name data files of the same folders ("town/map").
    names = {name for name in names if not (DATA / f"{name}.json").exists()}
    return {name for name in names if not name.endswith(("-", "/"))}, {name for name in names if name.endswith("-")}


def unnamed_drawings():
    named = {sprite for _, _, sprite in sprites_named_by_data()}
    exact, beginnings = names_in_code()
    named |= exact
    unnamed = set()
    for drawing in drawings():
        # A character's closed eyes are found by the name of its pose.
        pose = drawing.removesuffix("-blink")
        if drawing in named or pose != drawing and pose in named or drawing.startswith(tuple(beginnings)):
            continue
        unnamed.add(drawing)
    return unnamed


def guid_places():
    """(guid, "file: member") for every guid of the kinds in GUIDS, and for every store product."""
    for pattern, members in GUIDS.items():
        for path in sorted(DATA.glob(pattern)):
            tree = read(path)
            for member in members:
                for place, guid in select(tree, member):
                    yield guid, f"{path.relative_to(ROOT)}: {place}"
    store = DATA / "store.json"
    for product in read(store)["products"]:
        yield product, f"{store.relative_to(ROOT)}: products.{product}"


def select(tree, member):
    """The values at a member path such as "pieces[].guid", with the places where they stand."""
    found = [("", tree)]
    for step in member.split("."):
        name, each = step.removesuffix("[]"), step.endswith("[]")
        found = [(f"{place}.{name}" if place else name, node.get(name)) for place, node in found if isinstance(node, dict)]
        if each:
            found = [(f"{place}[{index}]", item) for place, items in found for index, item in enumerate(items or [])]
    return found


class Texts(unittest.TestCase):
    def test_every_text_has_every_language_with_the_english_placeholders(self):
        faults = [fault for file, member, text in texts() for fault in text_faults(file, member, text)]
        self.assertEqual(faults, [], "\n" + "\n".join(faults))

    def test_the_check_sees_a_lost_wording_and_a_changed_placeholder(self):
        text = {language: "Clear {bookName} in %d days" for language in LANGUAGES}
        text |= {"JPN": "", "GER": "Schaffe {Buchname} in %d Tagen", "ITA": "{bookName} in %d giorni {0}"}
        self.assertEqual(text_faults("a.json", "name", text), ["a.json: name.JPN is missing or empty"])
        del text["JPN"]
        text["JPN"] = "{bookName}を%d日で"
        self.assertEqual(text_faults("a.json", "name", text), [
            "a.json: name.GER lacks ['{bookName}'] and adds ['{Buchname}'] of the English placeholders",
            "a.json: name.ITA lacks [] and adds ['{0}'] of the English placeholders"])


class Pictures(unittest.TestCase):
    def test_every_sprite_that_the_data_names_is_drawn(self):
        known = drawings()
        faults = [f"{file}: {member} names \"{sprite}\", which is not in data/art"
                  for file, member, sprite in sprites_named_by_data() if sprite not in known]
        self.assertEqual(faults, [], "\n" + "\n".join(faults))

    def test_every_sprite_that_the_code_names_is_drawn(self):
        exact, beginnings = names_in_code()
        known = drawings()
        faults = sorted(f"src/ names \"{name}\", which is not in data/art" for name in exact - known)
        faults += sorted(f"src/ completes \"{name}\", which begins no drawing" for name in beginnings
                         if not any(drawing.startswith(name) for drawing in known))
        self.assertEqual(faults, [], "\n" + "\n".join(faults))

    def test_every_drawing_is_named_by_the_data_or_the_code(self):
        unnamed = unnamed_drawings()
        faults = sorted(f"data/art/{drawing}.svg is named by no data and no code" for drawing in unnamed - UNNAMED.keys())
        faults += sorted(f"data/art/{drawing}.svg is listed as unnamed but is named or gone"
                         for drawing in UNNAMED.keys() - unnamed)
        self.assertEqual(faults, [], "\n" + "\n".join(faults))


class Guids(unittest.TestCase):
    def test_no_guid_names_two_things(self):
        places = collections.defaultdict(list)
        for guid, place in guid_places():
            places[guid].append(place)
        faults = [f"\"{guid}\" is the guid of {' and of '.join(where)}" for guid, where in places.items() if len(where) > 1]
        faults += [f"{where[0]} has no guid" for guid, where in places.items() if not isinstance(guid, str) or not guid]
        self.assertEqual(faults, [], "\n" + "\n".join(faults))

    def test_a_member_given_twice_is_refused(self):
        with self.assertRaisesRegex(ValueError, r'data/x.json: the member "guid" is given twice'):
            parse('{"pieces": [{"guid": "a", "guid": "b"}]}', "data/x.json")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
