"""Pemble's drawing kit. `from kit import *` brings all of it."""
from .colour import *
from .shapes import *
from .solids import *
from .pieces import *
from .ornaments import *
from .furniture import *
from .surfaces import *
from .rooms import *
from .characters import *
from .icons import *
from .controls import *
from .town import *
from .export import Bounds, measure, sprite
