"""Grandma Poppy's glasshouse on Moon Hill, where the moonflowers open on one night of the year and the call comes from."""
from levels import *
from . import MOOD

room = Room("Glasshouse | Invernadero | La serre | Estufa | Оранжерея | 玻璃温室 | 玻璃溫室 | ガラスの温室 | Gewächshaus"
            " | La serra | 유리 온실 | Nhà kính | Rumah Kaca | เรือนกระจก",
            MOOD._replace(wall="#E8EEF3", dado="#93ADD4", floor="#D9A28A"), sets=(0, 0, 1, 1, 2), floor=tile_floor, paper=leaf_paper, dado=tile_dado)
room.fix(glasshouse_window, 40, 0, 200)
room.fix(glasshouse_window, 0, 190, 190, turn=True)

room.put(moonflower_trellis, 440, 0, 250, stage=1, s=.9, mark=True)
room.put(glass_lantern, 372, 0, 330, stage=2, nail=True, motion="swing")
room.put(glass_lantern, 0, 525, 320, stage=2, turn=True, nail=True, motion="swing")
room.put(seed_drawers, 0, 30, 260, stage=1, turn=True, nail=True)
room.put(old_photo, 0, 40, 400, stage=2, turn=True, nail=True)
mat = room.put(braided_rug, 300, 430, stage=0, s=.8, mark=True, colours=(LILAC, CREAM, MINT, BUTTER, CREAM, ROSE))
bench = room.put(potting_bench, 60, 0, stage=0, silhouette=True)
room.put(wireless_set, 140, 26, 112, stage=1, s=.6, on=bench, dye={WALNUT: CORAL})
chair = room.put(rocking_chair, 460, 6, stage=0, mark=True, motion="rock")
room.put(sleeping_cat, 525, 60, 80, stage=2, s=.8, on=chair, shadow=False, motion="pulse")
room.put(knitting_basket, 410, 140, stage=3, by=chair)
stand_piece = room.put(plant_stand, 4, 190, stage=0, turn=True, mark=True)
room.put(orchid, 30, 220, 150, stage=2, on=stand_piece)
room.put(cactus, 30, 330, 150, stage=2, on=stand_piece)
tree = room.put(lemon_tree, 510, 320, stage=0, s=1.15, silhouette=True)
room.put(moonflower_pot, 360, 60, stage=1, by=tree, motion="pulse")
room.put(moonflower_pot, 570, 200, stage=1, by=tree, motion="pulse")
fountain = room.put(little_fountain, 290, 260, stage=1, mark=True)
room.put(watering_can, 400, 320, stage=2, by=fountain)
seat = room.put(garden_bench, 4, 400, stage=0, turn=True, silhouette=True)
room.put(firefly_jar, 60, 430, 68, stage=3, on=seat, motion="pulse")
room.put(message_pad, 60, 540, 68, stage=3, on=seat)
table = room.put(tea_table, 290, 440, stage=1, on=mat)
room.put(seed_tray, 420, 500, stage=3, by=fountain)
room.put(star_cushion, 200, 470, stage=2, s=.8, by=table)
room.put(star_cushion, 330, 550, stage=2, s=.8, by=table)
room.put(teapot, 260, 480, 112, stage=4, s=.8, on=table)
room.put(cake, 330, 420, 112, stage=4, s=.8, on=table)
room.put(cocoa_mug, 295, 445, 112, stage=4, on=table)
room.put(cocoa_mug, 220, 40, 112, stage=4, on=bench)

room.say("pemble", "delighted", """
    Grandma Poppy! It was you all along, calling on the radio and blinking the lantern!
    ¡Abuela Poppy! ¡Eras tú quien llamaba por la radio y hacía parpadear el farol!
    Mamie Poppy ! C'était toi qui appelais à la radio et faisais clignoter la lanterne !
    Vovó Poppy! Era você o tempo todo, chamando pelo rádio e piscando a lanterna!
    Бабушка Поппи! Так это ты звала по радио и мигала фонарём!
    波比奶奶！原来一直是你，在收音机里呼唤我，还让灯笼一闪一闪！
    波比奶奶！原來一直是你，在收音機裡呼喚我，還讓燈籠一閃一閃！
    ポピーおばあちゃん！無線で呼んでたのも、ランタンを光らせてたのも、おばあちゃんだったんだね！
    Oma Poppy! Du warst es die ganze Zeit, du hast über Funk gerufen und die Laterne blinken lassen!
    Nonna Poppy! Eri tu a chiamare alla radio e a far lampeggiare la lanterna!
    포피 할머니! 무전으로 부르신 것도, 등불을 깜박이신 것도 다 할머니였군요!
    Bà Poppy! Hóa ra từ đầu là bà gọi qua vô tuyến và nháy chiếc đèn lồng!
    Nenek Poppy! Rupa-rupanya nenek yang memanggil melalui radio dan mengelipkan tanglung itu!
    คุณยายป๊อปปี้! ที่แท้คุณยายนี่เองที่เรียกทางวิทยุแล้วก็กะพริบตะเกียง!""")
