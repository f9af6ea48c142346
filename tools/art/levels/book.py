"""A story book: a package of room files."""
import importlib
import sys

from .checks import problems
from .level import write_level
from .texts import translated


class Book:
    """`package` holds one module for each id in `levels`; `cover` draws the little room on its front."""

    def __init__(self, package, guid, name, mood, cover, levels):
        self.package, self.guid, self.name, self.mood, self.cover, self.levels = package, guid, translated(name), mood, cover, levels
        self.slug = package.rpartition(".")[2].replace("_", "-")

    def write(self):
        """Writes every level, or stops at the first that breaks a rule."""
        for level in self.levels:
            room = importlib.import_module(f"{self.package}.{level.replace('-', '_')}").room
            found = [*problems(room)] + [f"its English name makes the id {room.id}"] * (room.id != level)
            if found:
                sys.exit("\n".join(f"{level}: {problem}" for problem in found))
            write_level(room, self)
