"""Mystery Parcel."""
from levels import *

MOOD = MOODS[1]


def cover(mood): return nook(mood, NOOKS[1])

BOOK = Book(__name__, "b4", """
    Mystery Parcel | El paquete misterioso | Le Colis mystère | Pacote Misterioso | Загадочная посылка | 神秘包裹 | 神祕包裹
    なぞの小包 | Das rätselhafte Paket | Il pacco misterioso | 수수께끼 소포 | Bưu kiện bí ẩn | Bungkusan Misteri | พัสดุปริศนา""", MOOD, cover,
            levels=[])

def generate(): BOOK.write()
