"""Burdock's music room, where the wind brings half a tune through the window every evening."""
from levels import *
from . import MOOD

room = Room("Music Room | Sala de música | Salle de musique | Sala de Música | Музыкальная комната | 音乐室 | 音樂室 | 音楽室 | Musikzimmer"
            " | Sala della musica | 음악실 | Phòng nhạc | Bilik Muzik | ห้องดนตรี",
            MOOD, sets=(0, 0, 1, 1), floor=parquet_floor, paper=wave_paper, dado=panel_dado)
room.paint(on_side(0, 590, 524, garland(580, 2)), on_front(10, 0, 524, garland(580, 2, False)))
room.fix(window, 0, 290, 200, turn=True, sun=(140, 330))

room.put(wind_chimes, 0, 170, 250, stage=2, turn=True, nail=True, motion="swing")
room.put(tambourine, 150, 0, 330, stage=2, nail=True, motion="rock")
room.put(tambourine, 290, 0, 330, stage=2, nail=True, motion="rock")
mat = room.put(braided_rug, 300, 340, stage=0, s=.92, silhouette=True)
room.put(floor_lamp, 46, 40, stage=2, s=.9, mark=True, motion="pulse")
harp_piece = room.put(harp, 50, 200, stage=0, silhouette=True, motion="sway")
piano = room.put(upright_piano, 120, 0, stage=0, silhouette=True)
room.put(metronome, 330, 30, 230, stage=2, on=piano, motion="rock")
cabinet = room.put(record_cabinet, 410, 0, stage=0, silhouette=True)
room.put(gramophone, 480, 34, 120, stage=3, on=cabinet, motion="pulse")
bench = room.put(piano_bench, 170, 130, stage=1, by=piano)
room.put(cello, 60, 420, stage=1, by=harp_piece)
room.put(music_stand, 380, 200, stage=1, by=bench)
room.put(xylophone, 420, 420, stage=3, mark=True)
room.put(songbooks, 250, 430, stage=3, on=mat)
room.put(sleeping_cat, 340, 330, stage=3, on=mat, motion="pulse")
room.put(fern, 200, 560, stage=1, silhouette=True, motion="sway")
room.put(guitar, 560, 300, stage=3, by=cabinet)

room.say("burdock", "content", """
    Listen! Every evening the wind carries this tune in through my window.
    ¡Escucha! Todas las tardes el viento trae esta melodía por mi ventana.
    Écoute ! Chaque soir, le vent fait entrer cet air par ma fenêtre.
    Escuta! Todo fim de tarde o vento traz essa melodia pela minha janela.
    Слушай! Каждый вечер ветер приносит в моё окно эту мелодию.
    你听！每天傍晚，风都会把这支曲子从我的窗口送进来。
    你聽！每天傍晚，風都會把這首曲子從我的窗口送進來。
    聞いて！毎日夕方になると、風がこのメロディーを窓から運んでくるんだ。
    Hör mal! Jeden Abend trägt der Wind diese Melodie durch mein Fenster herein.
    Ascolta! Ogni sera il vento porta questa melodia dalla mia finestra.
    들어 봐! 저녁마다 바람이 이 노래를 창문으로 실어 와.
    Nghe này! Chiều nào gió cũng mang giai điệu này vào qua cửa sổ nhà tớ.
    Dengar tu! Setiap petang angin bawa lagu ini masuk ikut tingkap aku.
    ฟังสิ! ทุกเย็นลมจะพาทำนองนี้ลอยเข้ามาทางหน้าต่างบ้านฉัน""")
room.say("pemble", "puzzled", """
    The chimes are ringing it too! But who is playing it?
    ¡Las campanillas también la tocan! Pero ¿quién la está tocando?
    Les carillons la jouent aussi ! Mais qui donc la joue ?
    Os sininhos também tocam! Mas quem está tocando essa música?
    Колокольчики тоже её вызванивают! Но кто же её играет?
    风铃也跟着响呢！可到底是谁在演奏呀？
    風鈴也跟著響呢！可到底是誰在演奏呀？
    ウィンドチャイムも鳴ってる！でも、だれが弾いてるのかな？
    Das Windspiel klingt auch mit! Aber wer spielt sie bloß?
    Anche i campanelli la suonano! Ma chi la sta suonando?
    풍경도 같이 울리네! 그런데 누가 연주하는 걸까?
    Chuông gió cũng ngân theo kìa! Nhưng ai đang chơi bản nhạc ấy nhỉ?
    Loceng angin pun ikut berbunyi! Tapi siapa yang mainkan lagu ni?
    กระดิ่งลมก็ดังตามด้วย! แต่ใครเป็นคนเล่นกันนะ?""")
room.say("burdock", "content", """
    I only know how it begins. The rest blows away over the hills.
    Solo sé cómo empieza. El resto se lo lleva el viento más allá de las colinas.
    Je ne connais que le début. La suite s'envole par-delà les collines.
    Só sei como ela começa. O resto o vento leva para além das colinas.
    Я знаю только начало. А дальше её уносит за холмы.
    我只知道开头。剩下的都被风吹到山那边去了。
    我只知道開頭。剩下的都被風吹到山的那一頭了。
    知ってるのは始まりだけ。続きは丘のむこうへ飛んでいっちゃうんだ。
    Ich kenne nur den Anfang. Der Rest weht über die Hügel davon.
    So solo come comincia. Il resto vola via oltre le colline.
    나는 시작 부분밖에 몰라. 나머지는 언덕 너머로 날아가 버리거든.
    Tớ chỉ biết đoạn đầu thôi. Phần còn lại gió thổi bay qua mấy ngọn đồi rồi.
    Aku cuma tahu bahagian awalnya. Selebihnya diterbangkan angin ke seberang bukit.
    ฉันรู้แค่ท่อนแรกเท่านั้น ที่เหลือลมพัดลอยข้ามเนินเขาไปหมด""")
room.say("pemble", "delighted", """
    Then let's follow the wind and find the end of the song!
    ¡Pues sigamos al viento y encontremos el final de la canción!
    Alors suivons le vent et trouvons la fin de la chanson !
    Então vamos seguir o vento e descobrir o fim da música!
    Тогда пойдём за ветром и узнаем, чем кончается песня!
    那我们就跟着风走，去找这首歌的结尾吧！
    那我們就跟著風走，去找這首歌的結尾吧！
    じゃあ、風を追いかけて、歌の続きを見つけよう！
    Dann folgen wir dem Wind und finden das Ende des Liedes!
    Allora seguiamo il vento e troviamo la fine della canzone!
    그럼 바람을 따라가서 노래의 끝을 찾아보자!
    Vậy mình đi theo gió, tìm đoạn kết của bài hát nhé!
    Jom kita ikut angin dan cari penghujung lagu itu!
    งั้นเราตามสายลมไปหาตอนจบของเพลงกันเถอะ!""")
