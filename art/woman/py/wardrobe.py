"""Every wearable of the woman, by slot and id. Node names are `<slot>_<id>` (a negative id as `m1`), dating-look
meshes `dating_<slot>_<id>`; ../README.md has the scheme. Ids are the catalogue's numbers: change none.
id 0 of top, bottom, shoes and hair is the shabby starting look; wing 0 and choker 0 are 'none' (no mesh)."""
from clothes import *
from hair import *

BERRY, TEAL, CORAL, NAVY, DENIM, BLUSHY = '#C2306E', '#2FB5B0', '#FF7F6B', '#34407A', '#4D6FB0', '#F7A8C0'
DRAB, DRAB_DARK, OLIVE = '#A39587', '#7D7065', '#8A8A5C'


def node(slot, id, dating=False):
    name = f'{slot}_{"m" if id < 0 else ""}{abs(id)}'
    return ('dating_' if dating else '') + name


def meta(slot, id, title, dating=False):
    return dict(slot=slot, id=id, title=title, dating=dating, icon=f'icons/{node(slot, id, dating)}.png')


TOPS = [   # id, title, paint, trim, cut
    (0, 'old jumper', DRAB, DRAB_DARK, dict(sleeve=.39, puff=.012, roll=True, patches=[(.2, OLIVE)])),
    (1, 'party blouse', CREAM, ROSE, dict(sleeve=.14, puff=.022, scoop=.022, collar=.04, buttons=3)),
    (2, 'sailor stripes', 'print_stripe' + SKY, SKY, dict(sleeve=.375, roll=True)),
    (3, 'lilac bow', LILAC, CREAM, dict(sleeve=.375, bell=.02, scoop=.02, tie=CREAM)),
    (4, 'sunny cardigan', GOLD, CREAM, dict(sleeve=.31, vee=.075, buttons=3)),
    (5, 'mint tee', MINT, CREAM, dict(sleeve=.1, scoop=.03)),
    (6, 'rose camisole', ROSE, CREAM, dict(sleeve=.02, scoop=.045)),
    (7, 'crop sweater', CORAL, CREAM, dict(sleeve=.375, roll=True, crop=.07)),
    (8, 'peplum top', BERRY, CREAM, dict(sleeve=.14, scoop=.02, peplum=.03)),
    (9, 'navy collar', NAVY, CREAM, dict(sleeve=.2, collar=.05, tie=ROSE)),
    (10, 'dotted blouse', 'print_dot' + SKY, CREAM, dict(sleeve=.14, puff=.025, scoop=.02, buttons=4)),
    (11, 'teal wrap', TEAL, CREAM, dict(sleeve=.31, vee=.09, bell=.015)),
    (12, 'puff princess', BLUSHY, GOLD, dict(sleeve=.1, puff=.035, scoop=.04, peplum=.02)),
    (13, 'gold halter', GOLD, PLUM, dict(sleeve=.02, vee=.06)),
    (14, 'lilac crop tee', LILAC, PLUM, dict(sleeve=.1, crop=.06)),
    (15, 'plum turtleneck', PLUM, ROSE, dict(sleeve=.39, roll=True)),
    (16, 'coral bow blouse', CORAL, CREAM, dict(sleeve=.2, puff=.015, tie=CREAM, buttons=2)),
    (17, 'striped cardigan', 'print_stripe' + ROSE, CREAM, dict(sleeve=.375, vee=.07, buttons=4)),
    (18, 'denim shirt', DENIM, CREAM, dict(sleeve=.31, collar=.035, buttons=4)),
]
BOTTOMS = [   # id, title, kind, paint, band, cut
    (0, 'old joggers', 'trousers', '#6E7088', '#585A70', dict(hem=.11, flare=.066, cuff='#585A70', patches='#9C7A5A', buckle='#585A70')),
    (1, 'polka skirt', 'skirt', 'print_dot' + ROSE, PLUM, dict(trim=CREAM)),
    (2, 'mint skirt', 'skirt', MINT, PLUM, dict(hem=.57, flare=.26, folds=10, trim=CREAM)),
    (3, 'flared trousers', 'trousers', '#74386F', ROSE, dict()),
    (4, 'pink capris', 'trousers', ROSE, CREAM, dict(hem=.215, flare=.038, cuff=CREAM)),
    (5, 'mini skirt', 'skirt', BERRY, PLUM, dict(hem=.7, flare=.18, folds=8, trim=CREAM)),
    (6, 'long skirt', 'skirt', LILAC, PLUM, dict(hem=.34, flare=.3, folds=11, trim=CREAM)),
    (7, 'denim shorts', 'shorts', DENIM, GOLD, dict(hem=.64, cuff='#6F8FD0')),
    (8, 'straight jeans', 'trousers', DENIM, PLUM, dict(hem=.1, flare=.05)),
    (9, 'gold skirt', 'skirt', GOLD, PLUM, dict(hem=.5, flare=.22, folds=7, trim=CREAM)),
    (10, 'sky culottes', 'trousers', SKY, NAVY, dict(hem=.3, flare=.085)),
    (11, 'teal skirt', 'skirt', TEAL, CREAM, dict(hem=.6, flare=.2, folds=12, trim=GOLD)),
    (12, 'dotty shorts', 'shorts', 'print_dot' + CORAL, CREAM, dict(hem=.6)),
    (13, 'plum pencil', 'skirt', PLUM, ROSE, dict(hem=.5, flare=.155, folds=6)),
    (14, 'rose midi', 'skirt', 'print_dot' + BERRY, PLUM, dict(hem=.42, flare=.28, folds=9, trim=ROSE)),
    (15, 'navy trousers', 'trousers', NAVY, GOLD, dict(hem=.12, flare=.075)),
    (16, 'coral shorts', 'shorts', CORAL, PLUM, dict(hem=.67, cuff=CREAM)),
    (17, 'cream skirt', 'skirt', CREAM, GOLD, dict(hem=.55, flare=.24, folds=11, trim=ROSE)),
    (18, 'olive cargo', 'trousers', OLIVE, PLUM, dict(hem=.13, flare=.06, cuff=PLUM)),
]
SHOES = [   # id, title, paint, trim, cut
    (0, 'fluffy slippers', DRAB, '#E8E0D8', dict(style='slipper')),
    (1, 'rose pumps', ROSE, PLUM, dict()),
    (2, 'cream boots', CREAM, PLUM, dict(shaft=.2, heel=.018, style='boot')),
    (3, 'sky sneakers', SKY, '#FFFFFF', dict(style='sneaker')),
    (4, 'gold sandals', GOLD, PLUM, dict(style='sandal')),
    (5, 'plum flats', PLUM, ROSE, dict(heel=.004, style='flat')),
    (6, 'tall boots', '#6A2F66', GOLD, dict(shaft=.34, heel=.02, style='boot')),
    (7, 'mint pumps', MINT, CREAM, dict(heel=.01)),
    (8, 'pink sneakers', BLUSHY, '#FFFFFF', dict(style='sneaker')),
    (9, 'berry sandals', BERRY, CREAM, dict(style='sandal', heel=.008)),
    (10, 'ankle boots', CORAL, PLUM, dict(shaft=.15, heel=.016, style='boot')),
    (11, 'lilac flats', LILAC, PLUM, dict(heel=.004, style='flat')),
    (12, 'navy boots', NAVY, CREAM, dict(shaft=.26, heel=.012, style='boot')),
]
HAIR = [   # id, title, kind, colour, cut
    (0, 'uncombed', 'loose', '#8A6A52', dict(length=175, flare=30, wave=22, tuck=4)),
    (1, 'auburn waves', 'loose', '#B4502F', dict(length=208, flare=22, wave=19, tuck=14)),
    (2, 'plum bob', 'fringe', '#6A2F66', dict(length=150, flare=10, tuck=62)),
    (3, 'chestnut bun', 'up', '#63372F', dict(band=ROSE)),
    (4, 'honey ponytail', 'up', '#E5A258', dict(band=ROSE, tail=.36)),
    (5, 'black long', 'loose', '#2E2230', dict(length=225, flare=12, wave=0, tuck=8)),
    (6, 'copper lob', 'loose', '#C86A3A', dict(length=160, flare=16, wave=12, tuck=30)),
    (7, 'blonde fringe', 'fringe', '#EDC27A', dict(length=185, flare=14, tuck=20)),
    (8, 'pink ponytail', 'up', '#F28DB2', dict(band=SKY, tail=.24)),
    (9, 'silver bun', 'up', '#C9C4D6', dict(band=LILAC)),
    (10, 'teal bob', 'fringe', '#2E8C8A', dict(length=140, flare=14, tuck=70)),
]
WINGS = [(1, 'butterfly', 'butterfly', SKY, LILAC), (2, 'angel', 'angel', '#FFFDF8', GOLD),
         (3, 'fairy', 'fairy', MINT, CREAM), (4, 'sweetheart', 'heart', ROSE, BERRY)]
