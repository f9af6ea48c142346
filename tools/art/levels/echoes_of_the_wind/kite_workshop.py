"""Odile's kite workshop, where a new kite shows which way the wind blows."""
from levels import *
from . import MOOD

room = Room("Kite Workshop | Taller de cometas | Atelier de cerfs-volants | Oficina de Pipas | Мастерская воздушных змеев | 风筝工坊 | 風箏工坊"
            " | 凧の工房 | Drachenwerkstatt | Laboratorio di aquiloni | 연 공방 | Xưởng làm diều | Bengkel Wau | โรงทำว่าว",
            MOOD._replace(wall="#FFF1D6", dado="#F5B08A", floor="#E3B07E"), sets=(0, 0, 1, 1), floor=plank_floor, paper=timber_paper, dado=frame_dado)
room.paint(on_side(0, 590, 524, garland(580, 2, False)), on_front(170, 0, 524, kite_string(420, 2)))
room.fix(window, 340, 0, 200, sun=(380, 160))
room.paint(on_top(452, 100, 1, offcuts()))
room.paint(on_top(350, 530, 1, at(0, 0, kite_on_the_floor(SKY, LILAC), turn=-60, s=.8)), on_top(190, 470, 1, offcuts((ROSE, SKY, BUTTER, MINT, CORAL))))

room.put(windsock, 0, 90, 330, stage=2, turn=True, nail=True, motion="swing")
room.put(windsock, 0, 300, 330, stage=2, turn=True, nail=True, motion="swing")
room.put(ribbon_hook, 0, 480, 250, stage=3, turn=True, nail=True, motion="swing")
room.put(kite, 70, 0, 290, stage=2, nail=True, motion="sway", colour=TEAL, accent=MINT)
bench = room.put(kite_workbench, 50, 0, stage=0, silhouette=True)
room.put(wall_lamp, 220, 0, 300, stage=2, by=bench, motion="pulse")
mat = room.put(rag_rug, 170, 250, stage=0, s=.9, silhouette=True, colour=CORAL, accent=CREAM)
barrel = room.put(cane_barrel, 60, 150, stage=0, silhouette=True)
chest = room.put(plan_chest, 400, 0, stage=0, silhouette=True)
room.put(kite_frame, 70, 8, 120, stage=1, on=bench)
room.put(string_reel, 250, 30, 120, stage=2, on=bench, motion="bob")
room.put(glue_pot, 430, 40, 120, stage=2, on=chest)
room.put(box_kite, 510, 40, 120, stage=3, s=.9, on=chest, motion="bob")
room.put(paper_rolls, 60, 320, stage=1, by=barrel)
stool_piece = room.put(stool, 200, 170, stage=1, by=bench, colour=TEAL)
room.put(book_pile, 120, 230, stage=3, s=.8, by=stool_piece)
room.put(ribbon_tangle, 300, 380, stage=3, on=mat)
room.put(floor_cushion, 440, 440, stage=3, by=mat)
room.put(pinwheels, 540, 300, stage=1, mark=True, motion="sway")
room.put(fern, 110, 540, stage=1, silhouette=True, motion="sway")

room.say("pemble", "delighted", """
    Odile! A tune comes on the wind every evening, and Burdock and I want to know who plays it.
    ¡Odile! Cada tarde el viento trae una melodía, y Burdock y yo queremos saber quién la toca.
    Odile ! Chaque soir, le vent apporte un air, et Burdock et moi voulons savoir qui le joue.
    Odile! Todo fim de tarde o vento traz uma melodia, e eu e o Burdock queremos saber quem toca.
    Одиль! Каждый вечер ветер приносит мелодию, и мы с Бердоком хотим узнать, кто её играет.
    奥迪尔！每天傍晚风都会带来一支曲子，我和伯多克想知道是谁在演奏。
    奧迪爾！每天傍晚風都會帶來一首曲子，我和伯多克想知道是誰在演奏。
    オディール！毎日夕方、風がメロディーを運んでくるんだ。だれが弾いてるのか、バードックと知りたくて。
    Odile! Jeden Abend bringt der Wind eine Melodie, und Burdock und ich wollen wissen, wer sie spielt.
    Odile! Ogni sera il vento porta una melodia, e io e Burdock vogliamo sapere chi la suona.
    오딜! 저녁마다 바람이 노래를 실어 오는데, 버독이랑 나는 누가 연주하는지 알고 싶어.
    Odile ơi! Chiều nào gió cũng mang tới một giai điệu, tớ với Burdock muốn biết ai đang chơi.
    Odile! Setiap petang angin bawa satu lagu, dan aku dengan Burdock nak tahu siapa yang mainkannya.
    โอดีล! ทุกเย็นลมจะพาทำนองเพลงมา ฉันกับเบอร์ด็อกอยากรู้ว่าใครเป็นคนเล่น""")
