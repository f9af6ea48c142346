#!/usr/bin/env python3
"""Redraws data/art. Usage: make.py [GENERATOR...]

A generator is any module under tools/art with a `generate()` function; it is named by its path ("interface", "levels/bedroom"),
and a folder names all the generators in it. An atlas belongs to one generator: the SVGs in it that were not drawn again are removed.
"""
import importlib
import re
import sys
from pathlib import Path

from kit import export

HERE = Path(__file__).resolve().parent


def generators():
    files = (file for file in sorted(HERE.rglob("*.py")) if re.search(r"^def generate\(", file.read_text(encoding="utf-8"), re.M))
    return [file.relative_to(HERE).with_suffix("").as_posix().removesuffix("/__init__") for file in files]

def chosen(names):
    known = generators()
    for name in names:
        matches = [generator for generator in known if f"{generator}/".startswith(name.rstrip("/") + "/")]
        if not matches:
            sys.exit(f"No generator is called {name}. There are: {', '.join(known)}")
        yield from matches

def remove_stale(everywhere):
    atlases = {file.parent for file in export.written}
    for file in sorted(export.ART.rglob("*.svg")):
        if file not in export.written and (everywhere or file.parent in atlases):
            print(f"removed {file.relative_to(export.ART)}")
            file.unlink()

def main(names):
    for name in list(chosen(names)) or generators():
        before = len(export.written)
        importlib.import_module(name.replace("/", ".")).generate()
        print(f"{name}: {len(export.written) - before} sprites")
    remove_stale(everywhere=not names)


if __name__ == "__main__":
    main(sys.argv[1:])
