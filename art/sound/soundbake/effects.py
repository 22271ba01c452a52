"""Every effect of the sound table, synthesised.

An effect is a function of (rng, variant) returning a mono signal; `variant`
counts from 0 for the alternatives of one sound. Keep them short, rounded and
free of hiss above about 8 kHz: most of them play many times a level.
"""
import numpy as np

from . import dsp, voice as v
from .dsp import RATE

EFFECTS = {}
# Sounds a seasonal event plays in place of a sound id's own; baked into content/sounds/event/.
SEASONAL = {}


def effect(name, variants=1):
    def register(fn):
        EFFECTS[name] = (fn, variants)
        return fn
    return register


def seasonal(name):
    def register(fn):
        SEASONAL[name] = fn
        return fn
    return register


def finish(x, rng, room=0.12, tail=0.35, lp=8000):
    x = dsp.lowpass(x, lp, 4)
    x = dsp.reverb(x, rng, wet=room, tail=tail) if room else x
    return dsp.fade(dsp.highpass(x, 60), 0.002, 0.03)


def notes(seq, voice_fn, step, rng=None):
    """A short tune: seq of (beat, midi note, length in beats, gain)."""
    events = []
    for beat, note, length, gain in seq:
        events.append((beat * step, voice_fn(dsp.midi_hz(note), length * step), gain))
    return dsp.place(events)


def chime(f, d):
    return dsp.bell(f, d + 0.6, decay=0.25)


def marimba(f, d):
    return dsp.mallet(f, d + 0.5, decay=0.3)


def soft_lead(f, d):
    """A rounded square with vibrato, for the sad trombone-like slides."""
    t = dsp.seconds(d + 0.1)
    vib = 1 + 0.01 * np.sin(2 * np.pi * 5 * t)
    x = dsp.soft_square(f * vib, hardness=1.5)
    return dsp.lowpass(x, 1800) * dsp.env_adsr(d + 0.1, 0.03, 0.1, 0.7, 0.12)


# ---- interface -------------------------------------------------------------

@effect("SFX_Click_Button", 3)
def click(rng, k):
    f = (1400, 1250, 1550)[k]
    x = dsp.sine(dsp.sweep(f, f * 0.6, 0.05)) * dsp.env_ad(0.05, 0.001, 0.012)
    x += 0.3 * dsp.lowpass(dsp.noise(0.05, rng), 3000) * dsp.env_ad(0.05, 0.0005, 0.004)
    return finish(x, rng, room=0.06, tail=0.15)


@effect("SFX_Popup_Win")
def popup_win(rng, k):
    sw = dsp.bandpass(dsp.noise(0.5, rng), 800, 6000) * dsp.env_adsr(0.5, 0.3, 0.1, 0.4, 0.1) * 0.25
    tune = notes([(0, 72, 1, 0.6), (1, 76, 1, 0.6), (2, 79, 1, 0.6), (3, 84, 3, 0.8)], chime, 0.07)
    return finish(dsp.place([(0, sw, 1), (0.15, tune, 1)]), rng, room=0.2, tail=0.6)


@effect("SFX_Popup_Lose")
def popup_lose(rng, k):
    f = dsp.sweep(520, 260, 0.55)
    x = dsp.tri(f) * dsp.env_adsr(0.55, 0.02, 0.2, 0.6, 0.2)
    return finish(dsp.lowpass(x, 2000), rng, room=0.15)


@effect("SFX_Coin_Move", 2)
def coin(rng, k):
    f = (1975, 2093)[k]
    x = dsp.place([(0, dsp.bell(f, 0.4, decay=0.12), 1), (0.06, dsp.bell(f * 1.335, 0.35, decay=0.1), 0.6)])
    return finish(x, rng, room=0.1, lp=8000)


@effect("PurchaseSucceed")
def purchase(rng, k):
    tune = notes([(0, 79, 1, 0.7), (1, 84, 1, 0.7), (2, 88, 1, 0.6), (3, 91, 3, 0.7)], chime, 0.08)
    sparkle = dsp.place([(0.1 + 0.04 * i, dsp.bell(2600 + 300 * i, 0.2, decay=0.05), 0.2) for i in range(8)])
    return finish(dsp.mix(tune, sparkle), rng, room=0.2)


