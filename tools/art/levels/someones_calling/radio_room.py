"""Burdock's radio room under the roof of his shop, where the old wireless set wakes up one night with a call for Pemble."""
from levels import *
from . import MOOD

room = Room("Radio Room | Cuarto de la radio | Salle radio | Sala do Rádio | Радиорубка | 无线电室 | 無線電室 | 無線室 | Funkzimmer"
            " | Stanza della radio | 무전실 | Phòng vô tuyến | Bilik Radio | ห้องวิทยุ",
            MOOD._replace(wall="#ECE2F8", dado="#A594DC", floor="#D9A585"), sets=(0, 0, 1, 1, 2), floor=plank_floor, paper=gingham_paper, dado=frame_dado)
room.fix(night_window, 0, 340, 200, turn=True, sun=(150, 380))
room.paint(on_front(10, 0, 524, garland(580, 2, False)))

room.put(coast_map, 0, 150, 390, stage=1, turn=True, mark=True)
room.put(aerial, 0, 10, 330, stage=3, turn=True, nail=True)
room.put(radio_clock, 90, 0, 330, stage=2, nail=True)
room.put(call_cards, 300, 0, 400, stage=2, mark=True)
mat = room.put(braided_rug, 310, 340, stage=0, s=.8, silhouette=True, colours=(DUSK, CREAM, LILAC, BUTTER, CREAM, ROSE))
bench = room.put(radio_bench, 60, 0, stage=0, silhouette=True)
room.put(wireless_set, 90, 12, 110, stage=1, s=.85, on=bench, motion="pulse")
room.put(microphone, 282, 60, 110, stage=2, on=bench)
shelf = room.put(bookshelf, 450, 0, stage=0, mark=True)
room.put(book_pile, 525, 30, 300, stage=3, s=.8, on=shelf)
crate = room.put(valve_crate, 320, 20, stage=1, silhouette=True)
room.put(battery, 30, 150, stage=2, by=bench)
room.put(battery, 30, 230, stage=2, by=bench)
seat = room.put(armchair, 4, 370, stage=0, turn=True, silhouette=True, dye={BUTTER: ROSE})
room.put(sleeping_cat, 80, 440, 86, stage=3, s=.8, on=seat, shadow=False, motion="pulse")
swivel = room.put(swivel_chair, 200, 250, stage=1, by=bench)
room.put(headphones, 200, 250, 72, stage=2, on=swivel)
room.put(cable_drum, 390, 210, stage=3, by=crate)
room.put(cable_drum, 500, 230, stage=3, by=crate)
room.put(fern, 560, 120, stage=0, silhouette=True, motion="sway")
table = room.put(tea_table, 230, 480, stage=1, s=.8, by=seat)
room.put(morse_key, 200, 450, 90, stage=2, on=table)
room.put(floor_lamp, 60, 570, stage=2, s=.9, by=seat, motion="pulse")
room.put(message_pad, 240, 330, stage=4, on=mat)
room.put(thermos, 390, 300, stage=4, on=mat)
room.put(toolbox, 470, 430, stage=4, by=mat)

room.say("burdock", "puzzled", """
    You came, Pemble! My old wireless set switched itself on in the middle of the night.
    ¡Has venido, Pemble! Mi vieja radio se encendió sola en plena noche.
    Tu es venu, Pemble ! Mon vieux poste de radio s'est allumé tout seul en pleine nuit.
    Você veio, Pemble! Meu rádio velho ligou sozinho no meio da noite.
    Пембл, ты пришёл! Мой старый радиоприёмник сам включился посреди ночи.
    彭布尔，你来啦！我的旧收音机半夜自己响起来了。
    彭布爾，你來啦！我的舊收音機半夜自己響起來了。
    ペンブル、来てくれたんだね！古い無線機が、真夜中にひとりでについたんだ。
    Da bist du ja, Pemble! Mein altes Funkgerät hat sich mitten in der Nacht von selbst eingeschaltet.
    Sei venuto, Pemble! La mia vecchia radio si è accesa da sola nel cuore della notte.
    펨블, 와 줬구나! 내 낡은 무전기가 한밤중에 저절로 켜졌어.
    Pemble, cậu tới rồi! Cái máy vô tuyến cũ của tớ tự bật lên giữa đêm.
    Pemble, kamu datang! Radio lama saya terpasang sendiri di tengah malam.
    เพมเบิล มาแล้วเหรอ! วิทยุเครื่องเก่าของฉันเปิดขึ้นมาเองกลางดึก""")
