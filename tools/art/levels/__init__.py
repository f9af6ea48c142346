"""The story levels. A room file starts with `from levels import *`, which brings the kit, the shared drawings and `Room`."""
from kit import *
from .drawings import *
from .book import Book
from .room import Room
from .texts import translated