@seasonal("PurchaseSucceed_Winter")
def purchase_winter(rng, k):
    # The purchase chime as a sleigh-bell jingle: the opening of a carol-like run over shaken bells.
    tune = notes([(0, 76, 1, 0.6), (1, 76, 1, 0.6), (2, 76, 2, 0.7), (4, 79, 1, 0.6), (5, 72, 1, 0.6),
                  (6, 74, 1, 0.6), (7, 76, 3, 0.8)], chime, 0.085)
    shakes = []
    for i in range(10):
        burst = dsp.bandpass(dsp.noise(0.07, rng), 5200, 7800) * dsp.env_ad(0.07, 0.002, 0.03)
        jingle = sum(dsp.bell(f * (1 + 0.01 * rng.standard_normal()), 0.18, decay=0.05) for f in (3100, 3900, 4700))
        shakes.append((0.17 * i, dsp.mix(burst, 0.25 * jingle), 0.35 if i % 2 == 0 else 0.22))
    return finish(dsp.mix(tune, dsp.place(shakes)), rng, room=0.22, tail=0.5)


@effect("WheelSpinning")
def wheel(rng, k):
    # Ticks that slow down as the wheel does, over about four seconds.
    t, gap, events = 0.0, 0.05, []
    while t < 3.8:
        tick = dsp.resonator(dsp.noise(0.03, rng), 2200, 30) * dsp.env_ad(0.03, 0.001, 0.008)
        events.append((t, tick, 0.7))
        t += gap
        gap *= 1.045
    return finish(dsp.place(events, 4.3), rng, room=0.08, lp=6000)


@effect("SFX_Dating_Result")
def dating_result(rng, k):
    tune = notes([(0, 76, 1, 0.6), (1, 81, 1, 0.6), (2, 85, 2, 0.7), (2, 88, 2, 0.5)], chime, 0.12)
    return finish(tune, rng, room=0.25, tail=0.8)


# ---- results ---------------------------------------------------------------

@effect("Win_PP")
def win_pp(rng, k):
    tune = notes([(0, 72, 1, 0.7), (1, 76, 1, 0.7), (2, 79, 1, 0.7), (3, 84, 2, 0.8), (5, 79, 1, 0.6),
                  (6, 84, 4, 0.9), (6, 76, 4, 0.5), (6, 72, 4, 0.4)], marimba, 0.12)
    glitter = notes([(6, 96, 3, 0.25), (6.5, 100, 3, 0.2), (7, 103, 3, 0.18)], chime, 0.12)
    return finish(dsp.mix(tune, glitter), rng, room=0.2, tail=0.8)


@effect("Win_VK")
def win_vk(rng, k):
    run = [(i * 0.5, n, 1, 0.55) for i, n in enumerate([67, 69, 71, 72, 74, 76, 77, 79])]
    tune = notes(run + [(4.5, 84, 4, 0.9), (4.5, 79, 4, 0.5), (4.5, 76, 4, 0.45)], marimba, 0.11)
    bells = notes([(4.5, 91, 4, 0.3), (5.5, 96, 3, 0.2)], chime, 0.11)
    return finish(dsp.mix(tune, bells), rng, room=0.2, tail=0.8)


@effect("Win_DatingBad")
def win_dating_bad(rng, k):
    # A win, but a bittersweet one: the tune leans on the minor subdominant.
    tune = notes([(0, 72, 1, 0.6), (1, 76, 1, 0.6), (2, 79, 1, 0.6), (3, 77, 2, 0.7), (5, 80, 2, 0.6),
                  (7, 79, 4, 0.8), (7, 72, 4, 0.4)], marimba, 0.14)
    return finish(tune, rng, room=0.22, tail=0.8)


@effect("Lose_PP")
def lose_pp(rng, k):
    # Three cartoon "wah" steps down and a drooping last one.
    steps = [(0.0, 67, 0.22), (0.28, 66, 0.22), (0.56, 65, 0.22)]
    events = [(s, soft_lead(dsp.midi_hz(n), d), 0.6) for s, n, d in steps]
    last = dsp.midi_hz(64) * (1 - 0.06 * np.clip(dsp.seconds(0.8) - 0.2, 0, None))
    t = dsp.seconds(0.8)
    droop = dsp.lowpass(dsp.soft_square(last * (1 + 0.02 * np.sin(2 * np.pi * 6 * t)), hardness=1.5), 1500)
    events.append((0.84, droop * dsp.env_adsr(0.8, 0.03, 0.2, 0.7, 0.3), 0.6))
    return finish(dsp.place(events), rng, room=0.18, tail=0.6)


