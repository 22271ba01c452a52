"""The game's scores: six themes and the arrangements built on them.

Keys are MIDI tonic notes (60 = C). Programs are General MIDI numbers counted
from 0. Cut-scene and dating-result pieces reuse the themes in other colours.
"""
from .score import Part, Piece, Theme

# Cosy, sing-song: the home screen before the rooms open.
HOME = Theme(4, {
    "A": ("5e 6e 5e 3e 1q 3q | 2q. 3e 4q 5q | 6e 5e 4e 3e 2q 5,q | 1h. rq |"
          "5e 6e 5e 3e 1'q 7q | 6q. 5e 4q 6q | 5e 4e 3e 2e 2q 7,q | 1h rh",
          "I | ii7 V7 | IV V | I | I IM7 | IV | I V7 | I"),
    "B": ("3'q 2'e 1'e 6h | 1'e 7e 6e 5e 4h | 2'q 1'e 7e 5h | 1'h 3'h |"
          "4'q 3'e 2'e 1'q 6q | 7q 1'e 2'e 5h | 3'e 2'e 1'e 7e 6q 7q | 1'h rq 5q",
          "vi | IV | V | I | IV | V | vi vi ii7 V7 | I V7"),
})

# Relaxed and lilting: home once the rooms are being decorated.
HOME_AFTER = Theme(4, {
    "A": ("3q. 2e 1q 5,q | 6,q. 1e 3q 5q | 4q. 3e 2q 1q | 2h 5,h |"
          "3q. 4e 5q 1'q | 7q. 6e 5q 3q | 4q. 3e 2q 7,q | 1h. rq",
          "IM7 | vi7 | ii7 | V | I | iii | IV V | I"),
    "B": ("6q. 5e 6q 1'q | 5q. 4e 3q 1q | 2q. 3e 4q 6q | 5h. rq |"
          "6q. 5e 6q 2'q | 1'q. 7e 6q 5q | 4q 6q 2q 5q | 1h rq 5,q",
          "IV | I | ii7 | V | IV6 | IV I6 | ii V | I V7"),
})

# Bouncy and busy: pin levels.
INGAME = Theme(4, {
    "A": ("1e 3e 5e 3e 6q 5q | 4e 4e 6e 4e 5q 3q | 2e 2e 4e 2e 3q 1q | 2e 3e 2e 1e 7,q 5,q |"
          "1e 3e 5e 1'e 6q 5q | 4e 6e 1'e 6e 5q 3q | 2e 4e 3e 2e 1q 7,q | 1h rq 5,q",
          "I6 | IV I | ii I | V | I6 | IV I | ii7 ii7 ii7 V | I V7"),
    "B": ("6q 6e 7e 1'q 6q | 5q 5e 6e 5q 3q | 4q 4e 5e 6q 4q | 3q 2e 1e 2h |"
          "6q 6e 7e 1'q 3'q | 2'q 1'e 7e 1'q 5q | 4'e 3'e 2'e 1'e 7q 2'q | 1'h rh",
          "vi | iii | IV | I V | vi | V I | IV V | I V7"),
})

# Tiptoeing and curious: puzzle levels (minor, with a brighter middle).
PUZZLE = Theme(4, {
    "A": ("1e 2e 3e 1e 5q 5q | 6e 5e 4e 3e 2q 5,q | 1e 2e 3e 5e 4q 6q | 2q 7,q 1h |"
          "5e 6e 7e 5e 1'q 3'q | 6q. 5e 4q 6q | 5e 4e 3e 2e 1q 7,q | 1h rh",
          "i | iv V | i iv | bVII i | bIII bVI | iv | i i i bVII | i V"),
    "B": ("3'q 2'e 1'e 7q 5q | 6q 1'e 6e 4h | 5q 7e 5e 3q 5q | 4q 3e 2e 1h |"
          "3'q 2'e 1'e 7q 5q | 6q 1'e 2'e 3'q 1'q | 2'e 1'e 7e 6e 5q #7,q | 1h rh",
          "bIII | iv | v bIII | iv i | bIII | bVI | bVII V | i V7"),
})

