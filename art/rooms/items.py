"""The decor: one function a kind of furniture, answering the parts of its look at level 0 (shabby), 1 (tidied)
or 2 (finished), standing at (x, z) on the floor or hanging at (x, y) on the back wall. P is the room's palette:
main, second, accent, wood, metal. Shabby looks fade their paints, lean and lose bits; finished ones gain trims,
cushions and flowers."""
import math

from kit import WALL_Z, ball, box, cyl, worn

GOLD, WHITE, GREEN, LEAF, INK = '#FFC53D', '#FFF6EC', '#4CD6A8', '#3FAE6A', '#3A2A40'


def paint(P, key, lv):
    return worn(P[key]) if lv == 0 else P[key]


def window(lv, P, x=0.0, y=2.0, w=1.4, h=1.5):
    z = WALL_Z - .04
    frame = paint(P, 'wood', lv) if lv < 2 else WHITE
    parts = [box('#BFE6FF' if lv else '#9DB3BF', (x, y, z), (w - .1, h - .1, .04), bevel=0),
             box(frame, (x, y + h / 2, z - .03), (w + .1, .1, .1)), box(frame, (x, y - h / 2, z - .05), (w + .25, .1, .16)),
             box(frame, (x - w / 2, y, z - .03), (.1, h, .1)), box(frame, (x + w / 2, y, z - .03), (.1, h, .1)),
             box(frame, (x, y, z - .03), (.06, h, .06))]
    if lv == 0:
        parts += [box('#7D6E66', (x + .3, y + .2, z - .06), (.4, .05, .02), tilt=(0, 25)),
                  box('#E9E2D0', (x - .35, y - .25, z - .06), (.32, .3, .02), tilt=(0, 8))]
    else:
        cur = P['second'] if lv == 1 else P['main']
        for side in (-1, 1):
            parts.append(box(cur, (x + side * (w / 2 + .18), y - .05, z - .12), (.34, h + .35, .08), bevel=.03))
        parts.append(cyl(frame if lv == 1 else GOLD, (x, y + h / 2 + .22, z - .16), .03, w + .9, axis='x'))
    if lv == 2:
        parts += [box(P['accent'], (x, y + h / 2 + .1, z - .2), (w + .5, .22, .1), bevel=.04),
                  cyl('#E98AAE', (x - .3, y - h / 2 + .12, z - .2), .08, .16),
                  ball(LEAF, (x - .3, y - h / 2 + .28, z - .2), .13), ball('#FF7FA8', (x + .3, y - h / 2 + .22, z - .2), .1)]
    return parts


def sofa(lv, P, x=-1.05, z=1.2, w=1.5):
    c, c2 = paint(P, 'main', lv), paint(P, 'second', lv)
    lean = (0, 4) if lv == 0 else (0, 0)
    parts = [box(c, (x, .3, z), (w, .3, .75), tilt=lean, bevel=.06), box(c, (x, .68, z + .3), (w, .55, .2), tilt=lean, bevel=.07),
             box(c, (x - w / 2, .45, z), (.2, .45, .75), bevel=.07), box(c, (x + w / 2, .45, z), (.2, .45, .75), bevel=.07)]
    parts += [cyl(paint(P, 'wood', lv), (x + s * (w / 2 - .05), .07, z + t * .28), .04, .14) for s in (-1, 1) for t in (-1, 1)]
    if lv == 0:
        parts += [box('#B7A38D', (x - .25, .47, z - .1), (.3, .04, .25), tilt=(0, 10)),
                  box('#6E5F55', (x + .3, .47, z - .05), (.25, .03, .2), yaw=20)]
    else:
        parts += [box(c2, (x + s * .33, .5, z - .02), (.6, .12, .6), bevel=.05) for s in (-1, 1)]
    if lv == 2:
        parts += [box(P['accent'], (x - .4, .72, z + .12), (.34, .32, .12), tilt=(10, 0), bevel=.06),
                  box(GOLD, (x + .42, .7, z + .12), (.3, .28, .12), tilt=(10, 0), bevel=.06),
                  box(WHITE, (x, .62, z + .05), (.26, .22, .1), tilt=(12, 0), bevel=.05)]
    return parts


def table(lv, P, x=-.85, z=-.3, w=.9, h=.42, round_top=False):
    wood, top = paint(P, 'wood', lv), paint(P, 'second', lv) if lv else worn(P['wood'], .7)
    if round_top:
        parts = [cyl(top, (x, h, z), w / 2, .06, segments=16), cyl(wood, (x, h / 2, z), .05, h),
                 cyl(wood, (x, .02, z), .22, .04)]
    else:
        parts = [box(top, (x, h, z), (w, .06, .55), tilt=(0, 3) if lv == 0 else (0, 0), bevel=.02)]
        parts += [box(wood, (x + s * (w / 2 - .07), h / 2, z + t * .2), (.06, h, .06), bevel=.01)
                  for s in (-1, 1) for t in (-1, 1) if not (lv == 0 and s == 1 and t == 1)]
        if lv == 0:
            parts.append(box(wood, (x + w / 2 - .07, h / 4, z + .2), (.06, h / 2, .06)))
    if lv >= 1:
        parts.append(cyl(WHITE, (x + .15, h + .07, z), .05, .08))
    if lv == 2:
        parts += [cyl(P['accent'], (x - .18, h + .1, z), .06, .14), ball('#FF7FA8', (x - .18, h + .22, z), .09),
                  box(GOLD, (x + .05, h + .04, z + .05), (.22, .03, .16))]
    return parts


