"""Odile's observatory, where the great telescope finds a far light on Moon Hill blinking a message."""
from levels import *
from . import MOOD

room = Room("Observatory | Observatorio | Observatoire | Observatório | Обсерватория | 天文台 | 天文台 | 天文台 | Sternwarte"
            " | Osservatorio | 천문대 | Đài thiên văn | Balai Cerap | หอดูดาว",
            MOOD._replace(wall="#E3E0F7", dado="#8F84CF", floor="#D6A07E"), sets=(0, 0, 1, 1, 2), floor=parquet_floor, paper=star_paper, dado=panel_dado)
room.fix(night_window, 330, 0, 200, sun=(380, 170))
room.fix(round_window, 0, 350, 250, turn=True, s=.9, colour=OAK, dye={SKY: DUSK, LEAF: PINE})
room.paint(on_side(0, 590, 524, garland(580, 2, False)))

room.put(star_chart, 40, 0, 300, stage=1, nail=True)
room.put(planet_mobile, 190, 0, 330, stage=3, nail=True, motion="swing")
room.put(moon_phases, 0, 90, 400, stage=1, turn=True, mark=True)
room.put(wall_lamp, 0, 250, 300, stage=2, turn=True, nail=True, colour=LILAC)
mat = room.put(braided_rug, 250, 390, stage=0, s=.8, silhouette=True, colours=(DENIM, CREAM, LILAC, BUTTER, CREAM, SKY))
chest = room.put(chart_chest, 60, 0, stage=0, silhouette=True)
room.put(orrery, 115, 40, 110, stage=2, on=chest, motion="pulse")
room.put(moon_lamp, 225, 40, 110, stage=2, on=chest, motion="pulse")
shelf = room.put(bookshelf, 4, 90, stage=0, turn=True, mark=True)
room.put(book_pile, 36, 170, 300, stage=2, s=.8, on=shelf)
room.put(plant, 560, 60, stage=1, mark=True)
perch = room.put(owl_perch, 470, 110, stage=0, silhouette=True, motion="sway")
room.put(globe, 110, 280, stage=1, mark=True, dye={SKY: DUSK, LEAF: BUTTER}, motion="rock")
scope = room.put(star_telescope, 450, 330, stage=0, turn=True, s=1.15, silhouette=True)
room.put(eyepiece_box, 540, 290, stage=2, by=scope)
room.put(telescope, 60, 420, stage=3, s=.8, mark=True)
table = room.put(tea_table, 240, 380, stage=1, s=.8, on=mat)
room.put(cocoa_mug, 215, 395, 90, stage=3, on=table)
room.put(cocoa_mug, 270, 370, 90, stage=3, on=table)
room.put(star_cushion, 140, 430, stage=2, s=.8, by=table)
room.put(star_cushion, 320, 290, stage=2, s=.8, by=table)
bag = room.put(beanbag, 420, 450, stage=1, by=scope)
room.put(message_pad, 410, 440, 76, stage=4, on=bag)
blanket = room.put(woolly_blanket, 240, 520, stage=3, by=bag)
room.put(star_lantern, 140, 560, stage=3, by=mat, motion="pulse")
room.put(logbook, 280, 540, 40, stage=4, on=blanket)
room.put(thermos, 510, 520, stage=4, by=bag)

room.say("odile", "content", """
    Look through here. Far away on Moon Hill, a light is blinking: short, long, short...
    Mira por aquí. Muy lejos, en la Colina de la Luna, parpadea una luz: corto, largo, corto...
    Regarde par ici. Très loin, sur la colline de la Lune, une lumière clignote : court, long, court...
    Olhe por aqui. Lá longe, na Colina da Lua, tem uma luz piscando: curto, longo, curto...
    Посмотри сюда. Далеко-далеко, на Лунном холме, мигает огонёк: коротко, длинно, коротко...
    从这里看。远远的月亮山上，有一盏灯在闪：短、长、短……
    從這裡看。遠遠的月亮山上，有一盞燈在閃：短、長、短……
    ここからのぞいてみて。ずっと遠くの月見が丘で、光がまたたいてる。短く、長く、短く……
    Schau hier durch. Weit weg auf dem Mondhügel blinkt ein Licht: kurz, lang, kurz ...
    Guarda qui dentro. Lontano, sulla Collina della Luna, lampeggia una luce: breve, lunga, breve...
    여기로 봐. 저 멀리 달빛 언덕에서 불빛이 깜박이고 있어. 짧게, 길게, 짧게...
    Nhìn qua đây này. Xa tít trên đồi Trăng, có một ánh đèn đang nhấp nháy: ngắn, dài, ngắn...
    Lihat melalui sini. Jauh di Bukit Bulan, ada cahaya berkelip: pendek, panjang, pendek...
    ลองส่องตรงนี้สิ ไกลออกไปบนเนินพระจันทร์ มีแสงไฟกะพริบอยู่ สั้น ยาว สั้น...""")
