"""Who is who: build, skin, face, clothes and clips of everyone in the game but the woman. Plain data.

Build numbers warp the woman's figure (see people.py): `body` scales everything below the neck, `head` the head,
`shoulders` moves the arms out (metres), `hips` narrows the pelvis (share), `belly` pushes the middle out (metres),
`shape` is the woman's shape morph baked in (0 slimmest, 1 her start, 1.5 her fullest).
Faces are the woman's face pictures by id (makeup ids; 0 is natural), `lashes` adds her lash layer.
Clothes rows are the woman's clothing makers with their arguments; hair styles are in people.py.
"""

INK, CHARCOAL, STONE = '#3A3346', '#4A4752', '#8C8896'
RIVAL_RED, RIVAL_GOLD = '#C8174A', '#F2C94C'

MAN = dict(body=1.085, head=1.0, shoulders=.045, hips=.18, belly=0, shape=1.0, man=1)

CAST = {
    'rival': dict(
        title='the rival', build=dict(body=1.03, head=1.0, shoulders=0, hips=0, belly=0, shape=.55),
        skin='#F6C3A4', face=dict(eyes=5, brows=13, blush=16, lips=24, shadow=30), lashes=True,
        top=('top', RIVAL_RED, RIVAL_GOLD, dict(sleeve=.045, vee=.07)),
        bottom=('skirt', RIVAL_RED, RIVAL_GOLD, dict(hem=.5, flare=.15, folds=6, trim=RIVAL_GOLD)),
        shoes=('shoes', RIVAL_GOLD, RIVAL_RED, dict(heel=.01)),
        hair=('glam', RIVAL_GOLD, RIVAL_RED),
        rest='haughty', acts=['enemy', 'puzzle', 'throw']),
    'ex': dict(
        title='the ex-boyfriend', build=dict(MAN, body=1.07, shoulders=.026),
        skin='#EDB99A', face=dict(eyes=7, brows=9, blush=0, lips=23, shadow=0),
        top=('top', '#8A5236', '#3A2A22', dict(sleeve=.39, vee=.06, collar=.04, buttons=3)),
        bottom=('trousers', '#3C4A6B', '#2A2C38', dict(hem=.1, flare=.058, buckle=STONE)),
        shoes=('shoes', '#FFFDF8', '#C9C4D6', dict(style='sneaker')),
        hair=('swept', '#6B4A2E'),
        rest='smug', acts=['enemy']),
    'thief_fat': dict(
        title='the fat thief', build=dict(body=1.0, head=1.04, shoulders=.045, hips=.2, belly=.17, girth=.24, shape=.9, man=1),
        skin='#F0BC98', face=dict(eyes=0, brows=11, blush=15, lips=23, shadow=0),
        top=('top', 'print_stripe' + INK, INK, dict(sleeve=.375, roll=True)),
        bottom=('trousers', '#6B5A4E', '#3B302A', dict(hem=.11, flare=.07, buckle=STONE, cuff='#3B302A')),
        shoes=('shoes', '#3B302A', '#24202A', dict(style='sneaker')),
        hair=('beanie', '#3E9E6E', '#FFF6EC', 'hair#5A3A26'),
        mask=INK, rest='sneaky', acts=['enemy', 'puzzle', 'loot']),
    'thief_thin': dict(
        title='the thin thief', build=dict(body=1.12, head=.97, shoulders=.02, hips=.2, belly=-.01, shape=0, man=1),
        skin='#F3C6A8', face=dict(eyes=0, brows=9, blush=0, lips=23, shadow=0),
        top=('top', CHARCOAL, '#E0485A', dict(sleeve=.39, roll=True)),
        bottom=('trousers', '#2E2B36', '#1E1C24', dict(hem=.1, flare=.05, buckle=STONE)),
        shoes=('shoes', '#1E1C24', '#E0485A', dict(style='sneaker')),
        hair=('beanie', '#E0485A', '#2E2B36', 'hair#2A1E1A'),
        mask='#24202A', rest='sneaky', acts=['enemy', 'puzzle']),
    'suitor_1': dict(
        title='suitor 1: the athlete', build=dict(MAN, body=1.1, shoulders=.04, hips=.12),
        skin='#F7CDB0', face=dict(eyes=3, brows=12, blush=0, lips=23, shadow=0),
        top=('top', '#5CC2FF', '#FFFDF8', dict(sleeve=.1, collar=.04, buttons=2)),
        bottom=('trousers', '#FFF6EC', '#34407A', dict(hem=.1, flare=.055)),
        shoes=('shoes', '#FFFDF8', '#5CC2FF', dict(style='sneaker')),
        hair=('quiff', '#EDC27A'),
        rest='hips', acts=['suitor']),
    'suitor_2': dict(
        title='suitor 2: the big-hearted one', build=dict(MAN, body=1.07, head=1.02, shoulders=.045, belly=.025, shape=1.35),
        skin='#8A5A3E', face=dict(eyes=4, brows=11, blush=0, lips=23, shadow=0),
        top=('top', '#4CD6A8', '#FFFDF8', dict(sleeve=.2, collar=.035, buttons=4)),
        bottom=('trousers', '#34407A', '#FFC53D', dict(hem=.1, flare=.062)),
        shoes=('shoes', '#5B3A2A', '#3A2A22', dict(style='flat')),
        hair=('buzz', '#24181A'),
        rest='rest', acts=['suitor']),
    'suitor_3': dict(
        title='suitor 3: the poet', build=dict(MAN, body=1.08, shoulders=.015, hips=.12, shape=.3),
        skin='#C68E64', face=dict(eyes=6, brows=9, blush=0, lips=23, shadow=0),
        top=('top', '#B79CFF', '#5B2A57', dict(sleeve=.39, roll=True)),
        bottom=('trousers', '#FFF6EC', '#5B2A57', dict(hem=.1, flare=.05)),
        shoes=('shoes', '#5B2A57', '#3A1C3A', dict(style='flat')),
        hair=('curly', '#3A2418'),
        rest='clasp', acts=['suitor']),
    'suitor_4': dict(
        title='suitor 4: the bookworm', build=dict(MAN, body=1.05, shoulders=.02, hips=.08, shape=.8),
        skin='#FAD2B8', face=dict(eyes=2, brows=10, blush=17, lips=23, shadow=0),
        top=('top', '#FFC53D', '#5B2A57', dict(sleeve=.31, vee=.07, buttons=3)),
        bottom=('trousers', '#5B2A57', '#FFC53D', dict(hem=.1, flare=.055)),
        shoes=('shoes', '#7A4A30', '#4A2A1A', dict(style='flat')),
        hair=('crop', '#C8642E'),
        rest='clasp', acts=['suitor']),
    'suitor_5': dict(
        title='suitor 5: the rock singer', build=dict(MAN, body=1.12, shoulders=.035, hips=.12, shape=.7),
        skin='#F1C09E', face=dict(eyes=7, brows=11, blush=0, lips=23, shadow=0),
        top=('top', '#2E2B36', '#FF6F9C', dict(sleeve=.39, collar=.05, buttons=0)),
        bottom=('trousers', '#4A4752', '#FF6F9C', dict(hem=.1, flare=.05, buckle='#C9C4D6')),
        shoes=('shoes', '#2E2B36', '#C9C4D6', dict(shaft=.2)),
        hair=('long', '#1C1A24'),
        rest='hips', acts=['suitor']),
    'suitor_6': dict(
        title='suitor 6: the cheerful one', build=dict(MAN, body=1.03, head=1.03, shoulders=.02, hips=.08, shape=1.0),
        skin='#DFA57C', face=dict(eyes=4, brows=9, blush=15, lips=23, shadow=0),
        top=('top', '#FF6F9C', '#FFFDF8', dict(sleeve=.1, scoop=.01)),
        bottom=('trousers', '#4D6FB0', '#5B2A57', dict(hem=.12, flare=.06, cuff='#6F8FD0')),
        shoes=('shoes', '#FF7F6B', '#FFFDF8', dict(style='sneaker')),
        hair=('messy', '#4A2C1E'),
        rest='rest', acts=['suitor']),
}
ORDER = ['rival', 'thief_fat', 'thief_thin', 'suitor_1', 'suitor_2', 'suitor_3', 'suitor_4', 'suitor_5', 'suitor_6', 'ex']
