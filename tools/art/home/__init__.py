"""The rooms that the player decorates, and everything that can be put in them."""
