"""The dog: a caramel puppy with a big head, floppy ears and a pink collar."""
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from kit import (CREAM, EYE, GOLD, ROSE, SHINE, BLUSH, Clip, add, ball, build_mesh, build_rig, keys, limb,
                 main, mirror, shift, turn, wave)

COAT, PATCH, EAR, NOSE, TONGUE = '#E9A253', '#FFF0DA', '#94553A', '#3A1F2E', '#FF7E9A'
FRONT, BACK = -.2, .42


def shells():
    head = ball('head', COAT, (0, -.36, 1.04), (.43, .37, .37))
    s = [
        ball('body', COAT, (0, .12, .56), (.32, .47, .3)),
        ball('body', PATCH, (0, -.12, .52), (.25, .3, .24)),
        ball('body', ROSE, (0, -.2, .8), (.25, .23, .07), rot=(-20, 0, 0), detail=(14, 5)),
        ball('body', GOLD, (0, -.42, .72), .065, detail=(8, 5)),
        head,
        ball('head', PATCH, (0, -.64, .93), (.22, .17, .15)),
        ball('head', PATCH, (0, -.43, 1.2), (.12, .12, .1), detail=(8, 6)),
        ball('head', NOSE, (0, -.8, 1.0), (.085, .06, .055), detail=(8, 6)),
        ball('head', TONGUE, (0, -.72, .82), (.065, .05, .04), rot=(20, 0, 0), detail=(8, 5)),
    ]
    side = [
        ball('head', EYE, head.surface((.42, -1, .22), -.045), (.085, .05, .1), rot=(0, 0, -24), detail=(10, 6)),
        ball('head', SHINE, head.surface((.4, -1, .32), 0.0), (.03, .02, .03), detail=(6, 4)),
        ball('head', BLUSH, head.surface((.7, -1, -.15), -.02), (.07, .03, .045), rot=(0, 0, -38), detail=(8, 4)),
        limb('ear.L', EAR, (.34, -.32, 1.32), (.47, -.3, .86), .13, .075, spin=-40),
        limb('leg.F.L', COAT, (.17, FRONT, .48), (.17, FRONT, .1), .11),
        ball('leg.F.L', PATCH, (.17, FRONT - .04, .07), (.12, .15, .07), detail=(10, 5)),
        limb('leg.B.L', COAT, (.2, BACK, .5), (.2, BACK, .1), .12),
        ball('leg.B.L', PATCH, (.2, BACK - .04, .07), (.12, .15, .07), detail=(10, 5)),
    ]
    tail = [limb('tail', COAT, (0, .52, .68), (0, .7, .98), .07, detail=(8, 5)),
            ball('tail', PATCH, (0, .72, 1.02), .06, detail=(6, 4))]
    return s + side + mirror(side) + tail


BONES = [
    ('root', (0, 0, 0), (0, 0, .3), None),
    ('body', (0, .12, .56), (0, .12, .86), 'root'),
    ('head', (0, -.26, .82), (0, -.26, 1.2), 'body'),
    ('ear.L', (.34, -.32, 1.32), (.34, -.32, 1.5), 'head'),
    ('ear.R', (-.34, -.32, 1.32), (-.34, -.32, 1.5), 'head'),
    ('tail', (0, .52, .68), (0, .7, .98), 'body'),
    ('leg.F.L', (.17, FRONT, .5), (.17, FRONT, .1), 'body'),
    ('leg.F.R', (-.17, FRONT, .5), (-.17, FRONT, .1), 'body'),
    ('leg.B.L', (.2, BACK, .5), (.2, BACK, .1), 'body'),
    ('leg.B.R', (-.2, BACK, .5), (-.2, BACK, .1), 'body'),
]


def ears(flap, spread=0.0):
    """Ears hang outwards by `spread` and swing by `flap`, mirrored."""
    return {'ear.L': turn(x=flap, y=spread), 'ear.R': turn(x=flap, y=-spread)}


def legs(front, back):
    return {'leg.F.L': turn(x=front), 'leg.F.R': turn(x=front), 'leg.B.L': turn(x=back), 'leg.B.R': turn(x=back)}


def idle(t):
    return add({'head': ((3 * wave(t, 1), 5 * wave(t, 1, .25), 0), (0, 0, .01 * wave(t, 2, -.1))),
                'tail': turn(z=28 * wave(t, 4))}, ears(4 * wave(t, 1, -.1), 4 * wave(t, 1, .15)))


def idle_relax(t):
    """A long play-bow stretch, a wiggle back up and a head shake."""
    bow = keys(t, [(0, 0), (.12, -.15), (.4, 1), (.62, 1), (.78, -.1), (.86, 0)])
    shake = keys(t, [(.78, 0), (.82, 1), (.96, 1), (1, 0)]) * wave(t, 6)
    low = max(bow, 0)
    return add({'body': ((16 * bow, 0, 0), (0, .04 * low, -.1 * low)),
                'head': turn(x=-22 * bow + 6 * (1 - low) * wave(t, 1), y=22 * shake),
                'tail': turn(x=-20 * low, z=30 * wave(t, 5))},
               legs(-34 * low, -16 * low + 6 * max(-bow, 0)), ears(-14 * bow + 10 * shake, 10 * abs(shake)))


