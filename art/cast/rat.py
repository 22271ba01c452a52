"""The rat: a plump lilac-grey rat sitting up, big round ears, a curly pink tail."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from kit import (EYE, PLUM, SHINE, BLUSH, Clip, add, ball, build_mesh, build_rig, keys, limb, main, mirror,
                 shift, turn, wave)

COAT, BELLY, PINK = '#A28FBA', '#FFEFE6', '#FF9DB6'
TAIL = [(0, .26, .07), (0, .5, .05), (0, .7, .13), (0, .8, .32)]


def shells():
    head = ball('head', COAT, (0, -.1, .72), (.25, .24, .22))
    s = [
        ball('body', COAT, (0, .05, .33), (.27, .26, .31)),
        ball('body', BELLY, (0, -.1, .31), (.19, .16, .23)),
        head,
        limb('head', COAT, (0, -.22, .67), (0, -.46, .63), .12, .11),
        ball('head', PINK, (0, -.53, .64), (.05, .04, .04), detail=(8, 5)),
        ball('head', BELLY, (0, -.4, .6), (.08, .07, .05), detail=(8, 5)),
    ]
    side = [
        ball('head', EYE, head.surface((.45, -1, .3), -.035), (.06, .04, .075), rot=(0, 0, -28), detail=(10, 6)),
        ball('head', SHINE, head.surface((.42, -1, .4), 0.0), (.022, .015, .022), detail=(6, 4)),
        ball('head', BLUSH, head.surface((.75, -1, -.2), -.015), (.05, .025, .035), rot=(0, 0, -45), detail=(8, 4)),
        ball('ear.L', COAT, (.21, -.04, .93), (.15, .035, .14), rot=(0, -20, -10)),
        ball('ear.L', PINK, (.21, -.07, .93), (.1, .02, .095), rot=(0, -20, -10), detail=(10, 5)),
        limb('head', PLUM, (.1, -.45, .64), (.3, -.5, .68), .007, detail=(4, 3)),
        limb('head', PLUM, (.1, -.45, .62), (.3, -.48, .57), .007, detail=(4, 3)),
        limb('arm.L', COAT, (.15, -.14, .47), (.11, -.28, .36), .055, detail=(8, 5)),
        ball('arm.L', PINK, (.1, -.31, .35), (.05, .045, .04), detail=(8, 5)),
        ball('body', COAT, (.16, .06, .17), (.12, .17, .14)),
        ball('body', PINK, (.14, -.12, .04), (.075, .14, .04), detail=(10, 5)),
    ]
    tail = [limb(f'tail{i}', PINK, a, b, .045 - .008 * i, detail=(8, 4)) for i, (a, b) in enumerate(zip(TAIL, TAIL[1:]))]
    return s + side + mirror(side) + tail


BONES = [
    ('root', (0, 0, 0), (0, 0, .2), None),
    ('body', (0, .05, .12), (0, .05, .5), 'root'),
    ('head', (0, -.08, .56), (0, -.08, .86), 'body'),
    ('ear.L', (.19, -.04, .84), (.21, -.04, 1.0), 'head'),
    ('ear.R', (-.19, -.04, .84), (-.21, -.04, 1.0), 'head'),
    ('arm.L', (.15, -.14, .47), (.11, -.28, .36), 'body'),
    ('arm.R', (-.15, -.14, .47), (-.11, -.28, .36), 'body'),
    ('tail0', TAIL[0], TAIL[1], 'body'),
    ('tail1', TAIL[1], TAIL[2], 'tail0'),
    ('tail2', TAIL[2], TAIL[3], 'tail1'),
]


def tail(sway, lift=0.0):
    """Each link follows the one before it a little later: pass sway(lag)."""
    return {f'tail{i}': turn(x=lift * (.6, .25, .15)[i], z=sway(.08 * i) * (1 + .4 * i)) for i in range(3)}


def ears(flop, spread=0.0):
    return {'ear.L': turn(x=flop, y=-spread), 'ear.R': turn(x=flop, y=spread)}


def arms(x, z=0.0):
    return {'arm.L': turn(x=x, z=z), 'arm.R': turn(x=x, z=-z)}


def idle(t):
    """Breathing, two bursts of sniffing, an ear flick and a lazy tail."""
    sniff = keys(t, [(.05, 0), (.12, 1), (.3, 1), (.36, 0), (.6, 0), (.66, 1), (.8, 1), (.86, 0)])
    flick = keys(t, [(.45, 0), (.5, 1), (.56, 0)])
    return add({'head': ((-6 * sniff + 3 * sniff * wave(t, 14), 0, 8 * wave(t, 1, .2)), (0, 0, .008 * wave(t, 2))),
                'body': turn(x=1.5 * wave(t, 2, -.1))},
               ears(-12 * flick, 6 * flick), arms(4 * wave(t, 2, .3)), tail(lambda lag: 12 * wave(t - lag, 1)))


def eat(t):
    """Leans in, snatches the food up to its mouth, nibbles fast, then a happy wriggle."""
    reach = keys(t, [(0, 0), (.1, -.3), (.22, 1), (.3, 0)])
    hold = keys(t, [(.22, 0), (.32, 1), (.84, 1), (.96, 0)])
    nibble = keys(t, [(.3, 0), (.34, 1), (.8, 1), (.84, 0)]) * wave(t, 16)
    joy = keys(t, [(.84, 0), (.9, 1), (1, 0)])
    return add({'root': shift(z=.06 * joy),
                'body': turn(x=18 * reach - 6 * hold, y=6 * joy * wave(t, 8)),
                'head': turn(x=12 * reach + 10 * hold + 5 * nibble),
                'tail0': turn(x=-8 * hold)},
               arms(-50 * max(reach, 0) - 70 * hold, -14 * hold), ears(6 * nibble, -8 * joy),
               tail(lambda lag: 25 * wave(t - lag, 3)))


def lose(t):
    """A flinch, then it slumps, ears down, paws over its eyes."""
    flinch = keys(t, [(0, 0), (.1, 1), (.22, 0)])
    slump = keys(t, [(.15, 0), (.55, 1)])
    return add({'root': shift(z=.04 * flinch), 'body': ((14 * slump, 0, 0), (0, 0, -.05 * slump)),
                'head': turn(x=-10 * flinch + 26 * slump + 3 * slump * wave(t, 3))},
               arms(-40 * flinch - 125 * keys(t, [(.3, 0), (.6, 1)]), -20 * slump),
               ears(24 * slump, -30 * slump), tail(lambda lag: 6 * wave(t - lag, 1), lift=-25 * slump))


def die(t):
    """Jumps in fright, then keels over onto its side, paws stiff, tail limp."""
    jump = keys(t, [(0, 0), (.08, -.03), (.22, .2), (.36, 0)])
    flop = keys(t, [(.2, 0), (.55, 1), (.62, .92), (.7, 1)])
    twitch = keys(t, [(.7, 0), (.76, 1), (.82, 0), (.88, .5), (.94, 0)])
    return add({'root': ((0, 90 * flop, 0), (-.5 * flop, 0, jump + .34 * flop)),
                'head': turn(x=-72 * jump + 8 * flop, y=10 * flop)},
               arms(-50 * flop - 20 * twitch, 25 * flop), ears(-80 * jump, 30 * flop),
               tail(lambda lag: 10 * twitch - 20 * flop))


CLIPS = [Clip('idle', 2.4, True, idle), Clip('win', 2.0, False, eat),
         Clip('lose', 1.6, False, lose), Clip('die', 1.2, False, die)]


def build():
    rig = build_rig('rat', BONES)
    body = build_mesh('rat_body', shells(), rig)
    anchors = {'targetElementGift': (0, -.4, .38), 'targetDrink': (0, -.45, .05)}
    return rig, body, CLIPS, 1.07, anchors, (0, .1, .5), 1.5


if __name__ == '__main__':
    main('rat', build)
