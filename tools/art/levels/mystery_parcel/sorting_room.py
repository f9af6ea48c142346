"""The post office's sorting room, where Pemble brings the parcel that came with no sender."""
from levels import *
from . import MOOD

room = Room("Sorting Room | Sala de clasificación | Salle de tri | Sala de Triagem | Сортировочная | 分拣室 | 分揀室 | 仕分け室 | Sortierraum"
            " | Sala di smistamento | 우편 분류실 | Phòng phân loại thư | Bilik Isih Surat | ห้องคัดแยกจดหมาย",
            MOOD, sets=(0, 0, 1, 1, 2), floor=tile_floor, paper=gingham_paper, dado=frame_dado)
room.paint(on_front(10, 0, 524, garland(580, 3)))
room.fix(window, 0, 300, 200, turn=True, sun=(130, 360))

room.put(postbag, 0, 120, 300, stage=2, turn=True, nail=True, motion="swing")
room.put(horn_plaque, 232, 0, 340, stage=2, nail=True)
room.put(route_map, 350, 0, 250, stage=2, mark=True)
holes = room.put(pigeonholes, 30, 4, stage=0, silhouette=True)
room.put(radio, 40, 8, 298, stage=3, s=.9, on=holes)
room.put(letter_tray, 180, 30, 298, stage=3, on=holes)
room.put(fern, 46, 50, stage=1, mark=True, motion="sway")
room.put(postbox, 440, 54, stage=0, silhouette=True)
room.put(mail_sack, 90, 170, stage=1, by=holes)
room.put(mail_sack, 290, 90, stage=1, by=holes)
mat = room.put(rag_rug, 150, 400, stage=0, s=.82, silhouette=True, colour=DENIM, accent=BUTTER)
table = room.put(sorting_table, 250, 300, stage=0, silhouette=True)
room.put(desk_lamp, 285, 330, 110, stage=2, on=table, motion="pulse")
room.put(letter_scale, 475, 330, 110, stage=2, on=table)
room.put(stamp_carousel, 300, 400, 110, stage=2, on=table, motion="rock")
trolley = room.put(mail_trolley, 20, 390, stage=1, mark=True)
room.put(parcel, 50, 420, 100, stage=3, s=.62, on=trolley)
room.put(parcel, 120, 430, 100, stage=3, s=.62, on=trolley)
room.put(postcard_stand, 560, 300, stage=0, silhouette=True, motion="sway")
room.put(stool, 230, 450, stage=1, by=table, colour=DENIM)
room.put(sleeping_cat, 330, 530, stage=3, on=mat, motion="pulse")
room.put(parcel, 350, 315, 110, stage=4, s=.8, on=table, motion="bob", dye={OAK: PAPER, CORAL: BERRY})

room.say("pemble", "puzzled", """
    This parcel came for me this morning. It has my name on it, but no sender!
    Este paquete me llegó esta mañana. Lleva mi nombre, ¡pero no dice quién lo envía!
    Ce colis est arrivé pour moi ce matin. Il y a mon nom dessus, mais pas d'expéditeur !
    Este pacote chegou para mim hoje de manhã. Tem o meu nome, mas nenhum remetente!
    Сегодня утром мне пришла посылка. На ней моё имя, а отправителя нет!
    今天早上我收到了这个包裹。上面写着我的名字，却没有寄件人！
    今天早上我收到了這個包裹。上面寫著我的名字，卻沒有寄件人！
    けさ、この小包がとどいたんだ。ぼくの名前はあるのに、差出人が書いてないの！
    Dieses Paket kam heute Morgen für mich. Mein Name steht drauf, aber kein Absender!
    Questo pacco è arrivato per me stamattina. C'è il mio nome, ma nessun mittente!
    오늘 아침에 나한테 이 소포가 왔어. 내 이름은 있는데 보낸 사람이 없어!
    Sáng nay tớ nhận được bưu kiện này. Có tên tớ, nhưng không có tên người gửi!
    Bungkusan ini sampai untukku pagi tadi. Ada namaku, tapi tiada nama pengirim!
    เช้านี้มีพัสดุกล่องนี้มาถึงฉัน มีชื่อฉันอยู่ แต่ไม่มีชื่อผู้ส่งเลย!""")
