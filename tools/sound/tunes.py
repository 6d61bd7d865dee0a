"""The music. Sections are eight bars long; score.py explains the notation."""

import instruments as band
from score import Song

A_BARS = range(0, 8)
B_BARS = range(8, 16)
FIRST_BARS = (0, 8)
LAST_BARS = (7, 15)


def rocker():
    """E minor: a riff over muted chugging, then a chorus over open chords."""
    song = Song(140, "Em | Em | C | D | Em | G | C D | Em | C | G | D | Em | C | G | Am | B")
    tune = """
        E4:2 G4 A4 B4:4 D5:2 B4:4     | A4:2 G4 A4 G4 E4:6 r:2  |
        E4:2 G4 A4 C5:4 E5:2 C5:4     | D5:3 C5 B4:2 A4:6 r:2   |
        E4:2 G4 A4 B4:4 D5:2 E5:4     | G5:3 F#5 E5:2 D5:4 B4   |
        C5:2 E5 C5 G4 A4 D5 F#5 D5    | E5:10 r:2 B4 D5         |

        E5:6 G5 E5:4                  | D5:6 B4 G4:2 B4         |
        A4:2 D5 F#5 A5:6 G5:2 F#5     | G5:3 F#5 E5:8 r:2       |
        E5:6 G5 A5:4                  | B5:6 G5 D5:4            |
        C5:2 E5 A5 G5 E5 C5 E5:1 D5 C5 A4 | B4:4 D#5 F#5 B4:1 A4 G4 F#4"""
    song.melody(band.lead_guitar, 0, tune)
    song.figure(band.power_chord, -5, "1:4 1:2 1 1:4 1:2 1", "E2", A_BARS)
    song.figure(band.power_chord, -4, "1:6 1 1:4", "E2", B_BARS)
    song.figure(band.bass, -6, "1:2 1 1 1 1 1 5 1", "A1")
    song.beat(band.kick, -9, "x.....o.x.x.....")
    song.beat(band.snare, -8, "....x.......x...")
    song.beat(band.snare, -13, "..........oo.oxx", LAST_BARS)
    song.beat(band.closed_hat, -21, "x.o.x.o.x.o.x.o.")
    song.beat(band.cymbal, -19, "x...............", FIRST_BARS)
    return song.mixed()


def pianist():
    """A rag in F over a striding left hand. The first strain returns with a new ending."""
    strain_chords = "F | F | D7 | D7 | G7 | C7"
    song = Song(
        184,
        f"""{strain_chords} | F D7 | G7 F7 |
            Bb | Bdim | F | D7 | Gm | A7 | Dm G7 | C7 |
            {strain_chords} | G7 C7 | F C7""",
        swing=0.05,
    )
    strain = """
        A4:2 C5:4 F5:2 A5 G5:4 F5:2   | C5:2 D5:4 C5:2 A4:6 r:2     |
        A4:2 D5:4 F#5:2 A5 C6:4 A5:2  | F#5:2 E5:4 D5:2 A5:6 r:2    |
        B5:2 G5:4 D5:2 F5 G5:4 F5:2   | E5:2 G5:4 Bb5:2 A5 G5:4 E5:2"""
    tune = f"""{strain} |
        F5:2 A5:4 F5:2 F#5 A5:4 D5:2  | G5:2 F5 D5 B4 C5 Eb5:4 C5:2 |

        D5:6 F5 Bb5:4                 | G#5:2 F5:4 D5:2 F5:4 G#5    |
        A5:6 F5 C5:4                  | D5:2 F#5:4 A5:2 C6:4 A5     |
        Bb5:6 G5 D5:4                 | C#5:2 E5:4 G5:2 A5:4 G5     |
        F5:2 D5:4 A5:2 G5 F5:4 D5:2   | C5:2 E5 G5 Bb5 C6:4 r       |

        {strain} |
        D5:2 G5:4 B5:2 C6 G5:4 E5:2   | F5:4 C5:2 A4 G4:4 r:2 G#4"""
    song.melody(band.piano, 0, tune)
    song.melody(band.piano, -9, strain, first_bar=16, transpose=-12)
    song.figure(band.piano, -5, "1:3 r:5 5:3 r:5", "C2")
    song.figure(band.piano, -5, "r:4 c:2 r:6 c:2 r:2", "F3")
    song.beat(band.kick, -15, "x.......x.......")
    song.beat(band.brush, -18, "....x.......x.o.")
    song.beat(band.woodblock, -17, "x...x.o...x.x...", B_BARS)
    return song.mixed()


