"""The daily calendar's prize pictures of the darkest outfit pieces, lifted into the light.

The wardrobe's icons are lit for a pale tile; on the week's prize card, small and in a glow, a plum or navy
piece goes to a dark lump. This draws a copy of each with its shadows opened up (hue kept) and cropped to the
piece, so that the card shows the piece and not its frame. art/woman/bake runs it after the icons; plain Python
"""
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "pictures")
PIECES = ["top_15", "bottom_15"]
LIFT = 0.55  # the exponent on brightness: below one opens up the shadows
MARGIN = 6  # clear pixels kept around the piece


def load(path):
    data = open(path, "rb").read()
    pos, idat = 8, b""
    while pos < len(data):
        (n,) = struct.unpack(">I", data[pos : pos + 4])
        kind, body = data[pos + 4 : pos + 8], data[pos + 8 : pos + 8 + n]
        pos += 12 + n
        if kind == b"IHDR":
            w, h, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour == 6, path + ": expected 8-bit RGBA"
        elif kind == b"IDAT":
            idat += body
    raw, bpp, stride = zlib.decompress(idat), 4, w * 4
    rows, prev, i = [], bytearray(stride), 0
    for _ in range(h):
        f, line = raw[i], bytearray(raw[i + 1 : i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b = prev[x]
            c = prev[x - bpp] if x >= bpp else 0
            if f == 1:
                line[x] = (line[x] + a) & 255
            elif f == 2:
                line[x] = (line[x] + b) & 255
            elif f == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return w, h, rows


def save(path, w, h, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(r) for r in rows)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def lifted(w, h, rows):
    seen = [(x, y) for y in range(h) for x in range(w) if rows[y][4 * x + 3] > 0]
    x0 = max(min(x for x, _ in seen) - MARGIN, 0)
    x1 = min(max(x for x, _ in seen) + MARGIN, w - 1)
    y0 = max(min(y for _, y in seen) - MARGIN, 0)
    y1 = min(max(y for _, y in seen) + MARGIN, h - 1)
    out = []
    for y in range(y0, y1 + 1):
        line = bytearray()
        for x in range(x0, x1 + 1):
            r, g, b, a = rows[y][4 * x : 4 * x + 4]
            top = max(r, g, b)
            gain = (255 * (top / 255) ** LIFT) / top if top else 1
            line += bytes([min(255, round(r * gain)), min(255, round(g * gain)), min(255, round(b * gain)), a])
        out.append(line)
    return x1 - x0 + 1, y1 - y0 + 1, out


if __name__ == "__main__":
    os.makedirs(os.path.join(ROOT, "ui", "daily"), exist_ok=True)
    for piece in PIECES:
        w, h, rows = lifted(*load(os.path.join(ROOT, "woman", "icons", piece + ".png")))
        save(os.path.join(ROOT, "ui", "daily", piece + ".png"), w, h, rows)
