"""The menu's tune and one for each book. The notation is explained in score.py."""

from instruments import bass, flute, marimba, music_box, pad, pluck, shaker
from score import Figure, Melody, Tune

# Opening a favourite book: a music box over a stepwise falling bass, in C.
MENU = Tune(
    tempo=92, eighths=8,
    chords="C G/B Am Em/G  F C/E Dm7 G  F G Em Am  Dm7 G7 C Gsus4,G",
    voices=[
        Melody(music_box, 1.0, 0.1, """
            E5:2 G5 C6 G5:3 E5 | D5:2 G5 B5 G5:4     | C5:2 E5 A5 C6:2 B5 A5 | G5:6 -:2 |
            A5:2 C6 A5 F5:3 A5 | G5:2 E5 G5 C5:3 E5  | F5 E5 D5:2 A5:2 F5:2  | D5:6 E5 G5 |
            A5:3 G5 A5:2 C6:2  | D6:3 C6 B5:2 G5:2   | B5:3 A5 G5:2 E5 G5    | A5:4 C6:2 E6:2 |
            D6:2 C6 A5 F5:2 A5:2 | G5:2 F5 E5 D5:2 B4:2 | C5:6 -:2           | -:4 G4 B4 D5:2"""),
        Melody(flute, 0.3, 0.45, "C5:4 A4:4 | B4:4 D5:4 | E5:4 B4:4 | C5:8 | A4:4 C5:4 | B4:4 F4:4 | E4:6 -:2", 9),
        Figure(pluck, 0.42, -0.45, "G3", "0 1 2 3:2 2 1:2"),
        Figure(pad, 0.11, 0.2, "G3", "012:4 012:4"),
        Figure(bass, 0.45, 0, "F2", "R:6 R:2"),
    ])

# Two friends in a sunny cottage: a waltz in G, passed from the guitar to the music box and back.
CHILDHOOD_FRIENDS = Tune(
    tempo=112, eighths=6, wet=0.32,
    chords="G G/B C G  Am7 D7 G D  Em Bm C G/B  Am Em A7 D7  G G7 C Cm6  G/D D7 G D7",
    voices=[
        Melody(pluck, 1.5, -0.1, """
            B4:2 D5:2 G5:2 | G5:3 F#5 G5:2 | E5:2 G5:2 E5:2 | D5:4 B4:2 |
            C5:3 D5 E5:2   | D5:2 C5:2 A4:2 | B4:3 A4 G4:2  | A4:4 -:2"""),
        Melody(music_box, 0.85, 0.25, """
            G5:2 B5:2 E6:2 | D6:3 B5 F#5:2 | E5:2 G5:2 C6:2 | B5:4 G5:2 |
            A5:3 B5 C6:2   | B5:2 G5:2 E5:2 | E5 G5 A5:2 C#6:2 | D6:2 C6:2 A5:2 |
            B5:6 | -:2 D6:2 B5:2 | C6:6 | -:2 C6:2 A5:2 | B5:6 | A5:6 | G5:6""", 9),
        Melody(pluck, 1.5, -0.1, """
            B4:2 D5:2 G5:2 | G5:3 F5 G5:2 | E5:2 G5:2 A5:2 | G5:4 Eb5:2 |
            D5:3 B4 D5:2   | C5:2 A4:2 F#4:2 | G4:6 | -:2 F#4:2 A4:2""", 17),
        Figure(marimba, 0.17, 0.4, "G3", "-:2 012:2 012:2"),
        Figure(pad, 0.08, -0.3, "G3", "012:6"),
        Figure(bass, 0.5, 0, "F2", "R:4 -:2"),
    ])

# A busy morning at the bakery: a swinging marimba in F.
DAILY_LIFE = Tune(
    tempo=108, eighths=8, swing=0.28, wet=0.24, room_seconds=1.1,
    chords="F Dm7 Gm7 C7  F D7 Gm7,C7 F  Bb Bbm6 Am7 D7  Gm7 C7 F,Dm7 Gm7,C7",
    voices=[
        Melody(marimba, 1.1, 0.1, """
            A4 C5 F5 A5:2 G5 F5:2  | D5 F5 - A5:3 -:2     | G5 F5 D5 Bb4:2 D5 F5:2 | E5 G5 - C5:3 -:2 |
            A4 C5 F5 A5:2 G5 F5:2  | F#5 A5 - C6:3 A5:2   | Bb5 A5 G5 D5 E5:2 G5:2 | F5:4 - C5 D5 F5 |
            D5:2 F5 Bb5:3 F5:2     | Db5:2 F5 G5:3 F5:2   | E5 G5 A5 C6:2 A5 G5:2  | F#5:2 D5 A5:3 -:2 |
            Bb5 A5 G5 F5:2 D5 F5:2 | G5 E5 C5 E5:2 G5 Bb5:2 | A5:2 F5 C5 D5 F5:3   | -:4 C5 Bb4 G4:2"""),
        Melody(music_box, 0.35, 0.5, """
            -:5 C6 D6 F6 | -:8 | -:5 G5 Bb5 C6 | -:8 | -:8 | -:8 | -:2 A5 C6 F6:4 | -:8 |
            -:8 | -:8 | -:5 D6 C6 A5 | -:8 | -:8 | -:8 | D6:2 Bb5:2 G5:4""", 2),
        Figure(pluck, 0.27, -0.45, "A3", "-:2 012 -:2 012 -:2"),
        Figure(bass, 0.46, 0, "F2", "R:2 F - R:2 F -"),
        Figure(shaker, 0.11, 0.55, "C4", "-:2 R R -:2 R R"),
    ])