def fashionistar():
    """Disco in A minor: horns strut over an octave bass, then the strings take over."""
    song = Song(
        120,
        """Am7 | D7 | Am7 | D7 | Fmaj7 | Em7 | Dm7 | E7 |
           Fmaj7 | G | Em7 | Am7 | Dm7 | G | Cmaj7 | E7""",
    )
    verse = """
        r:2 E5:1 E5 r G5:2 E5:1 A5:3 G5 E5:2 | F#5:3 D5 A4:2 C5 D5:4 r:2    |
        r:2 E5:1 E5 r G5:2 E5:1 A5:3 B5 C6:2 | A5:3 F#5 D5:2 E5 F#5:4 r:2   |
        A5:3 A5 G5:2 E5 C5:4 E5:2            | G5:3 G5 E5:2 D5 B4:4 D5:2    |
        F5:3 E5 D5:2 C5 A4 C5 D5             | E5:3 G#5 B5:4 r:2 E5:1 F#5 G#5:2"""
    chorus = """
        A5:6 C6 A5:2 G5                      | B5:6 G5 D5:4                 |
        G5:6 B5 G5:2 E5                      | A5:3 G5 E5:6 C5:2 E5         |
        F5:6 A5 C6:4                         | D6:3 C6 B5:2 G5:4 A5:2 B5    |
        C6:3 B5 G5:2 E5:6 G5:2               | G#5:4 B5 E5:1 D5 B4 G#4 E4:2 r"""
    song.melody(band.brass, 0, verse)
    song.melody(band.strings, -0.5, chorus, first_bar=8)
    song.melody(band.brass, -8, chorus, first_bar=8, transpose=-12)
    song.figure(band.electric_piano, -7, "c:3 c:1 r:2 c:2 r c:3 r:1 c:2", "G3")
    song.figure(band.plucked, -13, "r:2 c:1 c r:2 c:1 r r:2 c:1 c r c r:2", "E4")
    song.figure(band.bass, -4, "1:2 8 1 8:1 8 1:2 8 1 8", "A1")
    song.beat(band.kick, -7, "x...x...x...x...")
    song.beat(band.clap, -11, "....x.......x...")
    song.beat(band.clap, -16, "..........o..oxx", LAST_BARS)
    song.beat(band.open_hat, -19, "..x...x...x...x.")
    song.beat(band.closed_hat, -24, "xo..xo..xo..xo..")
    return song.mixed(room_seconds=1.3)


def remodeling():
    """A builder whistles in G, with a tuba, a banjo and his tools for a band."""
    song = Song(
        126,
        "G | C G | Em | A7 D7 | G | C A7 | G D7 | G | C | G | Am D7 | G G7 | C | G Em | A7 | D7",
        swing=0.12,
    )
    verse = """
        D5:2 G5 G5 A5 B5:4 G5        | E5:2 G5 C6 A5 B5:4 r      |
        B5:2 G5 E5 G5 B5:4 G5:2 E5   | A5:2 G5 E5 C#5 D5:4 r     |
        D5:2 G5 G5 A5 B5:4 D6        | E6:2 C6 G5 E5 A5:4 C#6    |
        D6:2 B5 G5 B5 A5 F#5 D5 F#5  | G5:6 r:2 G5 r r:4"""
    chorus = """
        E5:4 E5 G5:2 E5 C5:4         | D5:4 D5 G5:2 D5 B4:4      |
        C5:2 E5 A5 G5 F#5 E5 D5 C5   | B4:2 D5 G5:4 F5:2 D5 B4 D5 |
        E5:4 E5 G5:2 A5 C6:4         | B5:2 A5 G5 D5 E5 G5 B5:4  |
        A5:2 G5 E5 C#5 E5:4 G5       | F#5:2 A5 F#5 E5 D5:4 r"""
    song.melody(band.whistle, -1, verse)
    song.melody(band.marimba, -9, verse, transpose=-12)
    song.melody(band.marimba, 0, chorus, first_bar=8)
    song.figure(band.brass, -12, "c:7 r:1 c:7 r:1", "G3", B_BARS)
    song.figure(band.plucked, -7, "r:2 c r c r c r c", "B3")
    song.figure(band.tuba, -4, "1:2 r 5 r 1 r 5 r", "C2")
    song.beat(band.kick, -12, "x.......x.......")
    song.beat(band.woodblock, -13, "....x.o.....x...")
    song.beat(band.brush, -19, "o.x.o.x.o.x.o.x.")
    song.beat(band.anvil, -15, "............x.o.", (1, 3, 7, 9, 11, 15))
    return song.mixed()