room.say("odile", "content", """
    Every parcel gets a postmark where it is handed in. Look: this one was posted at the railway station.
    Todos los paquetes llevan el matasellos del lugar donde se entregan. Mira: este se envió desde la estación de tren.
    Chaque colis reçoit le cachet de l'endroit où on le dépose. Regarde : celui-ci a été posté à la gare.
    Todo pacote recebe o carimbo do lugar onde foi postado. Olha: este foi postado na estação de trem.
    На каждой посылке ставят штемпель того места, где её сдали. Смотри: эту отправили с вокзала.
    每个包裹都会盖上寄出地的邮戳。你看：这个是从火车站寄出的。
    每個包裹都會蓋上寄出地的郵戳。你看：這個是從火車站寄出的。
    小包には、出したところの消印がおされるのよ。見て、これは駅から出されてる。
    Jedes Paket bekommt den Stempel des Ortes, an dem es aufgegeben wird. Schau: Dieses kam vom Bahnhof.
    Ogni pacco riceve il timbro del posto in cui viene spedito. Guarda: questo è partito dalla stazione.
    소포에는 부친 곳의 소인이 찍혀. 봐, 이건 기차역에서 부친 거야.
    Bưu kiện nào cũng được đóng dấu nơi gửi. Nhìn này: cái này được gửi từ nhà ga.
    Setiap bungkusan dicop di tempat ia dihantar. Tengok: yang ini diposkan dari stesen kereta api.
    พัสดุทุกชิ้นจะมีตราประทับของที่ที่ส่ง ดูสิ อันนี้ส่งมาจากสถานีรถไฟ""")
room.say("odile", "puzzled", """
    And what is this, tucked under the string? A left-luggage ticket, number seven.
    ¿Y qué es esto, metido bajo el cordel? Un resguardo de consigna, el número siete.
    Et qu'est-ce que c'est, glissé sous la ficelle ? Un ticket de consigne, le numéro sept.
    E o que é isto, preso embaixo do barbante? Um tíquete do guarda-volumes, número sete.
    А это что под бечёвкой? Квиток из камеры хранения, номер семь.
    绳子底下还塞着什么？是一张行李寄存票，七号。
    繩子底下還塞著什麼？是一張行李寄放票，七號。
    ひもの下にはさまってるのは何かしら？手荷物あずかり所の札、七番よ。
    Und was steckt da unter der Schnur? Ein Gepäckschein, Nummer sieben.
    E questo cos'è, infilato sotto lo spago? Uno scontrino del deposito bagagli, numero sette.
    끈 밑에 끼워진 건 뭐지? 수하물 보관표야, 7번.
    Còn cái gì kẹp dưới sợi dây thế này? Một vé gửi hành lý, số bảy.
    Dan apa ini, terselit di bawah tali? Tiket simpanan bagasi, nombor tujuh.
    แล้วที่เหน็บอยู่ใต้เชือกนี่อะไรน่ะ? ตั๋วรับฝากกระเป๋า หมายเลขเจ็ด""")
room.say("pemble", "delighted", """
    A real mystery! Let's take the ticket to the station and see what number seven is.
    ¡Un misterio de verdad! Llevemos el resguardo a la estación y veamos qué es el número siete.
    Un vrai mystère ! Apportons le ticket à la gare pour voir ce qu'est le numéro sept.
    Um mistério de verdade! Vamos levar o tíquete até a estação e ver o que é o número sete.
    Настоящая загадка! Отнесём квиток на вокзал и узнаем, что там под номером семь.
    真是个谜！我们把票拿到火车站，看看七号是什么吧。
    真是個謎！我們把票拿到火車站，看看七號是什麼吧。
    ほんものの謎だ！札を駅に持っていって、七番が何なのか見てみよう。
    Ein echtes Rätsel! Bringen wir den Schein zum Bahnhof und schauen, was Nummer sieben ist.
    Un vero mistero! Portiamo lo scontrino alla stazione e vediamo cos'è il numero sette.
    진짜 수수께끼다! 표를 역에 가져가서 7번이 뭔지 알아보자.
    Đúng là bí ẩn thật! Mình mang vé ra nhà ga xem số bảy là gì nhé.
    Misteri betul-betul! Jom bawa tiket ini ke stesen dan lihat apa nombor tujuh itu.
    ปริศนาของจริงเลย! เอาตั๋วไปที่สถานีกันเถอะ ไปดูว่าหมายเลขเจ็ดคืออะไร""")
