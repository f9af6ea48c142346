"""The list of books, their covers, and the list of characters."""
from . import childhood_friends, daily_life, echoes_of_the_wind, mystery_parcel, someones_calling
from .cast import CAST, FEELINGS, portrait
from .level import mood_record, write_miniature
from .texts import translated, write_json

BOOKS = [package.BOOK for package in (childhood_friends, daily_life, echoes_of_the_wind, mystery_parcel, someones_calling)]


def book_record(book, previous):
    return {"guid": book.guid, "slug": book.slug, "name": book.name, "artist": "Pemblenook", "previousBook": previous.guid if previous else "",
            "music": f"music/{book.slug}", "cover": f"covers/{book.slug}", "mood": mood_record(book.mood), "levels": book.levels}

def character_record(guid, name):
    return {"guid": guid, "name": translated(name), "portraits": {feeling: portrait(guid, feeling) for feeling in FEELINGS}}

def generate():
    ids = [level for book in BOOKS for level in book.levels]
    if repeated := {level for level in ids if ids.count(level) > 1}:
        raise ValueError(f"two levels are called {', '.join(sorted(repeated))}")
    for book in BOOKS:
        write_miniature(f"covers/{book.slug}", book.cover(book.mood))
    write_json("catalogue/books", {"mainMenuMusic": "music/menu", "books": list(map(book_record, BOOKS, [None, *BOOKS]))})
    write_json("catalogue/characters", {"characters": [character_record(*character) for character in CAST.items()]})
