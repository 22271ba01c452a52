#!/usr/bin/env python3
"""Draws the leaderboard's country flags from flags.txt as SVG and bakes them to PNG, and writes the country
asset (codes in order, names, pictures). Country names come from the system's iso-codes list at bake time."""
import json
import math
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
OUT = os.path.join(ROOT, "content", "pictures", "flags")
ASSET = os.path.join(ROOT, "content", "catalogs", "country_code.yaml")
W, H = 90.0, 60.0
COLOURS = {
    "r": "#d8232a", "w": "#ffffff", "b": "#1f4fb4", "n": "#13286b", "g": "#13884b", "y": "#fcd116",
    "k": "#1d1d1d", "o": "#f28b1c", "s": "#5fb2e6", "m": "#8a1538",
}
# Names the player sees; shorter than the official ones where those are long.
NAMES = {
    "BO": "Bolivia", "BQ": "Caribbean Netherlands", "CD": "DR Congo", "FM": "Micronesia", "GB": "United Kingdom",
    "IR": "Iran", "KP": "North Korea", "KR": "South Korea", "LA": "Laos", "MD": "Moldova", "PS": "Palestine",
    "RU": "Russia", "SY": "Syria", "TW": "Taiwan", "TZ": "Tanzania", "VE": "Venezuela", "VN": "Vietnam",
    "XK": "Kosovo", "FK": "Falkland Islands", "SH": "Saint Helena", "VG": "British Virgin Islands",
    "VI": "US Virgin Islands", "MK": "North Macedonia", "CI": "Côte d'Ivoire", "BN": "Brunei",
}


def colour(c):
    return None if c == "-" else COLOURS[c]