def lamp(lv, P, x=-1.6, z=1.9, h=1.65):
    metal, shade = paint(P, 'metal', lv), paint(P, 'accent', lv)
    tilt = (0, 9) if lv == 0 else (0, 0)
    parts = [cyl(metal, (x, .03, z), .2, .06), cyl(metal, (x, h / 2, z), .03, h, tilt=tilt)]
    if lv == 0:
        parts.append(cyl('#D8CBB8', (x + .12, h, z), .22, .3, top=.14, tilt=(0, 20)))
    else:
        parts.append(cyl(shade, (x, h, z), .26, .34, top=.16, segments=14))
        parts.append(ball('#FFF2B8', (x, h - .1, z), .08))
    if lv == 2:
        parts += [cyl(GOLD, (x, h - .17, z), .27, .04, segments=14), cyl(GOLD, (x, h + .17, z), .17, .04, segments=14)]
    return parts


def carpet(lv, P, x=0.0, z=.4, w=2.2, d=1.5, round_rug=False):
    c = paint(P, 'second', lv) if lv else worn(P['second'], .7)
    if round_rug or lv == 2:
        parts = [cyl(c, (x, .012, z), w / 2, .02, segments=24)]
        parts[0].size = (w / 2, .02, w / 2)
    else:
        parts = [box(c, (x, .012, z), (w, .02, d), bevel=0)]
    if lv == 0:
        parts += [box('#8C7A6B', (x + .5, .025, z - .2), (.35, .01, .25), yaw=20, bevel=0),
                  box('#A89A8A', (x - .6, .025, z + .3), (.25, .01, .2), bevel=0)]
    elif lv == 1:
        parts.append(box(P['main'], (x, .024, z), (w - .3, .01, d - .3), bevel=0))
    else:
        parts += [cyl(P['main'], (x, .024, z), w / 2 - .18, .01, segments=24), cyl(WHITE, (x, .032, z), w / 4, .01, segments=20)]
        parts[-2].size = (w / 2 - .18, .01, w / 2 - .18)
        parts[-1].size = (w / 4, .01, w / 4)
    return parts


def shelf(lv, P, x=1.25, y=1.95, w=.9):
    z = WALL_Z - .15
    wood = paint(P, 'wood', lv)
    parts = [box(wood, (x, y, z), (w, .05, .26), tilt=(0, 6) if lv == 0 else (0, 0))]
    if lv >= 1:
        parts.append(box(wood, (x, y + .45, z), (w, .05, .26)))
    books = [P['main'], P['accent'], P['second'], GOLD] if lv else ['#9A8C80', '#7F7268']
    for i, b in enumerate(books[:2 + lv]):
        parts.append(box(b, (x - w / 2 + .12 + i * .1, y + .14, z), (.08, .24 - .03 * (i % 2), .2), tilt=(0, 18) if lv == 0 and i else (0, 0)))
    if lv >= 1:
        parts += [cyl(WHITE, (x + .25, y + .1, z), .07, .14), ball(LEAF, (x + .25, y + .22, z), .1)]
    if lv == 2:
        parts += [ball(GOLD, (x - .2, y + .56, z), .08), box(P['accent'], (x + .18, y + .58, z), (.26, .2, .04))]
    return parts


def plant(lv, P, x=1.0, z=-.4, h=.7):
    pot = paint(P, 'accent', lv) if lv else '#A88E78'
    parts = [cyl(pot, (x, .18, z), .2, .36, top=.16 if lv else .2, segments=12)]
    if lv == 0:
        parts += [cyl('#8C7046', (x, .45, z), .02, .3, tilt=(0, 25)), ball('#A39A5A', (x + .1, .6, z), .1, .5)]
    else:
        leaf = LEAF if lv == 1 else GREEN
        parts += [ball(leaf, (x, .38 + h * .5, z), .28), ball(leaf, (x - .15, .3 + h * .35, z), .2),
                  ball(leaf, (x + .16, .3 + h * .4, z), .2)]
    if lv == 2:
        parts += [ball('#FF7FA8', (x + s * .12, .4 + h * .6, z - .2), .06) for s in (-1, 0, 1)]
        parts.append(cyl(GOLD, (x, .36, z), .19, .03))
    return parts


