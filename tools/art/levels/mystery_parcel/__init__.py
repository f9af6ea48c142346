"""Mystery Parcel."""
from levels import *

MOOD = MOODS[1]


@drawing
def cover(mood):
    yield room_shell(mood, 300, 340, parquet_floor, wave_paper, frame_dado) + place(round_window, 0, 80, 166, True, .8)
    yield place(treasure_map, 130, 0, 206) + place(desk, 40, 6, s=.92) + place(parcel, 150, 160, s=1.15) + place(parcel, 20, 206, s=.72)

BOOK = Book(__name__, "b4", """
    Mystery Parcel | El paquete misterioso | Le Colis mystère | Pacote Misterioso | Загадочная посылка | 神秘包裹 | 神祕包裹
    なぞの小包 | Das rätselhafte Paket | Il pacco misterioso | 수수께끼 소포 | Bưu kiện bí ẩn | Bungkusan Misteri | พัสดุปริศนา""", MOOD, cover,
            levels=["sorting-room", "left-luggage", "clockmakers-workshop", "lighthouse-room"])

def generate(): BOOK.write()
