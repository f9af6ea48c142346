"""Odile's sewing room, where the bunting for a secret party is being stitched."""
from levels import *
from . import MOOD

room = Room("Sewing Room | Cuarto de costura | Atelier de couture | Ateliê de Costura | Швейная комната | 缝纫间 | 縫紉間 | ソーイングルーム | Nähzimmer"
            " | Stanza del cucito | 바느질 방 | Phòng may vá | Bilik Jahitan | ห้องเย็บผ้า",
            MOOD, sets=(0, 0, 1, 1), floor=plank_floor, paper=heart_paper, dado=frame_dado)
room.paint(on_side(0, 590, 524, garland(580, 2)), on_front(10, 0, 524, garland(580, 2)))
room.fix(window, 236, 0, 196, sun=(250, 120))

room.put(thread_rack, 0, 110, 300, stage=2, turn=True, nail=True)
room.put(thread_rack, 0, 300, 300, stage=2, turn=True, nail=True)
room.put(pinboard, 40, 0, 340, stage=1, mark=True)
room.put(clock, 510, 0, 300, stage=3, s=.72, nail=True, motion="swing", dye={TEAL: BERRY})
mat = room.put(rug, 390, 400, stage=0, s=.86, silhouette=True, dye={TEAL: BERRY, MINT: ROSE})
room.put(fabric_shelf, 40, 4, stage=0, silhouette=True)
table = room.put(sewing_table, 260, 6, stage=0, silhouette=True)
room.put(sewing_machine, 300, 30, 112, s=.9, stage=2, on=table, motion="bob")
room.put(pin_cushion, 452, 48, 112, stage=3, on=table)
room.put(dress_form, 130, 200, s=1.08, stage=1, silhouette=True, motion="sway")
seat = room.put(armchair, 4, 330, stage=0, turn=True, silhouette=True)
room.put(floor_lamp, 60, 530, stage=2, by=seat, motion="pulse")
room.put(yarn_basket, 190, 330, stage=3, by=seat)
board = room.put(ironing_board, 340, 250, stage=1, mark=True)
room.put(iron, 500, 280, 112, stage=3, on=board)
room.put(bunting, 384, 404, stage=2, s=1.3, on=mat)
room.put(plant, 300, 566, stage=3, s=.86, silhouette=True, motion="sway")

room.say("pemble", "delighted", """
    So many colours! What are you sewing, Odile?
    ¡Cuántos colores! ¿Qué estás cosiendo, Odile?
    Que de couleurs ! Qu'est-ce que tu couds, Odile ?
    Quantas cores! O que você está costurando, Odile?
    Сколько цветов! Что ты шьёшь, Одиль?
    好多颜色呀！你在缝什么呢，奥迪尔？
    好多顏色喔！妳在縫什麼呢，奧迪爾？
    カラフルだね！なにを縫ってるの、オディール？
    So viele Farben! Was nähst du da, Odile?
    Quanti colori! Cosa stai cucendo, Odile?
    색깔이 정말 많다! 뭘 바느질하고 있어, 오딜?
    Nhiều màu quá! Cậu đang may gì thế, Odile?
    Banyaknya warna! Kamu jahit apa tu, Odile?
    สีสันเต็มไปหมดเลย! เย็บอะไรอยู่เหรอ โอดีล?""")
room.say("odile", "content", """
    Bunting for a party. Shh! Saturday is Burdock's birthday, and he has forgotten.
    Banderines para una fiesta. ¡Chis! El sábado es el cumpleaños de Burdock, y se le ha olvidado.
    Des fanions pour une fête. Chut ! Samedi, c'est l'anniversaire de Burdock, et il l'a oublié.
    Bandeirinhas para uma festa. Psiu! Sábado é aniversário do Burdock, e ele esqueceu.
    Флажки для праздника. Тсс! В субботу у Бердока день рождения, а он и забыл.
    给派对做的彩旗。嘘！星期六是伯多克的生日，他自己都忘了。
    派對要用的彩旗。噓！星期六是伯多克的生日，他自己都忘了。
    パーティーのガーランドよ。しーっ！土曜日はバードックの誕生日なのに、本人が忘れてるの。
    Wimpel für ein Fest. Pst! Am Samstag hat Burdock Geburtstag, und er hat es vergessen.
    Festoni per una festa. Sst! Sabato è il compleanno di Burdock, e lui se n'è scordato.
    파티에 쓸 깃발이야. 쉿! 토요일이 버독 생일인데, 본인은 까맣게 잊었어.
    Dây cờ cho bữa tiệc đấy. Suỵt! Thứ Bảy là sinh nhật Burdock mà cậu ấy quên mất rồi.
    Bendera hiasan untuk parti. Syy! Hari Sabtu hari jadi Burdock, tapi dia sendiri terlupa.
    ธงประดับงานปาร์ตี้จ้ะ ชู่ว! วันเสาร์นี้วันเกิดเบอร์ด็อก แต่เขาลืมไปแล้ว""")
room.say("pemble", "delighted", """
    Then let's surprise him! I'll get the candles and flour... from his own shop.
    ¡Pues démosle una sorpresa! Yo compraré velas y harina... en su propia tienda.
    Alors, faisons-lui une surprise ! J'achète les bougies et la farine... dans sa propre boutique.
    Então vamos fazer uma surpresa! Eu compro as velas e a farinha... na própria loja dele.
    Тогда устроим ему сюрприз! Свечи и муку я куплю... в его же лавке.
    那就给他一个惊喜！蜡烛和面粉我去买……就在他自己的店里。
    那就給他一個驚喜！蠟燭和麵粉我去買……就在他自己的店裡。
    じゃあ、サプライズしよう！ろうそくと小麦粉はぼくが買ってくる……バードックのお店でね。
    Dann überraschen wir ihn! Ich hole Kerzen und Mehl ... in seinem eigenen Laden.
    Allora facciamogli una sorpresa! Compro io candeline e farina... proprio nel suo negozio.
    그럼 깜짝 파티를 열자! 초랑 밀가루는 내가 사 올게... 바로 버독네 가게에서.
    Vậy mình làm cậu ấy bất ngờ nhé! Tớ sẽ đi mua nến với bột mì... ngay ở cửa hàng của cậu ấy.
    Jom kita buat kejutan! Biar aku beli lilin dan tepung... di kedai dia sendiri.
    งั้นมาเซอร์ไพรส์เขากัน! เดี๋ยวฉันไปซื้อเทียนกับแป้ง... ที่ร้านของเขาเองนี่แหละ""")
