"""The railway station's left-luggage room, where ticket number seven is waiting on the racks."""
from levels import *
from . import MOOD

room = Room("Left Luggage | Consigna | Consigne à bagages | Guarda-Volumes | Камера хранения | 行李寄存处 | 行李寄放處 | 手荷物あずかり所"
            " | Gepäckaufbewahrung | Deposito bagagli | 수하물 보관소 | Phòng gửi hành lý | Simpanan Bagasi | ห้องรับฝากกระเป๋า",
            MOOD._replace(wall="#FBF1DD", dado="#86C1B0", floor="#E3B98C"), sets=(0, 0, 1, 1, 2), floor=parquet_floor, paper=sprig_paper, dado=panel_dado)
room.paint(on_side(0, 590, 524, garland(580, 2)))
room.fix(window, 0, 340, 200, turn=True, sun=(150, 380))

room.put(station_clock, 150, 0, 380, stage=2, nail=True, motion="swing")
room.put(timetable, 330, 0, 240, stage=1, mark=True)
room.put(seaside_poster, 520, 0, 250, stage=2, nail=True)
room.put(claim_tags, 0, 110, 300, stage=2, turn=True, nail=True)
rack = room.put(luggage_rack, 40, 4, stage=0, silhouette=True)
room.put(parcel, 200, 30, 308, stage=3, s=.7, on=rack)
room.put(porters_trolley, 6, 40, stage=1, by=rack)
room.put(suitcase, 110, 110, stage=1, s=.8, by=rack)
room.put(suitcase, 200, 116, stage=1, s=.8, by=rack)
bench = room.put(station_bench, 330, 8, stage=0, silhouette=True)
room.put(book_pile, 410, 46, 56, stage=2, s=.8, on=bench)
room.put(umbrella_stand, 566, 150, stage=1, mark=True, motion="sway")
counter = room.put(luggage_counter, 140, 250, stage=0, turn=True, silhouette=True)
room.put(wall_lamp, 0, 280, 350, stage=2, turn=True, by=counter, motion="pulse")
room.put(potted_tulips, 190, 450, 130, stage=3, s=.8, on=counter, motion="sway")
room.put(counter_bell, 190, 300, 130, stage=4, on=counter)
mat = room.put(braided_rug, 370, 450, stage=0, s=.6, mark=True, colours=(TEAL, CREAM, BUTTER, DENIM, CREAM, MINT))
trunk = room.put(steamer_trunk, 380, 240, stage=0, silhouette=True)
room.put(birdcage, 430, 290, 112, stage=3, on=trunk, motion="bob")
room.put(lantern, 520, 296, 112, stage=3, on=trunk, motion="pulse")
room.put(plant, 44, 560, stage=1, mark=True, motion="sway")
room.put(carpet_bag, 330, 480, stage=3, on=mat)
room.put(hatbox, 530, 400, stage=4, by=trunk)

room.say("pemble", "content", """
    Good morning! We have ticket number seven. Is anything waiting for it?
    ¡Buenos días! Traemos el resguardo número siete. ¿Hay algo esperándolo?
    Bonjour ! Nous avons le ticket numéro sept. Est-ce que quelque chose l'attend ?
    Bom dia! Trouxemos o tíquete número sete. Tem alguma coisa esperando por ele?
    Доброе утро! У нас квиток номер семь. Для него что-нибудь оставили?
    早上好！我们拿着七号票来了。有东西在等它吗？
    早安！我們拿著七號票來了。有東西在等它嗎？
    おはようございます！七番の札を持ってきました。何かあずけてありますか？
    Guten Morgen! Wir haben Schein Nummer sieben. Wartet hier etwas darauf?
    Buongiorno! Abbiamo lo scontrino numero sette. C'è qualcosa che lo aspetta?
    안녕하세요! 7번 표를 가져왔어요. 맡겨진 게 있나요?
    Chào buổi sáng! Bọn cháu có vé số bảy. Có gì đang chờ nó không ạ?
    Selamat pagi! Kami bawa tiket nombor tujuh. Ada apa-apa yang menunggu?
    สวัสดีตอนเช้า! เรามีตั๋วหมายเลขเจ็ด มีอะไรรออยู่ไหม?""")
room.say("odile", "puzzled", """
    Number seven is this little red suitcase. Inside there's only a brass key... and a drawing of a clock.
    El número siete es esta maletita roja. Dentro solo hay una llave de latón... y el dibujo de un reloj.
    Le numéro sept, c'est cette petite valise rouge. Dedans, il n'y a qu'une clé en laiton... et le dessin d'une horloge.
    O número sete é esta malinha vermelha. Dentro só tem uma chave de latão... e o desenho de um relógio.
    Номер семь — этот красный чемоданчик. А внутри только латунный ключик... и рисунок часов.
    七号是这个红色小手提箱。里面只有一把黄铜钥匙……还有一张钟的画。
    七號是這個紅色小手提箱。裡面只有一把黃銅鑰匙……還有一張時鐘的畫。
    七番はこの赤い小さなトランクね。中には真ちゅうのかぎがひとつ……それに、時計の絵。
    Nummer sieben ist dieser kleine rote Koffer. Drin ist nur ein Messingschlüssel ... und die Zeichnung einer Uhr.
    Il numero sette è questa valigetta rossa. Dentro c'è solo una chiave d'ottone... e il disegno di un orologio.
    7번은 이 작은 빨간 여행 가방이야. 안에는 놋쇠 열쇠 하나랑... 시계 그림뿐이야.
    Số bảy là chiếc vali đỏ nhỏ này. Bên trong chỉ có một chiếc chìa khóa bằng đồng... và hình vẽ một chiếc đồng hồ.
    Nombor tujuh ialah beg pakaian merah kecil ini. Di dalamnya cuma ada kunci tembaga... dan lukisan sebuah jam.
    หมายเลขเจ็ดคือกระเป๋าเดินทางใบเล็กสีแดงนี่ ข้างในมีแค่กุญแจทองเหลืองดอกเดียว... กับรูปวาดนาฬิกา""")
