"""The garden shed behind Odile's house, where the flowers for the party table are picked."""
from levels import *
from . import MOOD

room = Room("Garden Shed | Cobertizo del jardín | Cabane de jardin | Galpão do Jardim | Садовый сарай | 花园小屋 | 花園小屋 | 庭の物置小屋 | Gartenhäuschen"
            " | Capanno degli attrezzi | 정원 창고 | Nhà kho làm vườn | Pondok Kebun | โรงเก็บของในสวน",
            MOOD._replace(wall="#F6ECD2", dado="#A9D39A", floor="#E2B68A"), sets=(0, 0, 1, 1, 2), paper=timber_paper)
room.paint(on_side(0, 590, 524, garland(580, 2)), on_front(10, 0, 516, garland(580, 2, False)))
room.fix(round_window, 330, 0, 250, sun=(330, 120), colour=LEAF)
room.fix(birdhouse, 0, 480, 290, turn=True)

room.put(tool_rack, 60, 0, 300, stage=1, mark=True)
room.put(seed_packets, 0, 300, 300, stage=3, turn=True, nail=True)
room.put(hanging_basket, 500, 0, 330, stage=2, nail=True, motion="swing")
mat = room.put(braided_rug, 410, 420, stage=0, s=.8, silhouette=True, dye={CORAL: LEAF, TEAL: BERRY})
bench = room.put(potting_bench, 40, 4, stage=0, silhouette=True)
room.put(seed_tray, 60, 14, 112, stage=2, on=bench)
room.put(lantern, 214, 44, 112, stage=2, on=bench, motion="pulse")
room.put(flower_pots, 300, 44, stage=1, by=bench)
room.put(watering_can, 470, 50, stage=1, by=bench)
room.put(sunflowers, 560, 270, stage=1, s=.9, silhouette=True, motion="sway")
crates = room.put(crate_shelf, 4, 180, stage=0, turn=True, silhouette=True)
room.put(seed_tray, 14, 190, 150, stage=2, turn=True, on=crates)
room.put(potted_tulips, 170, 540, stage=3, by=crates)
room.put(garden_boots, 16, 360, stage=1, by=crates)
barrow = room.put(wheelbarrow, 250, 220, stage=0, silhouette=True)
room.put(bucket, 200, 380, stage=2, by=barrow)
room.put(trug, 380, 440, 2, stage=3, on=mat)
room.put(gardening_gloves, 440, 380, 2, stage=4, on=mat)
room.put(snail, 260, 560, stage=4, silhouette=True, motion="sway")

room.say("odile", "content", """
    Roses for the table, and sunflowers, because Burdock loves yellow.
    Rosas para la mesa, y girasoles, porque a Burdock le encanta el amarillo.
    Des roses pour la table, et des tournesols, parce que Burdock adore le jaune.
    Rosas para a mesa, e girassóis, porque o Burdock adora amarelo.
    Розы для стола и подсолнухи: Бердок обожает жёлтый.
    玫瑰放在餐桌上，再加几朵向日葵，因为伯多克最爱黄色。
    玫瑰放在餐桌上，再加幾朵向日葵，因為伯多克最愛黃色。
    テーブルにはバラを。それとヒマワリも。バードックは黄色が大好きなの。
    Rosen für den Tisch und Sonnenblumen, denn Burdock liebt Gelb.
    Rose per la tavola, e girasoli, perché Burdock adora il giallo.
    식탁엔 장미를 놓고, 해바라기도 놓자. 버독은 노란색을 좋아하거든.
    Hoa hồng để bàn, thêm hoa hướng dương nữa, vì Burdock mê màu vàng lắm.
    Bunga ros untuk meja, dan bunga matahari, sebab Burdock suka warna kuning.
    กุหลาบไว้แต่งโต๊ะ แล้วก็ดอกทานตะวันด้วย เพราะเบอร์ด็อกชอบสีเหลือง""")
room.say("pemble", "puzzled", """
    Bunting, flowers, flour... but who is going to bake the cake?
    Banderines, flores, harina... pero ¿quién va a hornear el pastel?
    Des fanions, des fleurs, de la farine... mais qui va faire le gâteau ?
    Bandeirinhas, flores, farinha... mas quem vai assar o bolo?
    Флажки, цветы, мука... А кто же испечёт торт?
    彩旗、鲜花、面粉……可是谁来烤蛋糕呢？
    彩旗、鮮花、麵粉……可是誰來烤蛋糕呢？
    ガーランドに、お花に、小麦粉……でも、ケーキはだれが焼くの？
    Wimpel, Blumen, Mehl ... aber wer backt denn den Kuchen?
    Festoni, fiori, farina... ma chi la cuoce, la torta?
    깃발, 꽃, 밀가루... 그런데 케이크는 누가 굽지?
    Dây cờ, hoa, bột mì... nhưng ai sẽ nướng bánh kem đây?
    Bendera hiasan, bunga, tepung... tapi siapa yang nak bakar keknya?
    ธงประดับ ดอกไม้ แป้ง... แต่ใครจะอบเค้กล่ะ?""")
room.say("odile", "delighted", """
    We are! The bakery lends us its big oven at dawn on Saturday.
    ¡Nosotros! La panadería nos presta su horno grande el sábado al amanecer.
    Nous ! La boulangerie nous prête son grand four samedi à l'aube.
    Nós! A padaria vai nos emprestar o forno grande no sábado de manhãzinha.
    Мы сами! В субботу на рассвете пекарня одолжит нам свою большую печь.
    我们自己来！星期六一早，面包房会把大烤炉借给我们。
    我們自己來！星期六一早，麵包坊會把大烤爐借給我們。
    わたしたちよ！土曜日の朝早く、パン屋さんが大きなオーブンを貸してくれるの。
    Wir! Die Bäckerei leiht uns am Samstag im Morgengrauen ihren großen Ofen.
    Noi! Sabato all'alba la panetteria ci presta il suo forno grande.
    우리가 굽지! 토요일 새벽에 빵집에서 큰 오븐을 빌려주기로 했어.
    Chúng mình chứ ai! Sáng sớm thứ Bảy, tiệm bánh sẽ cho mình mượn lò nướng lớn.
    Kitalah! Kedai roti pinjamkan ketuhar besarnya pada subuh hari Sabtu.
    พวกเราเองไง! เช้ามืดวันเสาร์ ร้านเบเกอรี่จะให้เรายืมเตาอบใหญ่""")
room.say("pemble", "delighted", """
    Then I'll set my alarm clock twice!
    ¡Entonces pondré el despertador dos veces!
    Alors je vais mettre deux réveils !
    Então vou colocar o despertador duas vezes!
    Тогда я заведу будильник дважды!
    那我要定两个闹钟！
    那我要設兩個鬧鐘！
    じゃあ、目覚ましを二つかけておかなきゃ！
    Dann stelle ich mir zwei Wecker!
    Allora metto due sveglie!
    그럼 알람을 두 개 맞춰 놔야지!
    Vậy tớ sẽ đặt hai cái đồng hồ báo thức!
    Kalau begitu, aku pasang dua jam loceng!
    งั้นฉันจะตั้งนาฬิกาปลุกไว้สองเรือนเลย!""")
