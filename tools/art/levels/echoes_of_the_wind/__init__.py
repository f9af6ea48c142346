"""Echoes of the Wind."""
from levels import *

MOOD = MOODS[2]


@drawing
def cover(mood):
    yield room_shell(mood, 300, 340, paper=leaf_paper) + place(round_window, 0, 80, 166, True, .8) + place(kite, 176, 0, 166, s=.78)
    yield place(braided_rug, 180, 190, s=.64) + place(plant, 66, 60, s=1.15) + place(sunflowers, 256, 60, s=.72)
    yield place(fern, 50, 246, s=.8) + place(stump_table, 196, 204, s=.66) + place(teapot, 196, 204, 54, s=.7)

BOOK = Book(__name__, "b2", """
    Echoes of the Wind | Ecos del viento | Les Échos du vent | Ecos do Vento | Эхо ветра | 风的回声 | 風的回聲
    風のこだま | Echo des Windes | Echi del vento | 바람의 메아리 | Tiếng vọng của gió | Gema Angin | เสียงสะท้อนของสายลม""", MOOD, cover,
            levels=["music-room", "kite-workshop", "weather-station", "windmill-loft"])

def generate(): BOOK.write()
