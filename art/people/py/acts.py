"""The cast's clips, in the woman's pose language (clips.py: key poses, eased, overlap, planted feet, face keys).

Sets, by what the game asks of each character (cast.CAST[...]['acts']):
  enemy   idle, win, lose, die: a pin-level enemy; win is played when the woman loses, lose when she wins
  puzzle  run (and walk, the same stride), attack with its "attack" event at the blow
  throw   throwWeaponLeft / throwWeaponRight: the rival throws a caught egg back, "throw" at the release
  loot    loot: the fat thief snatches a gem, "loot" when the hand closes
  suitor  idle, cheer, pleased, disappointed, wave
Authored facing the camera; the game turns a puzzle enemy to face its way.
"""
import cast
from clips import *  # noqa: F403

AKIMBO = HIP
RUB = ((.3, .5, -1), (-.5, .85, .1), (-.75, .55, .1), -40, 60)   # hands rubbed together, scheming
CROSSED = ((.3, .55, -.8), (-.85, .35, .3), (-.85, -.3, .35), -10, 50)
SWIPE = ((.3, 1, .1), (.15, 1, 0), (.1, 1, -.1), -90, 80)
PUNCH_BACK = ((.5, -.6, -.3), (.2, .3, .9), (.1, .2, 1), -90, 90)
TAUNT = ((.9, .5, .3), (.6, .9, .4), (.4, 1, .5), -80, 30)

RESTS = {
    'haughty': pose(IDLE, arm=AKIMBO, head=(-8, -6, 0), chest=(-4, 3, 0), hips=(0, -5, 0), shift=(.02, 0, 0),
                    face='open pout raised'),
    'smug': pose(IDLE, {'arm.R': AKIMBO, 'arm.L': REST}, head=(-5, 7, 6), hips=(0, 3, 0), face='open smile raised'),
    'sneaky': pose(IDLE, arm=RUB, spine=(10, 0, 0), chest=(6, 0, 0), head=(-12, 0, 0), shift=(0, .02, -.05),
                   face='open smile raised'),
    'hips': pose(IDLE, arm=AKIMBO, chest=(-2, 0, 0), face='open smile calm'),
    'rest': pose(IDLE, face='open smile calm'),
    'clasp': pose(IDLE, arm=CLASP, head=(0, 5, 0), face='open smile calm'),
}


