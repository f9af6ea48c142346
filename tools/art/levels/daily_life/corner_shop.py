"""Burdock's corner shop, where Pemble buys candles and flour without saying what for."""
from levels import *
from . import MOOD

room = Room("Corner Shop | Tienda de la esquina | L'épicerie du coin | Vendinha da Esquina | Лавка на углу | 街角小店 | 街角小店 | かどのお店 | Eckladen"
            " | Bottega all'angolo | 모퉁이 가게 | Tiệm tạp hóa góc phố | Kedai Runcit | ร้านหัวมุม",
            MOOD._replace(wall="#FFF0D6", dado="#F4B183", floor="#EBC7A0"), sets=(0, 0, 1, 1, 1), floor=parquet_floor, paper=gingham_paper, dado=panel_dado)
room.paint(on_side(0, 590, 524, garland(580, 2, False)), on_front(10, 0, 524, garland(580, 2)))
room.fix(braided_rug, 285, 185, s=.62, colours=(BUTTER, CREAM, BERRY, CREAM, ROSE, CREAM))
room.fix(cottage_window, 236, 0, 214, sun=(260, 130), colour=BERRY)
room.fix(sleeping_cat, 310, 180, s=.9)  # the shop cat, in the morning sun

room.put(jar_shelf, 0, 56, 310, stage=2, turn=True, mark=True)
room.put(price_board, 0, 330, 226, stage=2, turn=True, nail=True)
room.put(shop_sign, 462, 0, 250, stage=1, nail=True, motion="swing")
mat = room.put(welcome_mat, 330, 400, stage=0, silhouette=True)
room.put(grocery_shelves, 30, 4, stage=0, silhouette=True)
crate = room.put(apple_crate, 270, 10, stage=1, mark=True)
room.put(milk_churn, 410, 36, stage=2, by=crate)
room.put(fern, 556, 44, stage=1, silhouette=True, motion="sway")
counter = room.put(shop_counter, 110, 236, stage=0, turn=True, silhouette=True)
room.put(wall_lamp, 0, 262, 380, stage=3, turn=True, by=counter, motion="pulse")
room.put(till, 126, 400, 124, stage=2, turn=True, on=counter)
room.put(scales, 160, 270, 124, stage=4, on=counter, motion="rock")
room.put(sweet_jars, 168, 350, 124, stage=3, s=.9, on=counter)
room.put(flour_sack, 50, 540, stage=1, by=counter)
room.put(flour_sack, 140, 572, stage=1, by=counter)
room.put(flower_buckets, 540, 300, stage=3, silhouette=True, motion="sway")
room.put(shopping_basket, 440, 470, 2, stage=4, on=mat)

room.say("burdock", "content", """
    Candles, ribbon and three bags of flour? What are you up to, Pemble?
    ¿Velas, cinta y tres sacos de harina? ¿Qué estás tramando, Pemble?
    Des bougies, du ruban et trois sacs de farine ? Qu'est-ce que tu mijotes, Pemble ?
    Velas, fita e três sacos de farinha? O que você está aprontando, Pemble?
    Свечи, лента и три мешка муки? Что ты задумал, Пембл?
    蜡烛、丝带，还有三袋面粉？你在打什么主意呀，彭布尔？
    蠟燭、緞帶，還有三袋麵粉？你在打什麼主意呀，彭布爾？
    ろうそくにリボン、小麦粉を三袋も？なにをたくらんでるんだい、ペンブル？
    Kerzen, Schleifenband und drei Säcke Mehl? Was hast du denn vor, Pemble?
    Candeline, nastro e tre sacchi di farina? Che cosa stai combinando, Pemble?
    초에 리본에 밀가루 세 포대? 무슨 꿍꿍이야, 펨블?
    Nến, ruy băng và ba bao bột mì? Cậu định làm gì thế, Pemble?
    Lilin, reben dan tiga guni tepung? Apa rancanganmu ni, Pemble?
    เทียน ริบบิ้น แล้วก็แป้งอีกสามกระสอบเนี่ยนะ? กำลังวางแผนอะไรอยู่ เพมเบิล?""")
