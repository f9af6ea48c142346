"""The night train's sleeping car, rocking through the hills toward the blinking light."""
from levels import *
from . import MOOD

room = Room("Sleeping Car | Coche cama | Wagon-lit | Vagão-Leito | Спальный вагон | 卧铺车厢 | 臥鋪車廂 | 寝台車 | Schlafwagen"
            " | Vagone letto | 침대칸 | Toa giường nằm | Gerabak Tidur | ตู้นอน",
            MOOD._replace(wall="#F3E6F1", dado="#B58BC2", floor="#C7A0BE"), sets=(0, 0, 1, 1, 2), floor=checker_floor, paper=sprig_paper, dado=frame_dado)
room.fix(train_window, 200, 0, 170)
room.paint(on_side(0, 590, 524, garland(580, 2, False)))

rack = room.put(berth_rack, 16, 0, 440, stage=0, mark=True)
room.put(travel_case, 24, 10, 444, stage=2, s=.8, on=rack)
room.put(travel_case, 124, 10, 444, stage=2, s=.8, on=rack)
hook = room.put(coat_hook, 500, 0, 200, stage=1, nail=True, motion="swing")
room.put(railway_map, 0, 410, 230, stage=1, turn=True, mark=True)
room.put(wall_lamp, 0, 80, 370, stage=2, turn=True, nail=True, colour=APRICOT)
room.put(wall_lamp, 0, 250, 370, stage=2, turn=True, nail=True, colour=APRICOT)
bed = room.put(berth, 4, 40, stage=0, turn=True, silhouette=True)
room.put(teddy, 56, 110, 66, stage=2, s=.8, on=bed)
room.put(book_pile, 56, 250, 250, stage=3, s=.7, on=bed)
room.put(sleep_mask, 56, 120, 250, stage=4, on=bed)
room.put(berth_ladder, 0, 350, 0, stage=1, turn=True, by=bed)
table = room.put(window_table, 270, 0, stage=0, s=1.2, silhouette=True)
room.put(table_lamp, 300, 30, 120, stage=1, on=table, motion="pulse")
room.put(tea_glass, 350, 56, 120, stage=2, on=table, motion="rock")
room.put(tea_glass, 395, 34, 120, stage=2, on=table, motion="rock")
room.put(potted_tulips, 430, 12, 186, stage=3, s=.7, mark=True)
room.put(umbrella, 570, 60, stage=3, by=hook, motion="sway")
room.put(thermos, 450, 120, stage=4, by=table)
mat = room.put(rag_rug, 170, 230, stage=0, s=.8, silhouette=True, colour=LILAC)
room.put(biscuit_tin, 200, 270, stage=3, on=mat)
room.put(slippers, 300, 300, stage=3, on=mat)
room.put(slippers, 230, 380, stage=3, on=mat)
room.put(radio, 330, 420, stage=4, on=mat)
seat = room.put(compartment_seat, 4, 430, stage=0, turn=True, silhouette=True, colour=ROSE)
room.put(bonnet_box, 60, 470, 70, stage=1, on=seat)
room.put(travel_clock, 60, 560, 70, stage=4, on=seat)
room.put(tapestry_bag, 170, 520, stage=1, by=seat)
room.put(lantern, 250, 560, stage=3, by=seat, motion="pulse")

room.say("pemble", "content", """
    The train rocks like a cradle. Odile, are you still awake?
    El tren se mece como una cuna. Odile, ¿sigues despierta?
    Le train se balance comme un berceau. Odile, tu es encore réveillée ?
    O trem balança como um berço. Odile, você ainda está acordada?
    Поезд качает, как колыбель. Одиль, ты ещё не спишь?
    火车摇啊摇，像摇篮一样。奥迪尔，你还醒着吗？
    火車搖啊搖，像搖籃一樣。奧迪爾，你還醒著嗎？
    汽車がゆりかごみたいにゆれてる。オディール、まだ起きてる？
    Der Zug schaukelt wie eine Wiege. Odile, bist du noch wach?
    Il treno dondola come una culla. Odile, sei ancora sveglia?
    기차가 요람처럼 흔들려. 오딜, 아직 안 자?
    Con tàu đung đưa như chiếc nôi. Odile ơi, cậu còn thức không?
    Kereta api ini berbuai seperti buaian. Odile, kamu masih berjaga?
    รถไฟโยกไปมาเหมือนเปลเลย โอดีล ยังไม่หลับใช่ไหม""")
