"""Renders a Piece through the General MIDI sound font into a seamless loop."""
import os
import warnings
import subprocess
import tempfile

import numpy as np
from scipy.io import wavfile

from . import midi, score

SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RATE = 44100


def fluidsynth(mid_path, wav_path):
    subprocess.run(["fluidsynth", "-ni", "-q", "-r", str(RATE), "-O", "float", "-T", "wav",
                    "-R", "0", "-C", "0", "-o", "synth.cpu-cores=1", "-g", "0.6", "-F", wav_path, SOUNDFONT, mid_path],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", wavfile.WavFileWarning)
        _, data = wavfile.read(wav_path)
    return data.astype(np.float64)


# The synthesiser starts notes on 64-sample blocks and times the file in whole
# milliseconds; a pass lasting a multiple of 640 ms (28224 samples) lands every
# note of the next pass on the same spot of its block.
GRID_US = 640_000


def loop_tempo(tempo, beats):
    """The tempo nearest the wanted one whose pass fits the grid in whole microseconds a beat."""
    want = beats * 60.0 / tempo * 1e6 / GRID_US
    best = None
    for k in range(max(1, int(want) - 6), int(want) + 8):
        if (k * GRID_US) % beats == 0 and (best is None or abs(k - want) < abs(best - want)):
            best = k
    return beats * 60.0 * 1e6 / (best * GRID_US)


def render_loop(piece, work_dir):
    """Plays the form three times and keeps the middle pass.

    The middle pass already carries the reverb and release tails of the pass
    before it, which is exactly what follows its own end when it repeats, so
    the loop point needs no crossfade. Returns (stereo audio, seam error), the
    error being how far the real continuation differs from the loop's start.
    """
    tracks, pass_beats = score.to_tracks(piece, passes=3)
    tempo = loop_tempo(piece.tempo, pass_beats)
    mid_path = os.path.join(work_dir, piece.name + ".mid")
    wav_path = os.path.join(work_dir, piece.name + ".wav")
    midi.write(mid_path, tempo, tracks)
    audio = fluidsynth(mid_path, wav_path)
    n = int(round(pass_beats * 60.0 / tempo * RATE))
    loop = audio[n:2 * n]
    probe = int(0.05 * RATE)
    follow = audio[2 * n:2 * n + probe]
    head = loop[:probe]
    seam_error = float(np.sqrt(np.mean((follow - head) ** 2)) / (np.sqrt(np.mean(head ** 2)) + 1e-12))
    return room(loop, piece.seed, piece.room), seam_error


def room(loop, seed, wet):
    """Adds the hall by circular convolution, so the tail of the end rings into the start.

    The synthesiser's own reverb drifts with time and would make each pass differ,
    so the parts are rendered dry and get this fixed, repeatable room instead.
    """
    rng = np.random.default_rng(seed)
    n = len(loop)
    t = np.arange(int(2.2 * RATE)) / RATE
    out = np.empty_like(loop)
    for ch in range(loop.shape[1]):
        ir = rng.standard_normal(len(t)) * np.exp(-t * 6.9 / 1.8)   # about 1.8 s to fade by 60 dB
        ir[: int(0.012 * RATE)] = 0.0                                # a short pre-delay
        spectrum = np.fft.rfft(ir)
        freqs = np.fft.rfftfreq(len(ir), 1 / RATE)
        ir = np.fft.irfft(spectrum / (1 + (freqs / 4500) ** 2), len(ir))  # a darker, softer tail
        ir /= np.sqrt(np.sum(ir ** 2))
        padded = np.zeros(n)
        padded[: len(ir)] = ir[:n]
        wet_sig = np.fft.irfft(np.fft.rfft(loop[:, ch]) * np.fft.rfft(padded), n)
        out[:, ch] = loop[:, ch] + wet * wet_sig
    # A gentle roll-off above 10 kHz, done in the frequency domain so it wraps too: shakers stay soft.
    spectrum = np.fft.rfft(out, axis=0)
    freqs = np.fft.rfftfreq(n, 1 / RATE)
    return np.fft.irfft(spectrum / np.sqrt(1 + (freqs / 10000) ** 4)[:, None], n, axis=0)
