"""Daily Life."""
from levels import *

MOOD = MOODS[3]


def cover(mood): return nook(mood, NOOKS[3])

BOOK = Book(__name__, "2905f4ad-f56d-4c6e-89a1-1535aeb6d635", """
    Daily Life | Día a día | Au fil des jours | Dia a Dia | День за днём | 日常生活 | 日常生活
    まいにちのくらし | Tag für Tag | Vita quotidiana | 소소한 일상 | Chuyện thường ngày | Kehidupan Harian | ชีวิตประจำวัน""", MOOD, cover,
            levels=[])

def generate(): BOOK.write()
