"""The kitchen, with a honey cake on the table."""
from levels import *
from . import MOOD

room = Room("Kitchen | Cocina | Cuisine | Cozinha | Кухня | 厨房 | 廚房 | キッチン | Küche | Cucina | 부엌 | Nhà bếp | Dapur | ห้องครัว",
            MOOD._replace(wall="#FFF3D2", dado="#FFD98A", floor="#F6C3A4"), sets=(0, 0, 1, 1), floor=checker_floor, paper=gingham_paper, dado=tile_dado)
room.paint(on_side(0, 590, 524, garland(580, 2)), on_front(10, 0, 524, garland(580, 2, False)))

room.put(cottage_window, 200, 0, 206, stage=0, silhouette=True, sun=(240, 130))
room.put(jar_shelf, 14, 0, 290, stage=1, mark=True)
room.put(pan_rail, 0, 244, 322, stage=2, turn=True, mark=True)
room.put(wall_lamp, 0, 110, 366, stage=2, turn=True, silhouette=True, motion="pulse")
mat = room.put(rag_rug, 250, 286, stage=1, silhouette=True)
worktop = room.put(kitchen_counter, 16, 4, stage=0, silhouette=True)
room.put(toaster, 26, 22, 130, stage=2, on=worktop, motion="bob")
room.put(mixing_bowl, 158, 56, 130, stage=3, s=.9, on=worktop)
room.put(kitchen_sink, 204, 4, stage=1, by=worktop)
icebox = room.put(fridge, 462, 6, stage=0, silhouette=True)
room.put(radio, 480, 34, 270, stage=2, on=icebox, motion="rock")
room.put(stove, 6, 196, stage=1, turn=True, silhouette=True)
room.put(dresser, 4, 400, stage=0, turn=True, silhouette=True)
room.put(milk_churn, 566, 226, stage=2, by=icebox)
table = room.put(dining_table, 290, 322, stage=2, on=mat)
room.put(cake, 362, 404, 106, stage=3, on=table, motion="pulse")
room.put(honey_pot, 446, 372, 106, stage=3, on=table)
room.put(apple_crate, 138, 522, stage=1, silhouette=True)
room.put(stool, 540, 390, stage=3, by=table)
room.put(stool, 380, 516, stage=3, by=table)

room.say("burdock", "delighted", """
    I smelled honey cake all the way from my shop!
    ¡Olí el pastel de miel desde mi tienda!
    J'ai senti le gâteau au miel depuis ma boutique !
    Senti o cheiro do bolo de mel lá da minha loja!
    Я учуял медовик прямо из своей лавки!
    我在店里就闻到蜂蜜蛋糕的香味啦！
    我在店裡就聞到蜂蜜蛋糕的香味啦！
    はちみつケーキのにおいが、お店までとどいたよ！
    Ich habe den Honigkuchen bis in meinen Laden gerochen!
    Ho sentito il profumo della torta al miele fin dal negozio!
    우리 가게까지 꿀 케이크 냄새가 나던걸!
    Tớ ngửi thấy mùi bánh mật ong từ tận cửa hàng đấy!
    Bau kek madu ini sampai ke kedaiku!
    กลิ่นเค้กน้ำผึ้งหอมไปถึงร้านฉันเลย!""")
room.say("pemble", "content", """
    Have a slice, Burdock. Do you know this little key?
    Toma un trozo, Burdock. ¿Te suena esta llavecita?
    Prends-en une part, Burdock. Tu connais cette petite clé ?
    Pegue uma fatia, Burdock. Você conhece esta chavinha?
    Угощайся, Бердок. Узнаёшь этот ключик?
    来一块吧，伯多克。你认得这把小钥匙吗？
    來一塊吧，伯多克。你認得這把小鑰匙嗎？
    ひと切れどうぞ、バードック。この小さなカギ、知ってる？
    Nimm ein Stück, Burdock. Kennst du diesen kleinen Schlüssel?
    Prendine una fetta, Burdock. Conosci questa piccola chiave?
    한 조각 먹어, 버독. 이 작은 열쇠 본 적 있어?
    Ăn một miếng đi, Burdock. Cậu có biết chiếc chìa khóa này không?
    Ambillah sepotong, Burdock. Kamu kenal kunci kecil ini?
    กินสักชิ้นสิ เบอร์ด็อก เธอรู้จักกุญแจดอกนี้ไหม?""")
room.say("burdock", "content", """
    It opens our Acorn Club treasure! We left a map in the playroom.
    ¡Abre el tesoro de nuestro Club Bellota! Dejamos un mapa en el cuarto de juegos.
    Elle ouvre le trésor de notre Club du Chêne ! La carte est dans la salle de jeux.
    Ela abre o tesouro do nosso Clube da Bolota! Deixamos um mapa na sala de brinquedos.
    Он от клада нашего Клуба Желудей! Карту мы оставили в игровой.
    它能打开我们橡果俱乐部的宝箱！地图就留在游戏室里。
    它能打開我們橡果俱樂部的寶箱！地圖就留在遊戲室裡。
    どんぐりクラブの宝箱のカギだ！地図はプレイルームにあるはずだよ。
    Er öffnet den Schatz unseres Eichelklubs! Die Karte liegt im Spielzimmer.
    Apre il tesoro del nostro Club della Ghianda! La mappa è nella stanza dei giochi.
    우리 도토리 클럽의 보물 상자 열쇠잖아! 지도는 놀이방에 뒀어.
    Nó mở kho báu của Hội Hạt Sồi đấy! Bọn mình để bản đồ trong phòng đồ chơi.
    Itu kunci harta Kelab Akorn kita! Petanya ada di bilik permainan.
    มันไขสมบัติของชมรมลูกโอ๊กไง! เราเก็บแผนที่ไว้ในห้องของเล่น""")
