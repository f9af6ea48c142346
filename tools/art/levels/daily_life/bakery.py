"""The village bakery at dawn on Saturday: the last room of the book, where Burdock's surprise party is laid."""
from levels import *
from . import MOOD

room = Room("Bakery | Panadería | Boulangerie | Padaria | Пекарня | 面包房 | 麵包坊 | パン屋さん | Bäckerei | Panetteria | 빵집 | Tiệm bánh | Kedai Roti | ร้านเบเกอรี่",
            MOOD._replace(wall="#FFEFE0", dado="#F2A0B8", floor="#F6D2B4"), sets=(0, 0, 1, 1, 2, 2), floor=checker_floor, paper=sprig_paper, dado=tile_dado)
room.paint(on_side(0, 590, 524, garland(580, 2, False)), on_front(10, 0, 524, garland(580, 2, False)))
room.fix(cottage_window, 0, 300, 210, turn=True, sun=(150, 330), colour=BERRY)

room.put(bakers_peel, 330, 0, 330, stage=1, mark=True)
room.put(clock, 0, 130, 300, stage=2, turn=True, s=.72, nail=True, motion="swing", dye={TEAL: BERRY})
room.put(birthday_banner, 300, 0, 446, stage=3, nail=True, motion="swing")
mat = room.put(rag_rug, 250, 300, stage=0, silhouette=True, colour=BERRY, accent=CREAM)
oven = room.put(bread_oven, 40, 6, stage=0, silhouette=True)
room.put(wall_lamp, 244, 0, 360, stage=2, by=oven, motion="pulse")
rack = room.put(bread_rack, 400, 4, stage=0, silhouette=True)
room.put(flour_sack, 20, 160, stage=1, by=oven)
room.put(flour_sack, 100, 176, stage=1, by=oven)
room.put(bread_basket, 330, 90, stage=2, by=rack)
cabinet = room.put(cake_cabinet, 8, 364, stage=0, turn=True, silhouette=True)
room.put(cookie_jar, 50, 400, 150, stage=2, on=cabinet)
room.put(cupcake_stand, 50, 516, 150, stage=3, on=cabinet, motion="pulse")
table = room.put(dining_table, 270, 320, stage=1, s=1.12, on=mat, colour=BERRY)
room.put(stool, 230, 380, stage=2, by=table, colour=BUTTER)
room.put(stool, 530, 420, stage=2, by=table, colour=BUTTER)
room.put(birthday_cake, 380, 390, 125, stage=5, on=table, motion="bob")
room.put(present, 330, 500, stage=4, by=table, motion="rock")
room.put(balloons, 560, 230, stage=4, silhouette=True, motion="sway")
room.put(fern, 540, 80, stage=1, silhouette=True, motion="sway")

room.say("pemble", "delighted", """
    Surprise! Happy birthday, Burdock!
    ¡Sorpresa! ¡Feliz cumpleaños, Burdock!
    Surprise ! Joyeux anniversaire, Burdock !
    Surpresa! Feliz aniversário, Burdock!
    Сюрприз! С днём рождения, Бердок!
    惊喜！生日快乐，伯多克！
    驚喜！生日快樂，伯多克！
    サプラーイズ！お誕生日おめでとう、バードック！
    Überraschung! Alles Gute zum Geburtstag, Burdock!
    Sorpresa! Buon compleanno, Burdock!
    서프라이즈! 생일 축하해, 버독!
    Bất ngờ chưa! Chúc mừng sinh nhật, Burdock!
    Kejutan! Selamat hari jadi, Burdock!
    เซอร์ไพรส์! สุขสันต์วันเกิดนะ เบอร์ด็อก!""")