def tv(lv, P, x=1.15, z=1.9):
    wood = paint(P, 'wood', lv)
    parts = [box(wood, (x, .22, z), (1.0, .44, .42), bevel=.03)]
    if lv == 0:
        parts += [box('#5A5050', (x, .72, z), (.55, .5, .45), bevel=.05), box('#6F8A7A', (x, .72, z - .23), (.42, .36, .02), bevel=0),
                  cyl('#5A5050', (x + .1, 1.05, z), .01, .3, tilt=(0, 30))]
    else:
        parts += [box(INK, (x, .95, z + .05), (1.05 if lv == 2 else .85, .62 if lv == 2 else .5, .05), bevel=.01),
                  box('#5CC2FF' if lv == 1 else '#B79CFF', (x, .95, z + .02), (.95 if lv == 2 else .77, .54 if lv == 2 else .43, .02), bevel=0),
                  box(INK, (x, .5, z + .05), (.2, .08, .15))]
    if lv == 2:
        parts += [box(GOLD, (x, .45, z - .22), (.9, .04, .02), bevel=0), ball(LEAF, (x - .4, .52, z), .1),
                  box(P['accent'], (x + .38, .5, z), (.14, .12, .14))]
    return parts


def bed(lv, P, x=-.95, z=1.3):
    wood, c, c2 = paint(P, 'wood', lv), paint(P, 'main', lv), paint(P, 'second', lv)
    parts = [box(wood, (x, .2, z), (1.3, .3, 1.9), bevel=.04), box(WHITE if lv else '#CFC4B4', (x, .42, z), (1.2, .18, 1.8), bevel=.06),
             box(wood, (x, .6, z + .95), (1.35, .9 if lv else .7, .08), bevel=.03)]
    if lv == 0:
        parts.append(box('#9A8D80', (x + .1, .53, z - .3), (1.0, .05, .9), yaw=8))
    else:
        parts += [box(c, (x, .53, z - .25), (1.25, .07, 1.2), bevel=.03), box(c2, (x - .3, .6, z + .65), (.45, .14, .3), bevel=.06),
                  box(c2, (x + .3, .6, z + .65), (.45, .14, .3), bevel=.06)]
    if lv == 2:
        parts += [box(GOLD, (x, 1.08, z + .95), (1.2, .08, .1)), box(P['accent'], (x, .58, z + .2), (.35, .2, .12), bevel=.06),
                  box(c2, (x, .58, z - .75), (1.3, .1, .3), bevel=.03)]
    return parts


def wardrobe(lv, P, x=1.3, z=1.9, w=1.0, h=1.9):
    wood = paint(P, 'wood', lv) if lv < 2 else P['second']
    parts = [box(wood, (x, h / 2 + .05, z), (w, h, .55), bevel=.04), box(paint(P, 'metal', lv), (x, .03, z), (w - .1, .06, .5))]
    door = worn(P['main'], .6) if lv == 0 else P['main']
    if lv == 0:
        parts.append(box(door, (x - w / 4 - .05, h / 2 + .05, z - .32), (w / 2, h - .2, .04), yaw=-25))
    else:
        parts += [box(door, (x + s * w / 4, h / 2 + .05, z - .28), (w / 2 - .06, h - .2, .03), bevel=.01) for s in (-1, 1)]
        parts += [cyl(GOLD if lv == 2 else WHITE, (x + s * .05, h / 2, z - .31), .02, .2) for s in (-1, 1)]
    if lv == 2:
        parts += [box(GOLD, (x, h + .08, z), (w + .08, .06, .6)), cyl(P['accent'], (x - .2, h + .2, z), .14, .2, top=.1),
                  box(WHITE, (x + .2, h + .16, z), (.3, .16, .3), bevel=.03)]
    return parts


def mirror(lv, P, x=1.2, y=1.5, w=.7, h=1.1, floor=False):
    z = WALL_Z - .05
    frame = paint(P, 'wood', lv) if lv < 2 else GOLD
    glass = '#CFE8F5' if lv else '#98A8AA'
    parts = [box(frame, (x, y, z), (w + .12, h + .12, .06), bevel=.03), box(glass, (x, y, z - .04), (w, h, .02), bevel=0)]
    if lv == 0:
        parts.append(box('#7D8A8C', (x + .1, y + .1, z - .06), (.03, h * .8, .01), tilt=(0, 30), bevel=0))
    else:
        parts.append(box(WHITE, (x - w / 4, y + h / 4, z - .06), (.06, h / 3, .01), tilt=(0, -30), bevel=0))
    if lv == 2:
        parts += [ball(P['accent'], (x + s * (w / 2 + .06), y + h / 2 + .06, z - .05), .07) for s in (-1, 1)]
        parts.append(cyl('#FFF2B8', (x, y + h / 2 + .14, z - .08), .04, w, axis='x'))
    return parts


