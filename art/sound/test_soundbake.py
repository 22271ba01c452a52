"""Checks of the sound bake's own logic. Run: /usr/bin/python3 -m unittest discover -s art/sound"""
import unittest

import numpy as np

from soundbake import dsp, effects, master, render, score, table, voices


class MelodyAndChords(unittest.TestCase):
    def test_a_bar_of_the_wrong_length_or_a_bad_token_names_its_bar(self):
        for text, message in [("1q 2q 3q 4q | 5q 5q 5h.", "bar 2 holds 5.0"),
                              ("1q 2q 3q", "bar 1 holds 3.0"),
                              ("1q 2q 3q 8q", "bad melody token '8q' in bar 1")]:
            with self.assertRaisesRegex(ValueError, message):
                score.parse_melody(text, 4)

    def test_tokens_give_degree_octave_accidental_and_length(self):
        notes, bars = score.parse_melody("5e 1'e #4,q. rs 2s h | rw".replace(" h", " 3q"), 4)
        self.assertEqual(bars, 2)
        self.assertEqual([(n[0], n[1], n[2], n[3], n[4]) for n in notes],
                         [(0, 0.5, 4, 0, 0), (0.5, 0.5, 0, 1, 0), (1.0, 1.5, 3, -1, 1), (2.75, 0.25, 1, 0, 0),
                          (3.0, 1.0, 2, 0, 0)])

    def test_chord_symbols(self):
        cases = [("I", "major", 60, [0, 4, 7]), ("ii", "major", 62, [0, 3, 7]), ("V7", "major", 67, [0, 4, 7, 10]),
                 ("IVM7", "major", 65, [0, 4, 7, 11]), ("bVII", "major", 70, [0, 4, 7]),
                 ("viio", "major", 71, [0, 3, 6]), ("IV", "minor", 65, [0, 3, 7]), ("vi", "minor", 68, [0, 4, 7])]
        for symbol, mode, root, tones in cases:
            with self.subTest(symbol=symbol, mode=mode):
                self.assertEqual(score.chord_notes(symbol, 60, mode), (root, tones))

    def test_minor_tunes_raise_the_seventh_only_over_the_dominant(self):
        theme = score.Theme(4, {"A": ("7h 7h | 7w", "V bVII | i")})
        piece = score.Piece("t", theme, key=57, tempo=100, form=["A"], mode="minor",
                            parts=[score.Part("melody", 0)])
        tracks, _ = score.render_section(piece, "A", 0, np.random.default_rng(0))
        self.assertEqual([n[2] for n in tracks[0]], [57 + 12 + 11, 57 + 12 + 10, 57 + 12 + 10])


    def test_the_clash_finder_catches_a_wrong_note_on_a_strong_beat(self):
        theme = score.Theme(4, {"A": ("1h 4h | 5h 2q 3q", "I | V")})
        self.assertEqual(score.strong_beat_clashes(theme, "major"), [("A", 1, 3.0)])

    def test_every_theme_lands_on_chord_tones_on_strong_beats(self):
        from soundbake import music
        for piece in music.PIECES:
            with self.subTest(piece=piece.name):
                self.assertEqual(score.strong_beat_clashes(piece.theme, piece.mode), [])


class Loops(unittest.TestCase):
    def test_every_pass_fits_the_timing_grid_near_the_wanted_tempo(self):
        for tempo in (84, 100, 104, 118, 128, 132):
            for beats in (24, 32, 48, 64):
                with self.subTest(tempo=tempo, beats=beats):
                    t = render.loop_tempo(tempo, beats)
                    us_beat = 60e6 / t
                    self.assertAlmostEqual(us_beat, round(us_beat), places=6)
                    rest = (round(us_beat) * beats) % render.GRID_US
                    self.assertEqual(rest, 0)
                    # A 3/4 pass can only move in steps of three grid cells, so short ones drift most.
                    self.assertLess(abs(t - tempo) / tempo, 0.08)

    def test_the_room_wraps_round_the_loop(self):
        rng = np.random.default_rng(3)
        n = int(3.0 * dsp.RATE)
        x = rng.standard_normal((n, 2)) * np.hanning(n)[:, None] ** 8
        x[: n // 3] += rng.standard_normal((n // 3, 2)) * 0.2
        y = render.room(x, seed=5, wet=0.4)
        # The same room on the loop played three times, linearly; its middle pass is what a listener hears.
        tiled = np.concatenate([x, x, x])
        long = render.room(np.concatenate([tiled, np.zeros((n * 2, 2))]), seed=5, wet=0.4)
        self.assertLess(np.max(np.abs(long[n:2 * n] - y)), 1e-9)


class Levels(unittest.TestCase):
    def test_a_full_scale_997_hz_tone_measures_minus_3_lufs(self):
        t = np.arange(dsp.RATE * 2) / dsp.RATE
        self.assertAlmostEqual(master.loudness(np.sin(2 * np.pi * 997 * t)), -3.01, delta=0.05)
        self.assertAlmostEqual(master.loudness(0.1 * np.sin(2 * np.pi * 997 * t)), -23.01, delta=0.05)

    def test_normalising_hits_the_target_and_never_passes_the_ceiling(self):
        rng = np.random.default_rng(1)
        soft = dsp.lowpass(rng.standard_normal(dsp.RATE), 2000) * 0.01
        self.assertAlmostEqual(master.loudness(master.normalise(soft, -20)), -20, delta=0.05)
        spiky = soft.copy()
        spiky[::4410] = 0.5   # clicks far above the body: the limiter must hold them
        out = master.normalise(spiky, -12)
        self.assertLessEqual(np.max(np.abs(out)), 10 ** (master.CEILING_DB / 20) + 1e-12)

    def test_limiting_a_loop_keeps_its_seam(self):
        n = dsp.RATE
        t = np.arange(n) / dsp.RATE
        x = np.sin(2 * np.pi * 441 * t) * (0.3 + 2.0 * np.exp(-((t - 0.002) / 0.01) ** 2))
        y = master.limit(x, loop=True)
        self.assertLess(abs(y[-1] - y[0]), np.percentile(np.abs(np.diff(y)), 99))


    def test_a_one_shot_ends_where_it_falls_silent(self):
        t = np.arange(dsp.RATE * 2) / dsp.RATE
        x = 0.5 * np.sin(2 * np.pi * 440 * t) * np.exp(-t / 0.05)   # 60 dB under its peak after about 0.35 s
        y = master.trim_tail(x)
        self.assertAlmostEqual(len(y) / dsp.RATE, 0.05 * np.log(1000) + 0.02, delta=0.01)
        self.assertLess(abs(y[-1]), 1e-12)


class Catalogue(unittest.TestCase):
    def test_every_sound_id_has_one_source(self):
        table.check()
        self.assertEqual([v for v, _ in table.SOUND_TYPES], list(range(86)))

    def test_every_effect_and_voice_starts_and_ends_in_silence(self):
        clips = [(name, lambda fn=fn, k=k: fn(np.random.default_rng(7), k))
                 for name, (fn, count) in effects.EFFECTS.items() for k in range(count)]
        clips += [(name, lambda fn=fn: fn(np.random.default_rng(7))) for name, (fn, _, _) in voices.VOICES.items()]
        for name, make in clips:
            with self.subTest(name=name):
                x = make()
                self.assertEqual(x.ndim, 1)
                self.assertTrue(np.all(np.isfinite(x)))
                self.assertLess(len(x), 5 * dsp.RATE)
                self.assertLess(max(abs(x[0]), abs(x[-1])), 1e-3 * np.max(np.abs(x)))


if __name__ == "__main__":
    unittest.main()