@effect("Lose_VK")
def lose_vk(rng, k):
    seq = [(0, 76, 1, 0.6), (1, 75, 1, 0.6), (2, 74, 1, 0.6), (3, 73, 3, 0.6), (3, 64, 3, 0.4)]
    return finish(notes(seq, marimba, 0.18), rng, room=0.2, tail=0.6)


# ---- level elements --------------------------------------------------------

@effect("SFX_Pin_Move", 3)
def pin_move(rng, k):
    d = (0.28, 0.24, 0.32)[k]
    n = dsp.noise(d, rng)
    slide = dsp.sweep_filter(n, dsp.sweep(1200 + 150 * k, 3200 + 200 * k, d), kind="band")
    slide *= dsp.env_adsr(d, 0.02, 0.05, 0.8, 0.08) * 0.6
    glide = dsp.sine(dsp.sweep(900 + 60 * k, 1300 + 60 * k, d)) * dsp.env_adsr(d, 0.02, 0.05, 0.6, 0.08) * 0.15
    ring = dsp.bell(1800 + 120 * k, 0.25, decay=0.05, partials=((1, 1), (2.4, 0.3)))
    return finish(dsp.place([(0, slide, 1), (0, glide, 1), (d - 0.04, ring, 0.25)]), rng, room=0.08, lp=6000)


@effect("SFX_Moving_Rock", 2)
def rock(rng, k):
    d = (0.9, 1.1)[k]
    rumble = dsp.lowpass(dsp.brown(d, rng), 220, 2)
    grains = dsp.lowpass(dsp.noise(d, rng) * (rng.random(int(d * RATE)) > 0.997), 900) * 3
    x = (rumble + grains) * dsp.env_adsr(d, 0.06, 0.1, 0.8, 0.3)
    return finish(x, rng, room=0.1, lp=3000)


@effect("SFX_Bomb", 2)
def bomb(rng, k):
    d = 0.9
    thump = dsp.sine(dsp.sweep(90 - 8 * k, 38, d)) * dsp.env_ad(d, 0.004, 0.18)
    puff = dsp.sweep_filter(dsp.noise(d, rng), dsp.sweep(1800, 200, d), kind="low") * dsp.env_ad(d, 0.01, 0.25)
    pop = dsp.lowpass(dsp.noise(0.03, rng), 2500) * dsp.env_ad(0.03, 0.001, 0.008)
    x = dsp.place([(0, thump, 1.0), (0, puff, 0.7), (0, pop, 0.4)])
    return finish(np.tanh(1.5 * x) / 1.2, rng, room=0.15, lp=4000)


@effect("PigExplosion")
def pig(rng, k):
    boom = bomb(rng, 1)
    squeal = v.sing([v.Syl("i", 0.22, 900, 1300, to="e", aspirate=0.01)], v.CRITTER, rng)
    confetti = dsp.place([(0.15 + 0.03 * i, dsp.bell(2000 + 180 * (i % 5), 0.15, decay=0.04), 0.15) for i in range(10)])
    return finish(dsp.place([(0, squeal, 0.5), (0.12, boom, 1.0), (0.12, confetti, 1.0)]), rng, room=0.1)


@effect("SFX_Ball_Success", 3)
def ball_success(rng, k):
    # Notes of one pentatonic chord, so a run of balls makes a little tune.
    lo, hi = [(1318, 1760), (1568, 2093), (1175, 1568)][k]
    x = dsp.place([(0, dsp.bell(lo, 0.35, decay=0.08), 1), (0.05, dsp.bell(hi, 0.3, decay=0.07), 0.5)])
    return finish(x, rng, room=0.1)


def drop(rng, f, d=0.12):
    """A water drop: a resonance that glides up fast."""
    return dsp.sine(dsp.sweep(f, f * 1.8, d)) * dsp.env_ad(d, 0.002, d / 3)


