"""Wordless voices by formant synthesis.

A voice is a list of syllables. Each syllable is a vowel (or a hum) sung on a
pitch glide; the harmonics of the glottal source are weighted by the vocal
tract's formant curve at every moment, so vowels can slide into each other.
Breath and consonant noise are added through the same formants.
"""
import numpy as np
from dataclasses import dataclass, field

from . import dsp

RATE = dsp.RATE
TOP = 8000.0   # nothing of a cartoon voice is worth keeping above this
BREATH_TOP = 4500.0  # sighs and pants on their own turn to hiss above this

# Formant centre frequencies (Hz) of an adult female voice; male and child voices scale them.
VOWELS = {
    "a": (850, 1220, 2810, 3800),
    "e": (610, 1900, 2600, 3700),
    "i": (330, 2700, 3300, 4000),
    "o": (560, 900, 2700, 3700),
    "u": (370, 950, 2600, 3600),
    "uh": (700, 1350, 2700, 3700),
    "m": (260, 1150, 2500, 3500),  # closed lips: a hum
    "n": (280, 1600, 2600, 3600),
}
FORMANT_GAIN = (1.0, 0.55, 0.28, 0.12)
HUM_GAIN = (1.0, 0.08, 0.03, 0.01)


@dataclass
class Speaker:
    formant_scale: float = 1.0   # 1 for a woman, ~0.82 for a man, ~1.15 for a small creature
    bandwidth: float = 130.0
    tilt: float = 1.05           # harmonic fall-off: higher is softer, darker
    vibrato_rate: float = 5.2
    vibrato_depth: float = 0.012
    breath: float = 0.06         # noise mixed into voiced sound
    jitter: float = 0.004


@dataclass
class Syl:
    vowel: str
    dur: float
    f0: float
    f1: float = None            # end pitch; a glide when it differs
    amp: float = 1.0
    to: str = None              # vowel at the end of the syllable
    aspirate: float = 0.0       # seconds of "h" before the vowel
    gap: float = 0.0            # silence after
    voiced: bool = True
    rise: float = 0.02
    fall: float = 0.06
    shape: list = field(default_factory=list)  # extra pitch points [(fraction, ratio)]


def _formant_curve(freqs, centres, gains, bandwidth):
    h = np.zeros_like(freqs)
    for c, g in zip(centres, gains):
        bw = bandwidth * (1 + c / 1500)
        h += g / (1 + ((freqs - c) / (bw / 2)) ** 2)
    return h


def _syllable(s, sp, rng):
    n = int(round(s.dur * RATE))
    t = np.linspace(0, 1, n)
    f_end = s.f1 if s.f1 is not None else s.f0
    pts_x = [0.0] + [p for p, _ in s.shape] + [1.0]
    pts_y = [s.f0] + [s.f0 * r for _, r in s.shape] + [f_end]
    f0 = np.exp(np.interp(t, pts_x, np.log(pts_y)))
    vib = 1 + sp.vibrato_depth * np.sin(2 * np.pi * sp.vibrato_rate * t * s.dur) * np.clip(t * s.dur / 0.15, 0, 1)
    wander = 1 + sp.jitter * dsp.lowpass(rng.standard_normal(n), 12, 1) * 8
    f0 = f0 * vib * wander
    ph = 2 * np.pi * np.cumsum(f0) / RATE

    v0 = np.array(VOWELS[s.vowel]) * sp.formant_scale
    v1 = np.array(VOWELS[s.to or s.vowel]) * sp.formant_scale
    g0 = np.array(HUM_GAIN if s.vowel in "mn" else FORMANT_GAIN)
    g1 = np.array(HUM_GAIN if (s.to or s.vowel) in "mn" else FORMANT_GAIN)
    morph = np.clip((t - 0.15) / 0.7, 0, 1)
    morph = morph * morph * (3 - 2 * morph)

    # Control rate for the formant weights; harmonics are summed at audio rate.
    step = 64
    ctl = np.arange(0, n, step)
    out = np.zeros(n)
    if s.voiced:
        kmax = int(min(60, TOP / max(1.0, f0.min())))
        for k in range(1, kmax + 1):
            fk = f0[ctl] * k
            m = morph[ctl][:, None]
            centres = v0[None, :] * (1 - m) + v1[None, :] * m
            gains = g0[None, :] * (1 - m) + g1[None, :] * m
            w = np.zeros(len(ctl))
            for j in range(4):
                bw = sp.bandwidth * (1 + centres[:, j] / 1500)
                w += gains[:, j] / (1 + ((fk - centres[:, j]) / (bw / 2)) ** 2)
            w *= k ** (-sp.tilt) * (fk < TOP)
            out += np.interp(np.arange(n), ctl, w) * np.sin(k * ph)
        out /= (np.max(np.abs(out)) + 1e-9)
    # Breath: noise shaped by the same tract, louder when unvoiced.
    nz = rng.standard_normal(n)
    centre = (v0 * (1 - 0.5) + v1 * 0.5)
    breath = sum(g * dsp.resonator(nz, c, c / (sp.bandwidth * 1.5)) for c, g in zip(centre, FORMANT_GAIN))
    breath = dsp.lowpass(breath, TOP if s.voiced else BREATH_TOP, 4)
    breath /= (np.max(np.abs(breath)) + 1e-9)
    body = out + (sp.breath if s.voiced else 1.0) * breath
    env = np.interp(np.arange(n) / RATE, [0, s.rise, max(s.rise, s.dur - s.fall), s.dur], [0, 1, 1, 0])
    body *= env * s.amp
    parts = []
    if s.aspirate:
        na = int(s.aspirate * RATE)
        h = dsp.lowpass(dsp.bandpass(rng.standard_normal(na), 500, 3500), 3500)
        h *= np.linspace(0, 1, na) ** 1.5
        parts.append(h / (np.max(np.abs(h)) + 1e-9) * 0.12 * s.amp)
    parts.append(body)
    if s.gap:
        parts.append(np.zeros(int(s.gap * RATE)))
    return np.concatenate(parts)


def sing(syllables, speaker, rng, overlap=0.0):
    """Render syllables one after another (optionally overlapped, for legato)."""
    pieces = [_syllable(s, speaker, rng) for s in syllables]
    if not overlap:
        x = np.concatenate(pieces)
    else:
        events, at = [], 0.0
        for p in pieces:
            events.append((at, p, 1.0))
            at += len(p) / RATE - overlap
        x = dsp.place(events)
    x = dsp.highpass(x, 80)
    return dsp.fade(x, 0.004, 0.03)


WOMAN = Speaker()
RIVAL = Speaker(formant_scale=1.03, tilt=0.95, vibrato_depth=0.02, vibrato_rate=6.0, breath=0.05)
MAN = Speaker(formant_scale=0.84, tilt=1.0, bandwidth=110, vibrato_depth=0.008, breath=0.05)
BIG_MAN = Speaker(formant_scale=0.78, tilt=1.0, bandwidth=100, vibrato_depth=0.006, breath=0.07)
THIN_MAN = Speaker(formant_scale=0.92, tilt=0.9, bandwidth=90, vibrato_depth=0.01, breath=0.04)
CRITTER = Speaker(formant_scale=1.35, tilt=1.0, bandwidth=170, vibrato_depth=0.03, vibrato_rate=9, breath=0.1)
DOG = Speaker(formant_scale=1.2, tilt=0.9, bandwidth=200, vibrato_depth=0.0, breath=0.25, jitter=0.02)