def curtain(lv, P, x=-1.0, y=2.05, w=1.3, h=1.7):
    z = WALL_Z - .12
    c = paint(P, 'second', lv)
    parts = [box('#BFE6FF' if lv else '#9DB3BF', (x, y, WALL_Z - .03), (w - .3, h - .3, .03), bevel=0),
             cyl(paint(P, 'metal', lv), (x, y + h / 2 + .05, z - .05), .025, w + .4, axis='x')]
    if lv == 0:
        parts.append(box(c, (x - w / 2 + .1, y - .1, z), (.35, h - .2, .05), tilt=(0, 6)))
    else:
        parts += [box(c, (x + s * (w / 2 - .05), y - .05, z), (.35, h + .1, .07), bevel=.03) for s in (-1, 1)]
    if lv == 2:
        parts.append(box(P['main'], (x, y + h / 2 - .05, z - .04), (w + .3, .26, .08), bevel=.05))
        parts += [cyl(GOLD, (x + s * (w / 2 - .05), y - .2, z - .06), .05, .06, axis='z') for s in (-1, 1)]
    return parts


def desk(lv, P, x=1.15, z=1.5):
    wood, c = paint(P, 'wood', lv), paint(P, 'main', lv)
    parts = [box(wood, (x, .72, z), (1.0, .05, .55), bevel=.02)]
    parts += [box(wood, (x + s * .45, .36, z), (.06, .72, .5)) for s in (-1, 1)]
    parts.append(box(c, (x - .05, .45, z - .55), (.42, .06, .4), bevel=.03))
    parts += [box(c, (x - .05, .7, z - .38), (.42, .45, .06), tilt=(0, 12) if lv == 0 else (0, 0), bevel=.03),
              cyl(paint(P, 'metal', lv), (x - .05, .22, z - .55), .03, .42)]
    if lv == 0:
        parts.append(box('#B9AE9E', (x + .2, .76, z), (.3, .02, .22), yaw=14))
    else:
        parts += [cyl(paint(P, 'metal', lv), (x + .35, .9, z + .1), .02, .3), cyl(P['accent'], (x + .35, 1.05, z + .1), .1, .12, top=.06),
                  box(P['second'], (x - .15, .77, z), (.3, .03, .22))]
    if lv == 2:
        parts += [cyl(WHITE, (x + .05, .8, z + .1), .05, .12), ball('#FF7FA8', (x + .05, .9, z + .1), .07),
                  box(GOLD, (x, .69, z - .28), (.96, .03, .02), bevel=0)]
    return parts


def painting(lv, P, x=-1.0, y=2.2, w=.8, h=.6):
    z = WALL_Z - .04
    frame = paint(P, 'wood', lv) if lv < 2 else GOLD
    parts = [box(frame, (x, y, z), (w + .1, h + .1, .05), bevel=.02)]
    if lv == 0:
        parts[0].tilt = (0, 8)
        parts.append(box('#C4B8A8', (x, y, z - .03), (w - .05, h - .05, .02), tilt=(0, 8), bevel=0))
    else:
        parts += [box('#BFE6FF', (x, y, z - .03), (w - .05, h - .05, .02), bevel=0),
                  box(P['main'], (x - .1, y - .08, z - .045), (.35, .25, .01), bevel=0),
                  ball(GOLD if lv == 2 else P['accent'], (x + .2, y + .12, z - .04), .07, .3)]
    if lv == 2:
        parts.append(cyl('#FFF2B8', (x, y + h / 2 + .1, z - .08), .03, w * .8, axis='x'))
    return parts


def bathtub(lv, P, x=-.9, z=1.4):
    body = WHITE if lv else '#CFC8BC'
    parts = [box(body, (x, .33, z), (1.5, .5, .8), bevel=.15), box('#BFE6FF' if lv else '#A7B0A0', (x, .56, z), (1.3, .03, .6), bevel=0)]
    feet = paint(P, 'metal', lv) if lv < 2 else GOLD
    parts += [ball(feet, (x + s * .6, .06, z + t * .3), .07) for s in (-1, 1) for t in (-1, 1)]
    if lv == 0:
        parts.append(box('#8A8070', (x + .3, .45, z - .41), (.3, .15, .01), bevel=0))
    else:
        parts.append(cyl(paint(P, 'metal', lv), (x + .6, .75, z + .3), .025, .4))
    if lv == 2:
        parts += [ball(WHITE, (x + s * .3, .62, z), .14, .6) for s in (-1, 0, 1)]
        parts += [box(P['main'], (x, .6, z - .42), (1.5, .08, .02), bevel=0), ball('#FFD86E', (x - .45, .62, z), .07)]
    return parts


def sink(lv, P, x=1.2, z=1.9):
    parts = [box(paint(P, 'wood', lv) if lv < 2 else P['main'], (x, .4, z), (.8, .8, .5), bevel=.04),
             box(WHITE if lv else '#CFC8BC', (x, .83, z), (.85, .08, .55), bevel=.03),
             cyl('#BFE6FF' if lv else '#9DA59A', (x, .86, z - .02), .22, .03, segments=14),
             cyl(paint(P, 'metal', lv) if lv < 2 else GOLD, (x, .97, z + .18), .025, .22)]
    if lv == 0:
        parts.append(box('#6F6458', (x - .2, .45, z - .26), (.3, .6, .02), yaw=-30))
    else:
        parts += [cyl(WHITE, (x + s * .2, .45, z - .26), .03, .03, axis='z') for s in (-1, 1)]
    if lv == 2:
        parts += [cyl(P['accent'], (x + .3, .93, z), .04, .12), cyl(P['second'], (x - .3, .92, z), .05, .1)]
    return parts