room.say("burdock", "puzzled", """
    That's the old glasshouse on Moon Hill! They say it's full of flowers that only open at night.
    ¡Es el viejo invernadero de la Colina de la Luna! Dicen que está lleno de flores que solo se abren de noche.
    C'est la vieille serre de la colline de la Lune ! On dit qu'elle est pleine de fleurs qui ne s'ouvrent que la nuit.
    É a velha estufa da Colina da Lua! Dizem que ela é cheia de flores que só abrem à noite.
    Это старая оранжерея на Лунном холме! Говорят, там полно цветов, которые распускаются только ночью.
    那是月亮山上的老玻璃温室！听说里面开满了只在夜里绽放的花。
    那是月亮山上的老玻璃溫室！聽說裡面開滿了只在夜裡綻放的花。
    あれは月見が丘の古い温室だ！夜にしか咲かない花でいっぱいなんだって。
    Das ist das alte Gewächshaus auf dem Mondhügel! Es heißt, dort blühen Blumen, die sich nur nachts öffnen.
    È la vecchia serra sulla Collina della Luna! Dicono che sia piena di fiori che si aprono solo di notte.
    저건 달빛 언덕의 오래된 온실이야! 밤에만 피는 꽃이 가득하대.
    Đó là nhà kính cũ trên đồi Trăng! Nghe nói trong đó đầy những bông hoa chỉ nở vào ban đêm.
    Itu rumah kaca lama di Bukit Bulan! Kata orang, ia penuh dengan bunga yang hanya mekar pada waktu malam.
    นั่นเรือนกระจกเก่าบนเนินพระจันทร์นี่! เขาว่ากันว่าข้างในมีแต่ดอกไม้ที่บานเฉพาะตอนกลางคืน""")
room.say("pemble", "puzzled", """
    It's blinking my name, over and over. But who out there knows me?
    Está parpadeando mi nombre, una y otra vez. Pero ¿quién me conoce allí?
    Elle répète mon nom en clignotant, encore et encore. Mais qui me connaît là-bas ?
    Está piscando o meu nome, de novo e de novo. Mas quem me conhece lá longe?
    Он снова и снова мигает моё имя. Но кто же там меня знает?
    它一遍又一遍地闪着我的名字。可是那边谁会认识我呢？
    它一遍又一遍地閃著我的名字。可是那邊誰會認識我呢？
    ぼくの名前を、何度も何度も光で送ってる。でも、あんな遠くでだれがぼくを知ってるんだろう？
    Es blinkt immer wieder meinen Namen. Aber wer kennt mich denn da draußen?
    Sta lampeggiando il mio nome, ancora e ancora. Ma chi mi conosce laggiù?
    내 이름을 계속 깜박이고 있어. 그런데 저기서 누가 나를 알까?
    Nó cứ nhấp nháy tên tớ, hết lần này tới lần khác. Nhưng ở đó ai biết tớ nhỉ?
    Ia berkelip mengeja nama saya, berulang-ulang. Tapi siapa di sana yang kenal saya?
    มันกะพริบเป็นชื่อฉันซ้ำไปซ้ำมา แต่ใครที่อยู่ตรงนั้นรู้จักฉันล่ะ""")
room.say("odile", "delighted", """
    The night train goes all the way to Moon Hill. Pack your things!
    El tren nocturno llega hasta la Colina de la Luna. ¡Haced las maletas!
    Le train de nuit va jusqu'à la colline de la Lune. Faites vos valises !
    O trem noturno vai até a Colina da Lua. Arrumem as malas!
    Ночной поезд идёт до самого Лунного холма. Собирайте вещи!
    夜班火车一直开到月亮山。快收拾行李！
    夜班火車一直開到月亮山。快收拾行李！
    夜行列車なら月見が丘まで行けるわ。荷物をまとめて！
    Der Nachtzug fährt bis zum Mondhügel. Packt eure Sachen!
    Il treno notturno arriva fino alla Collina della Luna. Fate le valigie!
    밤기차를 타면 달빛 언덕까지 갈 수 있어. 짐 싸!
    Chuyến tàu đêm chạy tới tận đồi Trăng. Thu xếp hành lý đi!
    Kereta api malam pergi sampai ke Bukit Bulan. Kemas barang!
    รถไฟกลางคืนวิ่งไปถึงเนินพระจันทร์เลย เก็บของเร็ว!""")