room.say("pemble", "puzzled", """
    A key for winding a clock? But which clock, and who left it here for us?
    ¿Una llave para dar cuerda a un reloj? Pero ¿a qué reloj? ¿Y quién la dejó aquí para nosotros?
    Une clé pour remonter une horloge ? Mais quelle horloge, et qui l'a laissée ici pour nous ?
    Uma chave de dar corda em relógio? Mas de qual relógio, e quem deixou isso aqui para nós?
    Ключ, чтобы заводить часы? Но какие часы? И кто оставил его здесь для нас?
    给钟上发条的钥匙？可是哪座钟呢？又是谁留给我们的？
    給時鐘上發條的鑰匙？可是哪座鐘呢？又是誰留給我們的？
    時計のねじを巻くかぎ？でも、どの時計？それに、だれがぼくたちにのこしたの？
    Ein Schlüssel zum Aufziehen einer Uhr? Aber welche Uhr, und wer hat ihn für uns hiergelassen?
    Una chiave per caricare un orologio? Ma quale orologio, e chi l'ha lasciata qui per noi?
    시계 태엽을 감는 열쇠? 그런데 어느 시계지? 누가 우리한테 남긴 걸까?
    Chìa khóa để lên dây đồng hồ sao? Nhưng đồng hồ nào, và ai để lại đây cho bọn mình?
    Kunci untuk memutar jam? Tapi jam yang mana, dan siapa yang tinggalkannya di sini untuk kita?
    กุญแจไขลานนาฬิกาเหรอ? แต่นาฬิกาเรือนไหนล่ะ แล้วใครทิ้งไว้ให้พวกเราที่นี่?""")
room.say("odile", "content", """
    The clockmaker by the harbour makes every key for one clock only. She will know.
    La relojera del puerto hace cada llave para un único reloj. Ella lo sabrá.
    L'horlogère du port fait chaque clé pour une seule horloge. Elle saura.
    A relojoeira do porto faz cada chave para um relógio só. Ela vai saber.
    Часовщица у гавани делает каждый ключ только для одних часов. Она точно знает.
    港口边的钟表匠每把钥匙只配一座钟。她一定知道。
    港口邊的鐘錶匠每把鑰匙只配一座鐘。她一定知道。
    港の時計屋さんは、かぎをひとつずつ、ひとつの時計のために作るの。あの人ならわかるわ。
    Die Uhrmacherin am Hafen macht jeden Schlüssel nur für eine einzige Uhr. Sie weiß es bestimmt.
    L'orologiaia del porto fa ogni chiave per un solo orologio. Lei lo saprà.
    항구 옆 시계방 주인은 열쇠마다 딱 한 시계에만 맞게 만들어. 그분이라면 알 거야.
    Bà thợ đồng hồ bên bến cảng làm mỗi chiếc chìa khóa chỉ cho một chiếc đồng hồ thôi. Bà ấy sẽ biết.
    Tukang jam di tepi pelabuhan membuat setiap kunci untuk satu jam sahaja. Dia pasti tahu.
    ช่างนาฬิกาข้างท่าเรือทำกุญแจแต่ละดอกไว้สำหรับนาฬิกาเรือนเดียวเท่านั้น เธอต้องรู้แน่""")
room.say("pemble", "delighted", """
    To the clockmaker's, then! This parcel is taking us all over town.
    ¡Pues a la relojería! Este paquete nos está llevando por toda la ciudad.
    Alors, en route pour l'horlogerie ! Ce colis nous fait traverser toute la ville.
    Então, para a relojoaria! Este pacote está nos levando pela cidade inteira.
    Тогда к часовщице! Эта посылка водит нас по всему городу.
    那就去钟表店吧！这个包裹带着我们走遍了全城。
    那就去鐘錶店吧！這個包裹帶著我們走遍了全城。
    じゃあ、時計屋さんへ！この小包のおかげで、町じゅうを歩いてるね。
    Dann auf zur Uhrmacherin! Dieses Paket führt uns durch die ganze Stadt.
    Allora, dall'orologiaia! Questo pacco ci sta portando in giro per tutta la città.
    그럼 시계방으로 가자! 이 소포 덕분에 온 동네를 다 돌아다니네.
    Vậy thì tới tiệm đồng hồ thôi! Bưu kiện này dẫn bọn mình đi khắp thị trấn rồi.
    Kalau begitu, ke kedai jam! Bungkusan ini membawa kita ke seluruh pekan.
    งั้นไปร้านนาฬิกากันเลย! พัสดุกล่องนี้พาเราเที่ยวไปทั่วเมืองเลยนะ""")