@effect("SFX_Water_Success", 2)
def water_success(rng, k):
    events = [(0.03 * i + 0.02 * rng.random(), drop(rng, 500 + 300 * rng.random()), 0.5) for i in range(7)]
    splash = dsp.bandpass(dsp.noise(0.35, rng), 500, 4000) * dsp.env_ad(0.35, 0.01, 0.08) * 0.3
    tune = dsp.bell((1568, 1760)[k], 0.4, decay=0.1) * 0.4
    return finish(dsp.place(events + [(0, splash, 1), (0.12, tune, 1)]), rng, room=0.12)


@effect("SFX_LavaMelt", 2)
def lava(rng, k):
    d = 0.85 + 0.1 * k
    hiss = dsp.bandpass(dsp.noise(d, rng), 1000, 4500) * dsp.env_adsr(d, 0.02, 0.2, 0.5, 0.4) * 0.2
    n = int(d * RATE)
    crackle = dsp.bandpass(dsp.noise(d, rng) * (rng.random(n) > 0.996), 800, 5000) * 2.5
    crackle *= dsp.env_ad(d, 0.01, 0.35)
    bubble = dsp.place([(0.1 * i + 0.05 * rng.random(), drop(rng, 180 + 90 * rng.random(), 0.09), 0.4) for i in range(5)])
    return finish(dsp.place([(0, hiss, 1), (0, crackle, 1), (0, bubble, 1)]), rng, room=0.1, lp=5500)


@effect("SFX_Moving_Coin", 2)
def moving_coin(rng, k):
    events = [(0.045 * i + 0.02 * rng.random(), dsp.bell(1800 + 500 * rng.random(), 0.3, decay=0.07), 0.4) for i in range(7)]
    return finish(dsp.place(events), rng, room=0.1, lp=8000)


@effect("SFX_Collect_Item", 2)
def collect(rng, k):
    up = 2 * k
    tune = notes([(0, 79 + up, 1, 0.5), (1, 83 + up, 1, 0.5), (2, 86 + up, 1, 0.55), (3, 91 + up, 3, 0.6)], chime, 0.055)
    shimmer = dsp.bandpass(dsp.noise(0.4, rng), 3000, 7000) * dsp.env_ad(0.4, 0.15, 0.1) * 0.08
    return finish(dsp.place([(0, tune, 1), (0, shimmer, 1)]), rng, room=0.18)


@effect("CollectKey")
def key(rng, k):
    jingle = dsp.place([(0.03 * i, dsp.bell(3000 + 400 * rng.random(), 0.2, decay=0.04,
                                             partials=((1, 1), (1.6, 0.5), (2.9, 0.3))), 0.3) for i in range(5)])
    tune = notes([(0, 84, 1, 0.5), (1, 91, 3, 0.6)], chime, 0.09)
    return finish(dsp.place([(0, jingle, 1), (0.1, tune, 1)]), rng, room=0.18)


@effect("SFX_Spike_Trap")
def spikes(rng, k):
    shing = dsp.bell(2200, 0.4, decay=0.06, partials=((1, 1), (1.5, 0.6), (2.3, 0.4))) * 0.4
    sw = dsp.sweep_filter(dsp.noise(0.12, rng), dsp.sweep(1500, 5000, 0.12), kind="band") * dsp.env_ad(0.12, 0.02, 0.04)
    thunk = dsp.resonator(dsp.noise(0.1, rng), 180, 6) * dsp.env_ad(0.1, 0.001, 0.03)
    return finish(dsp.place([(0, sw, 0.6), (0.08, shing, 1), (0.08, thunk, 0.6)]), rng, room=0.1)


@effect("TriggerSpring")
def spring(rng, k):
    d = 0.55
    t = dsp.seconds(d)
    f = 220 * (1 + 0.35 * np.sin(2 * np.pi * 11 * t) * np.exp(-t * 5)) * (1 + 0.5 * np.exp(-t * 12))
    x = dsp.tri(f) * dsp.env_ad(d, 0.003, 0.16)
    return finish(dsp.lowpass(x, 2500), rng, room=0.1)


@effect("Teleport")
def teleport(rng, k):
    d = 0.7
    t = dsp.seconds(d)
    f = dsp.sweep(300, 1600, d) * (1 + 0.04 * np.sin(2 * np.pi * 18 * t))
    x = (dsp.sine(f) + 0.4 * dsp.sine(f * 1.5)) * dsp.env_adsr(d, 0.05, 0.1, 0.7, 0.3)
    sparkle = dsp.place([(0.05 * i, dsp.bell(2000 + 150 * i, 0.2, decay=0.05), 0.15) for i in range(12)])
    return finish(dsp.place([(0, x, 0.5), (0.05, sparkle, 1)]), rng, room=0.25, tail=0.6)


