"""Someone's Calling."""
from levels import *

MOOD = MOODS[4]


@drawing
def cover(mood):
    yield room_shell(mood, 300, 340, paper=star_paper) + place(round_window, 0, 80, 166, True, .8).replace(SKY, DUSK).replace(WHITE, LILAC)
    yield place(cloud_mobile, 180, 0, 186, s=.8) + place(rug, 170, 190, s=.66).replace(TEAL, DENIM).replace(MINT, SKY) + place(bookshelf, 24, 6, s=.88)
    yield place(moon_lamp, 252, 60) + place(telescope, 190, 206, s=.86)

BOOK = Book(__name__, "b5", """
    Someone's Calling | Alguien llama | Quelqu'un appelle | Alguém Está Chamando | Кто-то зовёт | 谁在呼唤 | 誰在呼喚
    だれかがよんでいる | Da ruft jemand | Qualcuno chiama | 누군가 부르고 있어 | Ai đó đang gọi | Ada yang Memanggil | ใครกำลังเรียก""", MOOD, cover,
            levels=["radio-room", "observatory", "sleeping-car", "glasshouse"])

def generate(): BOOK.write()
