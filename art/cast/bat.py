"""The bat: a round plum bat with pointed ears and scalloped wings, always on the wing."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from kit import (CREAM, EYE, SHINE, BLUSH, Clip, add, ball, build_mesh, build_rig, keys, limb, main, mirror,
                 shift, turn, wave)

FUR, BELLY, WING, BONE, PINK = '#6E4AA6', '#C7A6F2', '#9A6FD8', '#4E3280', '#FF9DB6'


def shells():
    head = ball('body', FUR, (0, 0, .02), (.3, .27, .29))
    s = [
        head,
        ball('body', BELLY, (0, -.12, -.1), (.19, .14, .16)),
        ball('body', PINK, (0, -.27, .0), (.04, .03, .03), detail=(6, 4)),
    ]
    side = [
        ball('body', SHINE, head.surface((.36, -1, .22), -.05), (.1, .06, .12), rot=(0, 0, -22), detail=(10, 6)),
        ball('body', EYE, head.surface((.33, -1, .19), -.032), (.07, .05, .09), rot=(0, 0, -22), detail=(10, 6)),
        ball('body', SHINE, head.surface((.3, -1, .3), -.002), (.03, .02, .03), detail=(6, 4)),
        ball('body', BLUSH, head.surface((.7, -1, -.12), -.02), (.055, .03, .04), rot=(0, 0, -40), detail=(8, 4)),
        limb('body', CREAM, (.04, -.26, -.05), (.035, -.27, -.12), .022, detail=(6, 4)),
        limb('ear.L', FUR, (.14, -.02, .2), (.27, -.02, .5), .1, .045),
        limb('ear.L', PINK, (.15, -.05, .22), (.26, -.05, .46), .06, .02, detail=(8, 4)),
        ball('body', BONE, (.1, -.02, -.27), (.05, .06, .05), detail=(6, 4)),
        ball('wing.L', WING, (.46, .02, .0), (.24, .03, .17), rot=(0, -8, 0)),
        ball('wing.L', WING, (.42, .02, -.14), (.1, .025, .08), detail=(8, 4)),
        limb('wing.L', BONE, (.24, .0, .06), (.66, .0, .1), .03, detail=(6, 4)),
        ball('tip.L', WING, (.86, .02, .02), (.24, .025, .15), rot=(0, 12, 0)),
        ball('tip.L', WING, (.74, .02, -.1), (.1, .022, .07), detail=(8, 4)),
        ball('tip.L', WING, (.95, .02, -.06), (.09, .022, .06), detail=(8, 4)),
        limb('tip.L', BONE, (.66, .0, .1), (1.06, .0, .06), .025, detail=(6, 4)),
    ]
    return s + side + mirror(side)


BONES = [('root', (0, 0, 0), (0, 0, .2), None), ('body', (0, 0, -.1), (0, 0, .2), 'root'),
         ('ear.L', (.14, -.02, .2), (.27, -.02, .5), 'body'), ('ear.R', (-.14, -.02, .2), (-.27, -.02, .5), 'body'),
         ('wing.L', (.24, 0, .05), (.66, 0, .1), 'body'), ('tip.L', (.66, 0, .1), (1.06, 0, .06), 'wing.L'),
         ('wing.R', (-.24, 0, .05), (-.66, 0, .1), 'body'), ('tip.R', (-.66, 0, .1), (-1.06, 0, .06), 'wing.R')]


def flap(t):
    """One beat: the wing leads, the tip follows late, the body rises on the down-stroke."""
    beat = wave(t, 1)
    tip = wave(t, 1, -.12)
    out = {'root': shift(z=.06 * wave(t, 1, .3)), 'body': turn(x=5 * wave(t, 1, .35)),
           'ear.L': turn(y=-8 * wave(t, 1, .45)), 'ear.R': turn(y=8 * wave(t, 1, .45))}
    for side, sign in (('L', 1), ('R', -1)):
        out[f'wing.{side}'] = turn(y=-sign * (10 + 42 * beat), z=sign * 10 * wave(t, 1, .25))
        out[f'tip.{side}'] = turn(y=-sign * (6 + 30 * tip))
    return out


def die(t):
    """Struck: it jerks back with its wings flung up, flutters weaker and weaker, then rolls over and drops,
    wings trailing limp above it."""
    hit = keys(t, [(0, 0), (.08, 1), (.3, .4), (.5, 0)])
    weak = keys(t, [(0, 1), (.45, 0)])
    drop = keys(t, [(.35, 0), (1, 1)])
    roll = keys(t, [(.3, 0), (.8, 1), (.9, .94), (1, 1)])
    out = {'root': ((-30 * hit + 20 * drop, 150 * roll, 0), (0, .12 * hit, .1 * hit - 1.1 * drop * drop)),
           'body': turn(x=-20 * hit),
           'ear.L': turn(y=-30 * hit + 25 * drop), 'ear.R': turn(y=30 * hit - 25 * drop)}
    for side, sign in (('L', 1), ('R', -1)):
        beat = weak * wave(t, 3)
        out[f'wing.{side}'] = turn(y=-sign * (-50 * hit + 30 * beat + 40 * drop), z=sign * 15 * drop)
        out[f'tip.{side}'] = turn(y=-sign * (-30 * hit + 20 * weak * wave(t, 3, -.12) + 35 * drop))
    return out


CLIPS = [Clip('idle', .5, True, flap), Clip('die', 1.2, False, die)]


def build():
    rig = build_rig('bat', BONES)
    body = build_mesh('bat_body', shells(), rig)
    return rig, body, CLIPS, .8, {}, (0, 0, .05), 2.5


if __name__ == '__main__':
    main('bat', build)
