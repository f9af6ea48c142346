"""Drawings that any story room may use, by subject."""
from .homely import *
from .kitchen import *
from .food import *
from .toys import *
from .bathroom import *
from .outdoors import *
from .sewing import *
from .shop import *
from .garden import *
from .bakery import *
from .music import *
from .kites import *
from .weather import *
from .windmill import *
from .post import *
from .luggage import *