# Quick and sparkling: the lipstick challenge and the outfit review.
CHALLENGE = Theme(4, {
    "A": ("5e 5e 6e 5e 1'e 5e 3q | 4e 4e 5e 4e 6e 4e 2q | 3e 3e 4e 3e 5e 3e 1q | 2e 3e 4e 2e 7,q 5,q |"
          "5e 5e 6e 5e 1'e 5e 3q | 4e 4e 5e 4e 6e 1'e 2'q | 3'e 2'e 1'e 6e 5q 2'q | 1'h. rq",
          "I | IV6 | I | V | I | IV6 | I V | I V7"),
    "B": ("1'q 1'e 2'e 3'q 1'q | 2'q 2'e 3'e 4'q 2'q | 3'q 3'e 4'e 5'q 3'q | 4'e 3'e 2'e 1'e 7q 5q |"
          "6q 1'e 6e 5q 3q | 4q 6e 4e 3q 1q | 2e 3e 4e 5e 6e 7e 1'e 2'e | 1'h rh",
          "vi | ii | iii | IV V | IV I | ii I | ii ii IV V | I V7"),
})

# Tender waltz: the intro, the romantic scenes and the good dates.
ROMANCE = Theme(3, {
    "A": ("3h 4q | 5h. | 6h 5q | 3h. | 2h 3q | 4h 3q | 2q 1q 7,q | 1h.",
          "I | I | IV | I | V | ii | V7 | I"),
    "B": ("5h 6q | 1'h. | 7h 6q | 5h. | 4h 5q | 6h 1'q | 7h 2'q | 1'h.",
          "I | vi | iii | I | IV | IV | V7 | I"),
})

# General MIDI programs used below.
PIANO, EPIANO, CELESTA, GLOCK, MUSICBOX, VIBES, MARIMBA, XYLO = 0, 4, 8, 9, 10, 11, 12, 13
NYLON, STEEL, AC_BASS, FINGER_BASS = 24, 25, 32, 33
STRINGS, SLOW_STRINGS, PIZZ, HARP, CELLO = 48, 49, 45, 46, 42
HORN, TUBA, OBOE, BASSOON, CLARINET, PICCOLO, FLUTE, WHISTLE, OCARINA = 60, 58, 68, 70, 71, 72, 73, 78, 79
KALIMBA, ACCORDION, WARM_PAD, BRASS = 108, 21, 89, 61


def p(role, program=0, style="", **kw):
    return Part(role, program, style, **kw)


