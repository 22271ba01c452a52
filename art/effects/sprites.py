#!/usr/bin/env python3
"""Writes the particle sprites of the pooled visual effects as SVG into art/effects/sprites/.

Sprites named *_white are drawn in white and light greys only, so the particle's colour
tints them to anything (water blue, lava orange, stink green). The others carry their own
colours and are meant to be drawn untinted (or tinted white). Every sprite is centred on
its pivot and drawn at the size it has at the 1080x1920 reference scale for a particle of
scale 1.
"""
import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "sprites")
PLUM = "#5B2A57"


def lin(gid, *stops):
    n = len(stops)
    s = "".join(f'<stop offset="{i/(n-1):.2f}" stop-color="{c}"/>' for i, c in enumerate(stops))
    return f'<linearGradient id="{gid}" x2="0" y2="1">{s}</linearGradient>'


def radial(gid, *stops):
    """stops: (offset, colour, opacity)"""
    s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
    return f'<radialGradient id="{gid}">{s}</radialGradient>'


def sprite(name, size, body, defs=""):
    h = size / 2
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="{-h} {-h} {size} {size}" '
            f'stroke-linejoin="round" stroke-linecap="round">\n<!-- Written by sprites.py; change the script, not this file. -->\n'
            f'<defs>{defs}</defs>\n{body}\n</svg>\n')
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(text)


def star_path(points, outer, inner, rot=-90):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rot + i * 180 / points)
        pts.append(f"{r*math.cos(a):.1f} {r*math.sin(a):.1f}")
    return "M" + "L".join(pts) + "Z"


def blob(rng, r, lumps, wobble):
    """A round lumpy outline: a cloud puff or a splat."""
    pts = []
    for i in range(lumps):
        a = 2 * math.pi * i / lumps
        rr = r * (1 + rng.uniform(-wobble, wobble))
        pts.append((rr * math.cos(a), rr * math.sin(a)))
    d = f"M{(pts[0][0]+pts[-1][0])/2:.1f} {(pts[0][1]+pts[-1][1])/2:.1f}"
    for i, p in enumerate(pts):
        q = pts[(i + 1) % lumps]
        d += f"Q{p[0]*1.18:.1f} {p[1]*1.18:.1f} {(p[0]+q[0])/2:.1f} {(p[1]+q[1])/2:.1f}"
    return d + "Z"


