"""The clips: key poses, eased, with overlap down the chains, planted feet and a face track.

Trunk and legs: degrees of (pitch, roll, turn); positive pitch nods the head and swings a leg back, positive turn
turns her to her left (+X, screen right). Arms: (out, forward, up) directions for upper arm, forearm and hand in the
chest's frame, then wrist roll and finger curl (degrees, shared by the two finger joints). Plain names pose both
sides. Unless a pose gives a leg's angles, that leg is solved to keep its foot planted where it stands (`foot.L`
offsets the ankle target in metres, `sole.L` tilts the foot); `shift` moves the hips.

Clips are authored for her standing on the left of a level, acting towards the middle (+X, her left hand);
`…Right` clips are the mirror images, made by `mirrored`. Expressions are face-picture swaps: each key may carry a
`face` ('eyes mouth brows' pose names of makeup.POSES); the manifest lists them per clip with the blinks.
"""
from rig import *
from makeup import POSES

FPS = 30
HANG = ((.42, -.08, -1), (.6, .2, -1), (1.2, .15, -1), 0, 20)   # wide enough to clear a full skirt
REST = ((.42, -.02, -1), (.55, .28, -1), (.9, .3, -1), -10, 28)
CHEST = ((.22, .5, -1), (-.62, .5, .62), (-.7, -.12, .7), -25, 35)
CLASP = ((.3, .45, -1), (-.55, .8, .05), (-.8, .5, .05), -40, 45)
MOUTH = ((.28, .7, -.7), (-.3, .45, 1), (-.4, .3, 1), -30, 60)
EAT = ((.3, .75, -.6), (-.25, .5, 1), (-.3, .1, 1), -40, 75)
REACH = ((1, .55, -.05), (1, .65, .15), (1, .4, .05), -20, 8)
REACH_LOW = ((.6, .8, -.6), (.6, 1, -.3), (.6, .8, -.4), -30, 8)
HOLD = ((.25, .35, -1), (-.25, 1, .3), (-.2, 1, .1), -60, 65)
OFFER = ((.4, .8, -.5), (.3, 1, .1), (.3, 1, 0), -90, 40)
UP = ((1, .25, .42), (.45, .22, 1), (.7, .1, 1), -80, -5)
HIGH = ((.5, .2, 1), (.3, 0, 1), (.3, -.1, 1), -90, 10)
WAVE = ((.55, .1, -1), (.75, .4, .9), (.85, .1, 1), -85, 0)
EYES = ((.35, .75, -.45), (-.42, .25, 1), (-.35, -.25, 1), -30, 45)
CHEEKS = ((.5, .65, -.45), (-.3, .35, 1), (-.25, -.05, 1), -20, 15)
BELLY = ((.3, .45, -1), (-.85, .55, .1), (-1, .1, 0), 0, 30)
HIP = ((.7, -.1, -.7), (-.3, .2, -.6), (-.7, .15, -.4), 30, 40)
HUG = ((.35, .5, -.8), (-.7, .45, .35), (-.8, -.2, .5), -20, 55)   # arms round herself, cold
FIST = ((.5, .6, -.3), (-.1, .5, 1), (-.1, .2, 1), -90, 95)
CURL_DOWN = ((.2, .15, -1), (.22, .35, -1), (.25, .4, -1), -90, 90)
CURL_UP = ((.2, .3, -1), (0, .55, 1), (0, .3, 1), -90, 90)
WIND = ((.6, -.5, .6), (.4, -.5, 1), (.3, -.4, 1), -80, 90)
THROW = ((.95, .7, .25), (.9, .8, 0), (1, .5, -.2), -40, 25)
OVERHEAD = ((.25, .35, 1), (.05, -.35, 1), (0, -.6, 1), -90, 92)
SMASH = ((.25, 1, .15), (.1, 1, -.45), (0, 1, -.7), -90, 92)
BROOM_L = ((.35, .55, -.8), (-.1, .9, -.1), (-.2, .8, -.3), -70, 88)
BROOM_R = ((.35, .3, -1), (.05, .9, -.5), (0, .8, -.6), -70, 88)
FLAIL = ((1, 0, .6), (.8, .3, 1), (.8, .2, 1), -60, 0)
PHONE = ((.55, .9, .1), (.1, .6, 1), (0, .2, 1), -90, 60)
NOSE = ((.3, .8, -.5), (-.35, .35, 1), (-.35, .25, 1), -40, 55)
BAG = ((.5, .05, -1), (.2, .9, .6), (.3, .6, .5), -60, 85)
KNEEL = {'thigh': (-12, 4, 0), 'shin': (96, 0, 0), 'foot': (40, 0, 0)}   # upright on both knees, shins on the floor

SAD = {'spine': (3, -4, 0), 'chest': (5, 0, 0), 'neck': (4, 0, 0), 'head': (2, 9, 4), 'shoulder': (0, 5, -6),
       'hips': (0, 3, 0), 'shift': (.01, 0, 0), 'arm.R': ((.5, 0, -1), (.58, .2, -1), (.6, .15, -1), 0, 30),
       'arm.L': CHEST, 'foot.L': (.02, -.06, 0), 'face': 'sad pout worried'}