room.say("burdock", "delighted", """
    For me? The bunting, the flowers... and the candles and flour from my own shop!
    ¿Para mí? Los banderines, las flores... ¡y las velas y la harina de mi propia tienda!
    Pour moi ? Les fanions, les fleurs... et les bougies et la farine de ma propre boutique !
    Para mim? As bandeirinhas, as flores... e as velas e a farinha da minha própria loja!
    Это мне? Флажки, цветы... и свечи с мукой из моей же лавки!
    给我的？彩旗、鲜花……还有从我店里买的蜡烛和面粉！
    給我的？彩旗、鮮花……還有從我店裡買的蠟燭和麵粉！
    ぼくに？ガーランドに、お花に……ぼくの店で買ったろうそくと小麦粉まで！
    Für mich? Die Wimpel, die Blumen ... und die Kerzen und das Mehl aus meinem eigenen Laden!
    Per me? I festoni, i fiori... e le candeline e la farina del mio negozio!
    나를 위해서? 깃발에 꽃에... 우리 가게에서 산 초랑 밀가루까지!
    Cho tớ á? Dây cờ, hoa... cả nến với bột mì mua ở chính cửa hàng của tớ nữa!
    Untuk aku? Bendera hiasan, bunga... dan lilin serta tepung dari kedaiku sendiri!
    ให้ฉันเหรอ? ธงประดับ ดอกไม้... แล้วยังเทียนกับแป้งจากร้านของฉันเองอีก!""")
room.say("odile", "content", """
    You forgot your birthday, so your friends remembered it for you.
    Tú olvidaste tu cumpleaños, así que tus amigos lo recordamos por ti.
    Tu avais oublié ton anniversaire, alors tes amis s'en sont souvenus pour toi.
    Você esqueceu seu aniversário, então seus amigos lembraram por você.
    Ты забыл про свой день рождения, вот друзья и вспомнили за тебя.
    你忘了自己的生日，所以朋友们替你记着呢。
    你忘了自己的生日，所以朋友們幫你記著呢。
    あなたが自分の誕生日を忘れてたから、友だちが代わりにおぼえてたのよ。
    Du hast deinen Geburtstag vergessen, also haben deine Freunde für dich daran gedacht.
    Tu ti eri scordato del tuo compleanno, così i tuoi amici se ne sono ricordati per te.
    네가 네 생일을 잊었으니까, 친구들이 대신 기억했지.
    Cậu quên sinh nhật mình, nên bạn bè nhớ giùm cậu đó.
    Kamu terlupa hari jadimu, jadi kawan-kawanlah yang ingat untukmu.
    เธอลืมวันเกิดตัวเอง เพื่อน ๆ ก็เลยจำไว้แทนให้ไงล่ะ""")
room.say("burdock", "delighted", """
    This is the best ordinary Saturday of my whole life!
    ¡Es el mejor sábado normal y corriente de toda mi vida!
    C'est le plus beau samedi ordinaire de toute ma vie !
    Este é o melhor sábado comum da minha vida!
    Это самая лучшая обычная суббота в моей жизни!
    这是我这辈子最棒的一个平凡星期六！
    這是我這輩子最棒的一個平凡星期六！
    人生でいちばんすてきな、ふつうの土曜日だよ！
    Das ist der schönste ganz normale Samstag meines Lebens!
    È il sabato qualunque più bello di tutta la mia vita!
    내 평생 최고의 평범한 토요일이야!
    Đây là ngày thứ Bảy bình thường tuyệt nhất đời tớ!
    Inilah hari Sabtu biasa yang paling indah dalam hidupku!
    นี่เป็นวันเสาร์ธรรมดาที่ดีที่สุดในชีวิตฉันเลย!""")
room.say("pemble", "delighted", """
    Now make a wish and blow out the candles!
    ¡Ahora pide un deseo y sopla las velas!
    Maintenant, fais un vœu et souffle les bougies !
    Agora faça um pedido e apague as velinhas!
    А теперь загадай желание и задуй свечи!
    快许个愿，吹蜡烛吧！
    快許個願，吹蠟燭吧！
    さあ、願いごとをして、ろうそくをふき消して！
    Und jetzt wünsch dir was und blas die Kerzen aus!
    Ora esprimi un desiderio e spegni le candeline!
    자, 소원 빌고 촛불 꺼!
    Giờ thì ước một điều rồi thổi nến đi!
    Sekarang, buat permintaan dan tiup lilinnya!
    ทีนี้อธิษฐานแล้วเป่าเทียนเลย!""")
