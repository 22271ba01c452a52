"""The spider: a round purple spider with big shiny eyes, spots and eight legs that bend at the knee."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from kit import (CREAM, EYE, SHINE, BLUSH, Clip, add, ball, build_mesh, build_rig, keys, limb, main, mirror,
                 shift, turn, wave)

SKIN, BELLY, SPOT, LEG = '#8A58D6', '#B58CF0', '#FF7FB0', '#6A43B0'
ROWS = [-.2, -.02, .16, .34]          # where the legs leave the body, front to back


def leg_points(i):
    y = ROWS[i]
    return (.22, y, .5), (.52, y * 1.9 - .04, .8), (.72, y * 2.7 - .1, .045)


def shells():
    head = ball('body', SKIN, (0, -.3, .6), (.34, .3, .31))
    s = [
        ball('belly', SKIN, (0, .22, .66), (.44, .46, .41)),
        ball('belly', SPOT, (0, .2, 1.04), (.13, .13, .05), rot=(-8, 0, 0), detail=(10, 5)),
        ball('belly', SPOT, (0, .56, .84), (.09, .05, .09), rot=(-50, 0, 0), detail=(8, 5)),
        head,
        ball('body', BELLY, (0, -.47, .46), (.2, .13, .13)),
    ]
    side = [
        ball('body', SHINE, head.surface((.34, -1, .22), -.06), (.125, .07, .15), rot=(0, 0, -20), detail=(10, 6)),
        ball('body', EYE, head.surface((.3, -1, .18), -.035), (.085, .06, .11), rot=(0, 0, -20), detail=(10, 6)),
        ball('body', SHINE, head.surface((.27, -1, .3), -.003), (.035, .02, .035), detail=(6, 4)),
        ball('body', EYE, head.surface((.62, -1, .62), -.03), (.045, .03, .05), rot=(0, 0, -40), detail=(8, 5)),
        ball('body', BLUSH, head.surface((.7, -1, -.05), -.02), (.06, .03, .04), rot=(0, 0, -40), detail=(8, 4)),
        limb('body', CREAM, (.07, -.55, .4), (.05, -.59, .3), .035, detail=(6, 4)),
        ball('belly', SPOT, (.3, .24, .92), (.08, .08, .04), rot=(0, 40, 0), detail=(8, 4)),
    ]
    for i in range(4):
        hip, knee, foot = leg_points(i)
        side += [limb(f'leg{i}.L', LEG, hip, knee, .065, detail=(8, 5)),
                 ball(f'leg{i}.L', LEG, knee, (.066, .066, .066), detail=(8, 5)),
                 limb(f'shin{i}.L', LEG, knee, foot, .055, detail=(8, 5)),
                 ball(f'shin{i}.L', BELLY, foot, (.06, .06, .045), detail=(6, 4))]
    return s + side + mirror(side)


BONES = [('root', (0, 0, 0), (0, 0, .3), None),
         ('body', (0, -.05, .55), (0, -.05, .85), 'root'),
         ('belly', (0, .02, .62), (0, .4, .7), 'body')]
for _i in range(4):
    _hip, _knee, _foot = leg_points(_i)
    _r = lambda p: (-p[0], *p[1:])  # noqa: E731
    BONES += [(f'leg{_i}.L', _hip, _knee, 'root'), (f'leg{_i}.R', _r(_hip), _r(_knee), 'root'),
              (f'shin{_i}.L', _knee, _foot, f'leg{_i}.L'), (f'shin{_i}.R', _r(_knee), _r(_foot), f'leg{_i}.R')]


def leg(i, side, swing=0.0, lift=0.0, bend=None):
    """swing moves the foot forward, lift raises the thigh, bend folds the shin under the knee, in degrees. Left
    to itself the shin gives back half the lift, so a lifted leg leads with its knee and its foot hangs."""
    sign = 1 if side == 'L' else -1
    bend = -.5 * lift if bend is None else bend
    return {f'leg{i}.{side}': turn(y=-lift * sign, z=-swing * sign), f'shin{i}.{side}': turn(y=-bend * sign)}


def legs(fn):
    """fn(i, side_sign) -> (swing, lift) or (swing, lift, bend) for all eight legs."""
    out = {}
    for i in range(4):
        for side, sign in (('L', 1), ('R', -1)):
            out.update(leg(i, side, *fn(i, sign)))
    return out


def idle(t):
    """Breathes, the belly pulses a beat behind, and the front feet tap."""
    tap = keys(t, [(.3, 0), (.36, 1), (.42, 0), (.48, 1), (.54, 0)])
    return add({'body': shift(z=.015 * wave(t, 2)), 'belly': turn(x=-3 * wave(t, 2, -.15))},
               legs(lambda i, s: (0, 14 * tap if (i == 0 and s > 0) else 0)))


def run(t):
    """Alternating sets of four: lifted legs swing forward, planted legs push back."""
    def gait(i, s):
        phase = 0 if (i + (s < 0)) % 2 == 0 else .5
        w = wave(t, 1, phase)
        return 22 * w, 24 * max(0, wave(t, 1, phase + .25))
    return add({'body': ((4, 0, 0), (0, 0, .03 * abs(wave(t, 2)) - .04)),
                'belly': turn(x=-6 * wave(t, 2, -.1), z=4 * wave(t, 1, -.1))}, legs(gait))


def attack(t):
    """Rears up, front legs high, then slams forward; the hit lands at the event."""
    rear = keys(t, [(0, 0), (.35, 1), (.45, 1.1), (.52, -.6), (.7, -.5), (1, 0)])
    up = max(rear, 0)
    return add({'root': shift(y=.4 * min(rear, 0)),
                'body': ((-22 * up + 14 * max(-rear, 0), 0, 0), (0, .05 * up, .08 * up)),
                'belly': turn(x=8 * up - 8 * max(-rear, 0))},
               legs(lambda i, s: (38 * up - 10 * max(-rear, 0), 42 * up - 8 * max(-rear, 0)) if i == 0 else
                    (0, 10 * up) if i == 1 else (0, 0)))


def win(t):
    """A bouncy jig, front legs waving."""
    bounce = abs(wave(t, 2))
    return add({'root': shift(z=.12 * bounce), 'body': turn(y=8 * wave(t, 2), x=-8),
                'belly': turn(z=10 * wave(t, 2, -.12))},
               legs(lambda i, s: (25 + 10 * wave(t, 2, .25 * s), 32 + 18 * wave(t, 4, .25 * s)) if i == 0 else
                    (0, 10 * bounce)))


def lose(t):
    """Sags flat, the knees give and the legs splay, and the head hangs."""
    sag = keys(t, [(0, 0), (.12, -.2), (.6, 1)])
    return add({'body': ((20 * sag, 0, 0), (0, 0, -.1 * sag)), 'belly': turn(x=-14 * sag + 3 * sag * wave(t, 2))},
               legs(lambda i, s: (6 * sag * (1.5 - i), -8 * sag, 14 * sag)))


def die(t):
    """Jumps, flips over and curls its legs up."""
    hop = keys(t, [(0, 0), (.12, .4), (.3, .55), (.5, .05), (.58, .0)])
    flip = keys(t, [(.08, 0), (.5, 1)])
    curl = keys(t, [(.3, 0), (.8, 1)])
    return add({'root': ((0, 180 * flip, 0), (0, 0, hop + 1.06 * flip)), 'body': turn(x=-10 * flip)},
               legs(lambda i, s: (0, 50 * curl + 10 * keys(t, [(.8, 0), (.86, 1), (.92, 0)]), 70 * curl)))


CLIPS = [Clip('idle', 1.6, True, idle), Clip('run', .5, True, run),
         Clip('attack', .9, False, attack, events={'attack': .5}),
         Clip('win', 1.0, True, win), Clip('lose', 1.3, False, lose), Clip('die', 1.1, False, die)]


def build():
    rig = build_rig('spider', BONES)
    body = build_mesh('spider_body', shells(), rig)
    return rig, body, CLIPS, 1.08, {}, (0, 0, .6), 2.2


if __name__ == '__main__':
    main('spider', build)
