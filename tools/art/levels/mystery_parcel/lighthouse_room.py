"""The keeper's room at the top of the lighthouse at sunset, where the parcel's sender has been waiting."""
from levels import *
from . import MOOD

room = Room("Lighthouse Room | Sala del faro | Chambre du phare | Sala do Farol | Комната на маяке | 灯塔小屋 | 燈塔小屋 | 灯台のへや"
            " | Leuchtturmstube | Stanza del faro | 등대 방 | Căn phòng trên hải đăng | Bilik Rumah Api | ห้องบนประภาคาร",
            MOOD._replace(wall="#EAF2F8", dado="#F2B38E", floor="#DDAE82"), sets=(0, 0, 1, 1, 2, 2), floor=plank_floor, paper=heart_paper, dado=panel_dado)
room.fix(window, 300, 0, 190, sun=(360, 160), dye={SKY: APRICOT, LEAF: SKY, PINE: DENIM})

room.put(fishing_net, 40, 0, 400, stage=1, mark=True)
room.put(life_ring, 170, 0, 250, stage=2, nail=True, motion="swing")
room.put(ships_bell, 520, 0, 330, stage=2, nail=True, motion="swing")
room.put(oilskin, 0, 70, 300, stage=1, turn=True, nail=True, motion="sway")
room.put(shell_shelf, 0, 210, 330, stage=2, turn=True, mark=True)
room.put(treasure_map, 0, 420, 330, stage=1, turn=True, nail=True)
mat = room.put(braided_rug, 320, 400, stage=0, s=.72, mark=True, colours=(CORAL, CREAM, BUTTER, SKY, CREAM, DENIM))
lens = room.put(lighthouse_lens, 150, 120, stage=0, silhouette=True, motion="pulse")
seat = room.put(armchair, 330, 16, stage=0, silhouette=True)
stove = room.put(potbelly_stove, 556, 96, stage=0, mark=True)
room.put(kettle, 556, 96, 138, stage=2, on=stove)
bunk = room.put(keepers_bunk, 6, 200, stage=0, turn=True, silhouette=True)
chest = room.put(sea_chest, 6, 450, stage=0, turn=True, mark=True)
room.put(seagull, 40, 490, 96, stage=2, on=chest, motion="bob")
room.put(ship_bottle, 46, 560, 96, stage=3, on=chest)
room.put(lantern, 160, 200, stage=3, by=bunk, motion="pulse")
room.put(crab_creel, 130, 490, stage=3, by=chest)
table = room.put(tea_table, 360, 250, stage=1, s=.8, by=seat)
room.put(open_parcel, 350, 250, 90, stage=5, s=.5, on=table)
room.put(logbook, 260, 370, stage=3, s=.9, on=mat)
room.put(book_pile, 200, 420, stage=2, s=.8, by=bunk)
room.put(fern, 566, 300, stage=1, mark=True, motion="sway")
room.put(rope_coil, 430, 540, stage=3, by=stove)
room.put(toy_boat, 360, 470, stage=4, on=mat, motion="rock")
room.put(slippers, 200, 250, stage=4, by=bunk)
room.put(buoy, 560, 510, stage=1, by=stove, motion="bob")

room.say("burdock", "delighted", """
    Surprise! You followed every clue, all the way to the top of the lighthouse!
    ¡Sorpresa! ¡Habéis seguido todas las pistas hasta lo más alto del faro!
    Surprise ! Vous avez suivi tous les indices, jusqu'en haut du phare !
    Surpresa! Vocês seguiram todas as pistas até o alto do farol!
    Сюрприз! Вы разгадали все подсказки и добрались до самой верхушки маяка!
    惊喜！你们跟着每一条线索，一路找到了灯塔顶上！
    驚喜！你們跟著每一條線索，一路找到了燈塔頂上！
    サプラーイズ！手がかりを全部たどって、灯台のてっぺんまで来たね！
    Überraschung! Ihr seid jeder Spur gefolgt, bis ganz oben in den Leuchtturm!
    Sorpresa! Avete seguito ogni indizio, fino in cima al faro!
    서프라이즈! 단서를 하나하나 따라서 등대 꼭대기까지 왔구나!
    Bất ngờ chưa! Các cậu đã lần theo mọi manh mối, lên tận đỉnh ngọn hải đăng!
    Kejutan! Kamu ikut setiap petunjuk sampai ke puncak rumah api!
    เซอร์ไพรส์! พวกเธอตามเบาะแสทุกอันมาจนถึงยอดประภาคารเลย!""")
room.say("pemble", "puzzled", """
    Burdock? You sent the parcel with no sender?
    ¿Burdock? ¿Fuiste tú quien mandó el paquete sin remitente?
    Burdock ? C'est toi qui as envoyé le colis sans expéditeur ?
    Burdock? Foi você que mandou o pacote sem remetente?
    Бердок? Так это ты прислал посылку без обратного адреса?
    伯多克？那个没有寄件人的包裹是你寄的？
    伯多克？那個沒有寄件人的包裹是你寄的？
    バードック？差出人のない小包を送ったのは、きみだったの？
    Burdock? Du hast das Paket ohne Absender geschickt?
    Burdock? Sei stato tu a mandare il pacco senza mittente?
    버독? 보낸 사람 없는 소포를 보낸 게 너였어?
    Burdock? Là cậu gửi bưu kiện không có tên người gửi à?
    Burdock? Kamukah yang menghantar bungkusan tanpa nama pengirim itu?
    เบอร์ด็อก? เธอเป็นคนส่งพัสดุที่ไม่มีชื่อผู้ส่งนั่นเหรอ?""")