def enemy(rest, who):
    clip('idle', breathe(rest, 60, sway=3) if who != 'sneaky' else
         {0: rest, 15: pose(rest, head=(-12, 6, 18), face='open smile raised'), 30: pose(rest, shift=(0, .02, -.06)),
          45: pose(rest, head=(-12, -6, -18)), 60: rest})
    dizzy = pose(IDLE, arm=HANG, spine=(-8, 0, 0), head=(-6, 10, 0), shift=(0, .03, -.02), face='closed gasp worried')
    if who == 'haughty':   # in a skirt she sinks to her knees, as the woman does: a squat would bare the lining
        slump = {32: pose(dizzy, KNEEL, spine=(10, 0, 0), head=(10, 8, 0)),
                 44: pose(dizzy, KNEEL, arm=HANG, spine=(18, 0, 0), chest=(8, 0, 0), head=(18, 12, 0))}
    else:
        slump = {32: pose(dizzy, spine=(14, 0, 0), head=(12, 8, 0), shift=(0, .09, -.26)),
                 44: pose(dizzy, arm=HANG, spine=(26, 0, 0), chest=(12, 0, 0), head=(22, 14, 0), shift=(0, .11, -.34))}
    clip('die', {0: rest, 4: pose(rest, arm=FLAIL, spine=(-12, 0, 0), head=(-16, 0, 0), shift=(0, .04, 0), face='closed gasp raised'),
                 14: dizzy, 22: pose(dizzy, head=(-6, -10, 0), shift=(0, .02, -.03)), **slump}, loop=False)
    if who == 'haughty':
        laugh = pose(rest, {'arm.L': MOUTH}, head=(-12, -4, 0), chest=(-6, 0, 0), face='happy laugh raised')
        clip('win', {0: laugh, 6: pose(laugh, chest=(-3, 0, 0), shoulder=(0, -8, 0)), 12: laugh,
                     18: pose(laugh, chest=(-3, 0, 0), shoulder=(0, -8, 0)), 30: pose(laugh, {'arm.L': TAUNT}, head=(-8, 6, 10),
                                                                                  face='open smile raised'), 44: laugh})
        huff = pose(IDLE, arm=CROSSED, head=(-6, -4, -30), chest=(0, 0, -8), face='closed pout worried')
        stamp = pose(huff, {'foot.R': (0, 0, .05), 'sole.R': (10, 0, 0)}, shift=(.01, 0, 0), face='closed pout worried')
        clip('lose', {0: huff, 8: stamp, 14: huff, 22: stamp, 28: huff, 40: pose(huff, head=(4, 6, -34)), 56: huff})
    else:
        pump = pose(HAPPY, {'arm.R': FIST, 'arm.L': HIP}, chest=(-4, -4, -8), face='happy laugh raised')
        clip('win', {0: pump, 6: pose(pump, {'arm.R': ((.6, .4, -.4), (0, .6, 1), (0, .3, 1), -90, 95)}, shift=(0, 0, -.03)),
                     12: pose(pump, {'arm.R': ((.5, .2, 1), (.2, 0, 1), (.2, -.1, 1), -90, 95)}, shift=(0, 0, .04)),
                     20: pump, 26: pose(pump, {'arm.L': FIST}, hips=(0, 5, 0), head=(-4, 8, 0)), 40: pump})
        cry = pose(IDLE, arm=EYES, spine=(10, 0, 0), chest=(6, 0, 0), head=(14, 0, 0), shift=(0, .02, -.03),
                   face='closed pout worried')
        stamp = pose(cry, {'foot.L': (0, 0, .05), 'sole.L': (10, 0, 0)}, shift=(-.01, 0, -.02))
        clip('lose', {0: cry, 6: pose(cry, chest=(10, 0, 0), shoulder=(0, -6, 0)), 12: stamp, 18: cry,
                      24: pose(cry, chest=(10, 0, 0), shoulder=(0, -6, 0)), 30: stamp, 44: pose(cry, head=(12, 8, 0)), 56: cry})


def puzzle(rest, who):
    walk_clips()
    for extra in ('WalkBroom', 'walkWithHammer'):
        CLIPS.pop(extra)
    CLIPS['run'] = dict(CLIPS['walk'])
    if who == 'haughty':   # a rotten egg, lobbed at the woman
        clip('attack', {0: rest, 6: pose(rest, {'arm.L': WIND}, chest=(-8, -5, -14), hips=(0, 0, -6), face='open smile raised'),
                        12: pose(rest, {'arm.L': WIND}, chest=(-10, -6, -18), shift=(0, .02, 0)),
                        16: pose(rest, {'arm.L': THROW}, chest=(8, 6, 10), shift=(0, -.02, 0), face='happy laugh raised'),
                        24: pose(rest, {'arm.L': THROW}, chest=(4, 4, 6)), 34: rest}, loop=False, events={'attack': 16})
    else:   # a lunge and a grab
        clip('attack', {0: rest, 6: pose(rest, {'arm.R': PUNCH_BACK}, chest=(-6, 0, -16), hips=(0, 0, -8), shift=(0, .03, -.03),
                                       face='open gasp raised'),
                        12: pose(rest, {'arm.R': PUNCH_BACK}, chest=(-8, 0, -20), shift=(0, .04, -.04)),
                        16: pose(rest, {'arm.R': SWIPE, 'arm.L': HANG}, spine=(12, 0, 0), chest=(8, 0, 14), hips=(0, 0, 8),
                                 shift=(0, -.05, -.05), face='closed laugh worried'),
                        24: pose(rest, {'arm.R': SWIPE}, spine=(8, 0, 0), shift=(0, -.03, -.04), face='happy laugh raised'),
                        36: rest}, loop=False, events={'attack': 16})