def main():
    os.makedirs(OUT, exist_ok=True)
    for old in os.listdir(OUT):
        os.remove(os.path.join(OUT, old))
    rng = random.Random(7)

    # light: a soft glow, a four-point sparkle, a ray, a ring
    sprite("glow_white", 128, '<circle r="64" fill="url(#g)"/>',
           radial("g", (0, "#fff", 1), (0.35, "#fff", 0.55), (1, "#fff", 0)))
    sprite("sparkle_white", 128,
           '<circle r="40" fill="url(#g)"/><path d="M0 -60Q7 -7 60 0Q7 7 0 60Q-7 7 -60 0Q-7 -7 0 -60Z" fill="#fff"/>',
           radial("g", (0, "#fff", 0.8), (1, "#fff", 0)))
    sprite("ray_white", 256, '<path d="M-120 0Q0 -14 120 0Q0 14 -120 0Z" fill="url(#g)"/><path d="M-80 0Q0 -4 80 0Q0 4 -80 0Z" fill="#fff"/>',
           '<linearGradient id="g"><stop offset="0" stop-color="#fff" stop-opacity="0"/><stop offset="0.5" stop-color="#fff"/>'
           '<stop offset="1" stop-color="#fff" stop-opacity="0"/></linearGradient>')
    sprite("ring_white", 256, '<circle r="110" fill="none" stroke="url(#g)" stroke-width="16"/>',
           radial("g", (0.8, "#fff", 0.2), (0.9, "#fff", 1), (1, "#fff", 0.3)))
    sprite("burst_white", 192, f'<path d="{star_path(8, 90, 40, -90)}" fill="#fff"/><path d="{star_path(8, 60, 28, -67)}" fill="#F3EEF6"/>')

    # smoke and dust: lumpy puffs shaded light grey at the bottom right, so they read even tinted
    for i in range(3):
        r = random.Random(40 + i)
        balls = [(0, 10, 56)] + [(66 * math.cos(a) * r.uniform(0.75, 1.0), 52 * math.sin(a) * r.uniform(0.75, 1.0) + 6,
                                  r.uniform(32, 44)) for a in [k * 2 * math.pi / 7 + r.uniform(-0.2, 0.2) for k in range(7)]]
        shape = "".join(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{rr:.1f}"/>' for x, y, rr in balls)
        lights = "".join(f'<circle cx="{x*0.8-8:.1f}" cy="{y*0.8-12:.1f}" r="{rr*0.72:.1f}"/>' for x, y, rr in balls if y < 20)
        sprite(f"smoke_puff_{i+1}_white", 224,
               f'<g fill="url(#s)">{shape}</g><g fill="#fff" opacity="0.9">{lights}</g>'
               f'<ellipse cx="-36" cy="-40" rx="16" ry="9" fill="#fff" transform="rotate(-30 -36 -40)"/>',
               '<linearGradient id="s" gradientUnits="userSpaceOnUse" x1="-60" y1="-60" x2="60" y2="80"><stop offset="0" stop-color="#fff"/>'
               '<stop offset="1" stop-color="#D3CADB"/></linearGradient>')
    sprite("dust_white", 64, '<circle r="30" fill="url(#g)"/>', radial("g", (0, "#fff", 0.9), (0.6, "#fff", 0.5), (1, "#fff", 0)))

    # fire: a flame tongue and a fireball, both in their own colours
    flame = "M0 -90C30 -50 58 -20 50 24C44 62 20 80 0 80C-20 80 -44 62 -50 24C-56 -12 -20 -30 -10 -64C-4 -40 8 -34 0 -90Z"
    sprite("flame", 192,
           f'<path d="{flame}" fill="url(#f1)"/><path d="{flame}" fill="url(#f2)" transform="translate(0 26) scale(0.6)"/>'
           '<ellipse cx="-16" cy="20" rx="8" ry="18" fill="#fff" opacity="0.6"/>',
           lin("f1", "#FFC53D", "#FF6A2B", "#E0441C") + lin("f2", "#FFF8DC", "#FFEE9E", "#FFC53D"))
    sprite("fireball", 192, '<circle r="92" fill="url(#g)"/>',
           radial("g", (0, "#FFF8DC", 1), (0.3, "#FFEE9E", 1), (0.55, "#FFA51F", 0.95), (0.8, "#FF6A2B", 0.6), (1, "#FF6A2B", 0)))

    # drops and bubbles: white with a shaded side, tinted blue for water and orange for lava
    drop = "M0 -54C20 -22 36 0 36 18A36 36 0 0 1 -36 18C-36 0 -20 -22 0 -54Z"
    sprite("drop_white", 128, f'<path d="{drop}" fill="url(#d)"/>'
           '<path d="M-20 14A20 20 0 0 0 -4 36" fill="none" stroke="#fff" stroke-width="7"/>',
           '<linearGradient id="d" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#fff"/>'
           '<stop offset="1" stop-color="#CFC6D6"/></linearGradient>')
    sprite("bubble_white", 64, '<circle r="24" fill="#fff" fill-opacity="0.25" stroke="#fff" stroke-width="4"/>'
           '<path d="M-14 -6A15 15 0 0 1 -4 -15" fill="none" stroke="#fff" stroke-width="5"/>')
    splat = blob(rng, 60, 11, 0.32)
    drips = "".join(f'<circle cx="{70*math.cos(a):.1f}" cy="{70*math.sin(a):.1f}" r="{6 + 3*k % 7}"/>' for k, a in enumerate((0.4, 1.9, 3.3, 4.6, 5.6)))
    sprite("splat_white", 160, f'<path d="{splat}" fill="url(#s)"/><g fill="#fff">{drips}</g>'
           '<ellipse cx="-20" cy="-18" rx="14" ry="8" fill="#fff" transform="rotate(-30 -20 -18)"/>',
           '<linearGradient id="s" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#fff"/>'
           '<stop offset="1" stop-color="#DCD4E2"/></linearGradient>')

    # cold: a snowflake and an ice chip
    arms = "".join(f'<g transform="rotate({a})"><path d="M0 0V-54M0 -34L-14 -46M0 -34L14 -46M0 -16L-10 -26M0 -16L10 -26"/></g>'
                   for a in range(0, 360, 60))
    sprite("snowflake_white", 128, f'<g fill="none" stroke="#fff" stroke-width="9">{arms}</g><circle r="9" fill="#fff"/>')
    sprite("ice_chip", 96, '<path d="M-30 -20L8 -40L36 -6L18 34L-24 30Z" fill="url(#i)" stroke="#8FCBFF" stroke-width="4"/>'
           '<path d="M-18 -14L6 -28" stroke="#fff" stroke-width="6"/>', lin("i", "#FFFFFF", "#DDF3FF", "#A8E3FF"))

    # festive bits: hearts, stars, confetti, coins
    heart = "M0 44C-70 0 -46 -54 0 -22C46 -54 70 0 0 44Z"
    sprite("heart", 128, f'<path d="{heart}" fill="url(#r)" stroke="#C22F6B" stroke-width="5"/>'
           '<path d="M-34 -16A18 18 0 0 1 -14 -32" fill="none" stroke="#fff" stroke-width="7"/>',
           lin("r", "#FFA6C4", "#FF6F9C", "#F2508A"))
    sprite("heart_white", 128, f'<path d="{heart}" fill="#fff"/>')
    sprite("star", 128, f'<path d="{star_path(5, 54, 24)}" fill="url(#g)" stroke="#D47812" stroke-width="5"/>'
           '<path d="M-4 -40L-12 -24" stroke="#fff" stroke-width="5"/>', lin("g", "#FFEE9E", "#FFC53D", "#FFA51F"))
    sprite("star_white", 128, f'<path d="{star_path(5, 54, 24)}" fill="#fff"/>')
    sprite("confetti_strip_white", 64, '<rect x="-8" y="-26" width="16" height="52" rx="4" fill="#fff"/>')
    sprite("confetti_square_white", 64, '<rect x="-15" y="-15" width="30" height="30" rx="5" fill="#fff"/>')
    sprite("confetti_curl_white", 64, '<path d="M-24 10Q-16 -16 -6 6Q4 26 12 -4Q18 -22 26 -6" fill="none" stroke="#fff" stroke-width="8"/>')
    sprite("coin", 96, '<circle cy="4" r="42" fill="#D47812" stroke="#7F3F12" stroke-width="5"/><circle r="40" fill="url(#g)"/>'
           '<circle r="30" fill="#FFAE24" stroke="#E58E16" stroke-width="3"/>'
           '<path d="M0 20C-36 -3 -21 -30 0 -12C21 -30 36 -3 0 20Z" fill="#FFF0AA"/>'
           '<path d="M-32 -12A35 35 0 0 1 -10 -33" fill="none" stroke="#fff" stroke-width="5"/>',
           lin("g", "#FFEE9E", "#FFC53D", "#FFA51F"))

    # pieces that break off: rock chunks, crumbs, egg shell and its goo
    for i in range(2):
        r = random.Random(20 + i)
        pts = [(math.cos(a) * 34 * r.uniform(0.7, 1.1), math.sin(a) * 30 * r.uniform(0.7, 1.1)) for a in [k * 2 * math.pi / 6 for k in range(6)]]
        d = "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in pts) + "Z"
        sprite(f"chunk_{i+1}_white", 96, f'<path d="{d}" fill="#EDE7F1" stroke="#C9BDD0" stroke-width="4"/>'
               f'<path d="M{pts[3][0]*0.6:.1f} {pts[3][1]*0.6:.1f}L{pts[4][0]*0.6:.1f} {pts[4][1]*0.6:.1f}" stroke="#fff" stroke-width="6"/>')
    sprite("crumb_white", 48, '<circle r="14" fill="#fff"/><circle cx="-4" cy="-4" r="5" fill="#F3EEF6"/>')
    sprite("egg_shell", 128, '<path d="M-44 0A44 50 0 0 1 44 0L30 -8L18 6L4 -10L-10 6L-24 -8Z" fill="#FFF6EC" stroke="#C9A27A" stroke-width="5" transform="rotate(180)"/>'
           '<path d="M-30 18A34 40 0 0 0 -6 40" fill="none" stroke="#fff" stroke-width="5"/>')
    goo = blob(rng, 54, 10, 0.35)
    sprite("goo_splat", 160, f'<path d="{goo}" fill="url(#g)" stroke="#4E7D2A" stroke-width="5"/>'
           '<circle cx="-18" cy="-14" r="9" fill="#fff" opacity="0.6"/><circle cx="20" cy="10" r="6" fill="#E3F5B0"/>',
           lin("g", "#D6F07A", "#A8CF45", "#7FAE3A"))
    sprite("stink_swirl_white", 128, '<path d="M-30 30Q-40 0 -10 -4Q20 -8 10 -30Q0 -50 -20 -40M10 40Q40 20 20 0" fill="none" stroke="#fff" stroke-width="9"/>')

    # the builder's hammer for the decor upgrade, in its own colours
    sprite("hammer", 192,
           '<g transform="rotate(-35)">'
           '<rect x="-10" y="-20" width="20" height="110" rx="9" fill="url(#w)" stroke="#7F3F12" stroke-width="5"/>'
           '<rect x="-54" y="-58" width="108" height="46" rx="14" fill="url(#m)" stroke="#46298A" stroke-width="5"/>'
           '<rect x="-44" y="-52" width="88" height="12" rx="6" fill="#fff" opacity="0.6"/>'
           '<rect x="-10" y="50" width="20" height="34" rx="6" fill="#FF6F9C" stroke="#7E1F4F" stroke-width="4"/></g>',
           lin("w", "#F2BC90", "#DE9B76") + lin("m", "#DACBFF", "#B79CFF", "#9B7BF2"))
    # shape change: an up and a down chevron, white
    sprite("chevron_white", 96, '<path d="M-34 16L0 -18L34 16" fill="none" stroke="#fff" stroke-width="16"/>')
    # the walls' glass tube seen across: drawn along each wall, so only its rows matter. A plum rim, the
    # rosy glass, and the light from the top left as a cream band with a white glint.
    sprite("wall_tube", 64,
           f'<rect x="-32" y="-32" width="64" height="64" fill="{PLUM}"/>'
           '<rect x="-32" y="-23" width="64" height="46" fill="url(#t)"/>'
           '<rect x="-32" y="-18" width="64" height="11" fill="#FFF6EC" opacity="0.9"/>'
           '<rect x="-32" y="-16" width="64" height="4" fill="#fff"/>'
           '<rect x="-32" y="15" width="64" height="4" fill="#B96C9A" opacity="0.55"/>',
           lin("t", "#FFE3EE", "#F7C4DA", "#F0B9D2", "#E3A0C2"))
    print(f"sprites.py: wrote {len(os.listdir(OUT))} sprites into art/effects/sprites")


if __name__ == "__main__":
    main()