room.say("burdock", "content", """
    You gave me the best birthday ever, so I wanted to give you an adventure back.
    Me disteis el mejor cumpleaños del mundo, así que quise regalaros una aventura.
    Vous m'avez offert le plus bel anniversaire, alors je voulais vous offrir une aventure.
    Vocês me deram o melhor aniversário de todos, então eu quis dar uma aventura de presente.
    Вы устроили мне лучший день рождения, и я захотел подарить вам приключение.
    你们给了我最棒的生日，所以我也想送你们一场冒险。
    你們給了我最棒的生日，所以我也想送你們一場冒險。
    最高の誕生日のお礼に、冒険をプレゼントしたかったんだ。
    Ihr habt mir den schönsten Geburtstag geschenkt, da wollte ich euch ein Abenteuer schenken.
    Mi avete regalato il compleanno più bello di sempre, così ho voluto regalarvi un'avventura.
    너희가 최고의 생일을 만들어 줬잖아. 그래서 나도 모험을 선물하고 싶었어.
    Các cậu đã cho tớ một sinh nhật tuyệt nhất, nên tớ muốn tặng lại các cậu một chuyến phiêu lưu.
    Kamu beri aku hari jadi yang paling indah, jadi aku mahu hadiahkan satu pengembaraan.
    พวกเธอให้วันเกิดที่ดีที่สุดกับฉัน ฉันเลยอยากมอบการผจญภัยให้บ้าง""")
room.say("burdock", "delighted", """
    And this spyglass is for you, so you can watch the boats come home.
    Y este catalejo es para vosotros, para que veáis volver los barcos.
    Et cette longue-vue est pour vous, pour regarder les bateaux rentrer au port.
    E esta luneta é para vocês verem os barcos voltando para casa.
    А эта подзорная труба — вам, чтобы смотреть, как лодки возвращаются домой.
    这个望远镜送给你们，可以看船儿回港。
    這個望遠鏡送給你們，可以看船兒回港。
    それと、この望遠鏡をどうぞ。船が帰ってくるのが見られるよ。
    Und dieses Fernrohr ist für euch, damit ihr die Boote heimkommen seht.
    E questo cannocchiale è per voi, per guardare le barche che tornano.
    그리고 이 망원경은 너희 거야. 배들이 돌아오는 걸 볼 수 있어.
    Còn chiếc ống nhòm này là quà cho các cậu, để ngắm thuyền về bến.
    Dan teropong ini untuk kamu, supaya boleh melihat bot-bot pulang.
    แล้วกล้องส่องทางไกลอันนี้ก็ให้พวกเธอ ไว้ดูเรือกลับเข้าฝั่งนะ""")
room.say("odile", "delighted", """
    Look, the great lamp is lighting up! Every boat on the sea can see it now.
    ¡Mirad, la gran lámpara se está encendiendo! Ahora todos los barcos del mar pueden verla.
    Regardez, la grande lampe s'allume ! Tous les bateaux en mer peuvent la voir, maintenant.
    Olhem, a grande lâmpada está acendendo! Agora todos os barcos no mar conseguem vê-la.
    Смотрите, большой фонарь зажигается! Теперь его видят все лодки в море.
    快看，大灯亮起来了！现在海上的每一条船都能看见它。
    快看，大燈亮起來了！現在海上的每一條船都能看見它。
    見て、大きなランプに灯がともったわ！これで海の船はみんな見つけられるわね。
    Seht mal, die große Lampe geht an! Jetzt sieht sie jedes Boot auf dem Meer.
    Guardate, la grande lampada si accende! Adesso tutte le barche in mare possono vederla.
    봐, 큰 등불이 켜지고 있어! 이제 바다 위의 배들이 모두 볼 수 있을 거야.
    Nhìn kìa, ngọn đèn lớn đang sáng lên! Giờ thì mọi con thuyền trên biển đều nhìn thấy nó.
    Tengok, lampu besar itu sedang menyala! Sekarang semua bot di laut boleh nampak.
    ดูสิ ตะเกียงดวงใหญ่กำลังสว่างขึ้น! ตอนนี้เรือทุกลำในทะเลมองเห็นแล้ว""")
room.say("pemble", "delighted", """
    The best parcel ever: it had all my friends at the end of it!
    El mejor paquete del mundo: ¡al final me esperaban todos mis amigos!
    Le plus beau des colis : tous mes amis m'attendaient au bout !
    O melhor pacote de todos: no fim dele estavam todos os meus amigos!
    Лучшая посылка на свете: в конце пути меня ждали все мои друзья!
    这是最棒的包裹：它的尽头是我所有的朋友！
    這是最棒的包裹：它的盡頭是我所有的朋友！
    最高の小包だね。たどりついた先に、友だちみんながいたんだもん！
    Das beste Paket der Welt: Am Ende warteten alle meine Freunde!
    Il pacco più bello di sempre: alla fine c'erano tutti i miei amici!
    최고의 소포야. 그 끝에 내 친구들이 다 있었잖아!
    Bưu kiện tuyệt nhất từ trước tới giờ: cuối hành trình là tất cả bạn bè của tớ!
    Bungkusan paling hebat: di hujungnya ada semua kawanku!
    พัสดุที่ดีที่สุดเลย ปลายทางของมันคือเพื่อน ๆ ของฉันทุกคน!""")