@effect("SFX_Weapon_Hit_Enemy")
def weapon_hit(rng, k):
    bonk = dsp.resonator(dsp.noise(0.25, rng), 420, 14) * dsp.env_ad(0.25, 0.001, 0.05)
    knock = dsp.sine(dsp.sweep(300, 150, 0.2)) * dsp.env_ad(0.2, 0.001, 0.05)
    stars = notes([(0, 88, 1, 0.25), (1, 91, 1, 0.2), (2, 96, 2, 0.18)], chime, 0.07)
    return finish(dsp.place([(0, bonk, 0.8), (0, knock, 0.8), (0.1, stars, 1)]), rng, room=0.1)


@effect("BrokenRottenEgg")
def egg(rng, k):
    crack = dsp.place([(0.012 * i, dsp.highpass(dsp.noise(0.012, rng), 1500) * dsp.env_ad(0.012, 0.0005, 0.003), 0.5)
                       for i in range(4)])
    squish = dsp.sweep_filter(dsp.noise(0.35, rng), dsp.sweep(1500, 300, 0.35), kind="low") * dsp.env_ad(0.35, 0.02, 0.1)
    glop = drop(rng, 160, 0.15)
    return finish(dsp.place([(0, crack, 1), (0.04, squish, 0.7), (0.06, glop, 0.5)]), rng, room=0.08)


@effect("SFX_Stack")
def stack(rng, k):
    x = dsp.sine(dsp.sweep(600, 420, 0.12)) * dsp.env_ad(0.12, 0.002, 0.03)
    x += 0.3 * dsp.resonator(dsp.noise(0.12, rng), 900, 8) * dsp.env_ad(0.12, 0.001, 0.01)
    return finish(x, rng, room=0.05)


@effect("SFX_Hammer")
def hammer(rng, k):
    def knock():
        return (dsp.resonator(dsp.noise(0.2, rng), 320, 10) + 0.5 * dsp.resonator(dsp.noise(0.2, rng), 780, 14)) \
            * dsp.env_ad(0.2, 0.001, 0.035)
    return finish(dsp.place([(0, knock(), 0.8), (0.22, knock(), 1.0)]), rng, room=0.12)


@effect("SFX_Broom")
def broom(rng, k):
    def swish(d):
        return dsp.sweep_filter(dsp.noise(d, rng), dsp.sweep(1500, 4000, d), kind="band") * np.sin(np.linspace(0, np.pi, int(d * RATE))) ** 2
    return finish(dsp.place([(0, swish(0.22), 0.6), (0.26, swish(0.25), 0.7)]), rng, room=0.06, lp=7000)


@effect("OpenHairGift")
def open_gift(rng, k):
    rustle = dsp.bandpass(dsp.noise(0.35, rng), 1500, 6000) * dsp.env_adsr(0.35, 0.05, 0.1, 0.5, 0.1)
    rustle *= 0.5 + 0.5 * (rng.random(len(rustle)) > 0.5)
    pop = dsp.sine(dsp.sweep(400, 900, 0.08)) * dsp.env_ad(0.08, 0.002, 0.02)
    tune = notes([(0, 84, 1, 0.5), (1, 88, 1, 0.5), (2, 91, 1, 0.5), (3, 96, 3, 0.55)], chime, 0.06)
    return finish(dsp.place([(0, rustle, 0.3), (0.33, pop, 0.7), (0.36, tune, 1)]), rng, room=0.2)


@effect("CollectHairComplete")
def hair_complete(rng, k):
    tune = notes([(0, 72, 1, 0.6), (1, 76, 1, 0.6), (2, 79, 1, 0.6), (3, 84, 1, 0.6), (4, 88, 1, 0.6),
                  (5, 91, 4, 0.8), (5, 84, 4, 0.4)], chime, 0.08)
    return finish(tune, rng, room=0.25, tail=0.9)


# ---- makeover tools --------------------------------------------------------

