"""The fish: a round goldfish with a golden brow, big eyes and a frilly two-lobed tail."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from kit import (EYE, GOLD, SHINE, BLUSH, Clip, ball, build_mesh, build_rig, keys, main, mirror,
                 shift, turn, wave)

SCALE, BELLY, FIN, MOUTH = '#FF7A36', '#FFE3B8', '#FFA45C', '#C2406A'


def shells():
    head = ball('body', SCALE, (0, 0, 0), (.3, .42, .34))
    s = [
        head,
        ball('body', BELLY, (0, -.08, -.13), (.22, .3, .2)),
        ball('body', GOLD, (0, -.16, .2), (.2, .22, .12), rot=(-25, 0, 0)),
        ball('body', MOUTH, (0, -.42, -.04), (.065, .04, .05), detail=(8, 5)),
        ball('body', FIN, (0, .06, .36), (.035, .22, .12), rot=(-15, 0, 0)),
        ball('tail', FIN, (0, .62, .13), (.035, .24, .15), rot=(-35, 0, 0)),
        ball('tail', FIN, (0, .62, -.13), (.035, .24, .15), rot=(35, 0, 0)),
        ball('tail', SCALE, (0, .4, 0), (.12, .12, .13), detail=(8, 6)),
    ]
    side = [
        ball('body', SHINE, head.surface((.5, -1, .2), -.05), (.1, .07, .12), rot=(0, 0, -30), detail=(10, 6)),
        ball('body', EYE, head.surface((.48, -1, .18), -.03), (.07, .055, .09), rot=(0, 0, -30), detail=(10, 6)),
        ball('body', SHINE, head.surface((.45, -1, .28), -.002), (.028, .02, .028), detail=(6, 4)),
        ball('body', BLUSH, head.surface((.8, -1, -.3), -.02), (.05, .03, .035), rot=(0, 0, -50), detail=(8, 4)),
        ball('fin.L', FIN, (.33, -.02, -.1), (.15, .08, .03), rot=(0, -30, 10), detail=(10, 5)),
    ]
    return s + side + mirror(side)


BONES = [('root', (0, 0, 0), (0, 0, .2), None), ('body', (0, 0, 0), (0, 0, .3), 'root'),
         ('tail', (0, .33, 0), (0, .8, 0), 'body'),
         ('fin.L', (.28, -.02, -.08), (.46, -.02, -.12), 'body'), ('fin.R', (-.28, -.02, -.08), (-.46, -.02, -.12), 'body')]


def fins(angle):
    return {'fin.L': turn(y=angle), 'fin.R': turn(y=-angle)}


def swim(t):
    """Hovers in place: the body sways, the tail swings a beat behind, the fins paddle."""
    return {'root': shift(z=.04 * wave(t, 1)), 'body': turn(z=6 * wave(t, 2), x=3 * wave(t, 1, .2)),
            'tail': turn(z=-24 * wave(t, 2, -.12)), **fins(22 * wave(t, 4))}


def happy(t):
    """Leaps, rolls right round and splashes down, tail going fast."""
    up = keys(t, [(0, 0), (.12, -.05), (.45, .3), (.8, 0), (.9, -.03), (1, 0)])
    return {'root': ((0, 360 * keys(t, [(.15, 0), (.75, 1)]), 0), (0, 0, up)),
            'body': turn(x=-15 * keys(t, [(.1, 0), (.3, 1), (.6, -.5), (.85, 0)])),
            'tail': turn(z=-30 * wave(t, 6)), **fins(30 * wave(t, 6, .2))}


def sick(t):
    """Rolled over, drifting, a weak flick of the tail now and then."""
    flick = keys(t, [(.55, 0), (.62, 1), (.7, -1), (.78, 0)])
    return {'root': ((8 * wave(t, 1), 150 + 6 * wave(t, 1, .3), 0), (0, 0, .05 * wave(t, 1))),
            'tail': turn(z=8 * wave(t, 1) + 16 * flick), **fins(-20 + 6 * wave(t, 1, .2))}


CLIPS = [Clip('idle', 1.6, True, swim), Clip('win', 1.2, True, happy), Clip('lose', 2.4, True, sick)]


def build():
    rig = build_rig('fish', BONES)
    body = build_mesh('fish_body', shells(), rig)
    return rig, body, CLIPS, .72, {}, (0, .1, .05), 1.6


if __name__ == '__main__':
    main('fish', build)
