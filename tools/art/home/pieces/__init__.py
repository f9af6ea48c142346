"""The decoration pieces, by shop tab. Importing a module registers its drawings."""
from . import carpets, carriers, furniture, props, tables, walls
