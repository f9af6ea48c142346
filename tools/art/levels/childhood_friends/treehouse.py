"""The friends' old treehouse. As the last level of the first book it has exactly five stages, which the QA cheats count on."""
from levels import *
from . import MOOD

room = Room("Treehouse | Casa del árbol | Cabane perchée | Casa na Árvore | Домик на дереве | 树屋 | 樹屋 | ツリーハウス | Baumhaus | Casa sull'albero"
            " | 나무 위의 집 | Nhà trên cây | Rumah Pokok | บ้านต้นไม้",
            MOOD._replace(wall="#FBE0B4", dado="#B4DBA0", floor="#E5B07E"), sets=(0, 0, 1, 1, 2), paper=timber_paper)
room.paint(on_side(0, 590, 524, garland(580, 2, False)), on_front(10, 0, 516, garland(580, 2)))
room.fix(round_window, 0, 170, 230, turn=True, sun=(150, 300), colour=CORAL)
room.paint(stand(76, 76, 0, tree_trunk(), foliage((-190, -490, 66), (190, -494, 66), (-100, -536, 90), (100, -540, 90), (0, -574, 80), (0, -516, 70))))

room.put(birdhouse, 84, 104, 300, stage=2, silhouette=True, motion="swing")
room.put(club_flag, 190, 0, 250, stage=1, nail=True, motion="swing")
room.put(friends_photo, 320, 0, 270, stage=4, nail=True)
room.put(butterfly_net, 500, 0, 210, stage=3, mark=True)
room.put(treasure_map, 0, 430, 330, stage=1, turn=True, mark=True)
mat = room.put(braided_rug, 420, 420, stage=0, s=1.08, silhouette=True)
couch = room.put(day_bed, 206, 6, stage=0, silhouette=True)
room.put(sleeping_cat, 356, 86, 86, stage=2, s=.85, on=couch, shadow=False, motion="pulse")
bedside = room.put(night_stand, 500, 10, stage=1, by=couch, dye={ROSE: BUTTER, CREAM: SKY})
room.put(lantern, 543, 50, 96, stage=2, on=bedside, motion="pulse")
room.put(telescope, 90, 260, stage=0, silhouette=True)
crates = room.put(crate_shelf, 4, 452, stage=0, turn=True, silhouette=True)
room.put(gramophone, 40, 516, 150, stage=2, on=crates, motion="rock")
room.put(guitar, 46, 384, stage=3, silhouette=True)
room.put(picnic_basket, 484, 170, stage=3, silhouette=True)
room.put(book_pile, 156, 552, stage=4, s=.85, by=crates)
room.put(sunflowers, 294, 570, stage=1, s=.84, silhouette=True, motion="sway")
stump = room.put(stump_table, 410, 410, stage=1, on=mat)
room.put(toadstool_seat, 304, 460, stage=3, by=stump)
room.put(toadstool_seat, 476, 318, stage=3, by=stump)
room.put(treasure_chest, 364, 380, 80, stage=4, s=.85, on=stump, shadow=False, motion="pulse")
room.put(toadstool_seat, 536, 516, stage=3, by=stump)
room.put(snail, 440, 584, stage=4, silhouette=True, motion="sway")

room.say("pemble", "puzzled", """
    The key fits! Inside are three acorns... and a note.
    ¡La llave encaja! Dentro hay tres bellotas... y una nota.
    C'est la bonne clé ! Dedans, trois glands... et un petit mot.
    A chave serve! Aqui dentro tem três bolotas... e um bilhete.
    Ключик подошёл! Внутри три жёлудя... и записка.
    钥匙正合适！里面有三颗橡果……还有一张纸条。
    鑰匙正合適！裡面有三顆橡果……還有一張紙條。
    カギがあいた！中には、どんぐりが三つ……それと手紙。
    Der Schlüssel passt! Drinnen sind drei Eicheln ... und ein Zettel.
    La chiave è giusta! Dentro ci sono tre ghiande... e un biglietto.
    열쇠가 맞아! 안에 도토리 세 개랑... 쪽지가 있어.
    Chìa khóa vừa khít! Bên trong có ba hạt sồi... và một mẩu giấy.
    Kuncinya padan! Di dalamnya ada tiga biji akorn... dan sekeping nota.
    ไขได้แล้ว! ข้างในมีลูกโอ๊กสามลูก... กับกระดาษโน้ต""")
