"""Echoes of the Wind."""
from levels import *

MOOD = MOODS[2]


@drawing
def cover(mood):
    yield room_shell(mood, 300, 340, parquet_floor, wave_paper) + place(round_window, 0, 150, 170, True, .7) + place(wind_chimes, 0, 60, 190, True, .72)
    yield place(kite, 206, 0, 176, s=.62) + place(wind_organ, 30, 0, s=.68) + place(braided_rug, 170, 190, s=.6)
    yield place(harp, 46, 170, s=.66) + place(sleeping_cat, 180, 190, s=.72) + place(fern, 262, 70, s=.7) + place(songbooks, 236, 250, s=.7)

BOOK = Book(__name__, "b2", """
    Echoes of the Wind | Ecos del viento | Les Échos du vent | Ecos do Vento | Эхо ветра | 风的回声 | 風的回聲
    風のこだま | Echo des Windes | Echi del vento | 바람의 메아리 | Tiếng vọng của gió | Gema Angin | เสียงสะท้อนของสายลม""", MOOD, cover,
            levels=["music-room", "kite-workshop", "weather-station", "windmill-loft"])

def generate(): BOOK.write()
