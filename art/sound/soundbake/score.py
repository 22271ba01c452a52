"""Turns a theme (melody in scale degrees, chords as roman numerals) and an
arrangement (who plays what, in which style) into MIDI parts.

Melody tokens: degree 1-7, optional # or b before it, ' or , for octave, then a
duration letter (w h q e s) with an optional dot. "r" is a rest. Bars are split
by "|" and checked against the metre, so a mistyped score fails the bake.
Chords: roman numerals on the major scale of the key; upper case is a major
triad, lower case minor, "o" diminished; "b" lowers the root; suffixes 7, M7,
6, 9 and sus add notes. Two chords in one bar share it evenly.
"""
import re
from dataclasses import dataclass, field

import numpy as np

MAJOR = [0, 2, 4, 5, 7, 9, 11]
SCALES = {
    "major": MAJOR,
    "minor": [0, 2, 3, 5, 7, 8, 10],   # natural; the seventh is raised over the dominant
    "dorian": [0, 2, 3, 5, 7, 9, 10],
}
DUR = {"w": 4.0, "h": 2.0, "q": 1.0, "e": 0.5, "s": 0.25}
LOWEST_BASS = 34   # B flat 1: the bottom of the bassoon, and low enough for any bass we use
ROMAN = {"i": 0, "ii": 1, "iii": 2, "iv": 3, "v": 4, "vi": 5, "vii": 6}
TOKEN = re.compile(r"^([#b]?)([1-7r])(['|,]*)([whqes])(\.?)$")
CHORD = re.compile(r"^(b?)(i{1,3}|iv|vi{0,2}|v|I{1,3}|IV|VI{0,2}|V)(o?)(M7|7|6|9|sus)?$")
# In a minor version of a major theme the chords move to their minor-key partners.
TO_MINOR = {"I": "i", "ii": "iio", "ii7": "iio", "iii": "bIII", "IV": "iv", "vi": "bVI", "I6": "i",
            "IV6": "iv", "IVM7": "iv", "iii7": "bIII", "vi7": "bVI", "IM7": "i"}


@dataclass
class Theme:
    meter: int                 # beats per bar
    sections: dict             # name -> (melody text, chord text)


@dataclass
class Part:
    role: str                  # melody, counter, bass, comp, drums
    program: int = 0
    style: str = ""
    octave: int = 0            # shift in octaves from the role's home register
    volume: int = 100
    velocity: int = 80
    pan: int = 64
    reverb: int = 40
    chorus: int = 0
    sections: tuple = ()       # sections it plays in; empty means all


@dataclass
class Piece:
    name: str
    theme: Theme
    key: int                   # MIDI note of the tonic near middle C
    tempo: float
    form: list
    parts: list
    mode: str = "major"
    swing: float = 0.0         # 0 straight; 0.1 lazily late off-beat eighths
    seed: int = 1
    room: float = 0.35         # how much hall is added


def parse_melody(text, meter, bars_expected=None):
    notes, bars = [], [b.split() for b in text.split("|")]
    at = 0.0
    for i, bar in enumerate(bars):
        length = 0.0
        for tok in bar:
            m = TOKEN.match(tok)
            if not m:
                raise ValueError(f"bad melody token '{tok}' in bar {i + 1}")
            acc, deg, octs, dur, dot = m.groups()
            d = DUR[dur] * (1.5 if dot else 1.0)
            if deg != "r":
                octave = octs.count("'") - octs.count(",")
                notes.append((at + length, d, int(deg) - 1, octave, {"#": 1, "b": -1}.get(acc, 0)))
            length += d
        if abs(length - meter) > 1e-6:
            raise ValueError(f"bar {i + 1} holds {length} beats, not {meter}: {' '.join(bar)}")
        at += meter
    return notes, len(bars)


def chord_notes(symbol, key, mode):
    if mode != "major":
        symbol = TO_MINOR.get(symbol, symbol)
    m = CHORD.match(symbol)
    if not m:
        raise ValueError(f"bad chord '{symbol}'")
    flat, numeral, dim, ext = m.groups()
    root = key + MAJOR[ROMAN[numeral.lower()]] - (1 if flat else 0)
    third = 4 if numeral.isupper() else 3
    fifth = 6 if dim else 7
    tones = [0, third, fifth]
    if ext == "7":
        tones.append(10 if not dim else 9)
    elif ext == "M7":
        tones.append(11)
    elif ext == "6":
        tones.append(9)
    elif ext == "9":
        tones.append(14)
    elif ext == "sus":
        tones[1] = 5
    return root, tones


