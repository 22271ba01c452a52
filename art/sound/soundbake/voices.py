"""The characters' looping voices: short wordless calls that a character
repeats every few seconds while a level is played. Files land in voice/.

Each clip names its character and the slot of that character's voice loop.
`loops` marks the clips meant to repeat on their own (their silence at the end
is the pause between two calls); the others are picked again by a timer.
"""
import numpy as np

from . import dsp, voice as v

VOICES = {}


def voice_clip(name, loops, character, slot, what):
    """`slot` is where the character's voice loop takes the clip: one of the woman's named
    clips (askForHelpAudio1 ... audioSource, its own clip) or audioClips, the pool of the others."""
    def register(fn):
        VOICES[name] = (fn, loops, (character, slot, what))
        return fn
    return register


def call(syllables, speaker, rng, pause):
    return np.concatenate([v.sing(syllables, speaker, rng, overlap=0.03), dsp.silence(pause)])


# The pin-level woman.
@voice_clip("woman_help_1", False, "pin_woman", "askForHelpAudio1", "call for help")
def woman_help_1(rng):
    return call([v.Syl("o", 0.28, 420, 520, to="u", aspirate=0.05),
                 v.Syl("o", 0.42, 520, 400, to="u", shape=[(0.3, 1.05)], fall=0.15)], v.WOMAN, rng, 0.3)


def gasp(rng, speaker=v.WOMAN):
    """A quick breath in, the start of a fright."""
    return dsp.lowpass(v.sing([v.Syl("a", 0.22, 300, 300, to="o", voiced=False, rise=0.15, fall=0.03)], speaker, rng), 5000, 4) * 0.7


@voice_clip("woman_help_2", False, "pin_woman", "askForHelpAudio2", "a gasp and a call for help")
def woman_help_2(rng):
    calls = v.sing([v.Syl("e", 0.22, 400, 490, to="i", gap=0.06),
                    v.Syl("o", 0.4, 480, 360, to="u", fall=0.15)], v.WOMAN, rng, overlap=0.03)
    return np.concatenate([gasp(rng), dsp.silence(0.06), calls, dsp.silence(0.3)])


@voice_clip("woman_cold", True, "pin_woman", "coldAudio", "cold (lava and coal levels)")
def woman_cold(rng):
    # A shiver: a hum wobbled fast, then a breath out.
    t = dsp.seconds(0.9)
    brr = v.sing([v.Syl("u", 0.9, 300, 270, to="m", fall=0.2)], v.Speaker(vibrato_rate=14, vibrato_depth=0.06), rng)
    brr *= 1 + 0.5 * np.sin(2 * np.pi * 14 * t[: len(brr)])
    sigh = v.sing([v.Syl("u", 0.5, 250, 250, voiced=False, fall=0.3)], v.WOMAN, rng) * 0.6
    return np.concatenate([brr * 0.7, dsp.silence(0.1), sigh, dsp.silence(1.6)])


@voice_clip("woman_hungry", True, "pin_woman", "hungryAudio", "hungry (food levels)")
def woman_hungry(rng):
    return np.concatenate([v.sing([v.Syl("m", 0.35, 280, 350, gap=0.05),
                                   v.Syl("m", 0.7, 340, 250, shape=[(0.3, 1.1)], fall=0.3)], v.WOMAN, rng),
                           dsp.silence(1.8)])


@voice_clip("woman_thirsty", True, "pin_woman", "thirstyAudio", "thirsty (drink levels)")
def woman_thirsty(rng):
    pant = [v.Syl("a", 0.18, 250, 250, voiced=False, fall=0.1, gap=0.12) for _ in range(2)]
    sigh = v.sing([v.Syl("a", 0.7, 330, 220, to="uh", aspirate=0.08, fall=0.35)], v.WOMAN, rng)
    return np.concatenate([dsp.lowpass(v.sing(pant, v.WOMAN, rng), 5000, 4) * 0.6, sigh, dsp.silence(1.6)])


@voice_clip("woman_idle", True, "pin_woman", "audioSource", "the scene's own clip (a contented hum)")
def woman_idle(rng):
    tune = [(330, 0.3), (392, 0.3), (440, 0.45), (392, 0.3), (330, 0.6)]
    return np.concatenate([v.sing([v.Syl("m", d, f, f, rise=0.05, fall=0.08) for f, d in tune], v.WOMAN, rng, overlap=0.04),
                           dsp.silence(1.5)])


# The puzzle-level woman.
@voice_clip("woman_puzzle_1", False, "puzzle_woman", "audioClips", "curious hum")
def woman_puzzle_1(rng):
    return call([v.Syl("m", 0.3, 300, 300, gap=0.03), v.Syl("m", 0.4, 300, 420, shape=[(0.6, 1.0)])], v.WOMAN, rng, 0.4)


