"""The loft of the old windmill at sunset, where the sails blow the miller's organ and the tune at last has its end."""
from levels import *
from . import MOOD

room = Room("Windmill Loft | Desván del molino | Grenier du moulin | Sótão do Moinho | Чердак мельницы | 风车阁楼 | 風車閣樓 | 風車の屋根裏"
            " | Mühlenboden | Soffitta del mulino | 풍차 다락방 | Gác xép cối xay gió | Loteng Kincir Angin | ห้องใต้หลังคากังหันลม",
            MOOD._replace(wall="#FCE6CC", dado="#E7A47C", floor="#D49E70"), sets=(0, 0, 1, 1, 2), floor=plank_floor, paper=timber_paper, dado=panel_dado)
room.paint(on_side(0, 590, 524, garland(580, 2)), on_front(10, 0, 524, garland(580, 2, False)))
room.fix(round_window, 0, 50, 240, turn=True, sun=(130, 190))

room.put(loft_ladder, 0, 390, 0, stage=1, turn=True, mark=True)
room.put(broom, 0, 500, 40, stage=1, turn=True, nail=True, motion="sway")
room.put(great_gear, 340, 0, 250, stage=2, mark=True, motion="rock")
room.put(sack_hoist, 0, 262, 250, stage=2, turn=True, nail=True, motion="swing")
mat = room.put(picnic_blanket, 180, 310, stage=0, silhouette=True)
organ = room.put(wind_organ, 90, 0, stage=0, silhouette=True)
room.put(guitar, 40, 46, stage=3, by=organ)
stone = room.put(millstone, 450, 190, stage=0, silhouette=True)
room.put(music_box, 450, 190, 66, stage=2, on=stone, motion="bob")
room.put(flour_sack, 560, 330, stage=1, by=stone)
room.put(flour_sack, 560, 420, stage=1, by=stone)
bin_piece = room.put(grain_bin, 20, 190, stage=1, mark=True)
room.put(owl, 90, 240, 108, stage=2, on=bin_piece, motion="bob")
bale = room.put(straw_bale, 20, 430, stage=0, silhouette=True)
room.put(lantern, 60, 480, 88, stage=2, on=bale, motion="pulse")
room.put(songbooks, 140, 480, 88, stage=3, s=.8, on=bale)
room.put(straw_cushion, 230, 190, stage=3, by=mat)
room.put(picnic_basket, 250, 370, stage=3, on=mat)
room.put(lemonade, 420, 380, stage=3, on=mat)
room.put(cake, 320, 470, stage=4, on=mat, motion="pulse")
room.put(box_kite, 90, 570, stage=4, s=.9, silhouette=True, motion="bob")
room.put(potted_tulips, 500, 40, stage=1, silhouette=True, motion="sway")

room.say("odile", "delighted", """
    Listen! The sails are turning, and the wind is blowing through the old organ!
    ¡Escuchad! Las aspas giran y el viento sopla por el viejo órgano.
    Écoutez ! Les ailes tournent, et le vent souffle dans le vieil orgue !
    Escutem! As pás estão girando, e o vento está soprando pelo velho órgão!
    Слышите? Крылья крутятся, и ветер дует в старый орган!
    你们听！风车在转，风正从旧风琴里吹过！
    你們聽！風車在轉，風正從舊風琴裡吹過！
    聞いて！羽根がまわって、風が古いオルガンを鳴らしてる！
    Hört mal! Die Flügel drehen sich, und der Wind bläst durch die alte Orgel!
    Ascoltate! Le pale girano e il vento soffia nel vecchio organo!
    들어 봐! 날개가 돌면서 바람이 낡은 오르간 속으로 불고 있어!
    Nghe kìa! Cánh quạt đang quay, gió đang thổi qua chiếc đàn ống cũ!
    Dengar! Kipasnya berpusing, dan angin meniup melalui organ lama itu!
    ฟังสิ! ใบพัดกำลังหมุน แล้วลมก็พัดผ่านออร์แกนเก่าตัวนั้น!""")