def dungeon_lobby():
    """A slow swing in D minor: a muted trumpet sidles in and the vibraphone answers."""
    song = Song(
        108,
        """Dm6 | Dm6 | Bb7 | A7 | Dm6 | Gm7 | Bb7 A7 | Dm6 D7 |
           Gm7 | C7 | Fmaj7 | Bbmaj7 | Gm6 | Dm7 | E7 | A7""",
        swing=0.16,
    )
    verse = """
        r:2 D4 F4 G#4 A4:4 r:2 D5    | B4:2 A4 r F4 A4:6 r:2     |
        r:2 D4 F4 G4 Ab4:4 r:2 D5    | C#5:2 Bb4 A4 G4 E4:6 r:2  |
        r:2 D4 F4 G#4 A4:4 D5:2 E5   | F5:6 D5:2 Bb4:4 G4:2 A4   |
        Bb4:2 Ab4 F4 D4 E4 G4 A4 C#4 | D4:8 r:2 F#4 A4 C5"""
    bridge = """
        D5:6 F5:2 A5:4 G5            | E5:2 G5 r Bb4 D5:6 C5:2   |
        C5:6 E5:2 G5:4 F5            | D5:2 F5 r A4 D5:6 r:2     |
        Bb4:2 D5 E5 G5 Bb5:4 A5:2 G5 | A5:4 F5:2 D5 C5 D5:4 r:2  |
        B4:2 D5 E5 G#5 B5:4 G#5      | A5:2 G5 E5 C#5 Bb4 A4:4 r:2"""
    song.melody(band.muted_trumpet, 0, verse)
    song.melody(band.vibraphone, 0, bridge, first_bar=8)
    song.figure(band.electric_piano, -7, "c:3 r c:2 r:4 c:2 r", "F3")
    song.figure(band.bass, -3, "1:4 5 8 >", "A1", range(0, 16, 2))
    song.figure(band.bass, -3, "1:4 3 5 >", "A1", range(1, 16, 2))
    song.beat(band.kick, -16, "x.......o.......")
    song.beat(band.brush, -16, "....x.......x...")
    song.beat(band.open_hat, -23, "x...x.o.x...x.o.")
    return song.mixed(room_seconds=1.4, wet=0.25)


def dungeon_duel():
    """A gallop in C minor under a running arpeggio; horns join for the second half."""
    song = Song(156, "Cm | Cm | Ab | Bb | Cm | Cm | Fm | G | Ab | Bb | Gm | Cm | Fm | Ab | G | G7")
    charge = """
        C5:3 C5 G5:2 F5 Eb5 D5 Eb5   | C5:3 G4 C5:2 Eb5:6 r:2    |
        C5:3 C5 Ab5:2 G5 F5 Eb5 C5   | D5:3 Bb4 D5:2 F5:6 r:2    |
        C5:3 C5 G5:2 F5 Eb5 F5 G5    | C6:3 Bb5 G5:2 Eb5:6 G5:2  |
        Ab5:3 G5 F5:2 C5 F5 Ab5 F5   | G5:3 D5 B4:2 G4:4 B4:2 D5"""
    clash = """
        Eb5:6 Ab5 G5:2 Ab5           | Bb5:6 F5 D5:4             |
        D5:6 G5 A5:2 Bb5             | C6:6 G5 Eb5:4             |
        F5:3 G5 Ab5:2 C6:4 Ab5       | Eb5:3 F5 G5:2 Ab5:4 C6    |
        B5:6 G5 D5:4                 | F5:2 G5 F5 D5 B4 G4 A4 B4"""
    song.melody(band.square_lead, 0, f"{charge} | {clash}")
    song.melody(band.brass, -6, clash, first_bar=8, transpose=-12)
    song.figure(band.plucked, -9, "1:1 5 8 5 3 5 8 5 1 5 8 5 3 5 8 5", "G3")
    song.figure(band.strings, -11, "c:16", "G3")
    song.figure(band.bass, -4, "1:2 1:1 1 1:2 1:1 1 1:2 1:1 1 8:2 5", "Bb1")
    song.beat(band.kick, -7, "x...x...x...x...")
    song.beat(band.snare, -9, "....x.......x...")
    song.beat(band.snare, -13, "........oooo.xxx", LAST_BARS)
    song.beat(band.closed_hat, -21, "o.x.o.x.o.x.o.xo")
    song.beat(band.cymbal, -19, "x...............", FIRST_BARS)
    return song.mixed()


TUNES = {
    "Rocker": rocker,
    "Pianist": pianist,
    "Fashionistar": fashionistar,
    "Remodeling": remodeling,
    "DungeonLobby": dungeon_lobby,
    "DungeonDuel": dungeon_duel,
}
