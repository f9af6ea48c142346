"""Daily Life: an ordinary week in town, and the surprise party that Pemble and Odile plan for Burdock."""
from levels import *

MOOD = MOODS[3]


@drawing
def cover(mood):
    yield room_shell(mood, 300, 340, checker_floor, heart_paper, tile_dado) + place(cottage_window, 0, 80, 150, True, .78)
    yield place(jar_shelf, 140, 0, 216, s=.85) + place(stove, 22, 8, s=.92) + place(milk_churn, 250, 56, s=.85)
    yield place(apple_crate, 16, 206, s=.8) + place(tea_table, 214, 214) + place(cake, 214, 214, 76, s=.85)

BOOK = Book(__name__, "2905f4ad-f56d-4c6e-89a1-1535aeb6d635", """
    Daily Life | Día a día | Au fil des jours | Dia a Dia | День за днём | 日常生活 | 日常生活
    まいにちのくらし | Tag für Tag | Vita quotidiana | 소소한 일상 | Chuyện thường ngày | Kehidupan Harian | ชีวิตประจำวัน""", MOOD, cover,
            levels=["sewing-room", "corner-shop", "garden-shed", "bakery"])

def generate(): BOOK.write()
