"""Daily Life: an ordinary week in town, and the surprise party that Pemble and Odile plan for Burdock."""
from levels import *

MOOD = MOODS[3]


@drawing
def cover(mood):
    yield room_shell(mood, 300, 340, checker_floor, sprig_paper, tile_dado) + place(cottage_window, 0, 70, 150, True, .78)
    yield place(birthday_banner, 110, 0, 262, s=.62) + place(bread_oven, 30, 8, s=.64) + place(balloons, 250, 30, s=.72)
    yield place(flour_sack, 46, 196, s=.8) + place(tea_table, 236, 200) + place(birthday_cake, 236, 200, 76, s=.8)

BOOK = Book(__name__, "2905f4ad-f56d-4c6e-89a1-1535aeb6d635", """
    Daily Life | Día a día | Au fil des jours | Dia a Dia | День за днём | 日常生活 | 日常生活
    まいにちのくらし | Tag für Tag | Vita quotidiana | 소소한 일상 | Chuyện thường ngày | Kehidupan Harian | ชีวิตประจำวัน""", MOOD, cover,
            levels=["sewing-room", "corner-shop", "garden-shed", "bakery"])

def generate(): BOOK.write()