IDLE = {'chest': (-1, 0, 0), 'head': (0, 2, 0), 'hips': (0, -2, 0), 'shift': (-.008, 0, 0), 'arm': REST,
        'foot.L': (.01, -.03, 0), 'face': 'open smile calm'}
HAPPY = {'chest': (-4, 2, 0), 'head': (-3, -5, 0), 'hips': (0, 2, 0), 'arm': CLASP, 'shift': (0, 0, 0),
         'face': 'happy laugh raised'}
CROUCH = {'spine': (7, 0, 0), 'head': (3, 0, 0), 'shift': (0, 0, -.06), 'arm': ((.55, .25, -1), (.05, .8, 1), (-.1, .3, 1), -15, 85)}
HOORAY = {'hips': (0, -3, 0), 'chest': (-4, 4, 0), 'head': (-4, 6, 0), 'shoulder': (0, -15, 0), 'shift': (0, 0, .05),
          'arm': UP, 'thigh.R': (0, 1, 0), 'foot.R': (14, 0, 0), 'thigh.L': (-6, 3, -28), 'shin.L': (72, 0, 0),
          'foot.L': (24, 0, 0), 'face': 'happy laugh raised'}
MODEL = {'hips': (0, -6, 0), 'spine': (0, 5, 0), 'chest': (-3, 5, 0), 'head': (0, -11, -3), 'shift': (.025, 0, 0),
         'thigh.L': (0, 11, 4), 'foot.L': (0, -5, 12), 'thigh.R': (-11, -5, -8), 'shin.R': (24, -9, 0), 'foot.R': (6, 0, 26),
         'arm.L': ((.45, -.12, -1), (.8, .1, -1), (1, .15, -.25), -15, 14), 'arm.R': WAVE, 'face': 'open smile calm'}
TURN = {'hips': (0, 0, 8), 'chest': (0, 0, 10), 'head': (0, 0, 12)}   # towards the level's middle


def pose(*parts, **more):
    out = {}
    for p in parts + (more,):
        out.update(p)
    return out


def swapped(p):
    """The same pose on the other side."""
    out = {}
    for name, v in p.items():
        new = name.translate(str.maketrans('LR', 'RL')) if name.endswith(('.L', '.R')) else name
        if name in ('hips', 'spine', 'chest', 'neck', 'head'):
            v = (v[0], -v[1], -v[2])
        elif name == 'shift':
            v = (-v[0], v[1], v[2])
        elif name.startswith('foot.') and not any(k in p for k in ('thigh', 'thigh.' + name[-1])):
            v = (-v[0], v[1], v[2])   # an ankle offset, not angles
        out[new] = v
    return out


# ---------------------------------------------------------------- the clip table
# name: dict(keys={frame: pose}, loop=bool, events={name: frame}, linear=bool)
CLIPS = {}


def clip(name, keys, loop=True, events=None, linear=False, mirror=None):
    CLIPS[name] = dict(keys=keys, loop=loop, events=events or {}, linear=linear)
    if mirror:
        CLIPS[mirror] = dict(keys={f: swapped(p) for f, p in keys.items()}, loop=loop, events=events or {},
                             linear=linear, mirror_of=name)