def shower(lv, P, x=-1.55, z=1.7):
    metal = paint(P, 'metal', lv) if lv < 2 else GOLD
    parts = [box(WHITE if lv else '#CFC8BC', (x, .05, z), (.85, .1, .85), bevel=.03), cyl(metal, (x + .3, 1.1, z + .35), .025, 2.0),
             cyl(metal, (x + .3, 2.1, z + .2), .09, .04, segments=14)]
    if lv == 0:
        parts.append(box('#B0A898', (x - .1, 1.1, z - .42), (.6, 1.5, .02), tilt=(0, 6), bevel=0))
    else:
        parts += [box('#CFE8F5', (x, 1.1, z - .42), (.85, 1.9, .02), bevel=0), cyl(metal, (x, 2.07, z - .42), .02, .9, axis='x')]
    if lv == 2:
        parts += [box(P['accent'], (x - .2, 1.0, z + .39), (.4, .04, .12)), cyl(P['second'], (x - .25, 1.08, z + .39), .04, .12)]
    return parts


def cabinet(lv, P, x=1.2, y=1.75):
    z = WALL_Z - .15
    c = paint(P, 'second', lv)
    parts = [box(c, (x, y, z), (.7, .7, .28), bevel=.03)]
    if lv == 0:
        parts.append(box(worn(P['main'], .7), (x - .17, y, z - .2), (.33, .62, .03), yaw=-35))
    else:
        parts += [box(P['main'], (x + s * .17, y, z - .15), (.31, .62, .03), bevel=.01) for s in (-1, 1)]
        parts += [ball(WHITE if lv == 1 else GOLD, (x + s * .04, y, z - .18), .03) for s in (-1, 1)]
    if lv == 2:
        parts += [cyl(P['accent'], (x - .15, y + .44, z), .05, .16), ball(LEAF, (x + .18, y + .45, z), .1)]
    return parts


def towel(lv, P, x=.95, y=1.1):
    z = WALL_Z - .08
    metal = paint(P, 'metal', lv) if lv < 2 else GOLD
    parts = [cyl(metal, (x, y, z - .08), .02, .8, axis='x'), box(metal, (x - .4, y, z - .04), (.04, .04, .1)),
             box(metal, (x + .4, y, z - .04), (.04, .04, .1))]
    if lv == 0:
        parts.append(box('#A99B8C', (x - .1, y - .25, z - .1), (.3, .5, .04), tilt=(0, 12)))
    else:
        parts += [box(P['main'], (x - .18, y - .3, z - .1), (.3, .6, .05), bevel=.02), box(P['second'], (x + .18, y - .25, z - .1), (.3, .5, .05), bevel=.02)]
    if lv == 2:
        parts += [box(GOLD, (x - .18, y - .55, z - .13), (.3, .04, .01), bevel=0), box(WHITE, (x + .18, y - .45, z - .13), (.3, .04, .01), bevel=0)]
    return parts


def pool_water(lv, P, x=0.0, z=.9):
    rim = WHITE if lv else '#BDB5A8'
    water = '#5CC2FF' if lv == 1 else '#6FE0F0' if lv == 2 else '#7E9A6A'
    parts = [box(rim, (x, .05, z), (3.4, .1, 1.4), bevel=.03), box(water, (x, .1, z), (3.1, .02, 1.15), bevel=0)]
    if lv == 0:
        parts += [ball('#6A7A4A', (x - .6, .12, z), .18, .2), box('#8C7A6B', (x + .8, .12, z + .2), (.3, .02, .15), yaw=30)]
    else:
        parts += [box(WHITE, (x + s * .7, .115, z + t * .2), (.3, .01, .03), bevel=0) for s in (-1, 1) for t in (-1, 1)]
    if lv == 2:
        parts += [cyl(GOLD, (x + 1.4, .45, z - .55), .025, .7), cyl(GOLD, (x + 1.2, .45, z - .55), .025, .7),
                  box(P['accent'], (x, .06, z - .72), (3.4, .06, .04), bevel=0)]
    return parts


