"""Loudness, limiting, encoding and the measurements of what was encoded."""
import os
import subprocess
import tempfile
import zlib

import numpy as np
from scipy import signal
from scipy.io import wavfile
from scipy.ndimage import minimum_filter1d, uniform_filter1d

RATE = 44100
CEILING_DB = -1.5  # leaves room for the encoder's overshoot


def _biquad_shelf(rate):
    # High shelf of the loudness weighting: +4 dB above about 1.5 kHz.
    f0, gain_db, q = 1681.97, 3.9998, 0.7072
    k = np.tan(np.pi * f0 / rate)
    vh = 10 ** (gain_db / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    b = [(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0]
    a = [1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    return b, a


def _biquad_highpass(rate):
    f0, q = 38.135, 0.5003
    k = np.tan(np.pi * f0 / rate)
    a0 = 1 + k / q + k * k
    return [1, -2, 1], [1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]


def loudness(x):
    """Gated loudness in LUFS (400 ms blocks, absolute gate -70, relative gate -10).

    Clips shorter than a block are measured as one block of their own length.
    """
    x = x if x.ndim == 2 else x[:, None]
    b1, a1 = _biquad_shelf(RATE)
    b2, a2 = _biquad_highpass(RATE)
    w = signal.lfilter(b2, a2, signal.lfilter(b1, a1, x, axis=0), axis=0)
    block = min(int(0.4 * RATE), len(w))
    hop = max(1, block // 4)
    starts = range(0, len(w) - block + 1, hop)
    power = np.array([np.sum(np.mean(w[s:s + block] ** 2, axis=0)) for s in starts])
    lk = -0.691 + 10 * np.log10(power + 1e-20)
    keep = power[lk > -70]
    if len(keep) == 0:
        return -70.0
    rel = -0.691 + 10 * np.log10(np.mean(keep)) - 10
    keep = power[(lk > -70) & (lk > rel)]
    return float(-0.691 + 10 * np.log10(np.mean(keep)))


def peak_db(x):
    return float(20 * np.log10(np.max(np.abs(x)) + 1e-12))


def rms_db(x):
    return float(10 * np.log10(np.mean(np.asarray(x, dtype=np.float64) ** 2) + 1e-20))


def limit(x, ceiling_db=CEILING_DB, loop=False):
    """Smooth gain riding that keeps peaks under the ceiling.

    The gain dips 30 ms either side of a peak and is smoothed over 20 ms; for a
    loop the gain is computed around the wrap, so the seam stays clean.
    """
    ceiling = 10 ** (ceiling_db / 20)
    level = np.max(np.abs(x), axis=1) if x.ndim == 2 else np.abs(x)
    if level.max() <= ceiling:
        return x
    mode = "wrap" if loop else "nearest"
    need = np.minimum(1.0, ceiling / np.maximum(level, 1e-9))
    gain = minimum_filter1d(need, int(0.06 * RATE), mode=mode)
    gain = uniform_filter1d(gain, int(0.02 * RATE), mode=mode)
    gain = np.minimum(gain, need)
    return x * (gain[:, None] if x.ndim == 2 else gain)


def normalise(x, target_lufs, loop=False):
    gain = 10 ** ((target_lufs - loudness(x)) / 20)
    return limit(x * gain, loop=loop)


def trim_tail(x, floor_db=-60.0, keep=0.02):
    """Cuts a one-shot once it has fallen for good under the floor (dB under its peak), so its length is what is heard.

    Callers wait for an effect's length before going on; an inaudible reverb tail would only delay them.
    """
    level = np.abs(x) if x.ndim == 1 else np.max(np.abs(x), axis=1)
    loud = np.nonzero(level > level.max() * 10 ** (floor_db / 20))[0]
    if len(loud) == 0:
        return x
    end = min(len(x), loud[-1] + int(keep * RATE))
    out = x[:end].copy()
    n = min(int(keep * RATE), len(out))
    ramp = np.cos(np.linspace(0, np.pi / 2, n)) ** 2
    out[-n:] *= ramp if out.ndim == 1 else ramp[:, None]
    return out


def encode(x, path, quality):
    """Writes Ogg Vorbis. The stream serial comes from the file name, so a bake is byte-repeatable."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    pcm = np.clip(np.round(x * 32767), -32768, 32767).astype(np.int16)
    serial = zlib.crc32(os.path.basename(path).encode()) & 0x7FFFFFFF
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "in.wav")
        wavfile.write(wav, RATE, pcm)
        subprocess.run(["oggenc", "--quiet", "-q", str(quality), "-s", str(serial), "-o", path, wav], check=True)


def encode_loop(x, path, quality, rounds=3, edge=256):
    """Encodes a loop so that the decoded seam stays smooth.

    The encoder codes the first and last blocks as if silence lay beyond them, so
    the two sides of the seam carry errors of their own. Each round measures the
    decoded error near both ends and takes it off the input, fading the correction
    out towards the middle; the round with the smoothest seam is kept.
    """
    source = x.copy()
    ramp = np.linspace(1.0, 0.0, edge)
    ramp = ramp if x.ndim == 1 else ramp[:, None]
    best = None
    with tempfile.TemporaryDirectory() as tmp:
        trial = os.path.join(tmp, os.path.basename(path))
        for _ in range(rounds + 1):
            encode(source, trial, quality)
            decoded = decode(trial)
            jump = seam_jump(decoded)
            if best is None or jump < best[0]:
                best = (jump, source.copy())
            error = decoded - x
            source[:edge] -= error[:edge] * ramp
            source[-edge:] -= error[-edge:] * ramp[::-1]
    encode(best[1], path, quality)


def decode(path):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "out.wav")
        subprocess.run(["oggdec", "--quiet", "-o", wav, path], check=True)
        _, pcm = wavfile.read(wav)
    return pcm.astype(np.float64) / 32768.0


def seam_jump(x):
    """How much the wrap from the last sample to the first bends the wave, against the clip's own bends.

    A click is a sudden change of slope, so this compares the second difference
    across the seam with the 99th percentile of second differences in the clip.
    """
    x = x if x.ndim == 2 else x[:, None]
    bend = np.abs(np.diff(x, 2, axis=0))
    typical = np.percentile(bend, 99) + 1e-12
    wrap = np.concatenate([x[-2:], x[:2]])
    return float(np.max(np.abs(np.diff(wrap, 2, axis=0))) / typical)


def end_level_db(x):
    """Level of the first and last half millisecond: a one-shot should start and stop in silence."""
    n = int(0.0005 * RATE)
    return peak_db(np.concatenate([x[:n].ravel(), x[-n:].ravel()]))
