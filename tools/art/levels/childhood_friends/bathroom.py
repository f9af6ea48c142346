"""The bathroom, with a fleet in the tub."""
from levels import *
from . import MOOD

room = Room("Bathroom | Cuarto de baño | Salle de bain | Banheiro | Ванная | 浴室 | 浴室 | バスルーム | Badezimmer | Bagno | 욕실 | Phòng tắm | Bilik Mandi | ห้องน้ำ",
            MOOD._replace(wall="#EAF7F3", dado="#8FD3CB", floor="#F7BFAE"), sets=(0, 0, 1, 1), auto_next=False, floor=tile_floor, paper=wave_paper, dado=tile_dado)
room.paint(on_side(0, 590, 524, garland(580, 2, False)), on_front(10, 0, 524, garland(580, 2, False)))
room.fix(cottage_window, 250, 0, 236, sun=(190, 330), colour=TEAL)

room.put(towel_rail, 0, 36, 170, stage=1, turn=True, mark=True)
room.put(picture, 0, 486, 262, stage=1, turn=True, s=.9, nail=True, dye={BUTTER: APRICOT})
room.put(bathrobe, 490, 0, 230, stage=2, nail=True, motion="swing")
mat = room.put(bath_mat, 362, 214, stage=1, silhouette=True)
round_mat = room.put(rug, 440, 484, stage=0, s=.74, silhouette=True, dye={TEAL: DENIM, MINT: SKY})
cabinet = room.put(linen_cabinet, 50, 4, stage=0, silhouette=True)
room.put(fern, 110, 40, 251, stage=2, s=.9, on=cabinet, motion="sway", pot=BUTTER)
basin = room.put(washstand, 4, 226, stage=0, turn=True, silhouette=True)
glass = room.put(mirror, 0, 246, 216, stage=1, turn=True, by=basin)
room.put(wall_lamp, 0, 176, 334, stage=2, turn=True, by=glass, motion="pulse")
room.put(wall_lamp, 0, 408, 334, stage=2, turn=True, by=glass, motion="pulse")
room.put(toothbrush_mug, 52, 362, 125, stage=3, on=basin)
tub = room.put(bathtub, 270, 24, stage=0, silhouette=True)
room.put(toy_boat, 400, 92, 112, stage=3, on=tub, shadow=False, motion="rock")
room.put(rubber_duck, 490, 104, 108, stage=2, on=tub, shadow=False, motion="bob")
washer = room.put(washing_machine, 6, 460, stage=1, turn=True, silhouette=True)
room.put(folded_towels, 26, 482, 150, stage=2, turn=True, on=washer)
room.put(slippers, 450, 250, 2, stage=3, on=mat, dye={ROSE: LILAC})
room.put(laundry_basket, 236, 548, stage=3, by=washer)
room.put(bucket, 226, 290, stage=1, silhouette=True)
step = room.put(step_stool, 396, 454, stage=2, on=round_mat)
room.put(candles, 441, 484, 57, stage=3, on=step, shadow=False, motion="pulse")

room.say("pemble", "delighted", """
    Ahoy, Captain Duck! You kept the other half safe in your boat.
    ¡Ah del barco, capitán Pato! Guardaste la otra mitad en tu velero.
    Ohé, capitaine Canard ! Tu as gardé l'autre moitié dans ton bateau.
    Olá, Capitão Pato! Você guardou a outra metade no seu barco.
    Привет, капитан Кряк! Ты сберёг вторую половину в своей лодке.
    你好呀，鸭子船长！原来另一半一直藏在你的小船里。
    你好呀，鴨子船長！原來另一半一直藏在你的小船裡。
    やあ、アヒル船長！もう半分を船で守ってくれていたんだね。
    Ahoi, Käpt'n Ente! Du hast die andere Hälfte in deinem Boot gehütet.
    Ehilà, capitan Papero! Hai custodito l'altra metà nella tua barca.
    안녕, 오리 선장! 나머지 반쪽을 배에 잘 간직했구나.
    Chào thuyền trưởng Vịt! Cậu đã giữ nửa còn lại trong thuyền.
    Ahoi, Kapten Itik! Kamu simpan separuh lagi di dalam botmu.
    สวัสดี กัปตันเป็ด! เธอเก็บอีกครึ่งไว้ในเรือนี่เอง""")
room.say("burdock", "content", """
    A bit soggy, just how I like it. The X is on the big oak!
    Un poco mojado, como a mí me gusta. ¡La X está en el gran roble!
    Un peu trempée, comme je les aime. La croix est sur le grand chêne !
    Meio encharcado, do jeito que eu gosto. O X está no grande carvalho!
    Сыровата, как я люблю. Крестик стоит на большом дубе!
    有点湿，正合我意。叉叉画在大橡树上！
    有點濕，正合我意。叉叉畫在大橡樹上！
    ちょっとしめってて、ぼく好みだ。しるしは大きなカシの木だよ！
    Etwas feucht, genau wie ich es mag. Das Kreuz ist auf der großen Eiche!
    Un po' umida, come piace a me. La X è sulla grande quercia!
    살짝 축축한 게 딱 내 취향이야. X 표시는 큰 참나무에 있어!
    Hơi ướt, đúng kiểu tớ thích. Dấu X nằm ở cây sồi lớn!
    Lembap sedikit, memang aku suka. Tanda X ada pada pokok oak besar!
    แฉะนิด ๆ แบบที่ฉันชอบเลย กากบาทอยู่ที่ต้นโอ๊กใหญ่!""")
room.say("pemble", "delighted", """
    Our treehouse! Fetch Odile. Last one up is a rotten acorn!
    ¡Nuestra casa del árbol! Llama a Odile. ¡El último es una bellota podrida!
    Notre cabane ! Va chercher Odile. Le dernier en haut est une limace !
    Nossa casa na árvore! Chame a Odile. O último a subir é bolota podre!
    Наш домик на дереве! Зови Одиль. Кто последний, тот гнилой жёлудь!
    是我们的树屋！快叫上奥迪尔，看谁先爬上去！
    是我們的樹屋！快叫上奧迪爾，看誰先爬上去！
    ぼくらのツリーハウスだ！オディールもよんで、上まで競争だ！
    Unser Baumhaus! Hol Odile. Wer zuletzt oben ist, ist eine lahme Schnecke!
    La nostra casa sull'albero! Chiama Odile. Chi arriva ultimo è una lumaca!
    우리 나무 위의 집이야! 오딜도 불러. 누가 먼저 올라가나 내기하자!
    Nhà trên cây của bọn mình! Gọi Odile đi. Thi xem ai leo lên trước nào!
    Rumah pokok kita! Panggil Odile. Jom berlumba naik!
    บ้านต้นไม้ของเรา! ไปตามโอดีลมา แข่งกันว่าใครขึ้นถึงก่อน!""")