room.say("odile", "content", """
    Owls never sleep at night! I've been watching the hill, and the light is still blinking your name.
    ¡Los búhos nunca duermen de noche! He estado mirando la colina, y la luz sigue parpadeando tu nombre.
    Les chouettes ne dorment jamais la nuit ! Je surveille la colline, et la lumière répète toujours ton nom.
    Coruja nunca dorme à noite! Estou de olho na colina, e a luz continua piscando o seu nome.
    Совы ночью не спят! Я смотрю на холм, а огонёк всё мигает твоё имя.
    猫头鹰晚上从不睡觉！我一直盯着那座山，那盏灯还在闪着你的名字。
    貓頭鷹晚上從不睡覺！我一直盯著那座山，那盞燈還在閃著你的名字。
    フクロウは夜ねむらないのよ！ずっと丘を見ていたけど、あの光はまだあなたの名前を送ってるわ。
    Eulen schlafen nachts nie! Ich beobachte den Hügel, und das Licht blinkt immer noch deinen Namen.
    I gufi non dormono mai di notte! Sto guardando la collina, e la luce lampeggia ancora il tuo nome.
    부엉이는 밤에 안 자! 계속 언덕을 보고 있었는데, 불빛이 아직도 네 이름을 깜박이고 있어.
    Cú mèo chẳng bao giờ ngủ ban đêm! Tớ vẫn đang nhìn ngọn đồi, và ánh đèn vẫn nhấp nháy tên cậu.
    Burung hantu tak pernah tidur waktu malam! Saya asyik memerhati bukit itu, dan cahayanya masih berkelip nama kamu.
    นกฮูกไม่เคยนอนตอนกลางคืนหรอก! ฉันเฝ้ามองเนินเขาอยู่ แสงไฟยังกะพริบชื่อเธออยู่เลย""")
room.say("pemble", "puzzled", """
    When I was little, Grandma Poppy told me bedtime stories about flowers that only open at night...
    Cuando era pequeño, la abuela Poppy me contaba cuentos de flores que solo se abren de noche...
    Quand j'étais petit, Mamie Poppy me racontait des histoires de fleurs qui ne s'ouvrent que la nuit...
    Quando eu era pequeno, a vovó Poppy me contava histórias de flores que só abrem à noite...
    Когда я был маленьким, бабушка Поппи рассказывала мне на ночь сказки про цветы, что распускаются только ночью...
    我小时候，波比奶奶常在睡前给我讲只在夜里开的花的故事……
    我小時候，波比奶奶常在睡前給我講只在夜裡開的花的故事……
    小さいころ、ポピーおばあちゃんが寝る前に、夜にだけ咲く花のお話をしてくれたっけ……
    Als ich klein war, hat mir Oma Poppy zum Einschlafen von Blumen erzählt, die nur nachts blühen ...
    Quando ero piccolo, nonna Poppy mi raccontava la sera di fiori che si aprono solo di notte...
    어릴 때 포피 할머니가 자기 전에 밤에만 피는 꽃 이야기를 들려주셨어...
    Hồi tớ còn bé, bà Poppy hay kể chuyện về những bông hoa chỉ nở về đêm trước khi ngủ...
    Masa saya kecil, Nenek Poppy selalu bercerita tentang bunga yang hanya mekar pada waktu malam sebelum tidur...
    ตอนฉันยังเด็ก คุณยายป๊อปปี้ชอบเล่านิทานก่อนนอนเรื่องดอกไม้ที่บานเฉพาะตอนกลางคืน...""")
room.say("burdock", "delighted", """
    Then maybe the end of your story is waiting on that hill! Wake me up when we get there.
    ¡Entonces quizá el final de tu cuento te espera en esa colina! Despiértame cuando lleguemos.
    Alors la fin de ton histoire t'attend peut-être sur cette colline ! Réveille-moi quand on arrivera.
    Então talvez o final da sua história esteja esperando naquela colina! Me acorde quando a gente chegar.
    Тогда, может, конец твоей сказки ждёт тебя на том холме! Разбуди меня, когда приедем.
    那说不定你故事的结局，就在那座山上等着你呢！到了就叫醒我。
    那說不定你故事的結局，就在那座山上等著你呢！到了就叫醒我。
    じゃあ、きみのお話の続きは、あの丘で待ってるのかもね！着いたら起こしてよ。
    Dann wartet das Ende deiner Geschichte vielleicht auf diesem Hügel! Weck mich, wenn wir da sind.
    Allora forse la fine della tua storia ti aspetta su quella collina! Svegliami quando arriviamo.
    그럼 네 이야기의 끝이 그 언덕에서 기다리고 있을지도 몰라! 도착하면 깨워 줘.
    Vậy có khi đoạn kết câu chuyện của cậu đang chờ trên ngọn đồi đó đấy! Tới nơi thì gọi tớ dậy nhé.
    Kalau begitu, mungkin penghujung cerita kamu sedang menunggu di bukit itu! Kejutkan saya bila kita sampai.
    งั้นบางทีตอนจบของนิทานเธออาจรออยู่บนเนินเขานั้นก็ได้นะ! ถึงแล้วปลุกฉันด้วย""")
