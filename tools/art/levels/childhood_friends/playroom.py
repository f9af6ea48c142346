"""The playroom, where the three friends' toys still wait."""
from levels import *
from . import MOOD

room = Room("Playroom | Cuarto de juegos | Salle de jeux | Sala de Brinquedos | Игровая | 游戏室 | 遊戲室 | プレイルーム | Spielzimmer | Stanza dei giochi"
            " | 놀이방 | Phòng đồ chơi | Bilik Permainan | ห้องของเล่น",
            MOOD._replace(wall="#EFE6FB", dado="#C9B8EE"), sets=(0, 0, 1, 1), floor=parquet_floor, paper=star_paper, dado=frame_dado)
room.paint(on_side(0, 590, 520, garland(580, 2)), on_front(10, 0, 520, garland(580, 2)))
room.fix(round_window, 222, 0, 256, sun=(250, 130))

room.put(kite, 0, 460, 240, stage=1, turn=True, nail=True, motion="swing")
room.put(crayon_drawing, 0, 356, 300, stage=2, turn=True, mark=True)
room.put(crayon_drawing, 0, 256, 346, stage=2, turn=True, mark=True)
room.put(cloud_mobile, 56, 0, 268, stage=3, nail=True, motion="swing")
room.put(clock, 462, 0, 292, stage=1, s=.78, silhouette=True, dye={TEAL: DENIM})
mat = room.put(play_mat, 270, 334, stage=0, silhouette=True)
room.put(play_tent, 128, 128, stage=0, s=1.08, silhouette=True)
room.put(balloons, 30, 262, stage=3, s=1.3, silhouette=True, motion="sway")
shelf = room.put(toy_shelf, 240, 4, stage=0, silhouette=True)
room.put(moon_lamp, 276, 40, 150, stage=2, on=shelf, motion="pulse")
room.put(potted_tulips, 390, 40, 150, stage=3, s=.85, on=shelf)
room.put(dolls_house, 446, 8, stage=1, silhouette=True)
room.put(easel, 10, 318, stage=1, turn=True, silhouette=True)
chest = room.put(toy_chest, 6, 446, stage=0, turn=True, silhouette=True)
room.put(teddy, 48, 522, 102, stage=1, on=chest)
room.put(rocking_horse, 406, 250, stage=2, silhouette=True, motion="rock")
room.put(drum, 250, 344, stage=1, silhouette=True)
room.put(stacking_rings, 180, 450, stage=2, silhouette=True)
room.put(ball, 200, 566, stage=3, silhouette=True)
room.put(building_blocks, 476, 420, stage=3, on=mat)
room.put(toy_train, 316, 520, stage=2, on=mat, motion="bob")

room.say("odile", "delighted", """
    Our old tent! We read stories in there until the moon came up.
    ¡Nuestra vieja tienda! Ahí leíamos cuentos hasta que salía la luna.
    Notre vieille tente ! On y lisait des histoires jusqu'au lever de la lune.
    Nossa velha cabana! A gente lia histórias ali até a lua aparecer.
    Наш старый шатёр! Мы читали в нём сказки до самой луны.
    我们的旧帐篷！以前总在里面读故事，直到月亮升起。
    我們的舊帳篷！以前總在裡面讀故事，直到月亮升起。
    なつかしいテント！月がのぼるまで、ここでお話を読んだわね。
    Unser altes Zelt! Darin haben wir gelesen, bis der Mond aufging.
    La nostra vecchia tenda! Ci leggevamo le storie finché spuntava la luna.
    우리 옛날 텐트다! 달이 뜰 때까지 여기서 동화책을 읽었지.
    Chiếc lều cũ của bọn mình! Hồi ấy mình đọc truyện ở đó đến khi trăng lên.
    Khemah lama kita! Dulu kita baca cerita di situ sampai bulan naik.
    กระโจมเก่าของเรานี่! เราเคยอ่านนิทานในนั้นจนพระจันทร์ขึ้น""")
room.say("pemble", "puzzled", """
    Here's the map, but only half. It says: “Ask the captain.”
    Aquí está el mapa, pero solo la mitad. Dice: «Pregunta al capitán».
    Voici la carte, mais juste la moitié. Elle dit : « Demande au capitaine. »
    Achei o mapa, mas só a metade. Diz: “Pergunte ao capitão.”
    Вот и карта, но только половина. Тут написано: «Спроси капитана».
    地图找到了，可是只有一半。上面写着：“去问船长。”
    地圖找到了，可是只有一半。上面寫著：「去問船長。」
    地図があった！でも半分だけ。「船長に聞け」だって。
    Hier ist die Karte, aber nur die Hälfte. Da steht: „Frag den Kapitän.“
    Ecco la mappa, ma solo metà. Dice: «Chiedi al capitano».
    지도를 찾았는데 반쪽뿐이야. “선장에게 물어봐”라고 쓰여 있어.
    Bản đồ đây, nhưng chỉ có một nửa. Nó ghi: “Hãy hỏi thuyền trưởng.”
    Ini petanya, tapi separuh saja. Tertulis: “Tanya kapten.”
    เจอแผนที่แล้ว แต่มีแค่ครึ่งเดียว เขียนว่า “ไปถามกัปตัน”""")
room.say("odile", "content", """
    I know only one captain. He's yellow, and he lives in the bath.
    Solo conozco a un capitán. Es amarillo y vive en la bañera.
    Je ne connais qu'un capitaine. Il est jaune et vit dans la baignoire.
    Só conheço um capitão. Ele é amarelo e mora na banheira.
    Я знаю лишь одного капитана. Он жёлтый и живёт в ванне.
    我只认识一位船长。他黄黄的，住在浴缸里。
    我只認識一位船長。他黃黃的，住在浴缸裡。
    船長といえば、ひとりだけ。黄色くて、おふろに住んでいるわ。
    Ich kenne nur einen Kapitän. Er ist gelb und wohnt in der Wanne.
    Conosco un solo capitano. È giallo e vive nella vasca.
    내가 아는 선장은 하나뿐이야. 노랗고, 욕조에 살지.
    Tớ chỉ biết một thuyền trưởng thôi. Cậu ấy màu vàng và sống trong bồn tắm.
    Aku kenal seorang kapten saja. Warnanya kuning dan tinggal dalam tab mandi.
    ฉันรู้จักกัปตันอยู่ตัวเดียว ตัวสีเหลือง อยู่ในอ่างอาบน้ำ""")