def win(t):
    """Crouch, a big hop, land soft, a little hop, then wag with the head held high."""
    hop = keys(t, [(0, 0), (.14, -.07), (.34, .42), (.52, 0), (.58, -.05), (.7, .14), (.8, 0), (.86, -.02), (.92, 0)])
    tuck = keys(t, [(0, 0), (.14, 10), (.3, -24), (.44, 18), (.52, 6), (.6, 8), (.7, -12), (.82, 0)])
    return add({'root': shift(z=hop), 'body': turn(x=-tuck * .4),
                'head': turn(x=-14 * keys(t, [(0, 0), (.3, 1)]) + 6 * wave(t, 3), y=10 * wave(t, 2)),
                'tail': turn(z=38 * wave(t, 9), x=12)},
               legs(tuck, -tuck), ears(-2.2 * tuck, 12 + 8 * wave(t, 4)))


def lose(t):
    """Ears and tail drop, a sigh, then it lies down with its chin on its paws."""
    sag = keys(t, [(0, 0), (.25, .35), (.38, .25), (.75, 1)])
    sigh = keys(t, [(.2, 0), (.3, 1), (.45, -.5), (.6, 0)])
    return add({'body': ((0, 0, 0), (0, 0, -.28 * sag + .03 * sigh)),
                'head': turn(x=26 * keys(t, [(0, 0), (.3, 1)]) - 10 * sigh - 10 * sag),
                'tail': turn(x=-75 * keys(t, [(0, 0), (.35, 1)]), z=6 * wave(t, 2))},
               legs(-70 * keys(t, [(.3, 0), (.75, 1)]), 62 * keys(t, [(.35, 0), (.8, 1)])),
               ears(8, -16 * keys(t, [(0, 0), (.3, 1)])))


def die(t):
    """A stiff jolt, then it topples onto its side, legs straight out."""
    jolt = keys(t, [(0, 0), (.1, .1), (.22, 0)])
    fall = keys(t, [(.16, 0), (.58, 1), (.68, .94), (.78, 1)])
    twitch = keys(t, [(.7, 0), (.76, 1), (.82, 0), (.88, .6), (.94, 0)])
    return add({'root': ((0, 88 * fall, 0), (-.55 * fall, 0, jolt + .31 * fall)),
                'head': turn(x=-12 * jolt + 14 * fall, y=8 * fall), 'tail': turn(x=-40 * fall)},
               legs(-22 * fall - 8 * twitch, 22 * fall + 8 * twitch), ears(-30 * jolt, 30 * fall))


def eat(t):
    """Head down in the bowl, chomping, tail going."""
    chomp = wave(t, 3)
    return add({'body': turn(x=9), 'head': turn(x=34 + 9 * chomp, y=4 * wave(t, 1)),
                'tail': turn(z=30 * wave(t, 4), x=10)}, legs(-9, 6), ears(8 * chomp, 14))


def play_with_toy(t):
    """Rears back, pounces on the toy and worries it side to side."""
    crouch = keys(t, [(0, 0), (.2, -1), (.36, 1), (.5, .7), (.85, .7), (1, 0)])
    worry = keys(t, [(.42, 0), (.5, 1), (.8, 1), (.9, 0)]) * wave(t, 5)
    up = keys(t, [(.2, 0), (.3, .18), (.42, 0)])
    return add({'root': shift(y=-.12 * max(crouch, 0), z=up),
                'body': turn(x=16 * max(crouch, 0) - 6 * max(-crouch, 0)),
                'head': turn(x=24 * max(crouch, 0), z=22 * worry, y=10 * worry),
                'tail': turn(z=34 * wave(t, 6), x=14)},
               legs(-36 * max(crouch, 0) + 10 * max(-crouch, 0), 10 * max(-crouch, 0)), ears(-18 * crouch + 12 * worry, 10))


def walk(t):
    """Trot in place: diagonal legs together, a bob on each step."""
    swing = 26 * wave(t)
    drop = .44 * (1 - math.cos(math.radians(swing)))      # keeps the feet on the floor at full stride
    return add({'body': shift(z=-drop), 'head': turn(x=4 * wave(t, 2, .1)),
                'tail': turn(z=22 * wave(t, 2))},
               {'leg.F.L': turn(x=-swing), 'leg.B.R': turn(x=-swing), 'leg.F.R': turn(x=swing), 'leg.B.L': turn(x=swing)},
               ears(-6 * wave(t, 2, .2), 6))


CLIPS = [
    Clip('idle', 2.0, True, idle), Clip('idleRelax', 3.2, False, idle_relax),
    Clip('win', 1.8, False, win), Clip('lose', 1.8, False, lose), Clip('die', 1.4, False, die),
    Clip('eat', 1.0, True, eat), Clip('playWithToy', 1.3, True, play_with_toy), Clip('walk', .8, True, walk),
]


def build():
    rig = build_rig('dog', BONES)
    body = build_mesh('dog_body', shells(), rig)
    anchors = {'targetBowl': (0, -.8, 0), 'targetEat': (0, -.85, .04)}
    return rig, body, CLIPS, 1.41, anchors, (0, 0, .7), 2.0


if __name__ == '__main__':
    main('dog', build)