@effect("SFX_Cut")
def cut(rng, k):
    def snip():
        x = dsp.highpass(dsp.noise(0.06, rng), 2000) * dsp.env_ad(0.06, 0.001, 0.012)
        return x + 0.4 * dsp.bell(3400, 0.06, decay=0.015)
    return finish(dsp.place([(0, snip(), 0.6), (0.16, snip(), 0.7)]), rng, room=0.06, lp=8000)


@effect("SFX_Perfume")
def perfume(rng, k):
    pump = dsp.resonator(dsp.noise(0.04, rng), 1200, 8) * dsp.env_ad(0.04, 0.001, 0.008)
    spray = dsp.bandpass(dsp.noise(0.5, rng), 2500, 7500) * dsp.env_adsr(0.5, 0.02, 0.1, 0.6, 0.25)
    glint = dsp.bell(2637, 0.5, decay=0.15) * 0.12
    return finish(dsp.place([(0, pump, 0.5), (0.03, spray, 0.25), (0.2, glint, 1)]), rng, room=0.15, lp=6000)


@effect("SFX_Makeup")
def makeup(rng, k):
    def stroke(d):
        x = dsp.bandpass(dsp.noise(d, rng), 1200, 4500) * np.sin(np.linspace(0, np.pi, int(d * RATE))) ** 1.5
        return x
    return finish(dsp.place([(0, stroke(0.2), 0.4), (0.2, stroke(0.24), 0.45), (0.44, dsp.bell(2093, 0.4, decay=0.1), 0.15)]),
                  rng, room=0.12, lp=6000)


@effect("SFX_Flower")
def flower(rng, k):
    rustle = dsp.bandpass(dsp.noise(0.3, rng), 2000, 6000) * dsp.env_adsr(0.3, 0.05, 0.1, 0.4, 0.1) * 0.2
    tune = notes([(0, 84, 1, 0.4), (1, 88, 1, 0.4), (2, 91, 2, 0.45), (2.5, 96, 2, 0.3)], chime, 0.07)
    return finish(dsp.place([(0, rustle, 1), (0.12, tune, 1)]), rng, room=0.25)


@effect("SFX_Phone")
def phone(rng, k):
    def blip(f, d):
        return dsp.sine(f, d) * dsp.env_adsr(d, 0.005, 0.02, 0.7, 0.03)
    seq = [(0, blip(1318, 0.08), 0.5), (0.1, blip(1760, 0.08), 0.5), (0.25, blip(1318, 0.08), 0.5), (0.35, blip(1760, 0.12), 0.5)]
    shutter = dsp.highpass(dsp.noise(0.05, rng), 1500) * dsp.env_ad(0.05, 0.001, 0.01)
    return finish(dsp.place(seq + [(0.55, shutter, 0.3), (0.6, shutter, 0.25)]), rng, room=0.1)


# ---- the woman ---------------------------------------------------------------

@effect("Women_Eat")
def woman_eat(rng, k):
    def crunch():
        x = dsp.bandpass(dsp.noise(0.08, rng), 500, 3500) * (rng.random(int(0.08 * RATE)) > 0.6)
        return x * dsp.env_ad(0.08, 0.002, 0.03)
    mmm = v.sing([v.Syl("m", 0.45, 260, 330, shape=[(0.5, 1.35)])], v.WOMAN, rng)
    return finish(dsp.place([(0, crunch(), 0.6), (0.18, crunch(), 0.6), (0.36, crunch(), 0.5), (0.55, mmm, 0.8)]), rng)


@effect("Women_Drink")
def woman_drink(rng, k):
    gulps = [(0.22 * i, drop(rng, 240 + 20 * i, 0.1) + 0.2 * dsp.lowpass(dsp.noise(0.1, rng), 600) * dsp.env_ad(0.1, 0.01, 0.03), 0.7)
             for i in range(3)]
    ahh = v.sing([v.Syl("a", 0.5, 300, 240, aspirate=0.05, fall=0.25)], v.WOMAN, rng)
    return finish(dsp.place(gulps + [(0.72, ahh, 0.7)]), rng)


@effect("Bad_Drink")
def bad_drink(rng, k):
    gurgle = dsp.place([(0.05 * i, drop(rng, 150 + 40 * rng.random(), 0.07), 0.4) for i in range(6)])
    bleh = v.sing([v.Syl("e", 0.35, 330, 200, to="uh", aspirate=0.02, shape=[(0.2, 1.1)])], v.WOMAN, rng)
    return finish(dsp.place([(0, gurgle, 1), (0.32, bleh, 0.8)]), rng)