def parse_chords(text, meter, key, mode):
    out, at = [], 0.0
    for bar in text.split("|"):
        symbols = bar.split()
        each = meter / len(symbols)
        for j, s in enumerate(symbols):
            root, tones = chord_notes(s, key, mode)
            out.append((at + j * each, each, root, tones))
        at += meter
    return out


def _vel(rng, base, accent=0):
    return int(np.clip(base + accent + rng.integers(-4, 5), 1, 127))


def _near(pitch_class_root, tones, low):
    """Chord tones voiced upward from `low`."""
    base = low + ((pitch_class_root - low) % 12)
    return sorted(base + t if base + t < low + 14 else base + t - 12 for t in tones)


def _dominant_at(chords, beat, key):
    """Whether a major chord on the fifth degree sounds at this beat (it wants the leading note)."""
    for start, d, root, tones in chords:
        if start <= beat < start + d:
            return (root - key) % 12 == 7 and tones[1] == 4
    return False


def strong_beat_clashes(theme, mode):
    """Melody notes on a bar's strong beats that are not in the chord sounding there: (section, bar, beat)."""
    strong = (0, theme.meter // 2) if theme.meter % 2 == 0 else (0,)
    scale = SCALES[mode]
    found = []
    for name, (mel_text, chord_text) in theme.sections.items():
        melody, _ = parse_melody(mel_text, theme.meter)
        chords = parse_chords(chord_text, theme.meter, 0, mode)
        for start, _, deg, _, acc in melody:
            if start % theme.meter not in strong:
                continue
            pitch = scale[deg] + acc + (1 if mode == "minor" and deg == 6 and acc == 0 and _dominant_at(chords, start, 0) else 0)
            root, tones = next((r, t) for s, d, r, t in chords if s <= start < s + d)
            if (pitch - root) % 12 not in {t % 12 for t in tones}:
                found.append((name, int(start // theme.meter) + 1, start % theme.meter + 1))
    return found


def render_section(piece, name, offset, rng):
    theme = piece.theme
    meter = theme.meter
    # "A2" is section A again, so that parts can play it differently the second time round.
    mel_text, chord_text = theme.sections[name.rstrip("0123456789")]
    melody, nbars = parse_melody(mel_text, meter)
    scale = SCALES[piece.mode]
    chords = parse_chords(chord_text, meter, piece.key, piece.mode)
    if abs(chords[-1][0] + chords[-1][1] - nbars * meter) > 1e-6:
        raise ValueError(f"{piece.name}: section {name} has chords for a different number of bars")
    tracks = {}

    def swung(beat):
        frac = beat % 1.0
        return beat + (piece.swing if abs(frac - 0.5) < 1e-6 else 0.0)

    for idx, part in enumerate(piece.parts):
        if part.sections and name not in part.sections:
            continue
        notes = tracks.setdefault(idx, [])
        if part.role == "melody":
            for start, d, deg, octv, acc in melody:
                pitch = piece.key + 12 + scale[deg] + 12 * (octv + part.octave) + acc
                if piece.mode == "minor" and deg == 6 and acc == 0 and _dominant_at(chords, start, piece.key):
                    pitch += 1
                accent = 8 if start % meter == 0 else 0
                notes.append((offset + swung(start), d * 0.92, pitch, _vel(rng, part.velocity, accent)))
        elif part.role == "counter":
            # Long notes a third or sixth under the tune, moving with the chords.
            for start, d, root, tones in chords:
                voiced = _near(root % 12, tones, piece.key + 4 + 12 * part.octave)
                notes.append((offset + start, d * 0.98, voiced[1], _vel(rng, part.velocity)))
        elif part.role == "bass":
            low = piece.key - 24 + 12 * part.octave
            while low < LOWEST_BASS:
                low += 12
            for start, d, root, tones in chords:
                r = low + ((root - low) % 12)
                fifth = r + tones[2]
                if part.style == "walk":
                    steps = [r, r + tones[1], fifth, r + 12][: int(d)]
                    for k, p in enumerate(steps):
                        notes.append((offset + start + k, 0.9, p, _vel(rng, part.velocity, 6 if k == 0 else 0)))
                elif part.style == "pulse":
                    for k in range(int(d * 2)):
                        notes.append((offset + swung(start + k * 0.5), 0.4, r if k % 4 != 3 else fifth,
                                      _vel(rng, part.velocity, 8 if k % 2 == 0 else -6)))
                elif part.style == "waltz":
                    notes.append((offset + start, d * 0.95, r, _vel(rng, part.velocity, 6)))
                else:  # root on the bar, the fifth half way
                    half = d / 2 if d >= 2 else d
                    notes.append((offset + start, half * 0.9, r, _vel(rng, part.velocity, 6)))
                    if d >= 2:
                        notes.append((offset + start + half, half * 0.9, fifth - 12 if fifth - 12 >= low else fifth,
                                      _vel(rng, part.velocity)))
        elif part.role == "comp":
            low = piece.key - 5 + 12 * part.octave
            for start, d, root, tones in chords:
                voiced = _near(root % 12, tones, low)
                if part.style == "arp":
                    seq = voiced + [voiced[0] + 12] + voiced[1:][::-1]
                    for k in range(int(d * 2)):
                        notes.append((offset + swung(start + k * 0.5), 0.7, seq[k % len(seq)],
                                      _vel(rng, part.velocity, 6 if k % 2 == 0 else -4)))
                elif part.style == "offbeat":
                    for k in range(int(d)):
                        for p in voiced:
                            notes.append((offset + swung(start + k + 0.5), 0.35, p, _vel(rng, part.velocity)))
                elif part.style == "oompah":
                    for k in range(int(d)):
                        if k % 2 == 1:
                            for p in voiced:
                                notes.append((offset + start + k, 0.45, p, _vel(rng, part.velocity)))
                elif part.style == "waltz":
                    for k in range(1, int(d)):
                        for p in voiced:
                            notes.append((offset + start + k, 0.6, p, _vel(rng, part.velocity)))
                elif part.style == "strum":
                    for k, when in enumerate([0, 1, 1.5, 2.5, 3][: 5 if d >= 4 else 2]):
                        if when >= d:
                            break
                        for j, p in enumerate(voiced + [voiced[0] + 12]):
                            notes.append((offset + swung(start + when) + j * 0.02, 0.8, p,
                                          _vel(rng, part.velocity, 4 if k == 0 else -6)))
                else:  # pad: the whole chord held
                    for p in voiced:
                        notes.append((offset + start, d * 0.99, p, _vel(rng, part.velocity)))
        elif part.role == "drums":
            for bar in range(nbars):
                b0 = offset + bar * meter
                if part.style == "brush":
                    for k in range(meter * 2):
                        notes.append((b0 + swung(k * 0.5), 0.2, 70, _vel(rng, part.velocity - 14, 4 if k % 2 == 0 else -10)))
                    notes.append((b0, 0.3, 36, _vel(rng, part.velocity - 10)))
                elif part.style == "tick":
                    for k in range(meter):
                        notes.append((b0 + k, 0.2, 76 if k == 0 else 77, _vel(rng, part.velocity, 8 if k == 0 else -4)))
                else:  # light pop kit
                    for k in range(meter * 2):
                        notes.append((b0 + swung(k * 0.5), 0.2, 42, _vel(rng, part.velocity - 26, 6 if k % 2 == 0 else -8)))
                    for k in range(meter):
                        if k % 2 == 0:
                            notes.append((b0 + k, 0.3, 36, _vel(rng, part.velocity)))
                        else:
                            notes.append((b0 + k, 0.3, 37 if part.style == "side" else 38, _vel(rng, part.velocity - 12)))
                    if bar % 4 == 3:
                        notes.append((b0 + meter - 0.5, 0.2, 54, _vel(rng, part.velocity - 15)))
    return tracks, nbars * meter


def to_tracks(piece, passes):
    """MIDI parts for `passes` repeats of the form, and the length of one pass in beats."""
    merged, at = {}, 0.0
    pass_len = None
    for _ in range(passes):
        # Every pass gets the same accents, so the loop's end leads into its start exactly.
        rng = np.random.default_rng(piece.seed)
        start = at
        for name in piece.form:
            tracks, length = render_section(piece, name, at, rng)
            for idx, notes in tracks.items():
                merged.setdefault(idx, []).extend(notes)
            at += length
        pass_len = at - start
    out = []
    channel = 0
    for idx, part in enumerate(piece.parts):
        if part.role == "drums":
            ch = 9
        else:
            ch = channel if channel < 9 else channel + 1
            channel += 1
        out.append(dict(channel=ch, program=part.program if part.role != "drums" else 0, volume=part.volume,
                        pan=part.pan, reverb=part.reverb, chorus=part.chorus, notes=merged.get(idx, [])))
    return out, pass_len