def breathe(base, length, lift=.006, sway=2, face=None):
    """A loop of a held pose: the chest rises, the weight drifts."""
    a = pose(base, face=face or base.get('face'))
    b = pose(base, chest=tuple(np.add(base.get('chest', (0, 0, 0)), (-2, 0, 0))),
             hips=tuple(np.add(base.get('hips', (0, 0, 0)), (0, sway, 0))),
             head=tuple(np.add(base.get('head', (0, 0, 0)), (-1, -sway / 2, 0))),
             shift=tuple(np.add(base.get('shift', (0, 0, 0)), (-.004 * sway, 0, lift))))
    b.pop('face', None)
    return {0: a, length // 2: b, length: a}


def side(name, keys, loop=True, events=None):
    clip(name + 'Left', keys, loop, events, mirror=name + 'Right')


def author():
    # ---- idles of the pin level
    clip('idleStandSad', {0: SAD, 26: pose(SAD, chest=(0, 0, 0), shoulder=(0, -5, -3), head=(0, 4, 0)),
                          44: pose(SAD, chest=(8, 0, 0), head=(9, 5, -6)), 72: SAD})
    hurry = pose(IDLE, TURN, arm=CLASP, face='open pout worried')
    clip('idleStandHurry', {0: hurry, 8: pose(hurry, {'foot.R': (0, -.01, .03), 'sole.R': (-25, 0, 0)}, hips=(0, 3, 0)),
                            16: hurry, 24: pose(hurry, {'foot.R': (0, -.01, .03), 'sole.R': (-25, 0, 0)}, hips=(0, 3, 0)),
                            32: pose(hurry, head=(0, -4, 18), face='open pout worried'),
                            48: pose(hurry, head=(0, 4, -10)), 60: hurry})
    cold = pose(IDLE, TURN, arm=HUG, spine=(6, 0, 0), chest=(6, 0, 0), head=(6, 0, 8), shoulder=(0, -10, 0),
                shift=(0, 0, -.015), face='sad pout worried')
    shiver = {f: pose(cold, chest=(6, 3 * (-1) ** f, 0), shift=(.004 * (-1) ** f, 0, -.015)) for f in range(0, 40, 4)}
    shiver[40] = cold
    side('cold', shiver)
    short = {0: IDLE, 6: pose(cold, face='closed gasp worried'), **{f: pose(cold, chest=(6, 3 * (-1) ** f, 0)) for f in range(10, 30, 4)},
             34: pose(cold, spine=(9, 0, 0), head=(10, 0, 8), face='closed pout worried')}
    side('coldShort', short, loop=False)
    take_idle = pose(IDLE, TURN, {'arm.L': ((.8, .55, -.45), (.7, .8, .1), (.6, .6, .3), -70, 12)}, face='open smile raised')
    side('idleStandTake', breathe(take_idle, 60))
    wait = pose(IDLE, TURN, arm=CLASP, head=(-3, -4, 14), face='open smile raised')
    side('idleWait', {0: wait, 20: pose(wait, shift=(0, 0, .012), head=(-4, 4, 16)), 40: wait,
                      50: pose(wait, {'foot.L': (0, 0, .02), 'sole.L': (-20, 0, 0)}), 60: wait})
    side('standTake', {0: IDLE, 5: pose(IDLE, TURN, spine=(-3, 0, 0), face='open smile raised'),
                       14: pose(IDLE, TURN, {'arm.L': REACH}, chest=(0, 4, 14), shift=(.02, 0, 0), face='open gasp raised'),
                       22: pose(IDLE, TURN, {'arm.L': REACH}, chest=(0, 5, 15), shift=(.022, 0, 0)),
                       34: pose(IDLE, {'arm.L': HOLD}, face='happy smile calm'), 40: pose(IDLE, {'arm.L': HOLD})}, loop=False)
    eat = pose(IDLE, {'arm.L': HOLD}, face='open smile calm')
    bite = pose(IDLE, {'arm.L': EAT}, head=(-4, 0, 4), face='closed gasp calm')
    chew = pose(IDLE, {'arm.L': HOLD}, head=(2, 3, 0), face='happy smile calm')
    side('standEat', {0: eat, 8: bite, 14: chew, 22: pose(chew, head=(2, -3, 0)), 30: bite, 36: chew,
                      44: pose(chew, head=(2, -3, 0)), 52: pose(IDLE, {'arm.L': HOLD}, face='happy laugh raised'), 58: eat}, loop=False)
    sip = pose(IDLE, {'arm.L': MOUTH}, head=(-14, 0, 0), chest=(-5, 0, 0), face='closed gasp calm')
    side('standDrink', {0: eat, 10: pose(IDLE, {'arm.L': MOUTH}, face='open gasp calm'), 18: sip, 40: pose(sip, head=(-18, 0, 0)),
                        50: pose(IDLE, {'arm.L': HOLD}, face='happy smile raised'), 58: pose(IDLE, {'arm.L': HOLD}, face='happy smile raised')}, loop=False)
    clip('idleStandHappy', {0: HAPPY, 10: pose(HAPPY, shift=(0, 0, .02), head=(-4, 6, 0)), 20: HAPPY,
                            30: pose(HAPPY, shift=(0, 0, .02), head=(-4, -8, 0)), 40: HAPPY})
    # ---- bad food and drink
    queasy = pose(IDLE, arm=BELLY, spine=(12, 0, 0), chest=(8, 0, 0), head=(8, -4, 0), shift=(0, .02, -.03),
                  face='sad pout worried')
    side('loseBadFoodStart', {0: pose(IDLE, {'arm.L': HOLD}), 6: pose(IDLE, {'arm.L': HOLD}, face='open gasp raised'),
                              14: pose(queasy, spine=(18, 0, 0), face='closed gasp worried'), 30: queasy}, loop=False)
    clip('idleLoseBadFood', {0: queasy, 20: pose(queasy, hips=(0, 4, 0), head=(8, 4, 0), face='closed pout worried'),
                             40: pose(queasy, hips=(0, -4, 0)), 60: queasy})
    hot = pose(IDLE, {'arm.L': ((.7, .85, -.1), (.1, .5, 1), (-.1, .6, .6), -60, 0), 'arm.R': CHEEKS},
               head=(-6, 0, 0), face='closed gasp raised')
    side('loseStandStartSpicy', {0: pose(IDLE, {'arm.L': HOLD}), 5: pose(IDLE, {'arm.L': HOLD}, face='open gasp raised'),
                                 12: pose(hot, shift=(0, 0, .05), thigh=(-10, 0, 0), shin=(30, 0, 0), foot=(-10, 0, 0)),
                                 20: hot, 26: pose(hot, shift=(0, 0, .04), thigh=(-10, 0, 0), shin=(30, 0, 0), foot=(-10, 0, 0)), 34: hot}, loop=False)
    fan = {f: pose(hot, {'arm.L': ((.7, .85, -.1), (.1, .5, 1), (-.1 + .5 * (f % 8 == 4), .6, .6), -60, 0)},
                   shift=(.008 * (-1) ** (f // 8), 0, 0)) for f in range(0, 32, 4)}
    fan[32] = fan[0]
    side('loseStandLoopSpicy', fan)
    # ---- wins
    clip('winStandStart', {0: IDLE, 6: pose(CROUCH, face='happy smile raised'), 14: pose(HOORAY, shift=(0, 0, .07)),
                           22: pose(HAPPY, arm=UP, face='happy laugh raised'), 30: pose(HAPPY, arm=UP)}, loop=False)
    win = pose(HAPPY, arm=UP, chest=(-6, 0, 0))
    clip('idleStandWin', {0: win, 10: pose(win, {'arm.L': HIGH}, hips=(0, 4, 0), shift=(.01, 0, 0)), 20: win,
                          30: pose(win, {'arm.R': HIGH}, hips=(0, -4, 0), shift=(-.01, 0, 0)), 40: win})
    pat = pose(HAPPY, arm=BELLY, chest=(-6, 0, 0), head=(-6, 6, 0), face='happy laugh raised')
    clip('winCollectFood', {0: pat, 8: pose(pat, arm=((.35, .45, -1), (-.85, .6, .2), (-1, .1, .1), 0, 30)), 16: pat,
                            24: pose(pat, shift=(0, 0, .02), head=(-6, -6, 0)), 32: pat})
    pump = pose(HAPPY, {'arm.L': FIST, 'arm.R': HIP}, chest=(-4, 4, 8), face='happy laugh raised')
    clip('winKillEnemy', {0: pump, 6: pose(pump, {'arm.L': ((.6, .4, -.4), (0, .6, 1), (0, .3, 1), -90, 95)}, shift=(0, 0, -.02)),
                          12: pose(pump, {'arm.L': ((.5, .2, 1), (.2, 0, 1), (.2, -.1, 1), -90, 95)}, shift=(0, 0, .03)),
                          20: pump, 30: pump})
    shrug = pose(IDLE, arm=((.5, .2, -.7), (.9, .6, .2), (1, .5, .3), -100, 5), shoulder=(0, -12, 0),
                 head=(0, 10, 0), face='open smile worried')
    clip('winDatingBad', {0: shrug, 20: pose(shrug, head=(0, -8, 0), shoulder=(0, -4, 0)), 40: shrug})
    clip('winIdleVK', {0: pose(HAPPY, arm=CHEST, face='happy smile raised'),
                       15: pose(HAPPY, arm=CHEST, hips=(0, 5, 0), head=(-4, 8, 0), face='happy laugh raised'),
                       30: pose(HAPPY, arm=CHEST, face='happy smile raised'),
                       45: pose(HAPPY, arm=CHEST, hips=(0, -5, 0), head=(-4, -8, 0)), 60: pose(HAPPY, arm=CHEST, face='happy smile raised')})
    sway = pose(HAPPY, arm=HANG)
    clip('winStandSway', {0: sway, 15: pose(sway, hips=(0, 6, 0), chest=(0, -4, 0), head=(0, 6, 0), shift=(.02, 0, 0)), 30: sway,
                          45: pose(sway, hips=(0, -6, 0), chest=(0, 4, 0), head=(0, -6, 0), shift=(-.02, 0, 0)), 60: sway}, loop=False)
    bath = pose(IDLE, arm=((.4, .3, -.8), (-.7, .5, .5), (-.8, 0, .4), -20, 30), head=(-6, 8, 0), face='closed smile calm')
    clip('bathIdle', breathe(bath, 80, face='closed smile calm'))
    clip('bathWin', {0: bath, 8: pose(bath, arm=UP, face='happy laugh raised'), 16: pose(bath, arm=HIGH, shift=(0, 0, .02)),
                     24: pose(bath, arm=UP), 32: pose(bath, arm=HIGH, shift=(0, 0, .02)), 40: pose(bath, arm=UP, face='happy laugh raised')})
    # ---- losses
    shock = pose(IDLE, arm=CHEEKS, head=(-4, 0, 0), shift=(0, .01, 0), face='open gasp raised')
    cry = pose(IDLE, arm=EYES, spine=(8, 0, 0), chest=(6, 0, 0), head=(14, 0, 0), shift=(0, .02, -.02), face='closed pout worried')
    clip('startStandLose', {0: IDLE, 5: pose(IDLE, shift=(0, -.01, .01), face='open gasp raised'), 12: shock, 28: shock,
                            40: cry}, loop=False)
    clip('loseStandLoop', {0: cry, 6: pose(cry, chest=(9, 0, 0), shoulder=(0, -6, 0)), 12: cry,
                           18: pose(cry, chest=(9, 0, 0), shoulder=(0, -6, 0)), 30: pose(cry, head=(12, 6, 0)), 44: cry})
    knelt = pose(KNEEL, arm=EYES, spine=(14, 0, 0), head=(16, 0, 0), face='closed pout worried')
    clip('loseKneeStart', {0: IDLE, 6: shock, 16: pose(shock, CROUCH, face='open gasp worried'), 28: knelt}, loop=False)
    clip('idleKneeLose', {0: knelt, 10: pose(knelt, chest=(4, 0, 0), shoulder=(0, -6, 0)), 20: knelt,
                          30: pose(knelt, head=(12, 8, 0)), 40: knelt})
    # ---- free items
    selfie = pose(IDLE, {'arm.L': PHONE}, head=(-4, 10, 10), hips=(0, -4, 0), face='happy laugh raised')
    clip('takePhoto', {0: IDLE, 10: pose(selfie, face='open smile raised'), 20: selfie, 34: pose(selfie, head=(-6, 14, 6)),
                       44: pose(selfie, face='closed laugh raised'), 56: selfie, 66: IDLE}, loop=False)
    sniff = pose(IDLE, {'arm.L': NOSE}, head=(-4, 6, 0), face='closed smile raised')
    clip('smellFlower', {0: pose(IDLE, {'arm.L': HOLD}), 12: sniff, 30: pose(sniff, chest=(-6, 0, 0), head=(-10, 8, 0)),
                         46: pose(sniff, face='happy laugh raised'), 60: pose(IDLE, {'arm.L': HOLD}, face='happy smile raised')}, loop=False)
    show = pose(MODEL, {'arm.L': BAG}, face='happy smile raised')
    clip('startWinBag', {0: IDLE, 8: pose(IDLE, {'arm.L': REACH_LOW}, face='open gasp raised'), 20: pose(IDLE, {'arm.L': BAG}),
                         32: show}, loop=False)
    clip('idleWinBag', {0: show, 20: pose(show, head=(0, -14, 6), hips=(0, -8, 0)), 40: show})
    box = pose(HAPPY, arm=OFFER, face='happy smile raised')
    side('winHold', {0: pose(box, TURN), 15: pose(box, TURN, shift=(0, 0, .015), head=(-4, 6, 12)), 30: pose(box, TURN)})
    lift = {}
    for n in range(5):   # five curls in the 3.33 s the director waits before the shape changes
        lift[n * 20] = pose(IDLE, arm=CURL_DOWN, face='open pout worried' if n % 2 else 'open smile calm')
        lift[n * 20 + 10] = pose(IDLE, arm=CURL_UP, chest=(-3, 0, 0), shift=(0, 0, -.01), face='closed gasp worried')
    lift[100] = pose(IDLE, arm=CURL_DOWN, face='happy smile raised')
    clip('dumbellAnim', lift, loop=False)
    clip('throwHammer', {0: pose(IDLE, {'arm.L': HOLD}), 8: pose(IDLE, TURN, {'arm.L': WIND}, chest=(-6, -4, -16), hips=(0, 0, -8),
                                                                  face='open smile worried'),
                         16: pose(IDLE, TURN, {'arm.L': WIND}, chest=(-8, -5, -22), hips=(0, 0, -10), shift=(-.02, 0, 0)),
                         21: pose(IDLE, TURN, {'arm.L': THROW}, chest=(6, 6, 22), hips=(0, 0, 10), shift=(.03, 0, 0),
                                  face='open gasp raised'),
                         30: pose(IDLE, TURN, {'arm.L': THROW}, chest=(4, 4, 16), face='happy laugh raised'), 44: IDLE},
         loop=False, events={'throw': 21})
    # ---- the puzzle walker
    clip('idle', breathe(IDLE, 60))
    stretch = pose(IDLE, arm=HIGH, chest=(-8, 0, 0), head=(-10, 0, 0), shift=(0, 0, .015), face='closed gasp calm')
    clip('idleRelax', {0: IDLE, 14: stretch, 34: pose(stretch, hips=(0, 5, 0), chest=(-8, -6, 0)),
                       50: pose(stretch, hips=(0, -5, 0), chest=(-8, 6, 0)), 64: pose(IDLE, face='happy smile calm'), 80: IDLE})
    walk_clips()
    clip('fall', {0: pose(IDLE, arm=FLAIL, thigh=(-20, 0, 0), shin=(40, 0, 0), foot=(-10, 0, 0), face='open gasp raised'),
                  6: pose(IDLE, arm=((1, -.2, .3), (.9, 0, .8), (.9, 0, .8), -60, 0), thigh=(-30, 0, 0), shin=(50, 0, 0),
                          foot=(-10, 0, 0), face='closed gasp raised'),
                  12: pose(IDLE, arm=FLAIL, thigh=(-20, 0, 0), shin=(40, 0, 0), foot=(-10, 0, 0), face='open gasp raised')})
    grab = pose(IDLE, {'arm.L': REACH_LOW}, spine=(12, 0, 0), chest=(8, 0, 0), shift=(0, .02, -.05), face='open gasp raised')
    clip('collect', {0: IDLE, 8: pose(IDLE, shift=(0, 0, -.02), face='open smile raised'), 16: grab,
                     22: pose(grab, {'arm.L': pose_arm(REACH_LOW, curl=80)}), 34: pose(IDLE, {'arm.L': HOLD}, face='happy laugh raised'),
                     44: pose(IDLE, {'arm.L': HOLD}, face='happy smile raised')}, loop=False, events={'loot': 22})
    clip('lootFood', {0: IDLE, 8: pose(IDLE, TURN, face='open smile raised'), 14: pose(IDLE, TURN, {'arm.L': REACH}, chest=(0, 4, 14)),
                      20: pose(IDLE, TURN, {'arm.L': pose_arm(REACH, curl=70)}, chest=(0, 4, 14)),
                      34: pose(IDLE, {'arm.L': HOLD}, face='happy smile raised'), 56: pose(IDLE, {'arm.L': HOLD})},
         loop=False, events={'loot': 20})
    clip('wearMask', {0: IDLE, 10: pose(IDLE, arm=HOLD, face='open smile calm'), 20: pose(IDLE, arm=CHEEKS, head=(-4, 0, 0)),
                      30: pose(IDLE, arm=CHEEKS, head=(-4, 0, 0), face='closed smile calm'), 40: pose(IDLE, face='open smile raised')}, loop=False)
    sweep = pose(IDLE, {'arm.L': BROOM_L, 'arm.R': BROOM_R}, spine=(8, 0, 0), face='open smile calm')
    clip('cleanHouse', {0: sweep, 10: pose(sweep, chest=(8, 0, 18), hips=(0, 0, 8), shift=(.015, 0, 0)), 20: sweep,
                        30: pose(sweep, chest=(8, 0, -18), hips=(0, 0, -8), shift=(-.015, 0, 0)), 40: sweep})
    clip('saveChild', {0: IDLE, 10: pose(CROUCH, arm=OFFER, face='open gasp raised'), 24: pose(CROUCH, arm=HUG, face='happy smile raised'),
                       40: pose(HAPPY, arm=HUG)}, loop=False)
    clip('hitPan', {0: IDLE, 8: pose(IDLE, {'arm.R': OVERHEAD}, chest=(-6, 0, -10), face='open smile worried'),
                    14: pose(IDLE, {'arm.R': SMASH}, chest=(8, 0, 10), spine=(6, 0, 0), face='closed gasp worried'),
                    26: pose(IDLE, {'arm.R': HOLD}, face='happy smile raised')}, loop=False, events={'attack': 14})
    clip('hitHammer', {0: pose(IDLE, {'arm.R': HOLD}), 8: pose(IDLE, arm=OVERHEAD, chest=(-8, 0, 0), face='open smile worried'),
                       14: pose(IDLE, arm=OVERHEAD, chest=(-10, 0, 0), shift=(0, .01, 0)),
                       19: pose(IDLE, arm=SMASH, chest=(12, 0, 0), spine=(8, 0, 0), shift=(0, -.02, -.02), face='closed gasp worried'),
                       32: pose(IDLE, {'arm.R': HOLD}, face='happy laugh raised')}, loop=False, events={'attack': 19})
    dizzy = pose(IDLE, arm=HANG, spine=(-8, 0, 0), head=(-6, 10, 0), shift=(0, .03, -.02), face='closed gasp worried')
    clip('dieHit', {0: IDLE, 4: pose(IDLE, arm=FLAIL, spine=(-10, 0, 0), head=(-14, 0, 0), shift=(0, .03, 0), face='closed gasp raised'),
                    14: dizzy, 26: pose(dizzy, KNEEL, spine=(10, 0, 0), head=(10, 8, 0)), 40: pose(dizzy, KNEEL, spine=(16, 0, 0), head=(16, 0, 0))},
         loop=False)
    mirror = pose(MODEL, face='happy smile raised')
    clip('standMirror', {0: mirror, 30: pose(mirror, head=(-2, -5, 10), chest=(-4, 4, 6)), 60: pose(mirror, {'arm.R': HIP}),
                         90: mirror})
    clip('loseStart', CLIPS['startStandLose']['keys'], loop=False)
    clip('loseLoop', CLIPS['loseStandLoop']['keys'])
    clip('winStart', CLIPS['winStandStart']['keys'], loop=False)
    clip('winLoop', CLIPS['idleStandWin']['keys'])


def pose_arm(arm, curl):
    return (*arm[:4], curl)


STEP = 16   # frames a step: a stride is two
STRIDE_LENGTH = .56   # twice the distance a foot travels on the floor
STANCE = .6   # share of the stride a foot is on the floor


def walk_clips():
    for name, arms in (('walk', None), ('WalkBroom', {'arm.L': BROOM_L, 'arm.R': BROOM_R}),
                       ('walkWithHammer', {'arm.R': ((.45, .4, -.6), (.2, .6, 1), (.1, .3, 1), -90, 92)})):
        keys = {}
        for f in range(0, 2 * STEP + 1, 2):
            phase = f / (2 * STEP)
            swing = sin(2 * pi * phase)
            p = {'walk_phase': phase, 'hips': (0, 2 * cos(4 * pi * phase), -6 * swing), 'chest': (-2, 0, 8 * swing),
                 'head': (0, 0, -3 * swing), 'spine': (2, 0, 0), 'face': 'open smile calm' if f == 0 else None,
                 'shift': (0, 0, -.028 + .012 * (1 - cos(4 * pi * phase)) / 2)}
            a = .35 * swing
            p['arm.L'] = ((.42, -.08 + a, -1), (.6, .2 + a * 1.6, -1), (1.2, .15 + a, -1), 0, 20)
            p['arm.R'] = ((.42, -.08 - a, -1), (.6, .2 - a * 1.6, -1), (1.2, .15 - a, -1), 0, 20)
            if arms:
                p.update(arms)
            if not p['face']:
                p.pop('face')
            keys[f] = p
        clip(name, keys, linear=True)
        CLIPS[name]['speed'] = (STRIDE_LENGTH / 2) / (STANCE * 2 * STEP / FPS)   # how fast a planted foot slides back


def walk_feet(phase):
    """Ankle targets (y offsets, lift) and sole tilts of the two feet at a phase of the stride: a foot on the floor
    moves back at the walking speed (planted in the world), then swings forward in the air."""
    out = {}
    reach = STRIDE_LENGTH / 2
    for side, shift in (('L', 0), ('R', .5)):
        p = (phase + shift) % 1
        if p < STANCE:   # stance: heel strike at 0, toe off at STANCE
            u = reach / 2 - reach * p / .6
            lift, tilt = 0, -8 * ease(.1, 0, p) + 18 * ease(.45, .6, p)
        else:
            s = (p - .6) / .4
            u = -reach / 2 + reach * (3 * s * s - 2 * s ** 3)
            lift, tilt = .07 * sin(pi * s) ** 1.3, 18 * (1 - s) - 10 * s
        out[side] = (u, lift + (.02 * sin(pi * (p - .45) / .15) if .45 < p < .6 else 0), tilt)
    return out


# ---------------------------------------------------------------- solving a pose

LAG = {'neck': 1, 'head': 2, 'chest': .5, 'forearm': 1.5, 'hand': 2.5, 'fingers': 3, 'tips': 3.5}   # frames behind


def leg_ik(rig, out, side, hips_q, shift, target, sole):
    bones = rig.data.bones
    hip_rest, knee_rest = Vector(bones[f'thigh.{side}'].head_local), Vector(bones[f'shin.{side}'].head_local)
    ankle_rest = Vector(bones[f'foot.{side}'].head_local)
    hips_head = Vector(bones['hips'].head_local)
    hip = Vector(shift) + hips_head + hips_q @ (hip_rest - hips_head)
    l1, l2 = (knee_rest - hip_rest).length, (ankle_rest - knee_rest).length
    d = Vector(target) - hip
    dist = min(d.length, (l1 + l2) * .9995)
    dn = d.normalized()
    forward = Vector((0, -1, 0))
    pole = (forward - dn * forward.dot(dn)).normalized()
    a = np.arccos(np.clip((l1 * l1 + dist * dist - l2 * l2) / (2 * l1 * dist), -1, 1))
    thigh_dir = dn * cos(a) + pole * sin(a)
    knee = hip + thigh_dir * l1
    shin_dir = (hip + dn * dist - knee).normalized()
    qt = (knee_rest - hip_rest).normalized().rotation_difference(thigh_dir)
    qs = (qt @ (ankle_rest - knee_rest).normalized()).rotation_difference(shin_dir) @ qt
    qf = Euler([radians(sole[0]), 0, 0]).to_quaternion()
    out[f'thigh.{side}'] = hips_q.inverted() @ qt
    out[f'shin.{side}'] = qt.inverted() @ qs
    out[f'foot.{side}'] = qs.inverted() @ qf


def world_turns(rig, p):
    """A key pose as one rotation per bone, in the world-axis sense (a child's turn is applied after its
    parent's), plus the hips shift."""
    out = {}
    for name in rig.data.bones.keys():
        base = name.split('.')[0]
        v = p.get(name, p.get(base, (0, 0, 0))) if base not in ('arm', 'foot') else p.get(name, p.get(base, (0, 0, 0)))
        if base == 'arm' or name.startswith('spring.') or not isinstance(v, tuple) or len(v) != 3 or \
                (base == 'foot' and not any(k in p for k in (f'thigh.{name[-1]}', 'thigh'))):
            v = (0, 0, 0)
        sign = -1 if name.endswith('.R') else 1
        out[name] = Euler([radians(a) for a in (v[0], v[1] * sign, v[2] * sign)]).to_quaternion()
    for side, sign in (('L', 1), ('R', -1)):
        *aims, roll, curl = p.get(f'arm.{side}', p.get('arm', HANG))
        rest, above = Vector(ARM_ALONG * (sign, 1, 1)), out[f'shoulder.{side}']
        for name, (x, y, z), share in zip(('arm', 'forearm', 'hand'), aims, (.25, .4, .35)):
            q = rest.rotation_difference(above.inverted() @ Vector((x * sign, -y, z)).normalized()) @ \
                Quaternion(rest, radians(roll * share * sign))
            out[f'{name}.{side}'], above = q, above @ q
        out[f'fingers.{side}'] = Quaternion((0, sign, 0), radians(curl * .55))
        out[f'tips.{side}'] = Quaternion((0, sign, 0), radians(curl * .5))
    return out


def solve_legs(rig, p, out, shift):
    """Legs without angles of their own are solved so that the foot stays where it stands."""
    hips_q = out['hips']
    feet = walk_feet(p['walk_phase']) if 'walk_phase' in p else {}
    fk = []
    for side in 'LR':
        if any(k in p for k in (f'thigh.{side}', 'thigh', f'shin.{side}', 'shin')):
            fk.append(side)
            continue
        ankle = Vector(rig.data.bones[f'foot.{side}'].head_local)
        off = p.get(f'foot.{side}', (0, 0, 0))
        sole = p.get(f'sole.{side}', (0, 0, 0))
        if side in feet:
            u, lift, tilt = feet[side]
            off, sole = (0, -u, lift), (tilt, 0, 0)
        if sole[0] < 0 and off[2] == 0 and side not in feet:   # a heel raised on the toe
            pass
        leg_ik(rig, out, side, hips_q, shift, ankle + Vector(off), sole)
    return fk


def sole_height(rig, world):
    """The lowest point of either sole, from world-axis turns."""
    lowest = []
    bones = rig.data.bones
    for side, sign in (('L', 1), ('R', -1)):
        q = Quaternion()
        at = Vector(bones['hips'].head_local)
        pos = Vector(bones['hips'].head_local)
        chain_q = Quaternion()
        prev_head = Vector(bones['hips'].head_local)
        for name in ('hips', f'thigh.{side}', f'shin.{side}', f'foot.{side}'):
            head = Vector(bones[name].head_local)
            pos = pos + chain_q @ (head - prev_head)
            chain_q = chain_q @ world[name]
            prev_head = head
        for y in (-.135, .035):
            point = Vector((LEG_X * sign, y, 0))
            lowest.append((pos + chain_q @ (point - prev_head)).z)
    return min(lowest)


def solved(rig, p):
    """Local rotations for every bone and the hips location, from one key pose."""
    out = world_turns(rig, p)
    shift = Vector(p.get('shift', (0, 0, 0)))
    fk = solve_legs(rig, p, out, shift)
    if len(fk) == 2:   # both legs posed: she stands on the lower foot
        shift = shift - Vector((0, 0, sole_height(rig, out)))
    return out, shift


def build_clips(rig, authoring=None):
    """Authors the clip table (`authoring`, or the woman's own) and bakes every clip into an NLA track."""
    (authoring or author)()
    bpy.context.scene.render.fps = FPS
    data = rig.animation_data_create()
    frames_q = {n: b.matrix_local.to_quaternion() for n, b in rig.data.bones.items()}
    for name, c in CLIPS.items():
        keys = c['keys']
        frames = sorted(keys)
        poses = [solved(rig, keys[f]) for f in frames]
        length = frames[-1]
        c['frames'] = length
        data.action = bpy.data.actions.new(name)
        data.action['loop'] = c['loop']   # written into the clip's extras: the game loops it by this

        def at(bone, t):
            if c['loop']:
                t = t % length
            t = min(max(t, 0), length)
            i = max(1, min(np.searchsorted(frames, t, 'right'), len(frames) - 1))
            u = (t - frames[i - 1]) / (frames[i] - frames[i - 1])
            u = float(u if c['linear'] else ease(0, 1, u))
            a, b = poses[i - 1], poses[i]
            if bone == 'shift':
                return a[1].lerp(b[1], u)
            return a[0][bone].slerp(b[0][bone], u)

        for frame in range(length + 1):
            for bone in rig.pose.bones:
                n = bone.name
                if n.startswith('spring.'):   # left to the game's spring solver
                    continue
                lag = LAG.get(n.split('.')[0], 0) * (not c['linear'])
                if n.split('.')[0] in ('thigh', 'shin', 'foot'):
                    lag = 0
                q = at(n, frame - lag)
                q = frames_q[n].inverted() @ q @ frames_q[n]
                bone.rotation_quaternion = q if q.w >= 0 else -q
                bone.keyframe_insert('rotation_quaternion', frame=frame)
            hips = rig.pose.bones['hips']
            hips.location = hips.bone.matrix_local.to_3x3().inverted() @ at('shift', frame)
            hips.keyframe_insert('location', frame=frame)
        for curve in data.action.fcurves:   # sampled every frame: the game interpolates linearly
            for point in curve.keyframe_points:
                point.interpolation = 'LINEAR'
        track = data.nla_tracks.new()
        track.name = name
        track.strips.new(name, 0, data.action)
    data.action = None


def face_track(c):
    """Expression keys of a clip, normalised time, with blinks laid in where the eyes are open."""
    keys, last = [], None
    length = max(c['frames'], 1)
    for f in sorted(c['keys']):
        face = c['keys'][f].get('face')
        if face and face != last:
            eyes, mouth, brows = face.split()
            keys.append(dict(t=round(f / length, 4), eyes=eyes, mouth=mouth, brows=brows))
            last = face
    if not keys:
        keys = [dict(t=0, eyes='open', mouth='smile', brows='calm')]
    blinks = []
    rng = np.random.default_rng(len(c['keys']) * 7 + length)
    t = rng.uniform(20, 40)
    while t < length - 6:
        state = [k for k in keys if k['t'] * length <= t][-1]
        if state['eyes'] == 'open':
            blinks.append(dict(t=round(t / length, 4), eyes='closed'))
            blinks.append(dict(t=round((t + 4) / length, 4), eyes=state['eyes']))
        t += rng.uniform(55, 95)
    return sorted(keys + blinks, key=lambda k: k['t'])