room.say("odile", "content", """
    She has kept your photo among her flowers all these years. Look, the little acorn hat!
    Ha guardado tu foto entre sus flores todos estos años. ¡Mira, el gorrito de bellota!
    Elle a gardé ta photo parmi ses fleurs pendant toutes ces années. Regarde, le petit chapeau de gland !
    Ela guardou sua foto entre as flores todos esses anos. Olha, o chapeuzinho de bolota!
    Все эти годы она хранила твоё фото среди своих цветов. Смотри, та самая шапочка-жёлудь!
    这么多年，她一直把你的照片挂在花丛间。看，那顶小橡果帽！
    這麼多年，她一直把你的照片掛在花叢間。看，那頂小橡果帽！
    おばあちゃんは何年も、お花のそばにあなたの写真をかざってたのよ。見て、小さなどんぐりぼうし！
    Sie hat all die Jahre dein Foto zwischen ihren Blumen aufgehängt. Schau, die kleine Eichelmütze!
    Ha tenuto la tua foto tra i suoi fiori per tutti questi anni. Guarda, il cappellino a ghianda!
    할머니는 그동안 내내 꽃들 사이에 네 사진을 걸어 두셨어. 봐, 그 작은 도토리 모자!
    Bà đã treo ảnh cậu giữa những khóm hoa suốt bao năm qua. Nhìn kìa, chiếc mũ hạt sồi bé xíu!
    Nenek gantung gambar kamu di antara bunga-bunganya selama bertahun-tahun. Tengok, topi akorn kecil itu!
    คุณยายแขวนรูปเธอไว้ท่ามกลางดอกไม้มาตลอดหลายปีเลยนะ ดูสิ หมวกลูกโอ๊กใบจิ๋วนั่น!""")
room.say("pemble", "content", """
    Her moonflowers open on only one night a year, and she wanted us to see them together.
    Sus flores de luna solo se abren una noche al año, y quería que las viéramos juntos.
    Ses fleurs de lune ne s'ouvrent qu'une nuit par an, et elle voulait qu'on les voie ensemble.
    As flores da lua dela só abrem uma noite por ano, e ela queria que a gente as visse juntos.
    Её лунные цветы распускаются только одну ночь в году, и она хотела, чтобы мы увидели их вместе.
    她的月光花一年只开一个晚上，她想让我们一起看。
    她的月光花一年只開一個晚上，她想讓我們一起看。
    おばあちゃんのヨルガオは一年にひと晩しか咲かないから、みんなでいっしょに見たかったんだって。
    Ihre Mondblumen blühen nur eine Nacht im Jahr, und sie wollte, dass wir sie zusammen sehen.
    I suoi fiori di luna si aprono una sola notte all'anno, e voleva che li vedessimo insieme.
    할머니의 달빛꽃은 일 년에 딱 하룻밤만 피어서, 우리랑 같이 보고 싶으셨대.
    Hoa mặt trăng của bà mỗi năm chỉ nở một đêm, và bà muốn cả nhà cùng ngắm.
    Bunga bulannya hanya mekar satu malam setahun, dan nenek mahu kita melihatnya bersama-sama.
    ดอกพระจันทร์ของคุณยายบานแค่คืนเดียวในหนึ่งปี คุณยายเลยอยากให้เราได้ดูด้วยกัน""")
room.say("burdock", "delighted", """
    She's knitted you a new scarf, too! And she's coming back with us, to live in town.
    ¡Y te ha tejido una bufanda nueva! Además, se viene con nosotros a vivir al pueblo.
    Et elle t'a tricoté une nouvelle écharpe ! En plus, elle rentre avec nous pour vivre au village.
    E ela tricotou um cachecol novo para você! E ainda vai voltar com a gente para morar na cidade.
    А ещё она связала тебе новый шарф! И она поедет с нами, чтобы жить в нашем городке.
    她还给你织了一条新围巾！而且她要跟我们一起回去，住到镇上来。
    她還給你織了一條新圍巾！而且她要跟我們一起回去，住到鎮上來。
    新しいマフラーも編んでくれたよ！それに、いっしょに町へ来て暮らすんだって！
    Und sie hat dir einen neuen Schal gestrickt! Außerdem kommt sie mit uns und wohnt bald bei uns im Städtchen.
    E ti ha fatto a maglia una sciarpa nuova! E poi torna con noi, a vivere in paese.
    새 목도리도 떠 주셨어! 게다가 우리랑 같이 마을로 가서 사신대!
    Bà còn đan cho cậu một chiếc khăn mới! Mà bà sẽ về cùng tụi mình, sống ở thị trấn luôn.
    Nenek kait selendang baru untuk kamu! Dan nenek akan pulang bersama kita untuk tinggal di pekan.
    คุณยายถักผ้าพันคอผืนใหม่ให้เธอด้วย! แล้วคุณยายจะกลับไปอยู่ในเมืองกับพวกเราด้วยนะ""")
room.say("pemble", "delighted", """
    Whenever one of us calls, the others will always come. Goodnight, everyone!
    Cuando uno de nosotros llame, los demás siempre vendrán. ¡Buenas noches a todos!
    Chaque fois que l'un de nous appellera, les autres viendront toujours. Bonne nuit, tout le monde !
    Sempre que um de nós chamar, os outros sempre virão. Boa noite, pessoal!
    Стоит одному из нас позвать, остальные всегда придут. Спокойной ночи всем!
    只要我们当中有谁呼唤，其他人一定会来。大家晚安！
    只要我們當中有誰呼喚，其他人一定會來。大家晚安！
    だれかが呼んだら、みんながきっとかけつける。みんな、おやすみなさい！
    Wann immer einer von uns ruft, kommen die anderen. Gute Nacht, ihr alle!
    Ogni volta che uno di noi chiama, gli altri arrivano sempre. Buonanotte a tutti!
    우리 중 누가 부르든, 다른 친구들은 언제나 달려올 거야. 모두 잘 자!
    Hễ một người trong chúng ta gọi, những người còn lại sẽ luôn tới. Chúc cả nhà ngủ ngon!
    Bila-bila masa salah seorang daripada kita memanggil, yang lain pasti datang. Selamat malam, semua!
    ไม่ว่าใครในพวกเราจะเรียก คนอื่น ๆ จะมาหาเสมอ ราตรีสวัสดิ์ทุกคน!""")