room.say("odile", "content", """
    A kite always knows where the wind comes from. Let's fly my new one!
    Una cometa siempre sabe de dónde viene el viento. ¡Vamos a volar la nueva!
    Un cerf-volant sait toujours d'où vient le vent. Faisons voler mon nouveau !
    Uma pipa sempre sabe de onde vem o vento. Vamos soltar a minha nova!
    Воздушный змей всегда знает, откуда дует ветер. Давай запустим моего нового!
    风筝总是知道风从哪里来。我们来放我的新风筝吧！
    風箏總是知道風從哪裡來。我們來放我的新風箏吧！
    凧はいつだって、風がどこから来るか知ってるの。できたての凧をあげてみよう！
    Ein Drachen weiß immer, woher der Wind weht. Lass uns meinen neuen steigen lassen!
    Un aquilone sa sempre da dove arriva il vento. Facciamo volare quello nuovo!
    연은 바람이 어디서 오는지 늘 알고 있어. 내가 새로 만든 연을 날려 보자!
    Diều luôn biết gió thổi từ đâu tới. Mình thả con diều mới của tớ đi!
    Wau sentiasa tahu dari mana angin datang. Jom terbangkan wau baru aku!
    ว่าวรู้เสมอว่าลมมาจากทางไหน มาเล่นว่าวตัวใหม่ของฉันกันเถอะ!""")
room.say("pemble", "puzzled", """
    Look, it's pulling toward the hill with the old weather station!
    ¡Mira, tira hacia la colina de la vieja estación meteorológica!
    Regarde, il tire vers la colline de la vieille station météo !
    Olha, ela está puxando para o morro da velha estação do tempo!
    Смотри, он тянет к холму со старой метеостанцией!
    你看，它正往山上那座老气象站的方向飞！
    你看，它正往山上那座老氣象站的方向飛！
    見て、古い気象台のある丘のほうへ引っぱってる！
    Schau, er zieht zum Hügel mit der alten Wetterstation!
    Guarda, tira verso la collina con la vecchia stazione meteo!
    봐, 낡은 기상대가 있는 언덕 쪽으로 끌려가고 있어!
    Nhìn kìa, nó đang kéo về phía ngọn đồi có trạm khí tượng cũ!
    Tengok, ia menarik ke arah bukit yang ada stesen cuaca lama!
    ดูสิ มันดึงไปทางเนินเขาที่มีสถานีตรวจอากาศเก่า!""")
room.say("odile", "delighted", """
    Then that's where we go next. I'll bring plenty of string!
    Entonces iremos allí. ¡Yo llevo mucho hilo!
    Alors c'est là qu'on va. J'apporte plein de ficelle !
    Então é para lá que vamos. Eu levo bastante linha!
    Значит, туда мы и пойдём. Я возьму побольше верёвки!
    那我们下一站就去那儿。我多带些线！
    那我們下一站就去那裡。我多帶些線！
    じゃあ、次はそこへ行こう。糸をたっぷり持っていくね！
    Dann gehen wir als Nächstes dorthin. Ich bringe reichlich Schnur mit!
    Allora è lì che andremo. Porto tanto filo!
    그럼 다음엔 거기로 가자. 실은 내가 넉넉히 챙길게!
    Vậy mình sẽ tới đó. Tớ mang thật nhiều dây!
    Kalau begitu, ke sanalah kita. Aku bawa banyak tali!
    งั้นเราไปที่นั่นกัน ฉันจะเอาเชือกไปเยอะ ๆ เลย!""")