room.say("burdock", "delighted", """
    That's it... that's the end of the tune! It was the windmill singing all along.
    ¡Eso es... es el final de la melodía! Era el molino el que cantaba.
    C'est ça... c'est la fin de l'air ! C'était le moulin qui chantait depuis le début.
    É isso... é o fim da melodia! Era o moinho que cantava o tempo todo.
    Вот оно... вот конец мелодии! Это всё время пела мельница.
    就是它……这就是曲子的结尾！原来一直是风车在唱歌。
    就是它……這就是曲子的結尾！原來一直是風車在唱歌。
    これだ……これがメロディーの続きだ！ずっと歌ってたのは、この風車だったんだね。
    Das ist es ... das ist das Ende der Melodie! Die ganze Zeit hat die Windmühle gesungen.
    Eccola... è la fine della melodia! Era il mulino a cantare, fin dall'inizio.
    바로 이거야... 이게 노래의 끝이야! 처음부터 풍차가 노래하고 있었던 거야.
    Đúng rồi... đây là đoạn kết của giai điệu! Hóa ra từ trước tới giờ là cối xay gió đang hát.
    Itulah dia... itulah penghujung lagu itu! Rupa-rupanya kincir angin yang menyanyi selama ini.
    นั่นแหละ... นั่นคือตอนจบของทำนอง! ที่แท้กังหันลมนี่เองที่ร้องเพลงมาตลอด""")
room.say("pemble", "content", """
    The miller must have built it so the whole valley could hear an evening song.
    El molinero lo construiría para que todo el valle oyera una canción cada tarde.
    Le meunier a dû le construire pour que toute la vallée entende une chanson le soir.
    O moleiro deve ter construído para o vale inteiro ouvir uma canção ao entardecer.
    Наверное, мельник построил его, чтобы вся долина слышала вечернюю песню.
    磨坊主一定是特意造的，好让整个山谷都能听到傍晚的歌。
    磨坊主一定是特地造的，好讓整個山谷都能聽到傍晚的歌。
    きっと粉屋さんが、谷じゅうに夕方の歌が届くように作ったんだね。
    Der Müller hat sie wohl gebaut, damit das ganze Tal ein Abendlied hört.
    Il mugnaio l'avrà costruito perché tutta la valle sentisse una canzone della sera.
    방앗간 주인이 온 골짜기에 저녁 노래가 들리도록 만들었나 봐.
    Chắc bác thợ xay đã làm ra nó để cả thung lũng được nghe một bài ca mỗi chiều.
    Mesti tukang kisar yang bina supaya seluruh lembah dapat dengar lagu petang.
    คุณลุงเจ้าของโรงสีคงสร้างมันไว้ ให้ทั้งหุบเขาได้ยินเพลงยามเย็น""")
room.say("odile", "content", """
    Then let's play it together, from start to finish. Burdock, you begin!
    Pues toquémosla juntos, de principio a fin. ¡Burdock, empieza tú!
    Alors jouons-le ensemble, du début à la fin. Burdock, à toi de commencer !
    Então vamos tocar juntos, do começo ao fim. Burdock, você começa!
    Тогда сыграем её вместе, от начала до конца. Бердок, начинай!
    那我们一起从头到尾演奏一遍吧。伯多克，你先来！
    那我們一起從頭到尾演奏一遍吧。伯多克，你先來！
    じゃあ、最初から最後まで、みんなで演奏しよう。バードック、始めて！
    Dann spielen wir sie zusammen, vom Anfang bis zum Ende. Burdock, du fängst an!
    Allora suoniamola insieme, dall'inizio alla fine. Burdock, comincia tu!
    그럼 처음부터 끝까지 다 같이 연주하자. 버독, 네가 시작해!
    Vậy mình cùng chơi từ đầu tới cuối nhé. Burdock, cậu bắt đầu đi!
    Kalau begitu, jom kita main sama-sama dari awal hingga akhir. Burdock, kamu mula dulu!
    งั้นมาเล่นด้วยกันตั้งแต่ต้นจนจบเลย เบอร์ด็อก เธอเริ่มก่อนนะ!""")
room.say("pemble", "delighted", """
    And from now on, every evening, the wind can play along with us!
    ¡Y a partir de ahora, cada tarde, el viento podrá tocar con nosotros!
    Et désormais, chaque soir, le vent pourra jouer avec nous !
    E daqui para a frente, todo fim de tarde, o vento pode tocar com a gente!
    И теперь каждый вечер ветер будет играть вместе с нами!
    从今以后，每天傍晚，风都可以和我们一起演奏啦！
    從今以後，每天傍晚，風都可以和我們一起演奏啦！
    これからは毎日夕方、風もいっしょに演奏できるね！
    Und ab jetzt kann der Wind jeden Abend mit uns spielen!
    E d'ora in poi, ogni sera, il vento potrà suonare con noi!
    이제부터는 저녁마다 바람도 우리랑 같이 연주할 수 있어!
    Và từ giờ trở đi, chiều nào gió cũng có thể chơi nhạc cùng bọn mình!
    Dan mulai sekarang, setiap petang, angin boleh bermain bersama kita!
    แล้วต่อจากนี้ ทุกเย็นสายลมก็จะได้เล่นดนตรีไปกับพวกเราด้วย!""")
