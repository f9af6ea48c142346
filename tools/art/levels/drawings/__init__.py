"""Drawings that any story room may use, by subject."""