@voice_clip("woman_puzzle_2", False, "puzzle_woman", "audioClips", "a small 'ooh'")
def woman_puzzle_2(rng):
    return call([v.Syl("o", 0.5, 440, 330, to="u", aspirate=0.06, shape=[(0.3, 1.08)], fall=0.2)], v.WOMAN, rng, 0.4)


@voice_clip("woman_puzzle_3", False, "puzzle_woman", "audioClips", "a giggle")
def woman_puzzle_3(rng):
    giggle = [v.Syl("i", 0.07, 520 * 0.96 ** i, 480 * 0.96 ** i, to="e", aspirate=0.025, gap=0.045, rise=0.01, fall=0.03)
              for i in range(5)]
    return call(giggle, v.WOMAN, rng, 0.4)


# The dog.
@voice_clip("dog_1", False, "dog", "audioClips", "panting")
def dog_1(rng):
    pant = [v.Syl("a", 0.09, 300, 300, voiced=False, rise=0.01, fall=0.04, gap=0.07) for _ in range(6)]
    return dsp.fade(dsp.lowpass(call(pant, v.DOG, rng, 0.4), 4000, 4)) * 0.8


@voice_clip("dog_2", False, "dog", "audioClips", "a soft whine")
def dog_2(rng):
    return call([v.Syl("i", 0.5, 650, 800, to="u", shape=[(0.5, 1.3)], fall=0.2)], v.DOG, rng, 0.5) * 0.7


# The rival.
@voice_clip("rival_1", False, "rival", "audioClips", "a smug hum")
def rival_1(rng):
    return call([v.Syl("m", 0.25, 330, 440, gap=0.05), v.Syl("m", 0.45, 440, 300, fall=0.2)], v.RIVAL, rng, 0.4)


@voice_clip("rival_2", False, "rival", "audioClips", "a short 'ohoho'")
def rival_2(rng):
    syl = [v.Syl("o", 0.1, 560 * 0.95 ** i, 520 * 0.95 ** i, aspirate=0.03, gap=0.04) for i in range(3)]
    return call(syl, v.RIVAL, rng, 0.4)


# The ex-boyfriend.
@voice_clip("ex_1", False, "ex", "audioClips", "a cocky hum")
def ex_1(rng):
    return call([v.Syl("m", 0.3, 150, 190, gap=0.05), v.Syl("m", 0.4, 190, 140, fall=0.2)], v.MAN, rng, 0.4)


@voice_clip("ex_2", False, "ex", "audioClips", "'heh'")
def ex_2(rng):
    return call([v.Syl("e", 0.12, 180, 160, aspirate=0.05, gap=0.05), v.Syl("e", 0.15, 170, 150, aspirate=0.04)], v.MAN, rng, 0.5)


# The thieves.
@voice_clip("fat_thief_1", False, "fat_thief", "audioClips", "a low chuckle")
def fat_thief_1(rng):
    syl = [v.Syl("o", 0.14, 130, 120, aspirate=0.04, gap=0.06) for _ in range(3)]
    return call(syl, v.BIG_MAN, rng, 0.4)


@voice_clip("fat_thief_2", False, "fat_thief", "audioClips", "a satisfied 'mmm'")
def fat_thief_2(rng):
    return call([v.Syl("m", 0.6, 120, 100, shape=[(0.3, 1.15)], fall=0.2)], v.BIG_MAN, rng, 0.4)


@voice_clip("thin_thief_1", False, "thin_thief", "audioClips", "a snicker")
def thin_thief_1(rng):
    syl = [v.Syl("i", 0.06, 320, 300, aspirate=0.03, gap=0.04) for _ in range(4)]
    return call(syl, v.THIN_MAN, rng, 0.4)


@voice_clip("thin_thief_2", False, "thin_thief", "audioClips", "a sly hum")
def thin_thief_2(rng):
    return call([v.Syl("n", 0.25, 220, 260, gap=0.04), v.Syl("n", 0.35, 260, 210)], v.THIN_MAN, rng, 0.4)


# The spider.
@voice_clip("spider_1", False, "spider", "audioClips", "chitter")
def spider_1(rng):
    ticks = [(0.03 * i, dsp.resonator(rng.standard_normal(900), 2800 + 200 * (i % 3), 12)
              * dsp.env_ad(900 / dsp.RATE, 0.001, 0.005), 0.5) for i in range(7)]
    return np.concatenate([dsp.fade(dsp.lowpass(dsp.place(ticks), 5000, 4)), dsp.silence(0.6)])