def lounger(lv, P, x=-1.2, z=-.2):
    c, frame = paint(P, 'main', lv), paint(P, 'metal', lv)
    parts = [box(frame, (x, .25, z), (.6, .05, 1.2)), box(frame, (x, .5, z + .7), (.6, .05, .55), tilt=(55, 0))]
    parts += [cyl(frame, (x + s * .27, .12, z + t * .5), .025, .24) for s in (-1, 1) for t in (-1, 1)]
    if lv == 0:
        parts.append(box('#A39482', (x, .3, z - .1), (.5, .04, .6), yaw=6))
    else:
        parts += [box(c, (x, .3, z), (.56, .06, 1.15), bevel=.03), box(c, (x, .55, z + .68), (.56, .06, .5), tilt=(55, 0), bevel=.03)]
    if lv == 2:
        parts += [box(WHITE, (x, .4, z + .5), (.4, .1, .2), bevel=.05), box(P['accent'], (x, .34, z - .3), (.5, .03, .3))]
    return parts


def umbrella(lv, P, x=1.3, z=1.4):
    pole = paint(P, 'metal', lv)
    parts = [cyl(pole, (x, .03, z), .22, .06), cyl(pole, (x, 1.05, z), .03, 2.1, tilt=(0, 6) if lv == 0 else (0, 0))]
    if lv == 0:
        parts.append(cyl('#B6A894', (x + .1, 1.7, z), .4, .3, top=.05, tilt=(0, 18)))
    else:
        parts.append(cyl(P['main'] if lv == 1 else P['accent'], (x, 2.05, z), .95, .35, top=.05, segments=12))
    if lv == 2:
        parts += [cyl(WHITE, (x, 1.9, z), .96, .06, segments=12), ball(GOLD, (x, 2.26, z), .06)]
    return parts


def float_ring(lv, P, x=.7, z=.8):
    parts = []
    c = P['accent'] if lv == 2 else P['second'] if lv == 1 else '#A89A88'
    for i in range(8):
        a = i * math.pi / 4
        parts.append(ball(c if i % 2 or lv == 0 else WHITE, (x + .3 * math.cos(a), .16, z + .3 * math.sin(a)), .14, .7))
    if lv == 0:
        parts = parts[:5]
    if lv == 2:
        parts += [ball('#FFD86E', (x - .9, .18, z + .1), .12), ball('#FFD86E', (x - .9, .32, z + .05), .07)]
    return parts


def bar(lv, P, x=-1.2, z=1.9):
    wood = paint(P, 'wood', lv)
    parts = [box(wood, (x, .5, z), (1.3, 1.0, .5), bevel=.03), box(paint(P, 'second', lv), (x, 1.03, z), (1.4, .06, .6), bevel=.02)]
    if lv == 0:
        parts.append(box('#8A7B6B', (x + .3, .5, z - .26), (.4, .3, .02), yaw=15))
    else:
        parts += [cyl(P['accent'], (x + s * .35, 1.14, z), .05, .16) for s in (-1, 1)]
        parts.append(box(P['main'], (x, .5, z - .26), (1.2, .15, .02), bevel=0))
    if lv == 2:
        parts.append(cyl(P['main'], (x, 2.1, z), .9, .2, top=.2, segments=8))
        parts += [cyl(wood, (x + s * .6, 1.55, z), .04, 1.05) for s in (-1, 1)]
        parts.append(ball('#FFD86E', (x, 1.16, z), .07))
    return parts


def garden_lamp(lv, P, x=1.5, z=-.3):
    metal = paint(P, 'metal', lv)
    parts = [cyl(metal, (x, .5, z), .04, 1.0, tilt=(0, 10) if lv == 0 else (0, 0)), cyl(metal, (x, .03, z), .14, .06)]
    if lv == 0:
        parts.append(box('#8F8A80', (x + .1, 1.05, z), (.2, .22, .2), tilt=(0, 20)))
    else:
        parts += [box('#FFF2B8', (x, 1.1, z), (.22, .26, .22), bevel=.03), cyl(metal, (x, 1.27, z), .16, .08, top=.02)]
    if lv == 2:
        parts += [ball('#FFF2B8', (x, 1.1, z), .16), cyl(GOLD, (x, .95, z), .14, .04)]
    return parts


def deck(lv, P, x=0.0, z=.3, w=3.2, d=2.4):
    wood = paint(P, 'wood', lv) if lv else '#8E8478'
    parts = [box(wood if i % 2 or lv == 0 else P['second'], (x, .02, z - d / 2 + .15 + i * .3), (w, .04, .28), bevel=.01)
             for i in range(int(d / .3))]
    if lv == 0:
        parts = [p for i, p in enumerate(parts) if i not in (2, 5)]
        parts.append(box('#6E6458', (x + .5, .05, z), (.4, .02, .3), yaw=25))
    if lv == 2:
        parts += [box(GOLD, (x + s * w / 2, .04, z), (.06, .06, d), bevel=0) for s in (-1, 1)]
    return parts


