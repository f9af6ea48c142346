"""Pemble's old bedroom. It teaches the game: a set of silhouettes, then a set of nothing but guesses."""
from levels import *
from . import MOOD

room = Room("Bedroom | Dormitorio | Chambre | Quarto | Спальня | 卧室 | 臥室 | ベッドルーム | Schlafzimmer | Cameretta | 침실 | Phòng ngủ | Bilik Tidur | ห้องนอน",
            MOOD, sets=(0, 1, 2, 2), auto_next=False)
room.paint(on_side(0, 590, 524, garland(580, 2, False)), on_front(10, 0, 516, garland(580, 2)))
room.fix(window, 0, 135, 190, turn=True, sun=(135, 350))

room.put(clock, 0, 455, 290, stage=2, turn=True, s=.72, nail=True, mark=True, motion="swing")
room.put(picture, 232, 0, 300, stage=1, nail=True)
room.put(wall_shelf, 396, 0, 300, stage=2, silhouette=True)
daisy = room.put(rug, 452, 446, stage=0, s=.92, silhouette=True)
room.put(wardrobe, 26, 4, stage=0, silhouette=True)
writing_desk = room.put(desk, 4, 180, stage=2, turn=True, silhouette=True)
room.put(chair, 112, 234, stage=3, by=writing_desk)
quilted_bed = room.put(bed, 272, 6, stage=0, silhouette=True)
room.put(plush, 322, 160, 106, stage=1, s=.85, on=quilted_bed, motion="rock")
bedside = room.put(night_stand, 506, 8, stage=0, silhouette=True)
room.put(toadstool_lamp, 548, 48, 96, stage=1, on=bedside, motion="pulse")
room.put(bookshelf, 4, 440, stage=2, turn=True, silhouette=True)
room.put(slippers, 516, 128, stage=3, by=quilted_bed)
room.put(yarn_basket, 560, 290, stage=3, s=.88, silhouette=True)
room.put(plant, 250, 560, stage=3, s=.86, silhouette=True, motion="sway")
table = room.put(tea_table, 462, 456, stage=1, on=daisy)
room.put(teapot, 462, 456, 76, stage=3, s=.78, on=table, motion="bob")

room.say("pemble", "delighted", """
    My old bedroom, just as I remember it!
    ¡Mi antiguo dormitorio, tal como lo recordaba!
    Mon ancienne chambre, comme dans mes souvenirs !
    Meu antigo quarto, do jeitinho que eu lembrava!
    Моя старая спальня! Всё как в детстве!
    我以前的卧室，和记忆里一模一样！
    我以前的臥室，和記憶裡一模一樣！
    なつかしいぼくの部屋！あのころのままだ！
    Mein altes Schlafzimmer, genau wie früher!
    La mia vecchia cameretta, proprio come la ricordavo!
    내 옛날 방이야! 기억 속 그대로네!
    Phòng ngủ ngày xưa của tớ, y như tớ vẫn nhớ!
    Bilik tidur lamaku, sama seperti yang kuingat!
    ห้องนอนเก่าของฉัน เหมือนที่จำได้เลย!""")
room.say("odile", "content", """
    Welcome home, Pemble! Look, your elephant was hiding a tiny key.
    ¡Bienvenido a casa, Pemble! Mira, tu elefante escondía una llavecita.
    Bon retour, Pemble ! Regarde, ton éléphant cachait une petite clé.
    Bem-vindo de volta, Pemble! Olha, seu elefante escondia uma chavinha.
    С возвращением, Пембл! Смотри, твой слоник прятал крошечный ключик.
    欢迎回家，彭布尔！看，你的小象藏着一把小钥匙。
    歡迎回家，彭布爾！看，你的小象藏著一把小鑰匙。
    おかえり、ペンブル！見て、ゾウさんが小さなカギをかくしていたわ。
    Willkommen daheim, Pemble! Schau, dein Elefant hat einen winzigen Schlüssel versteckt.
    Bentornato, Pemble! Guarda, il tuo elefante nascondeva una piccola chiave.
    어서 와, 펨블! 봐, 코끼리 인형이 작은 열쇠를 숨기고 있었어.
    Mừng cậu về nhà, Pemble! Nhìn này, chú voi giấu một chiếc chìa khóa tí hon.
    Selamat pulang, Pemble! Lihat, gajahmu menyorokkan kunci kecil.
    ยินดีต้อนรับกลับบ้านนะ เพมเบิล! ดูสิ ตุ๊กตาช้างซ่อนกุญแจดอกจิ๋วไว้""")
room.say("pemble", "puzzled", """
    What could it open? I think better with cake. To the kitchen!
    ¿Qué abrirá? Pienso mejor con pastel. ¡A la cocina!
    Qu'ouvre-t-elle ? Je réfléchis mieux avec du gâteau. À la cuisine !
    O que será que ela abre? Penso melhor com bolo. Para a cozinha!
    Что же он открывает? С тортом думается лучше. На кухню!
    它能打开什么呢？吃点蛋糕才好动脑筋。去厨房吧！
    它能打開什麼呢？吃點蛋糕才好動腦筋。去廚房吧！
    なんのカギだろう？ケーキを食べながら考えよう。キッチンへ！
    Wozu passt er wohl? Mit Kuchen denke ich besser. Ab in die Küche!
    Che cosa aprirà? Con una torta ragiono meglio. In cucina!
    무슨 열쇠일까? 케이크를 먹으면 생각날 거야. 부엌으로 가자!
    Nó mở được gì nhỉ? Có bánh tớ mới nghĩ ra. Vào bếp thôi!
    Kunci apa agaknya? Makan kek dulu baru ada idea. Jom ke dapur!
    มันไขอะไรได้นะ? กินเค้กแล้วคงคิดออก ไปห้องครัวกัน!""")
