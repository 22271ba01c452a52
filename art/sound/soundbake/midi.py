"""A minimal Standard MIDI File writer: format 1, one track per part."""
import struct

TICKS_PER_BEAT = 480


def _varlen(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append((value & 0x7F) | 0x80)
        value >>= 7
    return bytes(reversed(out))


def _track(events):
    # events: (tick, order, bytes); order keeps note-offs ahead of note-ons on one tick
    data = bytearray()
    now = 0
    for tick, _, payload in sorted(events, key=lambda e: (e[0], e[1])):
        data += _varlen(tick - now) + payload
        now = tick
    data += _varlen(0) + b"\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(data)) + bytes(data)


def write(path, tempo_bpm, tracks):
    """tracks: list of dicts with channel, program, volume, pan, reverb and notes [(start_beat, length_beat, pitch, velocity)]."""
    tempo = int(round(60_000_000 / tempo_bpm))  # microseconds a beat
    chunks = [_track([(0, 0, b"\xff\x51\x03" + tempo.to_bytes(3, "big"))])]
    for t in tracks:
        ch = t["channel"]
        ev = [
            (0, 0, bytes([0xC0 | ch, t["program"]])),
            (0, 0, bytes([0xB0 | ch, 7, t.get("volume", 100)])),
            (0, 0, bytes([0xB0 | ch, 10, t.get("pan", 64)])),
            (0, 0, bytes([0xB0 | ch, 91, t.get("reverb", 40)])),
            (0, 0, bytes([0xB0 | ch, 93, t.get("chorus", 0)])),
        ]
        for start, length, pitch, vel in t["notes"]:
            on = int(round(start * TICKS_PER_BEAT))
            off = max(on + 1, int(round((start + length) * TICKS_PER_BEAT)))
            ev.append((on, 2, bytes([0x90 | ch, pitch, max(1, min(127, vel))])))
            ev.append((off, 1, bytes([0x80 | ch, pitch, 0])))
        chunks.append(_track(ev))
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(chunks), TICKS_PER_BEAT)
    with open(path, "wb") as f:
        f.write(header + b"".join(chunks))