# Wind in the ferns: a flute over a rocking harp, in six-eight and the Dorian mode on D.
ECHOES_OF_THE_WIND = Tune(
    tempo=78, eighths=6, wet=0.55, room_seconds=2.4,
    chords="Dm7 G Dm7 Am7  F C G Asus4  F C/E Dm7 G  Fmaj7 Am7 G Dm",
    voices=[
        Melody(flute, 0.75, 0.05, """
            A4:2 D5 E5 F5 E5 | D5:3 B4:3 | A4:2 D5 F5:2 G5 | E5:5 - |
            F5:2 G5 A5:3     | G5:2 E5 C5:3 | D5:2 B4 G4:2 B4 | A4:5 - |
            A5:3 C6:2 A5     | G5:3 E5:2 G5 | F5:2 E5 D5 E5 F5 | G5:5 - |
            A5:2 G5 E5:2 C5  | E5:2 D5 C5:2 A4 | B4:3 D5:2 E5 | D5:4 -:2"""),
        Melody(music_box, 0.3, 0.6, """
            -:3 F6 G6 E6 | -:6 | -:6 | -:6 | -:3 D6 E6 A5 | -:6 | -:6 | -:6 |
            -:3 D6 B5 G6 | -:6 | -:6 | -:6 | -:3 A5 E6 D6""", 4),
        Figure(pluck, 0.5, -0.45, "F3", "0 1 2 4 3 2"),
        Figure(pad, 0.13, 0.3, "A3", "012:6"),
        Figure(bass, 0.4, 0, "F2", "R:6"),
    ])

# Who sent it? Strings on tiptoe in A minor, and a glimpse of the sea in C.
MYSTERY_PARCEL = Tune(
    tempo=100, eighths=8, wet=0.3, room_seconds=1.3,
    chords="Am Am6 Dm E7  Am F7 B7,E7 Am  Dm7 G7 Cmaj7 Fmaj7  Dm6 Am/E B7 E7",
    voices=[
        Melody(pluck, 1.5, -0.1, """
            A4 - C5 - E5 D#5 E5 - | F#5 - E5 - C5:2 -:2 | D5 - F5 - A5 G#5 A5 - | G#5 - E5 - B4:2 -:2 |
            A4 - C5 - E5 D#5 E5 - | A5 - F5 - Eb5:2 C5 - | B4 D#5 F#5 - E5 D5 B4 - | A4:2 -:6"""),
        Melody(marimba, 0.55, 0.45, "-:6 A5 C6 | -:8 | -:6 D6 B5 | -:8 | -:8 | -:8 | -:3 E5 A5 - E5 -", 2),
        Melody(flute, 0.55, 0.2, "F5:3 E5 F5:2 A5:2 | G5:3 F5 D5:4 | E5:3 D5 E5:2 G5:2 | A5:3 E5 C5:4", 9),
        Melody(marimba, 0.95, 0.1, """
            D5 - F5 - B5 A5 F5 - | E5 - A5 - C6 B5 A5 - | F#5 - D#5 - B4 D#5 F#5 A5 | G#5:2 E5:2 -:2 B4 G#4""", 13),
        Figure(marimba, 0.16, -0.5, "G3", "-:2 012 -:3 012 -"),
        Figure(pad, 0.06, 0.3, "G3", "012:4 012:4"),
        Figure(bass, 0.55, 0, "E2", "R -:3 R -:2 F"),
        Figure(shaker, 0.06, 0.6, "C4", "-:3 R -:2 R -"),
    ])

# A lullaby under the attic window, in E flat: the music box calls and something far away answers.
SOMEONES_CALLING = Tune(
    tempo=66, eighths=8, wet=0.65, room_seconds=2.8,
    chords="Ebmaj7 F/Eb Gm7 Cm7  Abmaj7 Eb/G Fm7 Bbsus4,Bb  Cm7 Abmaj7,Abm6 Eb/Bb,Bb7 Eb",
    voices=[
        Melody(music_box, 0.95, -0.15, """
            Bb5:2 G5:4 Bb5 D6 | C6:2 A5:6 | Bb5:2 F5:3 G5 Bb5 D6 | Eb6:2 G5:6 |
            C6:3 Eb6 G6:2 Eb6:2 | Bb5:3 G5 Eb5:4 | F5 G5 Ab5:2 C6:2 Ab5 G5 | F5:8 |
            G5:2 Bb5 C6 Eb6:3 D6 | C6:3 Eb6 Cb6:2 Ab5:2 | G5:2 Bb5:2 F5:2 D5:2 | Eb5:8"""),
        Melody(flute, 0.3, 0.55, """
            -:4 C5 A4:3 | -:8 | -:4 Eb5 G4:3 | -:8 | -:5 G4 Bb4:2 | -:8 | -:2 Eb5:2 D5:4 |
            -:8 | -:8 | -:8 | -:4 Bb4 G4:3""", 2),
        Figure(music_box, 0.2, -0.5, "Bb3", "0 2 1 3 0 2 1:2"),
        Figure(pad, 0.17, 0.2, "G3", "012:4 012:4"),
        Figure(bass, 0.36, 0, "Eb2", "R:8"),
    ])

TUNES = {
    "menu": MENU,
    "childhood-friends": CHILDHOOD_FRIENDS,
    "daily-life": DAILY_LIFE,
    "echoes-of-the-wind": ECHOES_OF_THE_WIND,
    "mystery-parcel": MYSTERY_PARCEL,
    "someones-calling": SOMEONES_CALLING,
}
