"""The clockmaker's workshop by the harbour, where the brass key fits the one clock that stopped."""
from levels import *
from . import MOOD

room = Room("Clockmaker's Workshop | Taller de la relojera | Atelier de l'horlogère | Oficina da Relojoeira | Мастерская часовщицы | 钟表匠的工坊"
            " | 鐘錶匠的工坊 | 時計屋さんの工房 | Uhrmacherwerkstatt | Bottega dell'orologiaia | 시계공의 작업실 | Xưởng đồng hồ"
            " | Bengkel Tukang Jam | ห้องทำงานช่างนาฬิกา",
            MOOD._replace(wall="#F7EEDC", dado="#9DBBD8", floor="#D9A57C"), sets=(0, 0, 1, 1, 2, 2), floor=plank_floor, paper=wave_paper, dado=frame_dado)
room.paint(on_front(10, 0, 524, garland(580, 2, False)))
room.fix(round_window, 0, 400, 200, turn=True, sun=(140, 430))

room.put(clock, 0, 50, 300, stage=2, turn=True, nail=True, motion="swing")
shelf = room.put(clock_shelf, 0, 170, 300, stage=1, turn=True, mark=True)
room.put(alarm_clock, 30, 220, 312, stage=3, on=shelf, motion="rock")
room.put(alarm_clock, 30, 300, 312, stage=3, on=shelf, motion="rock")
room.put(tool_board, 200, 0, 210, stage=1, nail=True)
room.put(sunburst_clock, 360, 0, 320, stage=2, nail=True)
room.put(schoolhouse_clock, 500, 0, 240, stage=3, nail=True, motion="swing")
tall = room.put(grandfather_clock, 40, 6, stage=0, silhouette=True)
bench = room.put(clock_bench, 180, 6, stage=0, silhouette=True)
room.put(magnifier_lamp, 220, 40, 124, stage=2, on=bench, motion="pulse")
room.put(hourglass, 290, 70, 124, stage=3, on=bench)
room.put(gear_jar, 380, 40, 124, stage=4, on=bench)
room.put(oil_can, 390, 90, 124, stage=4, on=bench)
drawers = room.put(parts_drawers, 6, 170, stage=0, turn=True, silhouette=True)
room.put(mantel_clock, 10, 250, 168, stage=2, turn=True, on=drawers)
room.put(watch_stand, 40, 200, 168, stage=4, on=drawers, motion="swing")
mat = room.put(braided_rug, 280, 300, stage=0, s=.8, mark=True, colours=(DENIM, CREAM, SKY, BUTTER, CREAM, CORAL))
room.put(stool, 300, 170, stage=1, by=bench, colour=TEAL)
room.put(fern, 560, 120, stage=1, mark=True, motion="sway")
seat = room.put(armchair, 6, 420, stage=0, turn=True, silhouette=True)
table = room.put(tea_table, 230, 500, stage=1, s=.8, by=seat)
room.put(teapot, 230, 500, 90, stage=3, s=.8, on=table)
room.put(book_pile, 200, 400, stage=2, s=.9, by=seat)
room.put(metronome, 330, 330, stage=5, on=mat, motion="rock")
room.put(slippers, 300, 420, stage=5, by=seat)

room.say("odile", "content", """
    The clockmaker knows this key. It belongs to the tall clock in the corner, the one that stopped at seven.
    La relojera conoce esta llave. Es del reloj alto del rincón, el que se paró a las siete.
    L'horlogère connaît cette clé. Elle va avec la grande horloge du coin, celle qui s'est arrêtée à sept heures.
    A relojoeira conhece esta chave. Ela é do relógio alto do canto, aquele que parou às sete.
    Часовщица узнала ключ. Он от высоких часов в углу — тех, что остановились на семи.
    钟表匠认得这把钥匙。它是角落那座落地钟的，就是停在七点的那座。
    鐘錶匠認得這把鑰匙。它是角落那座落地鐘的，就是停在七點的那座。
    時計屋さんはこのかぎを知ってたわ。すみっこの大きな時計のかぎよ。七時で止まってる、あの時計。
    Die Uhrmacherin kennt den Schlüssel. Er gehört zur großen Standuhr in der Ecke, die um sieben stehen geblieben ist.
    L'orologiaia conosce questa chiave. È del pendolo alto nell'angolo, quello che si è fermato alle sette.
    시계공 아주머니가 이 열쇠를 알아보셨어. 구석에 있는 큰 괘종시계 열쇠래. 7시에 멈춘 그 시계 말이야.
    Bà thợ đồng hồ nhận ra chiếc chìa khóa này. Nó là của chiếc đồng hồ cây trong góc, cái đã dừng lúc bảy giờ.
    Tukang jam kenal kunci ini. Ia kunci jam tinggi di sudut itu, yang terhenti pada pukul tujuh.
    ช่างนาฬิกาจำกุญแจดอกนี้ได้ มันเป็นของนาฬิกาตั้งพื้นเรือนสูงตรงมุมห้อง เรือนที่หยุดเดินตอนเจ็ดโมง""")
