"""Childhood Friends: back in the old cottage, Pemble follows a tiny key to the treasure of three friends."""
from levels import *

MOOD = MOODS[0]


def cover(mood): return nook(mood, NOOKS[0])

BOOK = Book(__name__, "b1", """
    Childhood Friends | Amigos de la infancia | Amis d'enfance | Amigos de Infância | Друзья детства | 童年好友 | 童年好友
    おさななじみ | Freunde von früher | Amici d'infanzia | 소꿉친구 | Bạn thời thơ ấu | Teman Sepermainan | เพื่อนวัยเด็ก""", MOOD, cover,
            levels=["bedroom"])

def generate(): BOOK.write()