PIECES = [
    Piece("BG_Home", HOME, key=65, tempo=100, form=["A", "B", "A2", "B2"], parts=[
        p("melody", GLOCK, velocity=70, pan=54, sections=("A", "B", "B2")),
        p("melody", FLUTE, octave=-1, velocity=66, pan=74, sections=("B", "A2")),
        p("melody", CLARINET, octave=-1, velocity=56, pan=50, sections=("B2",)),
        p("comp", PIANO, "arp", velocity=52, pan=70),
        p("counter", STRINGS, velocity=46, volume=80, sections=("A", "B", "B2")),
        p("counter", HORN, velocity=44, volume=70, pan=40, sections=("A2",)),
        p("bass", PIZZ, "root", velocity=78),
        p("drums", 0, "brush", velocity=45, sections=("B", "A2", "B2")),
    ]),
    Piece("BG_Home_After", HOME_AFTER, key=70, tempo=92, form=["A", "B", "A2", "B2"], swing=0.08, parts=[
        p("melody", VIBES, octave=-1, velocity=78, pan=56, sections=("A", "B", "B2")),
        p("melody", NYLON, velocity=70, pan=60, sections=("A2",)),
        p("melody", FLUTE, octave=-1, velocity=52, pan=80, sections=("B2",)),
        p("comp", NYLON, "strum", velocity=58, pan=76, sections=("A", "B", "B2")),
        p("comp", EPIANO, "offbeat", velocity=50, pan=70, sections=("A2",)),
        p("counter", WARM_PAD, velocity=40, volume=70),
        p("bass", AC_BASS, "root", velocity=80),
        p("drums", 0, "brush", velocity=48),
    ]),
    Piece("BG_Ingame", INGAME, key=60, tempo=118, form=["A", "B", "A2", "B2"], parts=[
        p("melody", MARIMBA, velocity=84, pan=56, sections=("A", "B", "B2")),
        p("melody", XYLO, octave=1, velocity=60, pan=50, sections=("A2",)),
        p("melody", CLARINET, octave=-1, velocity=60, pan=76, sections=("A2",)),
        p("melody", PICCOLO, velocity=52, pan=80, volume=70, sections=("B", "B2")),
        p("comp", PIZZ, "offbeat", velocity=60, pan=74),
        p("counter", STRINGS, velocity=40, volume=70, sections=("B2",)),
        p("bass", AC_BASS, "walk", velocity=80),
        p("drums", 0, "side", velocity=60),
    ]),
    Piece("BG_Ingame_Puzzle", PUZZLE, key=57, tempo=104, mode="minor", form=["A", "B", "A2", "B2"], parts=[
        p("melody", CLARINET, velocity=74, pan=58, sections=("A", "B", "B2")),
        p("melody", CELESTA, octave=1, velocity=50, pan=80, sections=("B", "A2")),
        p("melody", BASSOON, octave=-1, velocity=62, pan=48, sections=("A2",)),
        p("counter", OBOE, velocity=44, volume=70, pan=84, sections=("B2",)),
        p("comp", PIZZ, "offbeat", velocity=58, pan=72),
        p("bass", BASSOON, "root", velocity=70, sections=("A", "B", "B2")),
        p("bass", PIZZ, "walk", velocity=64, sections=("A2",)),
        p("drums", 0, "tick", velocity=44),
    ]),
    Piece("BG_Level_Challenge", CHALLENGE, key=67, tempo=128, form=["A", "B", "A2", "B2"], parts=[
        p("melody", FLUTE, velocity=76, pan=58, sections=("A", "B", "B2")),
        p("melody", GLOCK, octave=1, velocity=50, pan=76, sections=("A2", "B2")),
        p("melody", STEEL, velocity=70, pan=44, sections=("A2",)),
        p("comp", EPIANO, "offbeat", velocity=58, pan=74),
        p("counter", STRINGS, velocity=40, volume=74, sections=("B", "B2")),
        p("bass", FINGER_BASS, "pulse", velocity=74),
        p("drums", 0, "pop", velocity=62),
    ]),
    Piece("BG_Intro", ROMANCE, key=63, tempo=108, form=["A", "B"], parts=[
        p("melody", FLUTE, velocity=72, pan=58, reverb=70),
        p("comp", HARP, "waltz", velocity=56, pan=76),
        p("counter", SLOW_STRINGS, velocity=50, volume=84),
        p("bass", CELLO, "waltz", velocity=62),
    ]),
    # Story scenes.
    Piece("BG_Scene_1", PUZZLE, key=62, tempo=96, mode="minor", form=["A", "B"], parts=[
        p("melody", CELESTA, velocity=72, pan=58, reverb=60),
        p("comp", PIZZ, "offbeat", velocity=54, pan=74),
        p("counter", WARM_PAD, velocity=40, volume=70),
        p("bass", PIZZ, "root", velocity=70),
    ]),
    Piece("BG_Scene_2", HOME, key=62, tempo=88, form=["A"], parts=[
        p("melody", MUSICBOX, velocity=74, pan=56, reverb=65),
        p("comp", HARP, "arp", velocity=46, pan=76),
        p("counter", SLOW_STRINGS, velocity=44, volume=80),
        p("bass", CELLO, "root", velocity=56),
    ]),
    Piece("BG_Scene_3", PUZZLE, key=55, tempo=100, mode="minor", form=["A", "B"], parts=[
        p("melody", OBOE, velocity=72, pan=58),
        p("comp", PIZZ, "oompah", velocity=60, pan=74),
        p("bass", BASSOON, "walk", velocity=66),
        p("drums", 0, "tick", velocity=42),
    ]),
    Piece("BG_Scene_4", INGAME, key=58, tempo=108, form=["A"], parts=[
        p("melody", BASSOON, velocity=80, pan=58),
        p("melody", XYLO, octave=1, velocity=50, pan=80),
        p("comp", ACCORDION, "oompah", velocity=50, pan=72, volume=80),
        p("bass", TUBA, "root", velocity=70),
        p("drums", 0, "side", velocity=52),
    ]),
    Piece("BG_Scene_5", ROMANCE, key=65, tempo=96, form=["A", "B"], parts=[
        p("melody", PIANO, velocity=72, pan=60, reverb=65),
        p("comp", PIANO, "waltz", octave=0, velocity=44, pan=68),
        p("counter", CELLO, velocity=52, octave=-1),
        p("bass", AC_BASS, "waltz", velocity=58),
    ]),
    Piece("BG_Scene_6", HOME_AFTER, key=67, tempo=96, form=["A"], swing=0.06, parts=[
        p("melody", FLUTE, velocity=72, pan=56),
        p("comp", HARP, "arp", velocity=52, pan=76),
        p("counter", STRINGS, velocity=40, volume=76),
        p("bass", PIZZ, "root", velocity=72),
    ]),
    Piece("BG_Scene_7", CHALLENGE, key=64, tempo=112, form=["A"], parts=[
        p("melody", VIBES, velocity=76, pan=56, reverb=55),
        p("comp", STEEL, "strum", velocity=52, pan=76),
        p("bass", AC_BASS, "root", velocity=74),
        p("drums", 0, "brush", velocity=46),
    ]),
    Piece("BG_Scene_8", PUZZLE, key=60, tempo=112, mode="minor", form=["A", "B"], parts=[
        p("melody", STRINGS, velocity=74, pan=60),
        p("melody", OBOE, velocity=60, pan=76, sections=("B",)),
        p("comp", PIZZ, "arp", velocity=56, pan=70),
        p("bass", CELLO, "pulse", velocity=60),
        p("drums", 0, "tick", velocity=46),
    ]),
    Piece("BG_Scene_9", INGAME, key=62, tempo=124, form=["A", "B"], parts=[
        p("melody", XYLO, velocity=80, pan=56),
        p("melody", BRASS, octave=-1, velocity=56, pan=76, volume=70, sections=("B",)),
        p("comp", PIANO, "offbeat", velocity=52, pan=70),
        p("bass", FINGER_BASS, "walk", velocity=76),
        p("drums", 0, "pop", velocity=58),
    ]),
    # The outfit review walk.
    Piece("ReviewResult", CHALLENGE, key=62, tempo=116, form=["A", "B"], swing=0.1, parts=[
        p("melody", EPIANO, velocity=78, pan=58),
        p("melody", STRINGS, octave=-1, velocity=48, pan=76, volume=76, sections=("B",)),
        p("comp", NYLON, "offbeat", velocity=50, pan=72),
        p("bass", FINGER_BASS, "pulse", velocity=76),
        p("drums", 0, "pop", velocity=58),
    ]),
    # Dating results, from the date that went nowhere (1) to the perfect one (6).
    Piece("Result_1", ROMANCE, key=62, tempo=84, mode="minor", form=["A"], parts=[
        p("melody", MUSICBOX, velocity=70, pan=58, reverb=60),
        p("comp", HARP, "waltz", velocity=44, pan=74),
        p("bass", CELLO, "waltz", velocity=50),
    ]),
    Piece("Result_2", HOME, key=60, tempo=84, mode="minor", form=["A"], parts=[
        p("melody", CLARINET, velocity=70, pan=58),
        p("comp", PIZZ, "oompah", velocity=52, pan=74),
        p("bass", BASSOON, "root", velocity=58),
    ]),
    Piece("Result_3", HOME_AFTER, key=65, tempo=90, form=["A"], swing=0.08, parts=[
        p("melody", OCARINA, velocity=70, pan=58),
        p("comp", NYLON, "strum", velocity=54, pan=74),
        p("bass", AC_BASS, "root", velocity=70),
    ]),
    Piece("Result_4", HOME, key=67, tempo=100, form=["A"], parts=[
        p("melody", VIBES, velocity=76, pan=58),
        p("comp", PIANO, "arp", velocity=50, pan=72),
        p("counter", STRINGS, velocity=42, volume=76),
        p("bass", PIZZ, "root", velocity=74),
        p("drums", 0, "brush", velocity=42),
    ]),
    Piece("Result_5", ROMANCE, key=67, tempo=104, form=["A", "B"], parts=[
        p("melody", FLUTE, velocity=72, pan=58),
        p("comp", HARP, "waltz", velocity=56, pan=76),
        p("counter", STRINGS, velocity=48, volume=82),
        p("bass", CELLO, "waltz", velocity=60),
    ]),
    Piece("Result_6", ROMANCE, key=65, tempo=116, form=["A", "B"], parts=[
        p("melody", STRINGS, velocity=80, pan=60, reverb=60),
        p("melody", GLOCK, octave=1, velocity=52, pan=78, sections=("B",)),
        p("comp", HARP, "waltz", velocity=60, pan=74),
        p("counter", HORN, velocity=50, volume=76),
        p("bass", AC_BASS, "waltz", velocity=70),
        p("drums", 0, "brush", velocity=44),
    ]),
]
