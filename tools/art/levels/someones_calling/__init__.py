"""Someone's Calling."""
from levels import *

MOOD = MOODS[4]


def cover(mood): return nook(mood, NOOKS[4])

BOOK = Book(__name__, "b5", """
    Someone's Calling | Alguien llama | Quelqu'un appelle | Alguém Está Chamando | Кто-то зовёт | 谁在呼唤 | 誰在呼喚
    だれかがよんでいる | Da ruft jemand | Qualcuno chiama | 누군가 부르고 있어 | Ai đó đang gọi | Ada yang Memanggil | ใครกำลังเรียก""", MOOD, cover,
            levels=[])

def generate(): BOOK.write()