@effect("Bad_Food")
def bad_food(rng, k):
    ugh = v.sing([v.Syl("uh", 0.18, 260, 230, aspirate=0.03, gap=0.05),
                  v.Syl("u", 0.45, 240, 170, to="uh", fall=0.2)], v.WOMAN, rng)
    return finish(ugh, rng)


# ---- the rival, the ex, the thieves ------------------------------------------

def laugh(speaker, rng, vowel, f0, count, step=0.13, fall=0.93, length=0.09):
    syl = [v.Syl(vowel, length, f0 * fall ** i, f0 * fall ** i * 0.92, aspirate=0.03, gap=step - length)
           for i in range(count)]
    return v.sing(syl, speaker, rng)


@effect("Bitch_Win")
def rival_win(rng, k):
    return finish(laugh(v.RIVAL, rng, "o", 520, 5, step=0.14, fall=0.95), rng)


@effect("Bitch_Lose")
def rival_lose(rng, k):
    hmph = v.sing([v.Syl("m", 0.3, 300, 220, aspirate=0.04, shape=[(0.25, 1.2)])], v.RIVAL, rng)
    return finish(hmph, rng)


@effect("Bitch_Die")
def rival_die(rng, k):
    return finish(v.sing([v.Syl("a", 0.6, 560, 300, to="o", aspirate=0.02, shape=[(0.2, 1.1)], fall=0.25)], v.RIVAL, rng), rng)


@effect("Ex_Win")
def ex_win(rng, k):
    return finish(laugh(v.MAN, rng, "a", 190, 4, step=0.15), rng)


@effect("Ex_Lose")
def ex_lose(rng, k):
    return finish(v.sing([v.Syl("a", 0.6, 170, 110, to="u", aspirate=0.03, fall=0.3)], v.MAN, rng), rng)


@effect("Ex_Die")
def ex_die(rng, k):
    return finish(v.sing([v.Syl("uh", 0.16, 200, 170, aspirate=0.03, gap=0.04),
                          v.Syl("o", 0.45, 180, 110, to="u", fall=0.25)], v.MAN, rng), rng)


@effect("Fatthief_Attack")
def fat_attack(rng, k):
    return finish(v.sing([v.Syl("uh", 0.22, 140, 170, aspirate=0.05, fall=0.08)], v.BIG_MAN, rng), rng)


@effect("Fatthief_Die")
def fat_die(rng, k):
    return finish(v.sing([v.Syl("o", 0.2, 160, 150, aspirate=0.04, gap=0.05),
                          v.Syl("o", 0.55, 150, 90, to="u", fall=0.3)], v.BIG_MAN, rng), rng)


@effect("Fatthief_Win")
def fat_win(rng, k):
    return finish(laugh(v.BIG_MAN, rng, "o", 150, 3, step=0.2, fall=0.95, length=0.14), rng)


@effect("Fatthieft_Lose")
def fat_lose(rng, k):
    return finish(v.sing([v.Syl("a", 0.7, 140, 95, to="u", aspirate=0.04, fall=0.3)], v.BIG_MAN, rng), rng)


@effect("Thinthief_Attack")
def thin_attack(rng, k):
    return finish(v.sing([v.Syl("a", 0.18, 260, 320, aspirate=0.02, fall=0.06)], v.THIN_MAN, rng), rng)


@effect("Thinthief_Die")
def thin_die(rng, k):
    return finish(v.sing([v.Syl("i", 0.45, 420, 220, to="uh", aspirate=0.02, fall=0.2)], v.THIN_MAN, rng), rng)


@effect("Thinthief_Win")
def thin_win(rng, k):
    return finish(laugh(v.THIN_MAN, rng, "i", 300, 5, step=0.1, fall=0.97, length=0.065), rng)


@effect("Thinthief_Lose")
def thin_lose(rng, k):
    return finish(v.sing([v.Syl("o", 0.6, 260, 170, to="u", aspirate=0.03, shape=[(0.3, 1.08)], fall=0.25)], v.THIN_MAN, rng), rng)


# ---- animals and spooks ----------------------------------------------------

def bark(rng, f0=420, length=0.14):
    body = v.sing([v.Syl("a", length, f0, f0 * 0.7, to="u", rise=0.008, fall=0.05)], v.DOG, rng)
    return dsp.lowpass(body, 4000)