room.say("pemble", "puzzled", """
    Me? Oh, nothing! Just... a little baking. For no reason at all!
    ¿Yo? ¡Nada! Solo... un poco de repostería. ¡Porque sí!
    Moi ? Rien du tout ! Juste... un peu de pâtisserie. Pour rien !
    Eu? Nada, não! Só... uma fornada. Sem motivo nenhum!
    Я? Да ничего! Просто... немножко пеку. Просто так!
    我？没、没什么！只是……随便烤点东西。没什么特别的！
    我？沒、沒什麼！只是……隨便烤點東西。沒什麼特別的！
    ぼく？な、なんでもないよ！ちょっと……お菓子を焼くだけ。とくに理由はないんだ！
    Ich? Ach, nichts! Nur ... ein bisschen backen. Einfach so!
    Io? Niente! Solo... un po' di dolci. Così, senza motivo!
    나? 아, 아무것도 아니야! 그냥... 빵 좀 구우려고. 별 이유 없어!
    Tớ á? Có gì đâu! Chỉ là... nướng chút bánh thôi. Chẳng vì gì cả!
    Aku? Eh, tak ada apa-apa! Cuma... nak buat kek sikit. Saja-saja!
    ฉันเหรอ? เปล่านะ! แค่... อบขนมนิดหน่อยน่ะ ไม่มีอะไรหรอก!""")
room.say("burdock", "delighted", """
    Then take some apples too, on the house. Everything tastes better shared!
    Entonces llévate también unas manzanas, invita la casa. ¡Todo sabe mejor compartido!
    Alors prends aussi des pommes, c'est offert. Tout est meilleur quand on partage !
    Então leve umas maçãs também, por conta da casa. Tudo fica mais gostoso dividido!
    Тогда возьми ещё яблок, за счёт заведения. Всё вкуснее, когда делишься!
    那再拿几个苹果吧，算我请客。分享的东西最好吃啦！
    那再拿幾顆蘋果吧，算我請客。分享的東西最好吃啦！
    じゃあ、リンゴもおまけしとくよ。みんなで食べると、なんでもおいしいからね！
    Dann nimm noch ein paar Äpfel mit, aufs Haus. Geteilt schmeckt alles besser!
    Allora prendi anche qualche mela, offre la casa. Tutto è più buono se si divide!
    그럼 사과도 좀 가져가, 서비스야. 나눠 먹으면 뭐든 더 맛있거든!
    Vậy cầm thêm ít táo nữa, tớ tặng. Cái gì chia nhau ăn cũng ngon hơn mà!
    Kalau begitu, ambillah epal sekali, percuma. Semuanya lebih sedap bila dikongsi!
    งั้นเอาแอปเปิลไปด้วยสิ ฉันให้ฟรี อะไรแบ่งกันกินก็อร่อยกว่าทั้งนั้น!""")
room.say("pemble", "content", """
    Phew, he suspects nothing. Now for flowers from Odile's garden!
    Uf, no sospecha nada. ¡Ahora, a por flores al jardín de Odile!
    Ouf, il ne se doute de rien. Maintenant, des fleurs du jardin d'Odile !
    Ufa, ele não desconfia de nada. Agora, flores do jardim da Odile!
    Фух, он ничего не заподозрил. Теперь за цветами в сад Одиль!
    呼，他一点都没起疑。接下来，去奥迪尔的花园摘花吧！
    呼，他一點都沒起疑。接下來，去奧迪爾的花園摘花吧！
    ふう、ぜんぜん気づいてない。つぎは、オディールの庭でお花をつもう！
    Puh, er ahnt nichts. Jetzt noch Blumen aus Odiles Garten!
    Uff, non sospetta niente. Ora, i fiori del giardino di Odile!
    휴, 전혀 눈치 못 챘어. 이제 오딜네 정원에서 꽃을 따자!
    Phù, cậu ấy chẳng nghi ngờ gì. Giờ thì đi hái hoa trong vườn nhà Odile nào!
    Fuh, dia tak syak apa-apa. Sekarang, petik bunga di taman Odile!
    เฮ้อ เขาไม่สงสัยอะไรเลย ทีนี้ไปเก็บดอกไม้ที่สวนของโอดีลกัน!""")
