"""Rebuilds content/sounds/ from the sources in this folder.

    python3 -m soundbake.bake OUT_DIR LOUDNESS_REPORT [--jobs N]
"""
import argparse
import multiprocessing
import os
import sys
import tempfile
import zlib

import numpy as np

from . import dsp, effects, master, music, render, table, voices

MUSIC_LUFS = -20.0     # music sits under everything else
EFFECTS_LUFS = -18.0
VOICES_LUFS = -22.0    # the characters' calls repeat every few seconds: keep them in the back
MUSIC_QUALITY = 2      # Vorbis quality: about 96 kbit/s for stereo
EFFECTS_QUALITY = 3


def seed_of(name):
    return zlib.crc32(name.encode())


def bake_music(job):
    piece, out_dir = job
    with tempfile.TemporaryDirectory() as tmp:
        loop, seam = render.render_loop(piece, tmp)
    path = os.path.join(out_dir, piece.name + ".ogg")
    master.encode_loop(master.normalise(loop, MUSIC_LUFS, loop=True), path, MUSIC_QUALITY)
    return piece.name, [path], True, {"render_seam": seam}


def file_names(name, count):
    # The rival's sounds are filed under her role, whatever the code calls her.
    stem = name.replace("Bitch_", "Rival_")
    return [stem + ".ogg"] + [f"{stem}_{i}.ogg" for i in range(2, count + 1)]


def bake_effect(job):
    name, out_dir = job
    fn, variants = effects.EFFECTS[name]
    paths = []
    for k, fname in enumerate(file_names(name, variants)):
        rng = np.random.default_rng(seed_of(fname))
        x = fn(rng, k)
        path = os.path.join(out_dir, fname)
        master.encode(master.normalise(master.trim_tail(x), EFFECTS_LUFS), path, EFFECTS_QUALITY)
        paths.append(path)
    return name, paths, False, {}


def bake_voice(job):
    name, out_dir = job
    fn, loops, _ = voices.VOICES[name]
    rng = np.random.default_rng(seed_of("voice/" + name))
    path = os.path.join(out_dir, "voice", name + ".ogg")
    master.encode(master.normalise(fn(rng), VOICES_LUFS, loop=loops), path, EFFECTS_QUALITY)
    return name, [path], loops, {}


def bake_seasonal(job):
    name, out_dir = job
    rng = np.random.default_rng(seed_of("event/" + name))
    path = os.path.join(out_dir, "event", name + ".ogg")
    x = effects.SEASONAL[name](rng, 0)
    master.encode(master.normalise(master.trim_tail(x), EFFECTS_LUFS), path, EFFECTS_QUALITY)
    return name, [path], False, {}


def measure(path, loops):
    x = master.decode(path)
    row = {
        "seconds": len(x) / dsp.RATE,
        "peak": master.peak_db(x),
        "rms": master.rms_db(x),
        "lufs": master.loudness(x),
    }
    if loops:
        row["seam"] = master.seam_jump(x)
    else:
        row["ends"] = master.end_level_db(x)
    return row


def measure_job(job):
    return job[0], measure(*job)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("out_dir")
    ap.add_argument("report")
    ap.add_argument("--jobs", type=int, default=3, help="worker processes")
    args = ap.parse_args()
    table.check()
    out = args.out_dir
    os.makedirs(os.path.join(out, "voice"), exist_ok=True)
    os.makedirs(os.path.join(out, "event"), exist_ok=True)

    def run(pool, what, fn, jobs):
        print(f"sound: {what}", flush=True)
        done = []
        for result in pool.imap(fn, jobs):
            print("  " + ", ".join(rel(out, p) for p in result[1]), flush=True)
            done.append(result)
        return done

    with multiprocessing.Pool(args.jobs) as pool:
        made = run(pool, f"rendering {len(music.PIECES)} music loops", bake_music, [(p, out) for p in music.PIECES])
        made += run(pool, f"synthesising {len(effects.EFFECTS)} effects", bake_effect, [(n, out) for n in effects.EFFECTS])
        voice_made = run(pool, f"synthesising {len(voices.VOICES)} voice clips", bake_voice, [(n, out) for n in voices.VOICES])
        seasonal_made = run(pool, f"synthesising {len(effects.SEASONAL)} seasonal effects", bake_seasonal,
                            [(n, out) for n in effects.SEASONAL])

        wanted = {os.path.abspath(p) for _, paths, _, _ in made + voice_made + seasonal_made for p in paths}
        for root, _, files in os.walk(out):
            for f in files:
                full = os.path.abspath(os.path.join(root, f))
                if f.endswith(".ogg") and full not in wanted:
                    print(f"sound: removing stale {os.path.relpath(full, out)}")
                    os.remove(full)

        print("sound: measuring what was encoded", flush=True)
        jobs = [(p, loops) for _, paths, loops, _ in made + voice_made + seasonal_made for p in paths]
        measured = dict(pool.map(measure_job, jobs))

    by_name = {name: (paths, loops, extra) for name, paths, loops, extra in made}
    write_manifest(out, by_name, voice_made, seasonal_made, measured)
    write_report(args.report, out, made + seasonal_made, voice_made, measured)
    total = sum(os.path.getsize(p) for p in measured)
    print(f"sound: {len(measured)} files, {total / 1e6:.2f} MB", flush=True)