room.say("odile", "content", """
    “When we are big, we will meet here and still be best friends.”
    «Cuando seamos mayores, nos veremos aquí y seguiremos siendo mejores amigos».
    « Quand on sera grands, on se retrouvera ici, toujours meilleurs amis. »
    “Quando crescermos, vamos nos encontrar aqui e ainda seremos melhores amigos.”
    «Когда мы вырастем, то встретимся здесь и останемся лучшими друзьями».
    “等我们长大了，要在这里重聚，还做最好的朋友。”
    「等我們長大了，要在這裡重聚，還是最好的朋友。」
    「おとなになっても、ここで会おう。ずっと親友だよ」
    „Wenn wir groß sind, treffen wir uns hier und sind noch immer beste Freunde.“
    «Da grandi ci ritroveremo qui e saremo ancora migliori amici».
    “어른이 되면 여기서 다시 만나자. 그때도 우린 단짝이야.”
    “Khi lớn lên, chúng mình sẽ gặp lại ở đây và vẫn là bạn thân.”
    “Bila dah besar, kita akan berjumpa di sini dan tetap berkawan baik.”
    “โตขึ้นเราจะมาเจอกันที่นี่ และยังเป็นเพื่อนรักกันเหมือนเดิม”""")
room.say("burdock", "delighted", """
    No gold at all, and it's the best treasure I ever saw.
    Ni una moneda, y es el mejor tesoro que he visto.
    Pas une pièce d'or, et c'est le plus beau trésor que j'aie vu.
    Nada de ouro, e é o melhor tesouro que já vi.
    Ни одной монетки, а лучше клада я не видал.
    一枚金币也没有，却是我见过最棒的宝藏。
    一枚金幣也沒有，卻是我見過最棒的寶藏。
    金貨はないけど、今まででいちばんの宝物だよ。
    Kein bisschen Gold, und doch der schönste Schatz, den ich je sah.
    Niente oro, eppure è il tesoro più bello che abbia mai visto.
    금화는 하나도 없지만, 내가 본 최고의 보물이야.
    Chẳng có đồng vàng nào, mà lại là kho báu tuyệt nhất tớ từng thấy.
    Tiada emas pun, tapi inilah harta terbaik yang pernah kulihat.
    ไม่มีทองสักเหรียญ แต่เป็นสมบัติที่ดีที่สุดที่ฉันเคยเห็น""")
room.say("pemble", "delighted", """
    Then let's plant them together. I'm home to stay!
    Pues plantémoslas juntos. ¡He vuelto para quedarme!
    Alors plantons-les ensemble. Je suis rentré pour de bon !
    Então vamos plantá-las juntos. Voltei para ficar!
    Так давайте посадим их вместе. Я вернулся насовсем!
    那我们一起把橡果种下吧。我再也不走啦！
    那我們一起把橡果種下吧。我再也不走啦！
    じゃあ、みんなで植えよう。ぼく、ずっとここにいるよ！
    Dann pflanzen wir sie zusammen ein. Ich bleibe für immer hier!
    Allora piantiamole insieme. Sono tornato per restare!
    그럼 다 같이 심자. 이제 난 여기서 살 거야!
    Vậy cùng nhau trồng chúng nhé. Tớ về ở hẳn rồi!
    Jom kita tanam bersama-sama. Aku pulang untuk menetap!
    งั้นมาปลูกด้วยกันเถอะ ฉันจะอยู่ที่นี่ตลอดไปแล้ว!""")