room.say("pemble", "puzzled", """
    There's a voice in the crackle... “Calling the little one in the acorn hat. Look for the light.”
    Hay una voz entre el chisporroteo... «Llamando al pequeño del gorro de bellota. Busca la luz».
    Il y a une voix dans les grésillements... « J'appelle le petit au chapeau de gland. Cherche la lumière. »
    Tem uma voz no meio do chiado... “Chamando o pequeno do chapéu de bolota. Procure a luz.”
    Сквозь треск слышен голос... «Вызываю малыша в шапочке-жёлуде. Ищи свет».
    沙沙声里有个声音……“呼叫戴橡果帽的小家伙。去找那道光。”
    沙沙聲裡有個聲音……「呼叫戴橡果帽的小傢伙。去找那道光。」
    ザーザーいう音の中に声がする……「どんぐりぼうしのおちびさん、聞こえますか。光をさがして」
    Da ist eine Stimme im Knistern ... „Ich rufe den Kleinen mit der Eichelmütze. Such das Licht.“
    C'è una voce tra i fruscii... «Chiamo il piccolo col cappello a ghianda. Cerca la luce».
    지직거리는 소리 속에 목소리가 들려... “도토리 모자를 쓴 꼬마야, 들리니? 불빛을 찾으렴.”
    Có tiếng ai đó lẫn trong tiếng rè rè... “Gọi bạn nhỏ đội mũ hạt sồi. Hãy tìm ánh đèn.”
    Ada suara di sebalik bunyi desir... “Memanggil si kecil bertopi akorn. Carilah cahaya itu.”
    มีเสียงใครแทรกมากับเสียงซ่า... “เรียกเจ้าตัวเล็กที่ใส่หมวกลูกโอ๊ก ตามหาแสงไฟนะ”""")
room.say("burdock", "content", """
    Someone far away is calling you! Odile watches the sky every night. She'll know where to look.
    ¡Alguien te llama desde muy lejos! Odile mira el cielo cada noche. Ella sabrá dónde buscar.
    Quelqu'un t'appelle de très loin ! Odile observe le ciel chaque nuit. Elle saura où chercher.
    Alguém de muito longe está chamando você! A Odile observa o céu toda noite. Ela vai saber onde procurar.
    Кто-то зовёт тебя издалека! Одиль каждую ночь смотрит на небо. Она подскажет, где искать.
    有人在很远的地方呼唤你！奥迪尔每晚都看星星，她一定知道该往哪儿找。
    有人在很遠的地方呼喚你！奧迪爾每晚都看星星，她一定知道該往哪裡找。
    だれかが遠くからきみを呼んでるんだ！オディールは毎晩空を見ているから、どこをさがせばいいかわかるはずだよ。
    Jemand ruft dich aus weiter Ferne! Odile beobachtet jede Nacht den Himmel. Sie weiß bestimmt, wo wir suchen müssen.
    Qualcuno ti sta chiamando da lontano! Odile guarda il cielo ogni notte. Lei saprà dove cercare.
    누군가 멀리서 너를 부르고 있어! 오딜은 밤마다 하늘을 보니까, 어디를 찾아야 할지 알 거야.
    Có ai đó ở thật xa đang gọi cậu! Odile đêm nào cũng ngắm bầu trời, cô ấy sẽ biết phải tìm ở đâu.
    Ada seseorang dari jauh sedang memanggil kamu! Odile memerhati langit setiap malam. Dia tentu tahu di mana hendak mencari.
    มีใครบางคนจากแดนไกลกำลังเรียกเธออยู่! โอดีลดูท้องฟ้าทุกคืน เธอต้องรู้แน่ว่าควรมองหาที่ไหน""")
room.say("pemble", "delighted", """
    Then to the observatory! Bring your flask of cocoa, Burdock.
    ¡Pues al observatorio! Trae tu termo de cacao, Burdock.
    Alors, direction l'observatoire ! Apporte ton thermos de chocolat, Burdock.
    Então, para o observatório! Traga sua garrafa de chocolate quente, Burdock.
    Тогда в обсерваторию! Бердок, захвати свой термос с какао.
    那就去天文台吧！伯多克，带上你的可可保温瓶。
    那就去天文台吧！伯多克，帶上你的可可保溫瓶。
    じゃあ、天文台へ行こう！バードック、ココアの水筒を持ってきてね。
    Dann auf zur Sternwarte! Nimm deine Thermoskanne mit Kakao mit, Burdock.
    Allora all'osservatorio! Porta il tuo thermos di cioccolata, Burdock.
    그럼 천문대로 가자! 버독, 코코아 보온병 챙겨 와.
    Vậy thì tới đài thiên văn thôi! Burdock, mang theo bình ca cao nhé.
    Kalau begitu, ke balai cerap! Bawa termos koko kamu, Burdock.
    งั้นไปหอดูดาวกัน! เบอร์ด็อก เอากระติกโกโก้ไปด้วยนะ""")