def rel(out, path):
    return os.path.relpath(path, out).replace(os.sep, "/")


def write_manifest(out, by_name, voice_made, seasonal_made, measured):
    lines = ["# Every sound of the game, written by art/sound/bake. Paths are relative to this folder.",
             f"loudness_lufs: {{music: {MUSIC_LUFS:g}, effects: {EFFECTS_LUFS:g}, voices: {VOICES_LUFS:g}}}",
             "sounds:"]
    for value, name in table.SOUND_TYPES:
        paths, loops, _ = by_name[name]
        kind = "music" if loops else "effect"
        lines += [f"  {name}:", f"    value: {value}", f"    kind: {kind}", f"    loop: {str(loops).lower()}", "    files:"]
        for p in paths:
            lines.append(f"      - {{file: {rel(out, p)}, seconds: {measured[p]['seconds']:.3f}}}")
    lines.append("voices:")
    for name, paths, loops, _ in voice_made:
        p = paths[0]
        character, slot, what = voices.VOICES[name][2]
        lines += [f"  {name}:", f"    file: {rel(out, p)}", f"    seconds: {measured[p]['seconds']:.3f}",
                  f"    loop: {str(loops).lower()}", f"    character: {character}", f"    slot: {slot}",
                  f"    sounds_like: \"{what}\""]
    lines.append("seasonal:")
    for name, paths, _, _ in seasonal_made:
        p = paths[0]
        lines += [f"  {name}:", f"    file: {rel(out, p)}", f"    seconds: {measured[p]['seconds']:.3f}"]
    with open(os.path.join(out, "sounds.yaml"), "w") as f:
        f.write("\n".join(lines) + "\n")


def write_report(report, out, made, voice_made, measured):
    rows = []
    for _, paths, loops, extra in made + voice_made:
        for p in paths:
            kind = "music" if (loops and "render_seam" in extra) else ("voice" if "voice" + os.sep in p else "effect")
            rows.append((kind, rel(out, p), measured[p], extra.get("render_seam")))
    lines = ["Loudness of every baked sound, measured on the decoded .ogg files (written by art/sound/bake).",
             f"Targets: music {MUSIC_LUFS:g} LUFS, effects {EFFECTS_LUFS:g} LUFS, voices {VOICES_LUFS:g} LUFS; "
             f"peak ceiling {master.CEILING_DB:g} dBFS before encoding.",
             "lufs: gated loudness; rms: over the whole file; peak: highest sample; "
             "seam: bend of the wave across the wrap against the clip's 99th percentile bend (loops; below 1 is clean);",
             "ends: loudest of the first and last 0.5 ms (one-shots; a click would show here);",
             "render: how far the rendered continuation differs from the loop start before the room is added (music).",
             "",
             f"{'kind':<7} {'file':<34} {'seconds':>8} {'lufs':>7} {'rms':>7} {'peak':>7} {'seam':>6} {'ends':>7} {'render':>8}"]
    for kind, name, m, render_seam in sorted(rows, key=lambda r: (r[0], r[1])):
        seam = f"{m['seam']:.2f}" if "seam" in m else "-"
        ends = f"{m['ends']:.1f}" if "ends" in m else "-"
        rs = f"{render_seam:.1e}" if render_seam is not None else "-"
        lines.append(f"{kind:<7} {name:<34} {m['seconds']:>8.3f} {m['lufs']:>7.2f} {m['rms']:>7.2f} {m['peak']:>7.2f} {seam:>6} {ends:>7} {rs:>8}")
    for kind in ("music", "effect", "voice"):
        sel = [r[2] for r in rows if r[0] == kind]
        if sel:
            lufs = [m["lufs"] for m in sel]
            lines.append(f"summary {kind}: {len(sel)} files, loudness {min(lufs):.2f} to {max(lufs):.2f} LUFS, "
                         f"highest peak {max(m['peak'] for m in sel):.2f} dBFS")
    with open(report, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    sys.exit(main())
