#!/usr/bin/env python3
"""Writes the cut-away house backdrop of each puzzle theme as SVG into houses/.

The house fills a 12 x 22 unit level drawn at 45 pixels a unit: a roof over three storeys of 5.5 units, the cut face of
the outer walls at the sides, and wallpaper inside. The floors themselves are the level's walls, drawn by the
game, so the backdrop only suggests them with a skirting line at each storey.
"""
import os

W, H = 540, 990
THEMES = {
    # name: wallpaper, its pattern, outer wall, roof, with snow
    "white": ("#fbf3ea", "#efe0d0", "#e6d3c0", "#8f6bd6", False),
    "red": ("#fde3e3", "#f6c8c8", "#c8585a", "#6d3b8e", False),
    "white_snow": ("#fbf3ea", "#efe0d0", "#e6d3c0", "#8f6bd6", True),
    "red_snow": ("#fde3e3", "#f6c8c8", "#c8585a", "#6d3b8e", True),
}
PX = 45  # pixels a unit; the picture spans y 11 (top) to -11


def row(y):
    return round((11 - y) * PX)


# Storeys of 5.5 units over the ground floor's top at y -8; the roof starts at 8.5.
STOREYS = [(row(8.5), row(3)), (row(3), row(-2.5)), (row(-2.5), row(-8))]
EAVES = row(8.5)


def house(paper, pattern, outer, roof, snow):
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">']
    parts.append('<defs><pattern id="p" width="36" height="36" patternUnits="userSpaceOnUse">'
                 f'<rect width="36" height="36" fill="{paper}"/>'
                 f'<circle cx="9" cy="9" r="4" fill="{pattern}"/><circle cx="27" cy="27" r="4" fill="{pattern}"/>'
                 '</pattern></defs>')
    parts.append(f'<rect x="0" y="0" width="{W}" height="{H}" fill="#e9dcff"/>')
    parts.append(f'<rect x="18" y="{EAVES}" width="{W - 36}" height="{row(-8) - EAVES}" fill="url(#p)"/>')
    for top, bottom in STOREYS:
        parts.append(f'<rect x="18" y="{bottom - 18}" width="{W - 36}" height="18" fill="{pattern}"/>')
        parts.append(f'<rect x="120" y="{top + 45}" width="90" height="110" rx="8" fill="#bfe7ff" stroke="{outer}" stroke-width="8"/>')
        parts.append(f'<rect x="330" y="{top + 45}" width="90" height="110" rx="8" fill="#bfe7ff" stroke="{outer}" stroke-width="8"/>')
        parts.append(f'<path d="M165 {top + 49} V{top + 151} M124 {top + 100} H206 M375 {top + 49} V{top + 151} M334 {top + 100} H416" stroke="{outer}" stroke-width="5"/>')
    parts.append(f'<rect x="0" y="{EAVES}" width="18" height="{H - EAVES}" fill="{outer}"/>')
    parts.append(f'<rect x="{W - 18}" y="{EAVES}" width="18" height="{H - EAVES}" fill="{outer}"/>')
    parts.append(f'<rect x="400" y="{EAVES - 100}" width="40" height="70" fill="{outer}" stroke="#3a2350" stroke-width="6"/>')
    parts.append(f'<polygon points="-10,{EAVES + 5} 270,{EAVES - 105} 550,{EAVES + 5}" fill="{roof}" stroke="#3a2350" '
                 'stroke-width="8" stroke-linejoin="round"/>')
    if snow:
        parts.append(f'<polyline points="-6,{EAVES - 7} 270,{EAVES - 117} 546,{EAVES - 7}" fill="none" stroke="#ffffff" '
                     'stroke-width="22" stroke-linejoin="round" stroke-linecap="round"/>')
        parts.append(f'<ellipse cx="420" cy="{EAVES - 100}" rx="26" ry="10" fill="#ffffff"/>')
        for x, y in [(60, 70), (130, 40), (480, 90), (350, 30), (30, 25), (505, 20)]:
            parts.append(f'<circle cx="{x}" cy="{y}" r="5" fill="#ffffff"/>')
    parts.append(f'<rect x="0" y="{row(-8)}" width="{W}" height="{H - row(-8)}" fill="{outer}"/>')
    parts.append('</svg>')
    return "\n".join(parts)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "houses")
    os.makedirs(out, exist_ok=True)
    for name, colours in THEMES.items():
        with open(os.path.join(out, f"house_{name}.svg"), "w") as f:
            f.write(house(*colours))


if __name__ == "__main__":
    main()