room.say("pemble", "delighted", """
    I'm winding it... Listen, it's chiming! And a little door has opened under the face.
    Le estoy dando cuerda... ¡Escucha, está dando la hora! Y se ha abierto una puertecita bajo la esfera.
    Je la remonte... Écoute, elle sonne ! Et une petite porte s'est ouverte sous le cadran.
    Estou dando corda... Escuta, está badalando! E uma portinha se abriu embaixo do mostrador.
    Завожу... Слышишь, бьют! А под циферблатом открылась маленькая дверца.
    我在上发条……听，它在报时！表盘下面还打开了一扇小门。
    我在上發條……聽，它在報時！錶盤下面還打開了一扇小門。
    ねじを巻いて……聞いて、鳴ってる！それに、文字盤の下の小さなとびらがあいたよ。
    Ich ziehe sie auf ... Hör mal, sie schlägt! Und unter dem Zifferblatt ist ein Türchen aufgegangen.
    La sto caricando... Ascolta, suona! E sotto il quadrante si è aperta una porticina.
    태엽을 감는 중... 들어 봐, 종이 울려! 그리고 시계판 아래 작은 문이 열렸어.
    Tớ đang lên dây... Nghe kìa, nó đổ chuông rồi! Còn có một cánh cửa nhỏ mở ra dưới mặt số nữa.
    Aku sedang memutarnya... Dengar, ia berdenting! Dan sebuah pintu kecil terbuka di bawah mukanya.
    ฉันกำลังไขลานนะ... ฟังสิ มันตีบอกเวลาแล้ว! แล้วก็มีประตูบานเล็ก ๆ เปิดออกใต้หน้าปัดด้วย""")
room.say("odile", "puzzled", """
    There's a postcard inside, with a lighthouse on it and four words: “Come up at sunset.”
    Dentro hay una postal con un faro y cuatro palabras: «Sube al atardecer».
    Il y a une carte postale dedans, avec un phare et quatre mots : « Monte au coucher du soleil. »
    Tem um cartão-postal lá dentro, com um farol e uma frase: “Suba ao pôr do sol.”
    Внутри открытка с маяком и короткой надписью: «Поднимайся на закате».
    里面有一张明信片，上面画着一座灯塔，还写着一句话：“日落时上来吧。”
    裡面有一張明信片，上面畫著一座燈塔，還寫著一句話：「日落時上來吧。」
    中に絵はがきがあるわ。灯台の絵と、ひとこと。「夕日のころ、のぼっておいで」
    Drinnen liegt eine Postkarte mit einem Leuchtturm und ein paar Worten: „Komm bei Sonnenuntergang hinauf.“
    Dentro c'è una cartolina con un faro e poche parole: «Sali al tramonto».
    안에 엽서가 있어. 등대 그림이랑 한 줄이 적혀 있어. “해 질 녘에 올라와.”
    Bên trong có một tấm bưu thiếp vẽ ngọn hải đăng, với một dòng chữ: “Lên đây lúc hoàng hôn nhé.”
    Ada poskad di dalamnya, bergambar rumah api dan tertulis: “Naiklah waktu senja.”
    ข้างในมีโปสการ์ดรูปประภาคาร เขียนไว้ว่า “ขึ้นมาตอนพระอาทิตย์ตกนะ”""")
room.say("pemble", "content", """
    There's only one lighthouse on our harbour. Whoever sent the parcel must be waiting up there!
    Solo hay un faro en nuestro puerto. ¡Quien mandó el paquete debe de estar esperando allí arriba!
    Il n'y a qu'un phare sur notre port. Celui qui a envoyé le colis doit nous attendre là-haut !
    Só existe um farol no nosso porto. Quem mandou o pacote deve estar esperando lá em cima!
    В нашей гавани только один маяк. Тот, кто прислал посылку, наверняка ждёт нас наверху!
    我们的港口只有一座灯塔。寄包裹的人一定在上面等着我们！
    我們的港口只有一座燈塔。寄包裹的人一定在上面等著我們！
    この港に灯台はひとつだけ。小包を送った人は、きっとあの上で待ってるんだ！
    An unserem Hafen gibt es nur einen Leuchtturm. Wer das Paket geschickt hat, wartet bestimmt dort oben!
    Nel nostro porto c'è un solo faro. Chi ha mandato il pacco ci starà aspettando lassù!
    우리 항구에는 등대가 하나뿐이야. 소포를 보낸 누군가가 저 위에서 기다리고 있을 거야!
    Cảng của mình chỉ có một ngọn hải đăng thôi. Người gửi bưu kiện chắc đang đợi trên đó!
    Pelabuhan kita cuma ada satu rumah api. Orang yang menghantar bungkusan itu tentu sedang menunggu di atas sana!
    ท่าเรือของเรามีประภาคารแค่แห่งเดียว คนที่ส่งพัสดุมาต้องรออยู่ข้างบนนั้นแน่ ๆ!""")
