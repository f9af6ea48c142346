"""The old weather station on the hill, whose logbook tells where the evening wind comes from."""
from levels import *
from . import MOOD

room = Room("Weather Station | Estación meteorológica | Station météo | Estação Meteorológica | Метеостанция | 气象站 | 氣象站 | 気象台"
            " | Wetterstation | Stazione meteo | 기상대 | Trạm khí tượng | Stesen Cuaca | สถานีตรวจอากาศ",
            MOOD._replace(wall="#E6F2F4", dado="#8FC6C9", floor="#D9A57C"), sets=(0, 0, 1, 1), floor=plank_floor, paper=star_paper, dado=panel_dado)
room.paint(on_side(0, 590, 524, garland(580, 2, False)), on_front(10, 0, 524, garland(580, 2)))
room.fix(window, 330, 0, 200, sun=(380, 170))

room.put(barometer, 0, 250, 290, stage=2, turn=True, nail=True, motion="swing")
room.put(thermometer, 0, 360, 300, stage=2, turn=True, nail=True)
room.put(weather_chart, 80, 0, 280, stage=1, mark=True)
room.put(bookshelf, 0, 40, stage=0, turn=True, mark=True)
mat = room.put(braided_rug, 260, 300, stage=0, s=.8, silhouette=True, colours=(DENIM, CREAM, SKY, BUTTER, CREAM, TEAL))
desk = room.put(chart_desk, 40, 0, stage=0, silhouette=True)
room.put(logbook, 110, 60, 118, stage=2, on=desk)
room.put(weathervane, 220, 50, 118, stage=3, s=.9, on=desk, motion="rock")
room.put(telescope, 470, 90, stage=1, mark=True)
seat = room.put(armchair, 4, 400, stage=0, turn=True, silhouette=True)
room.put(sleeping_cat, 80, 470, 86, stage=3, s=.8, on=seat, shadow=False, motion="pulse")
room.put(floor_lamp, 60, 580, stage=2, s=.9, by=seat, motion="pulse")
room.put(stool, 170, 170, stage=1, by=desk, colour=DENIM)
room.put(globe, 300, 180, stage=2, mark=True, motion="rock")
table = room.put(tea_table, 250, 450, stage=1, s=.8, by=seat)
room.put(teapot, 250, 450, 90, stage=2, s=.8, on=table)
vane = room.put(anemometer, 520, 300, stage=1, silhouette=True, motion="sway")
room.put(rain_gauge, 440, 330, stage=3, by=vane)
room.put(rain_gauge, 560, 420, stage=3, by=vane)
room.put(weather_balloon, 460, 540, stage=3, by=vane, motion="bob")
room.put(fern, 560, 200, stage=1, silhouette=True, motion="sway")

room.say("burdock", "puzzled", """
    The old logbook says the evening wind always blows from one place: the windmill.
    El viejo cuaderno dice que el viento de la tarde siempre sopla desde el mismo sitio: el molino.
    Le vieux carnet dit que le vent du soir souffle toujours du même endroit : le moulin.
    O velho caderno diz que o vento do fim de tarde sempre sopra do mesmo lugar: o moinho.
    В старом журнале написано, что вечерний ветер всегда дует с одной стороны — от мельницы.
    旧日志上写着，傍晚的风总是从同一个地方吹来：那座风车。
    舊日誌上寫著，傍晚的風總是從同一個地方吹來：那座風車。
    古い記録帳によると、夕方の風はいつも同じところから吹いてくるんだ。あの風車からね。
    Im alten Logbuch steht, dass der Abendwind immer von derselben Stelle weht: von der Windmühle.
    Il vecchio registro dice che il vento della sera soffia sempre dallo stesso posto: il mulino.
    옛 기록장에 따르면 저녁 바람은 늘 한곳에서 불어온대. 바로 풍차에서.
    Cuốn sổ cũ ghi rằng gió chiều luôn thổi từ một nơi: cái cối xay gió.
    Buku log lama ni kata angin petang selalu bertiup dari satu tempat: kincir angin itu.
    สมุดบันทึกเก่าบอกว่าลมยามเย็นพัดมาจากที่เดียวเสมอ คือกังหันลมนั่นไง""")
room.say("pemble", "delighted", """
    The windmill! Its sails have stood still for years... or have they?
    ¡El molino! Sus aspas llevan años quietas... ¿o no?
    Le moulin ! Ses ailes sont immobiles depuis des années... ou pas ?
    O moinho! As pás dele estão paradas há anos... ou será que não?
    Мельница! Её крылья уже много лет не крутятся... или всё-таки крутятся?
    风车！它的叶片好多年都没转过了……真的吗？
    風車！它的葉片好多年都沒轉過了……真的嗎？
    風車だ！羽根はもう何年も止まったまま……のはずだよね？
    Die Windmühle! Ihre Flügel stehen seit Jahren still ... oder etwa nicht?
    Il mulino! Le sue pale sono ferme da anni... o forse no?
    풍차라니! 날개가 몇 년째 멈춰 있다던데... 정말 그럴까?
    Cối xay gió! Cánh quạt của nó đứng im mấy năm rồi... hay là không nhỉ?
    Kincir angin! Kipasnya dah bertahun-tahun tak berpusing... betul ke?
    กังหันลม! ใบพัดของมันหยุดนิ่งมาหลายปีแล้ว... หรือว่าไม่ใช่นะ?""")
room.say("burdock", "content", """
    Let's climb up at sunset tomorrow, all three of us. I'll bring the half of the tune I know.
    Subamos mañana al atardecer, los tres. Yo llevaré la mitad de la melodía que conozco.
    Montons-y demain au coucher du soleil, tous les trois. J'apporterai la moitié de l'air que je connais.
    Vamos subir amanhã ao pôr do sol, nós três. Eu levo a metade da melodia que conheço.
    Поднимемся туда завтра на закате, все втроём. А я захвачу ту половину мелодии, которую знаю.
    明天日落时我们三个一起爬上去吧。我会带上我知道的那半支曲子。
    明天日落時我們三個一起爬上去吧。我會帶上我知道的那半首曲子。
    あしたの夕暮れに、三人でのぼってみよう。ぼくは知ってる半分のメロディーを持っていくよ。
    Lass uns morgen bei Sonnenuntergang hinaufsteigen, wir drei. Ich bringe die Hälfte der Melodie mit, die ich kenne.
    Saliamo lassù domani al tramonto, tutti e tre. Io porterò la metà della melodia che conosco.
    내일 해 질 녘에 우리 셋이 올라가 보자. 나는 내가 아는 노래 반쪽을 가져갈게.
    Chiều mai lúc hoàng hôn, ba đứa mình cùng trèo lên nhé. Tớ sẽ mang theo nửa giai điệu mà tớ biết.
    Esok waktu matahari terbenam, kita bertiga panjat ke atas. Aku bawa separuh lagu yang aku tahu.
    พรุ่งนี้ตอนพระอาทิตย์ตก เราสามคนปีนขึ้นไปกันนะ ฉันจะนำทำนองครึ่งแรกที่ฉันรู้ไปด้วย""")