def string_lights(lv, P, x=0.0, y=2.6, w=3.0):
    z = WALL_Z - .2
    parts = [cyl(paint(P, 'metal', lv), (x, y, z), .012, w, axis='x', segments=6, tilt=(0, 0))]
    n = 4 if lv == 0 else 8 if lv == 1 else 11
    cols = ['#8F8A80'] if lv == 0 else ['#FFF2B8'] if lv == 1 else ['#FFF2B8', '#FF9EC0', '#9FE7FF', GOLD]
    for i in range(n):
        parts.append(ball(cols[i % len(cols)], (x - w / 2 + .15 + i * (w - .3) / max(n - 1, 1), y - .1 - .05 * ((i % 3) - 1), z), .06))
    if lv == 2:
        parts += [cyl(P['metal'], (x + s * w / 2, y / 2, z), .03, y) for s in (-1, 1)]
    return parts


def grill(lv, P, x=1.3, z=1.7):
    metal = paint(P, 'metal', lv) if lv else '#6A625C'
    parts = [cyl(metal, (x, .7, z), .32, .28, top=.28), cyl(metal, (x, .35, z), .03, .7),
             cyl(INK if lv else '#5A524C', (x, .9, z), .3, .14, top=.1)]
    if lv == 0:
        parts[2].tilt = (0, 25)
    else:
        parts += [cyl(metal, (x + s * .25, .3, z), .02, .6, tilt=(0, s * 15)) for s in (-1, 1)]
        parts.append(box(P['accent'], (x + .45, .6, z), (.3, .04, .3)))
    if lv == 2:
        parts += [box(P['wood'], (x - .55, .45, z), (.45, .9, .45), bevel=.03), ball('#FF7F5A', (x - .05, .9, z), .05),
                  ball('#FFD86E', (x + .08, .9, z), .05)]
    return parts


def swing(lv, P, x=-1.3, z=1.6):
    wood, c = paint(P, 'wood', lv), paint(P, 'main', lv)
    parts = [box(wood, (x, 2.2, z), (1.3, .1, .1)), box(wood, (x - .6, 1.1, z), (.08, 2.2, .08), tilt=(0, -6)),
             box(wood, (x + .6, 1.1, z), (.08, 2.2, .08), tilt=(0, 6))]
    if lv == 0:
        parts += [cyl('#8F8476', (x - .3, 1.5, z), .01, 1.3), box('#8E7F6E', (x, .55, z), (.7, .05, .35), tilt=(0, 14))]
    else:
        parts += [cyl(wood, (x + s * .3, 1.5, z), .012, 1.3) for s in (-1, 1)]
        parts += [box(c, (x, .85, z), (.75, .07, .4), bevel=.03)]
    if lv == 2:
        parts += [box(WHITE, (x, .95, z + .1), (.6, .14, .1), bevel=.05), ball('#FF7FA8', (x - .3, 2.28, z), .08),
                  ball(LEAF, (x + .3, 2.28, z), .1)]
    return parts


def fence(lv, P, x=0.0, z=WALL_Z - .3, w=3.6):
    wood = paint(P, 'wood', lv) if lv < 2 else WHITE
    parts = [box(wood, (x, .85, z), (w, .08, .06)), box(wood, (x, .35, z), (w, .08, .06))]
    for i in range(9):
        px = x - w / 2 + .2 + i * (w - .4) / 8
        if lv == 0 and i in (2, 6):
            continue
        parts.append(box(wood, (px, .5, z - .03), (.12, 1.0, .04), tilt=(0, 8) if lv == 0 and i == 4 else (0, 0), bevel=.01))
    if lv >= 1:
        parts += [ball(LEAF, (x + s * 1.2, .95, z - .05), .18) for s in (-1, 1)]
    if lv == 2:
        parts += [ball('#FF7FA8', (x + s * 1.2, 1.1, z - .15), .07) for s in (-1, 1)]
        parts.append(box(GOLD, (x, .91, z), (w, .02, .08), bevel=0))
    return parts


def treadmill(lv, P, x=-1.1, z=1.4):
    metal, c = paint(P, 'metal', lv), paint(P, 'main', lv)
    parts = [box(INK if lv else '#5E5750', (x, .12, z), (.7, .16, 1.5), bevel=.04)]
    parts += [box(metal, (x + s * .33, .65, z + .65), (.05, 1.1, .06)) for s in (-1, 1)]
    parts.append(box(c, (x, 1.2, z + .65), (.7, .12, .2), tilt=(25, 0) if lv else (25, 12), bevel=.03))
    if lv == 0:
        parts.append(box('#8A8070', (x + .1, .22, z - .4), (.5, .02, .3), yaw=12))
    else:
        parts.append(box('#5CC2FF', (x, 1.28, z + .6), (.3, .02, .1), tilt=(25, 0), bevel=0))
    if lv == 2:
        parts += [box(GOLD, (x + s * .36, .14, z), (.03, .17, 1.5), bevel=0) for s in (-1, 1)]
        parts.append(box(P['accent'], (x, .21, z), (.6, .01, 1.3), bevel=0))
    return parts


