"""Mystery Parcel."""
from levels import *
from levels.room import dyed

MOOD = MOODS[1]


@drawing
def cover(mood):
    yield room_shell(mood, 300, 340, tile_floor, gingham_paper, frame_dado) + place(round_window, 0, 80, 166, True, .8)
    yield place(horn_plaque, 196, 0, 196, s=.8) + place(pigeonholes, 24, 6, s=.8) + place(mail_sack, 150, 100, s=.8) + place(postbox, 262, 66, s=.7)
    yield dyed(place(parcel, 140, 180, s=1.1), {OAK: PAPER, CORAL: BERRY}) + place(seagull, 70, 250, s=.8)

BOOK = Book(__name__, "b4", """
    Mystery Parcel | El paquete misterioso | Le Colis mystère | Pacote Misterioso | Загадочная посылка | 神秘包裹 | 神祕包裹
    なぞの小包 | Das rätselhafte Paket | Il pacco misterioso | 수수께끼 소포 | Bưu kiện bí ẩn | Bungkusan Misteri | พัสดุปริศนา""", MOOD, cover,
            levels=["sorting-room", "left-luggage", "clockmakers-workshop", "lighthouse-room"])

def generate(): BOOK.write()
