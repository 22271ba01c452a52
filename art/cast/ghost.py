"""The ghost: a plump little sheet ghost with a wavy hem, stubby arms and a surprised face."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from kit import (EYE, SHINE, BLUSH, Clip, add, ball, build_mesh, build_rig, keys, limb, main, mirror,
                 shift, turn, wave)

SHEET, MOUTH, TONGUE = '#F7F1FF', '#5B2A57', '#FF7E9A'
HEM = 8


def shells():
    head = ball('body', SHEET, (0, 0, .62), (.44, .4, .44))
    s = [head, ball('hem', SHEET, (0, 0, .32), (.43, .39, .28)),
         ball('body', MOUTH, head.surface((0, -1, -.28), -.03), (.075, .04, .09), detail=(10, 6)),
         ball('body', TONGUE, head.surface((0, -1, -.4), -.025), (.045, .03, .035), detail=(8, 4)),
         limb('tail', SHEET, (0, .28, .3), (0, .52, .42), .09, detail=(8, 5))]
    import math
    for i in range(HEM):
        a = 2 * math.pi * (i + .5) / HEM
        bone = 'hem.L' if i % 2 else 'hem.R'
        x, y = math.sin(a), -math.cos(a)
        s.append(ball(bone, SHEET, (.36 * x, .32 * y, .1), (.15, .15, .1), rot=(0, 0, math.degrees(-a)), detail=(10, 6)))
    side = [
        ball('body', SHINE, head.surface((.34, -1, .12), -.05), (.1, .06, .13), rot=(0, 0, -18), detail=(10, 6)),
        ball('body', EYE, head.surface((.32, -1, .1), -.03), (.075, .05, .1), rot=(0, 0, -18), detail=(10, 6)),
        ball('body', SHINE, head.surface((.29, -1, .2), -.002), (.03, .02, .03), detail=(6, 4)),
        ball('body', BLUSH, head.surface((.62, -1, -.2), -.02), (.07, .03, .045), rot=(0, 0, -32), detail=(8, 4)),
        limb('arm.L', SHEET, (.36, -.06, .48), (.56, -.16, .38), .09, detail=(8, 5)),
    ]
    return s + side + mirror(side)


BONES = [('root', (0, 0, 0), (0, 0, .2), None), ('body', (0, 0, .3), (0, 0, .9), 'root'),
         ('hem', (0, 0, .4), (0, 0, .1), 'body'), ('hem.L', (0, 0, .25), (0, 0, 0), 'hem'),
         ('hem.R', (0, 0, .25), (0, 0, 0), 'hem'), ('tail', (0, .28, .3), (0, .52, .42), 'hem'),
         ('arm.L', (.36, -.06, .48), (.56, -.16, .38), 'body'), ('arm.R', (-.36, -.06, .48), (-.56, -.16, .38), 'body')]


def float_(t):
    """Bobs and sways; the hem, tail and arms trail behind the body."""
    return {'root': shift(z=.07 * wave(t, 1)), 'body': turn(y=6 * wave(t, 1, .1), x=3 * wave(t, 1, .3)),
            'hem': turn(y=-7 * wave(t, 1, -.05), x=-5 * wave(t, 1, .15)),
            'hem.L': ((0, 0, 0), (0, 0, .03 * wave(t, 2))), 'hem.R': ((0, 0, 0), (0, 0, -.03 * wave(t, 2))),
            'tail': turn(z=22 * wave(t, 1, -.2), x=10 * wave(t, 2)),
            'arm.L': turn(y=-14 * wave(t, 1, -.15) - 6), 'arm.R': turn(y=14 * wave(t, 1, .1) + 6)}


def die(t):
    """Spooked for good: it shrinks down in fright, then whirls up and away, arms flung high and hem
    streaming below, until it is gone from the top of the picture."""
    cower = keys(t, [(0, 0), (.15, 1), (.28, 0)])
    away = keys(t, [(.22, 0), (1, 1)])
    whirl = keys(t, [(.22, 0), (1, 1)])
    return {'root': ((8 * away, 0, 720 * whirl), (0, 0, -.12 * cower + 3.2 * away * away)),
            'body': turn(x=12 * cower - 10 * away),
            'hem': turn(x=-15 * away, y=10 * wave(t, 3) * away),
            'hem.L': ((0, 0, 0), (0, 0, -.05 * away)), 'hem.R': ((0, 0, 0), (0, 0, .04 * away)),
            'tail': turn(x=-30 * away, z=25 * wave(t, 3)),
            'arm.L': turn(y=-40 * cower + 70 * away), 'arm.R': turn(y=40 * cower - 70 * away)}


CLIPS = [Clip('idle', 2.0, True, float_), Clip('die', 1.4, False, die)]


def build():
    rig = build_rig('ghost', BONES)
    body = build_mesh('ghost_body', shells(), rig)
    return rig, body, CLIPS, 1.06, {}, (0, 0, .5), 1.6


if __name__ == '__main__':
    main('ghost', build)