def throw(rest):
    hold = pose(rest, TURN, {'arm.L': HOLD}, face='open smile raised')
    side('throwWeapon', {0: hold, 8: pose(hold, {'arm.L': WIND}, chest=(-8, -5, -22), hips=(0, 0, -10), shift=(-.02, 0, 0)),
                         14: pose(hold, {'arm.L': WIND}, chest=(-10, -6, -26), shift=(-.025, 0, 0), face='open pout raised'),
                         18: pose(hold, {'arm.L': THROW}, chest=(6, 6, 22), hips=(0, 0, 10), shift=(.03, 0, 0), face='happy laugh raised'),
                         28: pose(hold, {'arm.L': THROW}, chest=(4, 4, 16)), 42: rest}, loop=False, events={'throw': 18})


def loot(rest):
    grab = pose(rest, {'arm.R': REACH_LOW}, spine=(16, 0, 0), chest=(8, 0, 0), shift=(0, .02, -.07), face='open gasp raised')
    pocket = pose(rest, {'arm.R': BELLY}, chest=(-4, 0, 0), face='happy laugh raised')
    clip('loot', {0: rest, 6: pose(rest, head=(-14, 0, 12), face='open smile raised'), 14: grab,
                  18: pose(grab, {'arm.R': pose_arm(REACH_LOW, curl=85)}), 28: pocket,
                  34: pose(pocket, shift=(0, 0, .02)), 44: rest}, loop=False, events={'loot': 18})


def suitor(rest):
    clip('idle', breathe(rest, 72, sway=2))
    up = pose(HAPPY, arm=UP, chest=(-6, 0, 0))
    clip('cheer', {0: pose(rest, face='happy laugh raised'), 5: pose(CROUCH, face='happy smile raised'),
                   12: pose(HOORAY, shift=(0, 0, .07)), 20: up, 28: pose(up, {'arm.L': HIGH}, hips=(0, 4, 0), shift=(.01, 0, .02)),
                   36: up, 44: pose(up, {'arm.R': HIGH}, hips=(0, -4, 0), shift=(-.01, 0, .02)), 52: up,
                   64: pose(rest, face='happy smile raised')}, loop=False)
    clap = pose(HAPPY, arm=CLASP, head=(-4, 8, 0), face='happy laugh raised')
    clip('pleased', {0: rest, 6: pose(rest, shift=(0, 0, -.02), head=(4, 0, 0), face='open gasp raised'),
                     12: pose(clap, shift=(0, 0, .01)), 18: pose(clap, arm=CHEST), 24: clap, 30: pose(clap, arm=CHEST),
                     42: pose(HAPPY, arm=CHEST, head=(-6, -6, 0), face='happy smile raised'), 60: pose(rest, face='happy smile calm')},
         loop=False)
    shrug = pose(IDLE, arm=((.5, .2, -.7), (.9, .6, .2), (1, .5, .3), -100, 5), shoulder=(0, -12, 0), head=(0, 10, 0),
                 face='open pout worried')
    clip('disappointed', {0: rest, 8: pose(rest, head=(-4, 0, 0), face='open gasp worried'), 18: shrug,
                          28: pose(shrug, head=(0, -8, 0)), 40: pose(SAD, face='sad pout worried'),
                          60: pose(SAD, head=(8, 9, 4), face='sad pout worried')}, loop=False)
    wave = pose(rest, {'arm.R': WAVE}, head=(-3, -6, 0), face='happy smile raised')
    wag = lambda d: pose(wave, {'arm.R': ((.55, .1, -1), (.75 + d, .4, .9), (.85 + d * 1.5, .1, 1), -85, 0)})
    clip('wave', {0: wave, 8: wag(-.45), 16: wag(.25), 24: wag(-.45), 32: wave})


def author(who):
    CLIPS.clear()
    c = cast.CAST[who]
    rest = RESTS[c['rest']]
    for act in c['acts']:
        if act == 'enemy':
            enemy(rest, c['rest'])
        elif act == 'puzzle':
            puzzle(rest, c['rest'])
        elif act == 'throw':
            throw(rest)
        elif act == 'loot':
            loot(rest)
        else:
            suitor(rest)
