"""Reads tables of translations and writes JSON that a person can read."""
import json

from kit.export import DATA
from levels.texts import translated

WIDTH = 150


def read_texts(file):
    """Lines of a key and its 14 translations, parted by bars, in the file's order."""
    rows = (line.split("|", 1) for line in file.read_text(encoding="utf-8").splitlines() if line and not line.startswith("#"))
    return {key: translated(words) for key, words in rows}

def formatted(value, indent=""):
    """Whatever fits on a line stays on one, as do texts and lists of points."""
    line = json.dumps(value, ensure_ascii=False)
    members = value.values() if isinstance(value, dict) else value if isinstance(value, list) else ()
    if len(line) <= WIDTH or all(isinstance(member, (str, list)) and "{" not in str(member) for member in members):
        return line
    inner = indent + "  "
    if isinstance(value, dict):
        return "{\n" + ",\n".join(f'{inner}"{key}": {formatted(member, inner)}' for key, member in value.items()) + f"\n{indent}}}"
    return "[\n" + ",\n".join(inner + formatted(member, inner) for member in value) + f"\n{indent}]"

def write_json(name, value):
    file = DATA / name
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(formatted(value) + "\n", encoding="utf-8")
