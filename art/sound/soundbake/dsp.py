"""Small synthesis toolkit shared by the effects, jingles and voices.

Every generator takes an explicit random generator so that a bake is repeatable.
Signals are float64 mono arrays at RATE unless a function says otherwise.
"""
import numpy as np
from scipy import signal

RATE = 44100


def seconds(n):
    return np.arange(int(round(n * RATE))) / RATE


def silence(dur):
    return np.zeros(int(round(dur * RATE)))


def env_ad(n_or_dur, attack, decay, curve=4.0):
    """Fast rise, exponential-ish fall: the shape of most taps and plucks."""
    t = seconds(n_or_dur)
    a = np.clip(t / max(attack, 1e-4), 0, 1)
    d = np.exp(-curve * np.clip(t - attack, 0, None) / max(decay, 1e-4))
    return a * d


def env_adsr(dur, attack, decay, sustain, release):
    t = seconds(dur)
    e = np.interp(t, [0, attack, attack + decay, max(dur - release, attack + decay), dur],
                  [0, 1, sustain, sustain, 0])
    return e


def fade(x, fade_in=0.003, fade_out=0.01):
    """Hard zero at both ends so no clip starts or stops with a click."""
    x = x.copy()
    n_in, n_out = int(fade_in * RATE), int(fade_out * RATE)
    if n_in:
        x[:n_in] *= np.sin(np.linspace(0, np.pi / 2, n_in)) ** 2
    if n_out:
        x[-n_out:] *= np.cos(np.linspace(0, np.pi / 2, n_out)) ** 2
    return x


def phase(freq):
    """Running phase of a frequency that may change per sample."""
    freq = np.broadcast_to(freq, np.shape(freq))
    return 2 * np.pi * np.cumsum(freq) / RATE


def sweep(f0, f1, dur, shape="exp"):
    t = np.linspace(0, 1, int(round(dur * RATE)))
    if shape == "exp":
        return f0 * (f1 / f0) ** t
    return f0 + (f1 - f0) * t


def sine(freq, dur=None):
    if np.isscalar(freq):
        return np.sin(2 * np.pi * freq * seconds(dur))
    return np.sin(phase(freq))


def tri(freq, dur=None):
    p = 2 * np.pi * freq * seconds(dur) if np.isscalar(freq) else phase(freq)
    return 2 / np.pi * np.arcsin(np.sin(p))


def soft_square(freq, dur=None, hardness=3.0):
    p = 2 * np.pi * freq * seconds(dur) if np.isscalar(freq) else phase(freq)
    return np.tanh(hardness * np.sin(p)) / np.tanh(hardness)


def noise(dur, rng):
    return rng.standard_normal(int(round(dur * RATE)))


def brown(dur, rng):
    x = np.cumsum(rng.standard_normal(int(round(dur * RATE))))
    x = signal.lfilter([1, -1], [1, -0.995], x)
    return x / (np.max(np.abs(x)) + 1e-9)


def lowpass(x, cutoff, order=2):
    b, a = signal.butter(order, min(cutoff, RATE * 0.45) / (RATE / 2), "low")
    return signal.lfilter(b, a, x)


def highpass(x, cutoff, order=2):
    b, a = signal.butter(order, cutoff / (RATE / 2), "high")
    return signal.lfilter(b, a, x)


def bandpass(x, lo, hi, order=2):
    b, a = signal.butter(order, [lo / (RATE / 2), min(hi, RATE * 0.45) / (RATE / 2)], "band")
    return signal.lfilter(b, a, x)


def resonator(x, freq, q):
    """A single ringing band: water drops, wood and bodies."""
    b, a = signal.iirpeak(min(freq, RATE * 0.45) / (RATE / 2), q)
    return signal.lfilter(b, a, x)


def sweep_filter(x, cutoffs, kind="low", block=256):
    """A low- or band-pass whose cutoff follows a curve, done block by block with carried state."""
    out = np.zeros_like(x)
    zi = None
    for start in range(0, len(x), block):
        fc = float(np.clip(cutoffs[min(start, len(cutoffs) - 1)], 40, RATE * 0.45))
        if kind == "low":
            b, a = signal.butter(2, fc / (RATE / 2), "low")
        else:
            b, a = signal.iirpeak(fc / (RATE / 2), 4.0)
        if zi is None:
            zi = np.zeros(max(len(a), len(b)) - 1)
        out[start:start + block], zi = signal.lfilter(b, a, x[start:start + block], zi=zi)
    return out


def bell(freq, dur, decay=None, partials=((1, 1.0), (2.76, 0.4), (5.4, 0.2), (8.93, 0.08))):
    """Struck metal or glass: inharmonic partials that die faster the higher they are."""
    t = seconds(dur)
    decay = decay or dur / 3
    out = np.zeros_like(t)
    for ratio, amp in partials:
        f = freq * ratio
        if f < RATE * 0.45:
            out += amp * np.sin(2 * np.pi * f * t) * np.exp(-t * ratio ** 0.7 / decay)
    return out * np.clip(t / 0.002, 0, 1)


def mallet(freq, dur, decay=0.35):
    """Marimba-like bar: strong fundamental, a fourth partial that fades quickly."""
    t = seconds(dur)
    x = np.sin(2 * np.pi * freq * t) * np.exp(-t / decay)
    x += 0.25 * np.sin(2 * np.pi * freq * 3.98 * t) * np.exp(-t / (decay * 0.15))
    x += 0.08 * np.sin(2 * np.pi * freq * 9.2 * t) * np.exp(-t / (decay * 0.06))
    return x * np.clip(t / 0.0015, 0, 1)


def pluck(freq, dur, rng, brightness=0.5):
    """Plucked string by a short delay loop (Karplus-Strong), for harp-like jingles."""
    n = int(round(dur * RATE))
    period = max(2, int(round(RATE / freq)))
    buf = lowpass(rng.uniform(-1, 1, period), 2000 + 8000 * brightness, 1)
    out = np.empty(n)
    reps = -(-n // period)
    y = np.tile(buf, 1)
    blocks = [y]
    for _ in range(reps):
        y = 0.996 * 0.5 * (y + np.roll(y, 1))
        blocks.append(y)
    out[:] = np.concatenate(blocks)[:n]
    return out


def midi_hz(note):
    return 440.0 * 2 ** ((note - 69) / 12)


def place(events, dur=None):
    """Mix (start_seconds, signal, gain) events into one buffer."""
    end = max(int(round(s * RATE)) + len(x) for s, x, _ in events)
    n = max(end, int(round(dur * RATE))) if dur else end
    out = np.zeros(n)
    for s, x, g in events:
        i = int(round(s * RATE))
        out[i:i + len(x)] += g * x[: n - i]
    return out


def mix(*signals):
    """Sum signals of different lengths, all starting together."""
    out = np.zeros(max(len(x) for x in signals))
    for x in signals:
        out[: len(x)] += x
    return out


def normalize_peak(x, peak=0.9):
    m = np.max(np.abs(x))
    return x * (peak / m) if m > 0 else x


def reverb(x, rng, room=0.25, wet=0.18, tail=0.6):
    """A soft room: noise-burst impulse, so hits are not bone dry."""
    ir_t = seconds(tail)
    ir = rng.standard_normal(len(ir_t)) * np.exp(-ir_t / (room * 0.4))
    ir = lowpass(ir, 5000)
    ir /= np.sqrt(np.sum(ir ** 2))
    wet_sig = signal.fftconvolve(x, ir)
    dry = np.concatenate([x, np.zeros(len(wet_sig) - len(x))])
    return dry + wet * wet_sig
