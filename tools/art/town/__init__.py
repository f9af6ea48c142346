"""The town map: its land, roads, buildings and traffic."""