def star_points(cx, cy, r):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.4
        pts.append("%.2f,%.2f" % (cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return " ".join(pts)


def rect(x, y, w, h, c):
    return '<rect x="%.2f" y="%.2f" width="%.2f" height="%.2f" fill="%s"/>' % (x, y, w, h, c) if c else ""


def stripes(parts, horizontal):
    out, total, at = [], sum(n for n, _ in parts), 0.0
    for n, c in parts:
        size = (H if horizontal else W) * n / total
        if c:
            out.append(rect(0, at, W, size, c) if horizontal else rect(at, 0, size, H, c))
        at += size
    return out


def union(x, y, w, h):
    t = h / 30.0
    clip = "u%d" % int(x * 1000 + w)
    return [
        '<clipPath id="%s"><rect x="%.1f" y="%.1f" width="%.1f" height="%.1f"/></clipPath>' % (clip, x, y, w, h),
        '<g clip-path="url(#%s)">' % clip, rect(x, y, w, h, COLOURS["n"]),
        '<path d="M%.1f %.1fL%.1f %.1fM%.1f %.1fL%.1f %.1f" stroke="#fff" stroke-width="%.1f"/>'
        % (x, y, x + w, y + h, x + w, y, x, y + h, 6 * t),
        '<path d="M%.1f %.1fL%.1f %.1fM%.1f %.1fL%.1f %.1f" stroke="%s" stroke-width="%.1f"/>'
        % (x, y, x + w, y + h, x + w, y, x, y + h, COLOURS["r"], 2 * t),
        rect(x + w / 2 - 5 * t, y, 10 * t, h, "#fff"), rect(x, y + h / 2 - 5 * t, w, 10 * t, "#fff"),
        rect(x + w / 2 - 3 * t, y, 6 * t, h, COLOURS["r"]), rect(x, y + h / 2 - 3 * t, w, 6 * t, COLOURS["r"]), "</g>",
    ]


def layer(words, defs):
    op, args = words[0], words[1:]
    f = lambda i: float(args[i])
    if op in ("h", "v"):
        return stripes([(1, colour(c)) for c in args], op == "h")
    if op in ("hw", "vw"):
        return stripes([(float(a.split(":")[0]), colour(a.split(":")[1])) for a in args], op == "hw")
    if op == "nordic":
        out = [rect(0, 0, W, H, colour(args[0])), rect(24, 0, 12, H, colour(args[1])), rect(0, 24, W, 12, colour(args[1]))]
        if len(args) > 2:
            out += [rect(27, 0, 6, H, colour(args[2])), rect(0, 27, W, 6, colour(args[2]))]
        return out
    if op == "cross":
        sw = float(args[2]) if len(args) > 2 else 0.2
        sh = float(args[3]) if len(args) > 3 else 0.6
        if args[0] == "-" and len(args) > 2:  # a small cross at the canton's centre
            cx, cy, a, b = 0.12 * W, 0.2 * H, sw * W, sh * H
            return [rect(cx - a / 6, cy - b / 2, a / 3, b, colour(args[1])), rect(cx - a / 2, cy - b / 6, a, b / 3, colour(args[1]))]
        out = [rect(0, 0, W, H, colour(args[0]))] if args[0] != "-" else []
        return out + [rect(W / 2 - 5, H / 2 - 18, 10, 36, colour(args[1])), rect(W / 2 - 18, H / 2 - 5, 36, 10, colour(args[1]))]
    if op == "saltire":
        width = float(args[1]) * H if len(args) > 1 else 8
        return ['<path d="M0 0L%g %gM%g 0L0 %g" stroke="%s" stroke-width="%.1f"/>' % (W, H, W, H, colour(args[0]), width)]
    if op == "tri":
        d = float(args[1]) if len(args) > 1 else 0.5
        return ['<path d="M0 0L%.1f %.1fL0 %.1fZ" fill="%s"/>' % (d * W, H / 2, H, colour(args[0]))] if d > 0 else []
    if op == "tri2":
        return ['<path d="M0 0L%.1f %.1fL%.1f 0Z" fill="%s"/>' % (W / 2, H, W, colour(args[0]))]
    if op == "tri2c":
        return ['<path d="M%.1f %.1fL%.1f %.1fL%.1f %.1fZ" fill="%s"/>' % (W / 2, 10, W * 0.68, H - 8, W * 0.32, H - 8, colour(args[0]))]
    if op == "tri2d":
        return ['<path d="M%.1f %.1fL%.1f %.1fL%.1f %.1fZ" fill="%s"/>' % (W / 2, 30, W * 0.62, H - 8, W * 0.38, H - 8, colour(args[0]))]
    if op == "tri2n":
        return ['<path d="M20 4L62 30L34 30L62 56L20 56Z" fill="%s" stroke="%s" stroke-width="3"/>' % (colour(args[0]), COLOURS["b"])]
    if op == "canton":
        return [rect(0, 0, f(1) * W, f(2) * H, colour(args[0]))]
    if op == "quarters":
        cs = [colour(c) for c in args]
        return [rect(0, 0, W / 2, H / 2, cs[0]), rect(W / 2, 0, W / 2, H / 2, cs[1]), rect(0, H / 2, W / 2, H / 2, cs[2]), rect(W / 2, H / 2, W / 2, H / 2, cs[3])]
    if op == "union":
        return union(0, 0, W / 2, H / 2)
    if op == "union_full":
        return union(0, 0, W, H)
    if op in ("disc", "ring", "halfdisc", "star", "crescent"):
        cx, cy, r = f(1) * W, f(2) * H, f(3) * H
        c = colour(args[0])
        if op == "disc":
            return ['<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (cx, cy, r, c)]
        if op == "ring":
            return ['<circle cx="%.1f" cy="%.1f" r="%.1f" fill="none" stroke="%s" stroke-width="%.1f"/>' % (cx, cy, r, c, r * 0.25)]
        if op == "halfdisc":
            return ['<path d="M%.1f %.1fA%.1f %.1f 0 0 0 %.1f %.1fZ" fill="%s"/>' % (cx - r, cy, r, r, cx + r, cy, c)]
        if op == "star":
            return ['<polygon points="%s" fill="%s"/>' % (star_points(cx, cy, r), c)]
        mask = "m%d" % len(defs)
        defs.append('<mask id="%s"><rect width="%g" height="%g" fill="#000"/><circle cx="%.1f" cy="%.1f" r="%.1f" fill="#fff"/>'
                    '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#000"/></mask>' % (mask, W, H, cx, cy, r, cx + r * 0.3, cy, r * 0.82))
        return ['<rect width="%g" height="%g" fill="%s" mask="url(#%s)"/>' % (W, H, c, mask)]
    if op == "diagup":
        return ['<path d="M0 0L%g 0L0 %gZ" fill="%s"/>' % (W, H, colour(args[0])) if colour(args[0]) else "",
                '<path d="M%g 0L%g %gL0 %gZ" fill="%s"/>' % (W, W, H, H, colour(args[1])) if colour(args[1]) else ""]
    if op == "band":
        return ['<path d="M0 %gL%g 0" stroke="%s" stroke-width="%.1f"/>' % (H, W, colour(args[0]), f(1) * H)]
    if op == "diamond":
        return ['<path d="M%g 6L%g %gL%g %gL6 %gZ" fill="%s"/>' % (W / 2, W - 6, H / 2, W / 2, H - 6, H / 2, colour(args[0]))]
    if op == "diamond2":
        return ['<path d="M0 0L%g %gL%g 0ZM0 %gL%g %gL%g %gZ" fill="%s"/>' % (W / 2, H / 2, W, H, W / 2, H / 2, W, H, colour(args[0])),
                '<path d="M0 0L%g %gL0 %gZM%g 0L%g %gL%g %gZ" fill="%s"/>' % (W / 2, H / 2, H, W, W / 2, H / 2, W, H, colour(args[1]))]
    raise SystemExit("flags.txt: unknown layer " + op)


def svg(spec):
    defs, body = [], []
    for part in spec.split(";"):
        words = part.split()
        if words:
            body += layer(words, defs)
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %g %g" width="%g" height="%g">'
            '<clipPath id="edge"><rect width="%g" height="%g" rx="5"/></clipPath><defs>%s</defs>'
            '<g clip-path="url(#edge)"><rect width="%g" height="%g" fill="#fff"/>%s</g>'
            '<rect x="0.5" y="0.5" width="%g" height="%g" rx="5" fill="none" stroke="#00000040"/></svg>'
            % (W, H, W * 1.2, H * 1.2, W, H, "".join(defs), W, H, "".join(body), W - 1, H - 1))


def main():
    specs = []
    for line in open(os.path.join(HERE, "flags.txt")):
        if line.strip() and not line.startswith("#"):
            code, spec = line.split(":", 1)
            specs.append((code.strip(), spec.strip()))
    iso = {c["alpha_2"]: c.get("common_name", c["name"]) for c in json.load(open("/usr/share/iso-codes/json/iso_3166-1.json"))["3166-1"]}
    os.makedirs(OUT, exist_ok=True)
    lines = ["# Every country a player may choose, in the order of their codes; drawn by art/flags (art/bake flags).",
             "type: CountryCode", "countryCodeDatas:"]
    with tempfile.TemporaryDirectory() as tmp:
        for code, spec in specs:
            source = os.path.join(tmp, code + ".svg")
            open(source, "w").write(svg(spec))
            subprocess.run(["rsvg-convert", "-w", "108", "-h", "72", "-o", os.path.join(OUT, code.lower() + ".png"), source], check=True)
            name = NAMES.get(code) or iso.get(code) or sys.exit("no name for " + code)
            lines.append('  - {code: %s, icon: pictures/flags/%s.png, name: "%s"}' % (code, code.lower(), name.replace('"', "'")))
    open(ASSET, "w").write("\n".join(lines) + "\n")


main()
