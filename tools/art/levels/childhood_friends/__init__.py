"""Childhood Friends: back in the old cottage, Pemble follows a tiny key to the treasure of three friends."""
from levels import *

MOOD = MOODS[0]


@drawing
def cover(mood):
    yield room_shell(mood, 300, 340) + place(window, 0, 50, 110, True, .8) + place(friends_photo, 176, 0, 196, s=.8) + place(rug, 170, 190, s=.68)
    yield place(armchair, 40, 8, s=.92) + place(teddy, 116, 96, 74, s=.8) + place(potted_tulips, 258, 56) + place(toy_train, 110, 226, s=.8)

BOOK = Book(__name__, "b1", """
    Childhood Friends | Amigos de la infancia | Amis d'enfance | Amigos de Infância | Друзья детства | 童年好友 | 童年好友
    おさななじみ | Freunde von früher | Amici d'infanzia | 소꿉친구 | Bạn thời thơ ấu | Teman Sepermainan | เพื่อนวัยเด็ก""", MOOD, cover,
            levels=["bedroom", "kitchen", "playroom", "bathroom", "treehouse"])

def generate(): BOOK.write()
