"""Echoes of the Wind."""
from levels import *

MOOD = MOODS[2]


def cover(mood): return nook(mood, NOOKS[2])

BOOK = Book(__name__, "b2", """
    Echoes of the Wind | Ecos del viento | Les Échos du vent | Ecos do Vento | Эхо ветра | 风的回声 | 風的回聲
    風のこだま | Echo des Windes | Echi del vento | 바람의 메아리 | Tiếng vọng của gió | Gema Angin | เสียงสะท้อนของสายลม""", MOOD, cover,
            levels=[])

def generate(): BOOK.write()