def bike(lv, P, x=1.25, z=1.6):
    metal, c = paint(P, 'metal', lv), paint(P, 'main', lv)
    parts = [box(metal, (x, .05, z), (.35, .1, 1.0)), cyl(c, (x, .45, z + .35), .05, .8, tilt=(-20, 0)),
             cyl(metal, (x, .4, z - .3), .25, .08, axis='x', segments=14), box(INK, (x, .85, z - .1), (.25, .08, .3), bevel=.03),
             cyl(c, (x, .6, z - .2), .04, .5, tilt=(25, 0))]
    if lv == 0:
        parts.append(box('#8A8070', (x + .15, 1.0, z + .45), (.5, .04, .04), yaw=30))
    else:
        parts += [box(metal, (x, 1.05, z + .45), (.55, .04, .04)), box(INK, (x, 1.1, z + .5), (.2, .12, .03), tilt=(30, 0))]
    if lv == 2:
        parts += [cyl(GOLD, (x, .4, z - .3), .27, .03, axis='x', segments=14), cyl(P['accent'], (x + .2, .9, z + .3), .04, .2)]
    return parts


def bench(lv, P, x=-.9, z=-.3):
    metal, c = paint(P, 'metal', lv), paint(P, 'main', lv)
    parts = [box(c, (x, .45, z), (.4, .1, 1.1), tilt=(0, 5) if lv == 0 else (0, 0), bevel=.04)]
    parts += [box(metal, (x, .22, z + t * .45), (.35, .44, .06)) for t in (-1, 1)]
    if lv >= 1:
        parts.append(cyl(metal, (x, .95, z + .45), .025, .9, axis='x'))
        parts += [box(metal, (x + s * .3, .7, z + .45), (.05, .55, .05)) for s in (-1, 1)]
    if lv == 2:
        parts += [cyl(INK, (x + s * .48, .95, z + .45), .14, .06, axis='x') for s in (-1, 1)]
        parts.append(box(GOLD, (x, .51, z), (.41, .02, 1.1), bevel=0))
    return parts


def weights(lv, P, x=1.3, z=.9):
    metal = paint(P, 'metal', lv)
    parts = [box(metal, (x, .4, z), (.1, .8, .9)), box(metal, (x, .35, z), (.5, .05, .9))]
    n = 2 if lv == 0 else 4 if lv == 1 else 6
    for i in range(n):
        col = '#6A625C' if lv == 0 else [P['main'], P['accent'], INK][i % 3]
        parts.append(cyl(col, (x, .48 if i % 2 == 0 else .7, z - .3 + (i // 2) * .3), .07, .4, axis='x', segments=10))
    if lv == 0:
        parts.append(cyl('#6A625C', (x - .4, .07, z - .2), .07, .3, axis='x'))
    if lv == 2:
        parts.append(box(GOLD, (x, .82, z), (.12, .04, .92), bevel=0))
    return parts


def mat(lv, P, x=.1, z=-.1):
    c = P['accent'] if lv == 2 else P['second'] if lv == 1 else '#A89A88'
    parts = [box(c, (x, .015, z), (.8, .03, 1.7), yaw=0 if lv else 8, bevel=.01)]
    if lv == 0:
        parts.append(cyl('#A89A88', (x + .3, .08, z + .9), .08, .7, axis='x', yaw=20))
    else:
        parts.append(cyl(c, (x, .09, z + .95), .09, .8, axis='x'))
    if lv == 2:
        parts += [ball(P['main'], (x + .55, .2, z - .4), .2), box(WHITE, (x, .035, z), (.7, .01, .05), bevel=0)]
    return parts


def cooler(lv, P, x=1.45, z=-.2):
    parts = [box(WHITE if lv else '#BDB5A8', (x, .5, z), (.35, 1.0, .35), bevel=.04)]
    if lv == 0:
        parts.append(cyl('#9DA59A', (x, 1.12, z), .12, .25, tilt=(0, 14)))
    else:
        parts += [cyl('#9FE7FF', (x, 1.2, z), .14, .4), cyl(P['accent'], (x, .75, z - .18), .03, .05, axis='z')]
    if lv == 2:
        parts += [cyl(P['main'], (x - .35, .42, z), .06, .24), cyl(GOLD, (x, 1.0, z), .19, .03)]
    return parts


def speaker(lv, P, x=-1.55, z=1.9):
    c = INK if lv else '#5E5750'
    parts = [box(c, (x, .5, z), (.4, 1.0, .35), tilt=(0, 4) if lv == 0 else (0, 0), bevel=.04),
             cyl(paint(P, 'metal', lv), (x, .35, z - .18), .13, .02, axis='z', segments=14),
             cyl(paint(P, 'metal', lv), (x, .75, z - .18), .08, .02, axis='z', segments=14)]
    if lv == 0:
        parts.append(box('#8A8070', (x + .1, .35, z - .2), (.2, .03, .01), yaw=30, bevel=0))
    if lv == 2:
        parts += [cyl(P['accent'], (x, .35, z - .19), .06, .02, axis='z'), box(GOLD, (x, 1.02, z), (.42, .04, .36), bevel=0),
                  ball('#9FE7FF', (x, 1.1, z), .06)]
    return parts