@effect("Dog_Win")
def dog_win(rng, k):
    return finish(dsp.place([(0, bark(rng), 0.8), (0.22, bark(rng, 460), 0.9)]), rng)


@effect("Dog_Lose")
def dog_lose(rng, k):
    whine = v.sing([v.Syl("i", 0.7, 700, 520, to="u", shape=[(0.3, 1.2)], fall=0.3)], v.DOG, rng)
    return finish(dsp.lowpass(whine, 3500), rng)


@effect("Dog_Die")
def dog_die(rng, k):
    yelp = v.sing([v.Syl("i", 0.25, 900, 600, rise=0.005, fall=0.1)], v.DOG, rng)
    sigh = v.sing([v.Syl("u", 0.4, 400, 300, voiced=False, fall=0.3)], v.DOG, rng)
    return finish(dsp.place([(0, yelp, 0.8), (0.3, sigh, 0.5)]), rng)


def squeak(rng, f0, f1, d):
    return v.sing([v.Syl("i", d, f0, f1, rise=0.01, fall=d / 3)], v.CRITTER, rng)


@effect("Enemy_Rat_Eating")
def rat_eat(rng, k):
    nibbles = [(0.07 * i + 0.01 * rng.random(), dsp.resonator(dsp.noise(0.03, rng), 2500 + 500 * rng.random(), 10)
                * dsp.env_ad(0.03, 0.001, 0.006), 0.5) for i in range(8)]
    return finish(dsp.place(nibbles + [(0.6, squeak(rng, 1500, 1700, 0.08), 0.4)]), rng, room=0.05)


@effect("Enemy_Rat_Die")
def rat_die(rng, k):
    return finish(dsp.place([(0, squeak(rng, 1800, 1100, 0.3), 0.7)]), rng)


@effect("Enemy_Spider_Attack")
def spider_attack(rng, k):
    hiss = dsp.bandpass(dsp.noise(0.3, rng), 2500, 7000) * dsp.env_adsr(0.3, 0.02, 0.1, 0.6, 0.1)
    chitter = dsp.place([(0.03 * i, dsp.resonator(dsp.noise(0.02, rng), 3000, 12) * dsp.env_ad(0.02, 0.001, 0.005), 0.6)
                         for i in range(8)])
    return finish(dsp.place([(0, hiss, 0.2), (0.05, chitter, 1)]), rng, room=0.05, lp=8000)


@effect("Enemy_Spider_Die")
def spider_die(rng, k):
    chitter = dsp.place([(0.035 * i * (1 + 0.1 * i), dsp.resonator(dsp.noise(0.03, rng), 3000 - 150 * i, 24)
                          * dsp.env_ad(0.03, 0.001, 0.008), 0.6 - 0.04 * i) for i in range(10)])
    poof = dsp.lowpass(dsp.noise(0.3, rng), 1200) * dsp.env_ad(0.3, 0.01, 0.08) * 0.4
    return finish(dsp.place([(0, chitter, 1), (0.45, poof, 1)]), rng, room=0.1)


@effect("Enemy_Bat_Attack")
def bat_die(rng, k):
    flaps = [(0.09 * i, dsp.lowpass(dsp.noise(0.05, rng), 900) * dsp.env_ad(0.05, 0.01, 0.015), 0.5) for i in range(4)]
    return finish(dsp.place(flaps + [(0.05, squeak(rng, 2200, 1400, 0.25), 0.6)]), rng)


@effect("Enemy_Ghost_Attack")
def ghost_die(rng, k):
    d = 0.9
    t = dsp.seconds(d)
    f = dsp.sweep(520, 260, d) * (1 + 0.03 * np.sin(2 * np.pi * 6 * t))
    wooo = dsp.sine(f) * dsp.env_adsr(d, 0.1, 0.2, 0.7, 0.4) + 0.3 * dsp.sine(f * 2.01) * dsp.env_adsr(d, 0.1, 0.2, 0.5, 0.4)
    poof = dsp.lowpass(dsp.noise(0.3, rng), 1500) * dsp.env_ad(0.3, 0.01, 0.08)
    return finish(dsp.place([(0, wooo, 0.5), (0.75, poof, 0.35)]), rng, room=0.3, tail=0.8)