CHOKERS = [(1, 'cameo', 'cameo', PLUM, CREAM), (2, 'pearls', 'pearls', '#FFF6EC', GOLD),
           (3, 'gold heart', 'heart', GOLD, GOLD), (4, 'ribbon', 'ribbon', ROSE, ROSE)]
# The dating look: what a dating group dresses her in before its gifts arrive (content.md, Wardrobe).
DATING = [('top', 1, 'dating vest', lambda n, m: top(n, '#E8D8CC', CREAM, sleeve=.02, scoop=.03, **m)),
          ('bottom', 1, 'dating shorts', lambda n, m: shorts(n, '#CFC0B4', CREAM, hem=.66, **m)),
          ('hair', -1, 'dating towel knot', lambda n, m: hair_up(n, '#7A5A48', '#FFFDF8', **m))]


def build_wardrobe():
    for id, title, paint, trim, cut in TOPS:
        top(node('top', id), paint, trim, **cut, **meta('top', id, title))
    for id, title, kind, paint, band, cut in BOTTOMS:
        {'skirt': skirt, 'trousers': trousers, 'shorts': shorts}[kind](node('bottom', id), paint, band, **cut,
                                                                       **meta('bottom', id, title))
    for id, title, paint, trim, cut in SHOES:
        shoes(node('shoes', id), paint, trim, **cut, **meta('shoes', id, title))
    for id, title, kind, colour, cut in HAIR:
        {'loose': hair_loose, 'fringe': hair_fringe, 'up': hair_up}[kind](node('hair', id), colour, **cut,
                                                                          **meta('hair', id, title))
    for id, title, kind, paint, trim in WINGS:
        wings(node('wing', id), kind, paint, trim, **meta('wing', id, title))
    for id, title, kind, paint, trim in CHOKERS:
        choker(node('choker', id), kind, paint, trim, **meta('choker', id, title))
    for slot, id, title, make in DATING:
        make(node(slot, id, True), meta(slot, id, title, dating=True))
    for stage in (1, 2, 3):
        mud_layer(stage, '#7A5434')


OUTFITS = {   # for sheets and the manifest's examples: slot ids
    'start': dict(top=0, bottom=0, shoes=0, hair=0),
    'party': dict(top=1, bottom=1, shoes=1, hair=1, choker=2),
    'city': dict(top=2, bottom=3, shoes=2, hair=2),
    'spring': dict(top=3, bottom=2, shoes=2, hair=3, wing=3),
    'weekend': dict(top=4, bottom=4, shoes=1, hair=4),
    'dating': dict(top=1, bottom=1, hair=-1, dating=True),
}
