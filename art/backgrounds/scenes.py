#!/usr/bin/env python3
"""Writes the thirty level backdrops as SVG into art/backgrounds/scenes/<Member>.svg.

A backdrop sits behind the puzzle, so every setting keeps its middle calm: the detail
lives on the sides and along the floor, everything is softly out of focus and a plum
vignette closes the edges. A handful of settings (salon bathroom, salon, city by day, by
snow and at the festive season, living room, outdoors, rooms, old rooms, festive house,
gym, eating place) are drawn once and varied by palette and seed. Furniture pieces used by
several settings live in parts/ and are drawn around their own pivot.
"""
import math
import os
import random
import re

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "scenes")
W, H = 1080, 1920
PLUM = "#5B2A57"


# ---------------------------------------------------------------- shared pieces

def load_parts():
    parts = []
    for file in sorted(os.listdir(os.path.join(HERE, "parts"))):
        name = file[:-4]
        text = open(os.path.join(HERE, "parts", file)).read()
        text = re.sub(r'id="([^"]+)"', lambda m: f'id="{name}-{m.group(1)}"', text)
        text = re.sub(r'url\(#([^)]+)\)', lambda m: f'url(#{name}-{m.group(1)})', text)
        text = re.sub(r'href="#([^"]+)"', lambda m: f'href="#{name}-{m.group(1)}"', text)
        defs = re.search(r"<defs>(.*?)</defs>", text, re.S).group(1)
        body = text[text.index("</defs>") + 7:text.rindex("</svg>")]
        parts.append(f'{defs}<symbol id="{name}" overflow="visible">{body}</symbol>')
    return "\n".join(parts)


def lin(gid, *stops, horizontal=False):
    n = len(stops)
    s = "".join(f'<stop offset="{i/(n-1):.2f}" stop-color="{c}"/>' for i, c in enumerate(stops))
    d = 'x2="1" y2="0"' if horizontal else 'x2="0" y2="1"'
    return f'<linearGradient id="{gid}" {d}>{s}</linearGradient>'


COMMON_DEFS = (
    '<filter id="soft" x="-5%" y="-5%" width="110%" height="110%" color-interpolation-filters="sRGB">'
    '<feGaussianBlur stdDeviation="3"/></filter>'
    '<filter id="haze" x="-20%" y="-20%" width="140%" height="140%" color-interpolation-filters="sRGB">'
    '<feGaussianBlur stdDeviation="9"/></filter>'
    '<radialGradient id="vignette" r=".75"><stop offset="0.6" stop-color="#5B2A57" stop-opacity="0"/>'
    '<stop offset="1" stop-color="#5B2A57" stop-opacity="0.42"/></radialGradient>'
    '<radialGradient id="glow"><stop offset="0" stop-color="#FFF8DC" stop-opacity="0.95"/>'
    '<stop offset="0.45" stop-color="#FFE9B0" stop-opacity="0.45"/><stop offset="1" stop-color="#FFE9B0" stop-opacity="0"/></radialGradient>'
    '<radialGradient id="shade"><stop offset="0" stop-color="#3E1A3F" stop-opacity="0.42"/>'
    '<stop offset="0.6" stop-color="#3E1A3F" stop-opacity="0.25"/><stop offset="1" stop-color="#3E1A3F" stop-opacity="0"/></radialGradient>'
    + lin("goldf", "#FFEE9E", "#FFC53D", "#FFA51F")
    + lin("creamf", "#FFFFFF", "#FFF6EC", "#FFE4D4")
)


def use(part, x, y, s=1.0, flip=False):
    fx = -s if flip else s
    return f'<use href="#{part}" transform="translate({x} {y}) scale({fx} {s})"/>'


def rect(x, y, w, h, fill, rx=0, extra=""):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}" {extra}/>'


def shadow(cx, cy, rx, ry=None):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry or rx*0.18}" fill="url(#shade)"/>'


def wall(top, mid, bottom, stripes=None, pattern=None, rng=None):
    out = [rect(0, 0, W, H, "url(#wallg)")]
    defs = lin("wallg", top, mid, bottom)
    if stripes:
        out.append("".join(rect(x, 0, 45, 1400, stripes, extra='opacity="0.35"') for x in range(0, W, 90)))
    if pattern == "hearts":
        for y in range(70, 1400, 150):
            for x in range(40 + (y // 150 % 2) * 75, W, 150):
                out.append(f'<path d="M0 9C-16 -1 -10 -13 0 -6C10 -13 16 -1 0 9Z" fill="#fff" opacity="0.28" transform="translate({x} {y}) scale(1.3)"/>')
    elif pattern == "dots":
        for y in range(60, 1400, 110):
            for x in range(30 + (y // 110 % 2) * 55, W, 110):
                out.append(f'<circle cx="{x}" cy="{y}" r="9" fill="#fff" opacity="0.25"/>')
    elif pattern == "grid":
        d = "".join(f"M{x} 0V1400" for x in range(0, W + 1, 90)) + "".join(f"M0 {y}H{W}" for y in range(40, 1400, 90))
        out.append(f'<path d="{d}" fill="none" stroke="#fff" stroke-width="3" opacity="0.22"/>')
    elif pattern == "flowers":
        for y in range(90, 1400, 180):
            for x in range(60 + (y // 180 % 2) * 90, W, 180):
                petals = "".join(f'<circle cx="{10*math.cos(a):.1f}" cy="{10*math.sin(a):.1f}" r="7"/>' for a in (0, 1.26, 2.51, 3.77, 5.03))
                out.append(f'<g fill="#fff" opacity="0.25" transform="translate({x} {y})">{petals}</g>')
    return defs, "".join(out)


def wainscot(y, h, colour, panel, trim="#FFD98A"):
    out = [rect(-20, y, W + 40, h, colour), rect(-20, y - 10, W + 40, 22, trim)]
    for x in range(20, W, 180):
        out.append(rect(x, y + 46, 140, h - 90, panel, rx=12))
    return "".join(out)


def wood_floor(y, light, dark):
    out = [rect(0, y, W, H - y, "url(#floorg)")]
    defs = lin("floorg", light, dark)
    d = "".join(f"M{540 + (x - 540) * 0.35:.0f} {y}L{x} {H}" for x in range(-900, 2000, 180))
    out.append(f'<path d="{d}" fill="none" stroke="{dark}" stroke-width="4" opacity="0.45"/>')
    out.append(rect(0, y, W, 18, "#fff", extra='opacity="0.35"'))
    return defs, "".join(out)


def tile_floor(y, light, dark):
    out = [rect(0, y, W, H - y, "url(#floorg)")]
    defs = lin("floorg", dark, light)
    d = "".join(f"M{540 + (x - 540) * 0.3:.0f} {y}L{x} {H}" for x in range(-1000, 2100, 130))
    d += "".join(f"M0 {yy}H{W}" for yy in (y + 50, y + 130, y + 250, y + 400))
    out.append(f'<path d="{d}" fill="none" stroke="#fff" stroke-width="3" opacity="0.45"/>')
    return defs, "".join(out)


def window(x, y, w, h, sky, outside="day", curtain=None, arch=True):
    """A window with its view. outside: day, dusk, snow, night."""
    gid = f"sky{x}{y}"
    skies = {"day": ("#6CC6FF", "#CDEFFF", "#FFF0DC"), "dusk": ("#B79CFF", "#FFB3C8", "#FFE0C0"),
             "snow": ("#A9B8F0", "#DCE2FA", "#F6F2FF"), "night": ("#2B2466", "#5B3F9A", "#A56DB8")}
    defs = lin(gid, *skies[outside])
    r = w / 2 if arch else 30
    shape = (f"M{x} {y+h}V{y+r}A{r} {r} 0 0 1 {x+w} {y+r}V{y+h}Z" if arch
             else f"M{x} {y+h}V{y+30}Q{x} {y} {x+30} {y}H{x+w-30}Q{x+w} {y} {x+w} {y+30}V{y+h}Z")
    cid = f"cut{x}{y}"
    defs += f'<clipPath id="{cid}"><path d="{shape}"/></clipPath>'
    view = [rect(x, y, w, h, f"url(#{gid})")]
    rng = random.Random(x * 7 + y)
    if outside in ("day", "dusk"):
        view.append(f'<circle cx="{x+w*0.72}" cy="{y+h*0.3}" r="{w*0.12}" fill="#FFF4C2"/>')
        for i in range(3):
            view.append(use("cloud", x + w * rng.uniform(0.1, 0.9), y + h * rng.uniform(0.2, 0.55), rng.uniform(0.6, 1.0)))
        view.append(f'<path d="M{x} {y+h*0.86}Q{x+w*0.3} {y+h*0.7} {x+w*0.6} {y+h*0.8}T{x+w} {y+h*0.76}V{y+h}H{x}Z" fill="#9EE3B8"/>')
        for i in range(4):
            tx = x + w * (0.1 + 0.27 * i)
            view.append(f'<circle cx="{tx}" cy="{y+h*0.8}" r="{w*0.09}" fill="#FFB7CE"/>')
    elif outside == "snow":
        view.append(f'<path d="M{x} {y+h*0.8}Q{x+w*0.4} {y+h*0.68} {x+w} {y+h*0.78}V{y+h}H{x}Z" fill="#FFFFFF"/>')
        for i in range(3):
            tx = x + w * (0.18 + 0.3 * i)
            view.append(f'<path d="M{tx} {y+h*0.5}L{tx+36} {y+h*0.78}H{tx-36}Z" fill="#7FCDB4"/><path d="M{tx} {y+h*0.5}L{tx+16} {y+h*0.6}H{tx-16}Z" fill="#fff"/>')
        for i in range(26):
            view.append(f'<circle cx="{x+rng.uniform(0,w):.0f}" cy="{y+rng.uniform(0,h*0.8):.0f}" r="{rng.uniform(3,7):.1f}" fill="#fff" opacity="0.9"/>')
    else:
        view.append(f'<circle cx="{x+w*0.7}" cy="{y+h*0.3}" r="{w*0.1}" fill="#FFF4C2"/>')
        for i in range(20):
            view.append(f'<circle cx="{x+rng.uniform(0,w):.0f}" cy="{y+rng.uniform(0,h*0.7):.0f}" r="{rng.uniform(2,4):.1f}" fill="#FFF8DC"/>')
        view.append(f'<path d="M{x} {y+h*0.8}Q{x+w*0.4} {y+h*0.7} {x+w} {y+h*0.8}V{y+h}H{x}Z" fill="#EDE6FF"/>')
    out = [f'<g clip-path="url(#{cid})">{"".join(view)}</g>',
           f'<path d="{shape}" fill="none" stroke="#fff" stroke-width="22"/>',
           f'<path d="M{x+w/2} {y+8}V{y+h}M{x} {y+h*0.55}H{x+w}" stroke="#fff" stroke-width="14"/>',
           rect(x - 30, y + h, w + 60, 26, "#fff", rx=10)]
    if curtain:
        cg = f"drape{x}{y}"
        defs += lin(cg, *curtain, horizontal=True)
        out.append(rect(x - 90, y - 70, w + 180, 18, "url(#goldf)", rx=9))
        for side in (0, 1):
            cx = x - 80 if side == 0 else x + w - 40
            out.append(f'<path d="M{cx} {y-60}H{cx+120}Q{cx+90} {y+h*0.5} {cx+110} {y+h+120}H{cx}Z" fill="url(#{cg})"/>')
            out.append(rect(cx - 4, y + h * 0.55, 128, 16, "url(#goldf)", rx=8))
    return defs, "".join(out)


def tint(colour, amount):
    """colour mixed with white; amount 0 keeps it, 1 is white"""
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02X%02X%02X" % tuple(round(c + (255 - c) * amount) for c in (r, g, b))


def folds(colour):
    """the stops of a draped cloth: deep and light in turn"""
    deep, light = colour, tint(colour, 0.45)
    return (deep, light, deep, light, deep)


def lamp_pendant(x, y, colour):
    return (f'<path d="M{x} 0V{y-50}" stroke="{PLUM}" stroke-width="4" opacity="0.5"/>'
            f'<circle cx="{x}" cy="{y+30}" r="90" fill="url(#glow)" opacity="0.8"/>'
            f'<path d="M{x-60} {y}Q{x-56} {y-56} {x} {y-58}Q{x+56} {y-56} {x+60} {y}Z" fill="{colour}"/>'
            f'<path d="M{x-40} {y-20}Q{x-30} {y-46} {x-6} {y-50}" stroke="#fff" stroke-width="6" fill="none" opacity="0.6"/>'
            f'<ellipse cx="{x}" cy="{y+4}" rx="18" ry="10" fill="#FFF8DC"/>')


def frame(x, y, w, h, colour, inner):
    return (rect(x, y, w, h, colour, rx=14) + rect(x + 14, y + 14, w - 28, h - 28, inner, rx=8)
            + f'<path d="M{x+w/2} {y+h/2+16}C{x+w/2-34} {y+h/2-6} {x+w/2-20} {y+h/2-30} {x+w/2} {y+h/2-14}C{x+w/2+20} {y+h/2-30} {x+w/2+34} {y+h/2-6} {x+w/2} {y+h/2+16}Z" fill="#fff" opacity="0.8"/>')


def shelf(x, y, w, colour="#fff"):
    return rect(x, y, w, 16, colour, rx=8) + rect(x + 10, y + 16, w - 20, 8, PLUM, extra='opacity="0.12"')


def sofa(x, y, w, face, deep, cushions=("#FFC53D", "#FF6F9C")):
    return (shadow(x + w / 2, y + 150, w * 0.6) +
            rect(x, y - 150, w, 170, face, rx=60) +
            rect(x - 40, y - 60, 90, 180, deep, rx=40) + rect(x + w - 50, y - 60, 90, 180, deep, rx=40) +
            rect(x + 20, y, w - 40, 110, deep, rx=30) + rect(x + 30, y - 10, w - 60, 60, face, rx=26) +
            rect(x + 60, y - 120, 110, 100, cushions[0], rx=26, extra='transform="rotate(-8)" transform-origin="0 0"') +
            f'<path d="M{x+w-110} {y-20}C{x+w-190} {y-70} {x+w-160} {y-130} {x+w-110} {y-96}C{x+w-60} {y-130} {x+w-30} {y-70} {x+w-110} {y-20}Z" fill="{cushions[1]}"/>' +
            rect(x + 10, y + 110, 18, 40, "#D98F72", rx=6) + rect(x + w - 28, y + 110, 18, 40, "#D98F72", rx=6))


def rug(cx, cy, rx, ry, outer, inner):
    return (f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{outer}"/>'
            f'<ellipse cx="{cx}" cy="{cy}" rx="{rx*0.8}" ry="{ry*0.75}" fill="{inner}"/>'
            f'<ellipse cx="{cx}" cy="{cy}" rx="{rx*0.68}" ry="{ry*0.62}" fill="none" stroke="#fff" stroke-width="4" stroke-dasharray="14 12" opacity="0.7"/>')


def dresser(x, y, w, h, face, knob="#FFC53D"):
    out = [shadow(x + w / 2, y + h + 6, w * 0.6), rect(x, y, w, h, face, rx=18), rect(x - 10, y - 16, w + 20, 24, "#fff", rx=10)]
    rows = 2
    for i in range(rows):
        yy = y + 18 + i * (h - 20) / rows
        out.append(rect(x + 16, yy, w - 32, (h - 20) / rows - 14, "#fff", rx=10, extra='opacity="0.35"'))
        out.append(f'<circle cx="{x+w/2}" cy="{yy+(h-20)/rows/2-7}" r="9" fill="{knob}"/>')
    out.append(rect(x + 12, y + h, 14, 40, "#D98F72", rx=5) + rect(x + w - 26, y + h, 14, 40, "#D98F72", rx=5))
    return "".join(out)


def round_mirror(cx, cy, r):
    bulbs = "".join(f'<circle cx="{cx + (r+18)*math.cos(a):.0f}" cy="{cy + (r+18)*math.sin(a):.0f}" r="9" fill="#FFF8DC"/>'
                    for a in [i * math.pi / 7 for i in range(14)])
    return (f'<circle cx="{cx}" cy="{cy}" r="{r+40}" fill="url(#glow)" opacity="0.5"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r+18}" fill="url(#goldf)"/><circle cx="{cx}" cy="{cy}" r="{r}" fill="#DDF3FF"/>'
            f'<path d="M{cx-r*0.5} {cy-r*0.1}L{cx-r*0.1} {cy-r*0.5}M{cx-r*0.4} {cy+r*0.2}L{cx+r*0.2} {cy-r*0.4}" stroke="#fff" stroke-width="10" opacity="0.8"/>' + bulbs)


def bathtub(cx, y, colour, deep):
    return (shadow(cx, y + 150, 260) +
            f'<path d="M{cx-250} {y}H{cx+250}Q{cx+240} {y+140} {cx+150} {y+150}H{cx-150}Q{cx-240} {y+140} {cx-250} {y}Z" fill="{colour}"/>'
            f'<path d="M{cx-230} {y+20}H{cx+230}" stroke="#fff" stroke-width="8" opacity="0.5"/>'
            + rect(cx - 270, y - 20, 540, 36, "#fff", rx=18) +
            rect(cx - 170, y + 140, 30, 40, "url(#goldf)", rx=10) + rect(cx + 140, y + 140, 30, 40, "url(#goldf)", rx=10) +
            f'<path d="M{cx} {y+96}C{cx-30} {y+76} {cx-20} {y+54} {cx} {y+68}C{cx+20} {y+54} {cx+30} {y+76} {cx} {y+96}Z" fill="{deep}" opacity="0.5"/>')


def vanity(x, y, w, face, deep):
    """A wash stand: cabinet, basin and tap, with folded towels beside it."""
    return (shadow(x + w / 2, y + 200, w * 0.6) + rect(x, y, w, 190, face, rx=20)
            + rect(x + 16, y + 30, w / 2 - 24, 140, "#fff", rx=12, extra='opacity="0.35"')
            + rect(x + w / 2 + 8, y + 30, w / 2 - 24, 140, "#fff", rx=12, extra='opacity="0.35"')
            + f'<circle cx="{x + w/2 - 24}" cy="{y+100}" r="8" fill="#FFC53D"/><circle cx="{x + w/2 + 24}" cy="{y+100}" r="8" fill="#FFC53D"/>'
            + rect(x - 14, y - 22, w + 28, 30, "#fff", rx=12)
            + f'<path d="M{x+w/2-90} {y-22}Q{x+w/2} {y-70} {x+w/2+90} {y-22}Z" fill="#fff"/>'
            + f'<path d="M{x+w/2-70} {y-26}Q{x+w/2} {y-56} {x+w/2+70} {y-26}" fill="none" stroke="{deep}" stroke-width="4" opacity="0.4"/>'
            + f'<path d="M{x+w/2-70} {y-40}V{y-96}H{x+w/2-10}V{y-76}" fill="none" stroke="#FFC53D" stroke-width="12"/>'
            + rect(x + w - 70, y - 70, 70, 44, "#9BF5CF", rx=10) + rect(x + w - 66, y - 100, 62, 34, "#FF8FB8", rx=10))


def towel_rack(x, y, colour):
    return (rect(x, y, 160, 12, "url(#goldf)", rx=6) + rect(x + 20, y + 6, 120, 150, colour, rx=16)
            + rect(x + 20, y + 110, 120, 16, "#fff", extra='opacity="0.5"'))


def plant(x, y, s=1.0, flip=False):
    return use("plant", x, y, s, flip)


# ---------------------------------------------------------------- the settings

def salon_bathroom(palette, seed):
    top, mid, bottom, tile_l, tile_d, towel = palette
    d1, w = wall(top, mid, bottom, pattern="grid")
    d2, f = tile_floor(1560, tile_l, tile_d)
    body = [w, wainscot(1300, 270, "#FFF0EA", "#FBDDE0"), f,
            round_mirror(150, 700, 110), round_mirror(930, 700, 110),
            use("wall_lamp", 150, 380, 0.8), use("wall_lamp", 930, 380, 0.8),
            shelf(20, 1000, 200), use("bottles", 110, 1000, 0.8), shelf(870, 1000, 200), use("bottles", 970, 1000, 0.7),
            towel_rack(880, 1110, towel), vanity(40, 1560, 300, "#FF8FB8", "#C22F6B"),
            use("salon_chair", 980, 1820, 0.9, flip=True), plant(540, 1900, 0.8) if seed % 2 else rug(540, 1800, 260, 60, "#FFF6EC", towel)]
    return d1 + d2, body


def salon(palette, seed):
    top, mid, bottom, stripe, chair_flip = palette
    d1, w = wall(top, mid, bottom, stripes=stripe)
    d2, f = wood_floor(1560, "#F6D2C0", "#D99A86")
    rng = random.Random(seed)
    body = [w, wainscot(1320, 250, "#FFF0EA", "#FBDDE0"), f,
            use("salon_mirror", 20, 1040), use("salon_mirror", 1060, 1040),
            use("wall_lamp", 160, 330, 0.8), use("wall_lamp", 920, 330, 0.8),
            shelf(-10, 560, 200), use("bottles", 80, 560, 0.8), shelf(890, 560, 200), use("bottles", 990, 560, 0.8),
            use("salon_chair", 200, 1760, 1.05, flip=not chair_flip), use("salon_chair", 880, 1760, 1.05, flip=chair_flip),
            plant(540, 1860, 0.95) if seed % 2 else rug(540, 1760, 300, 70, "#FFE1EA", "#F4B9CF"),
            plant(60, 1880, 1.0), plant(1020, 1880, 0.9, flip=True)]
    return d1 + d2, body


def skyline(rng, y, colours, count, hmin, hmax, win_col, snow=False, lit=False):
    out = []
    x = -40
    while x < W + 40:
        bw = rng.randint(110, 190)
        bh = rng.randint(hmin, hmax)
        col = rng.choice(colours)
        top = y - bh
        roof = rng.choice(("flat", "gable", "round"))
        out.append(rect(x, top, bw, bh + 400, col, rx=16))
        if roof == "gable":
            out.append(f'<path d="M{x-10} {top+6}L{x+bw/2} {top-60}L{x+bw+10} {top+6}Z" fill="{col}"/>')
            if snow:
                out.append(f'<path d="M{x-14} {top+8}L{x+bw/2} {top-64}L{x+bw+14} {top+8}L{x+bw*0.75} {top-14}L{x+bw/2} {top-30}L{x+bw*0.25} {top-12}Z" fill="#fff"/>')
        elif roof == "round":
            out.append(f'<path d="M{x} {top+10}A{bw/2} {bw/3} 0 0 1 {x+bw} {top+10}Z" fill="{col}"/>')
            if snow:
                out.append(f'<path d="M{x-4} {top+12}A{bw/2+4} {bw/3+4} 0 0 1 {x+bw+4} {top+12}Q{x+bw/2} {top-4} {x-4} {top+12}Z" fill="#fff"/>')
        elif snow:
            out.append(rect(x - 6, top - 10, bw + 12, 26, "#fff", rx=13))
        for wy in range(top + 40, y + 120, 90):
            for wx in range(x + 24, x + bw - 40, 56):
                on = lit and rng.random() < 0.7
                out.append(rect(wx, wy, 30, 44, "#FFE49A" if on else win_col, rx=10, extra=f'opacity="{0.95 if on else 0.7}"'))
        x += bw + rng.randint(-10, 20)
    return "".join(out)


def tree_round(x, y, s, leaf, trunk="#C98A6C", snow=False):
    out = [rect(x - 12 * s, y - 60 * s, 24 * s, 80 * s, trunk, rx=8 * s),
           f'<circle cx="{x}" cy="{y-110*s}" r="{70*s}" fill="{leaf}"/>',
           f'<circle cx="{x-50*s}" cy="{y-70*s}" r="{50*s}" fill="{leaf}"/>',
           f'<circle cx="{x+50*s}" cy="{y-70*s}" r="{50*s}" fill="{leaf}"/>',
           f'<circle cx="{x-24*s}" cy="{y-140*s}" r="{22*s}" fill="#fff" opacity="0.25"/>']
    if snow:
        out.append(f'<path d="M{x-66*s} {y-126*s}Q{x} {y-210*s} {x+66*s} {y-126*s}Q{x} {y-150*s} {x-66*s} {y-126*s}Z" fill="#fff"/>')
    return "".join(out)


def fir(x, y, s, leaf="#4FB892", snow=False, lights=False, rng=None):
    out = [rect(x - 14 * s, y - 30 * s, 28 * s, 50 * s, "#A86B4E", rx=6)]
    for i, (w, h) in enumerate(((130, 120), (105, 110), (75, 100))):
        ty = y - 30 * s - i * 80 * s
        out.append(f'<path d="M{x-w*s} {ty}Q{x} {ty+20*s} {x+w*s} {ty}L{x} {ty-h*s-30*s}Z" fill="{leaf}"/>')
        if snow:
            out.append(f'<path d="M{x-w*0.45*s} {ty-h*0.55*s}L{x} {ty-h*s-30*s}L{x+w*0.45*s} {ty-h*0.55*s}Q{x} {ty-h*0.4*s} {x-w*0.45*s} {ty-h*0.55*s}Z" fill="#fff"/>')
    if lights and rng:
        for i in range(14):
            ly = y - rng.uniform(50, 260) * s
            spread = (ly - (y - 300 * s)) / (300 * s) * 110 * s
            out.append(f'<circle cx="{x + rng.uniform(-spread, spread):.0f}" cy="{ly:.0f}" r="{9*s:.0f}" fill="{rng.choice(("#FFC53D", "#FF6F9C", "#5CC2FF", "#fff"))}"/>')
        out.append(f'<path d="M0 -30L8 -10L30 -8L13 6L18 28L0 16L-18 28L-13 6L-30 -8L-8 -10Z" fill="#FFC53D" transform="translate({x} {y-340*s}) scale({s})"/>')
    return "".join(out)


def snowfall(rng, n=90):
    return "".join(f'<circle cx="{rng.uniform(0, W):.0f}" cy="{rng.uniform(0, H):.0f}" r="{rng.uniform(4, 11):.1f}" '
                   f'fill="#fff" opacity="{rng.uniform(0.5, 0.95):.2f}"/>' for _ in range(n))


def string_lights(rng, y0, sag, colours):
    out = []
    for k, yy in enumerate(y0):
        d = f"M-20 {yy}Q{W/2} {yy+sag} {W+20} {yy}"
        out.append(f'<path d="{d}" fill="none" stroke="{PLUM}" stroke-width="3" opacity="0.45"/>')
        for i in range(1, 16):
            t = i / 16
            x = (1 - t) ** 2 * -20 + 2 * (1 - t) * t * (W / 2) + t * t * (W + 20)
            y = (1 - t) ** 2 * yy + 2 * (1 - t) * t * (yy + sag) + t * t * yy
            c = colours[(i + k) % len(colours)]
            out.append(f'<circle cx="{x:.0f}" cy="{y+10:.0f}" r="24" fill="url(#glow)" opacity="0.7"/><circle cx="{x:.0f}" cy="{y+10:.0f}" r="9" fill="{c}"/>')
    return "".join(out)


def shopfronts(rng, y, lit):
    """A row of little shops along the pavement, each with an awning and a glowing window."""
    out = []
    for x in range(170, 910, 250):
        c = rng.choice(("#FF8FB8", "#5CC2FF", "#4CD6A8", "#B79CFF", "#FFC53D"))
        out.append(rect(x, y - 230, 220, 230, "#FFF6EC", rx=12))
        out.append(rect(x + 24, y - 150, 110, 110, "#FFE49A" if lit else "#DDF3FF", rx=10))
        out.append(rect(x + 150, y - 150, 50, 150, c, rx=8))
        stripes = "".join(f'<path d="M{x + k*44} {y-230}h44v40q-22 22 -44 0Z" fill="{c if k % 2 == 0 else "#fff"}"/>' for k in range(5))
        out.append(stripes + rect(x - 6, y - 240, 232, 16, c, rx=8))
    return "".join(out)


def snowman(x, y):
    return (shadow(x, y + 8, 90) + f'<circle cx="{x}" cy="{y-60}" r="70" fill="#fff" stroke="#DCE2FA" stroke-width="6"/>'
            f'<circle cx="{x}" cy="{y-170}" r="50" fill="#fff" stroke="#DCE2FA" stroke-width="6"/>'
            f'<path d="M{x} {y-170}L{x+40} {y-160}L{x} {y-158}Z" fill="#FF6A2B"/>'
            f'<circle cx="{x-16}" cy="{y-186}" r="6" fill="{PLUM}"/><circle cx="{x+16}" cy="{y-186}" r="6" fill="{PLUM}"/>'
            + rect(x - 52, y - 130, 104, 22, "#F5325F", rx=11) + rect(x + 10, y - 130, 22, 70, "#F5325F", rx=10)
            + rect(x - 40, y - 236, 80, 18, PLUM, rx=6, extra='opacity="0.8"') + rect(x - 26, y - 280, 52, 50, PLUM, rx=8, extra='opacity="0.8"'))


def bench(x, y):
    return (shadow(x, y + 6, 120) + rect(x - 110, y - 110, 220, 22, "#D99A6C", rx=10) + rect(x - 110, y - 74, 220, 22, "#D99A6C", rx=10)
            + rect(x - 120, y - 44, 240, 24, "#C98A6C", rx=10) + rect(x - 100, y - 24, 16, 30, PLUM, rx=6, extra='opacity="0.7"')
            + rect(x + 84, y - 24, 16, 30, PLUM, rx=6, extra='opacity="0.7"'))


def city(palette, seed, snow=False, festive=False):
    sky, far, near, street, leaf = palette
    rng = random.Random(seed)
    defs = lin("skyg", *sky)
    body = [rect(0, 0, W, H, "url(#skyg)")]
    if festive:
        body.append(f'<circle cx="{rng.randint(200, 880)}" cy="260" r="70" fill="#FFF4C2"/><circle cx="0" cy="0" r="0"/>')
        body.append("".join(f'<circle cx="{rng.uniform(0,W):.0f}" cy="{rng.uniform(0,800):.0f}" r="{rng.uniform(2,4):.1f}" fill="#FFF8DC"/>' for _ in range(40)))
    elif not snow:
        body.append(f'<circle cx="{rng.randint(150, 930)}" cy="300" r="150" fill="url(#glow)"/><circle cx="{rng.randint(150, 930)}" cy="300" r="0"/>')
    clouds = "".join(use("cloud", rng.uniform(0, W), rng.uniform(150, 700), rng.uniform(1.0, 1.8)) for _ in range(5))
    body.append(f'<g opacity="{0.3 if festive else 1}">{clouds}</g>')
    body.append(f'<g opacity="0.55" filter="url(#haze)">{skyline(rng, 1380, far, 8, 500, 800, "#fff", snow, festive)}</g>')
    body.append(f'<g>{skyline(rng, 1560, near, 6, 250, 520, "#DDF3FF" if not festive else "#6B4C8F", snow, festive)}</g>')
    # pavement and street
    ground = "#FFFFFF" if snow else street[0]
    body.append(rect(0, 1560, W, H - 1560, ground))
    body.append(rect(0, 1560, W, 26, street[1]))
    body.append(rect(0, 1740, W, 180, street[2] if not snow else "#E4E6F7"))
    body.append("".join(rect(x, 1820, 80, 14, "#fff", rx=7, extra='opacity="0.7"') for x in range(40, W, 170)))
    if snow:
        body.append("".join(f'<ellipse cx="{x}" cy="1566" rx="{rng.randint(70, 140)}" ry="26" fill="#fff"/>' for x in range(0, W + 100, 160)))
    # the street's foreground changes with the seed: shop fronts, a little park, or just trees
    kind = seed % 3
    if kind == 0:
        body.append(shopfronts(rng, 1560, festive))
    elif kind == 1 and snow:
        body.append(snowman(760, 1700) + bench(330, 1700))
    elif kind == 1:
        body.append(bench(330, 1700) + bench(750, 1700) + "".join(
            f'<circle cx="{x}" cy="{1700 + (x % 3) * 6}" r="9" fill="{c}"/>' for x, c in ((520, "#FF6F9C"), (560, "#FFC53D"), (600, "#fff"))))
    # trees and lamps on the sides
    for x in (90, 990):
        if snow or festive:
            body.append(fir(x, 1700, 1.15, snow=True, lights=festive, rng=rng))
        else:
            body.append(tree_round(x, 1700, 1.25, leaf))
    for x in (300, 780):
        body.append(rect(x - 8, 1280, 16, 430, PLUM, rx=8, extra='opacity="0.75"') +
                    f'<circle cx="{x}" cy="1280" r="60" fill="url(#glow)"/><circle cx="{x}" cy="1280" r="26" fill="#FFF4C2"/>' +
                    rect(x - 26, 1240, 52, 20, PLUM, rx=8, extra='opacity="0.75"'))
    if festive:
        body.append(string_lights(rng, (140, 380), 120, ("#FFC53D", "#FF6F9C", "#5CC2FF", "#9BF5CF")))
    if snow or festive:
        body.append(snowfall(rng, 70 if festive else 100))
    return defs, body


def living_room(palette, seed):
    top, mid, bottom, sofa_face, sofa_deep, rug_c = palette
    d1, w = wall(top, mid, bottom, stripes="#fff", pattern="hearts")
    d2, win = window(300, 420, 480, 760, None, "day", curtain=("#8F70E6", "#C9B4FF", "#8F70E6", "#C9B4FF", "#8F70E6"))
    d3, f = wood_floor(1480, "#F2BC90", "#D98F72")
    body = [w, wainscot(1260, 220, "#FFF0EA", "#FBDDE0"), win, f,
            rug(540, 1720, 420, 120, "#FFF6EC", rug_c),
            sofa(60, 1560, 300, sofa_face, sofa_deep), dresser(770, 1420, 250, 150, "#FF8FB8"),
            round_mirror(895, 1270, 60), use("bottles", 850, 1404, 0.5),
            plant(-10, 1880, 1.0), plant(1080, 1880, 1.0, flip=True),
            string_lights(random.Random(seed), (110,), 70, ("#FFF8DC",))]
    return d1 + d2 + d3, body


def outdoors(palette, seed):
    sky, hill1, hill2, leaf = palette
    rng = random.Random(seed)
    defs = lin("skyg", *sky)
    body = [rect(0, 0, W, H, "url(#skyg)"), f'<circle cx="820" cy="320" r="220" fill="url(#glow)"/><circle cx="820" cy="320" r="80" fill="#FFF4C2"/>']
    for i in range(6):
        body.append(use("cloud", rng.uniform(0, W), rng.uniform(120, 800), rng.uniform(1.0, 2.0)))
    body.append(f'<path d="M0 1250Q270 1080 560 1210T1080 1150V1920H0Z" fill="{hill1}" opacity="0.8"/>')
    body.append(f'<path d="M0 1450Q360 1330 700 1420T1080 1400V1920H0Z" fill="{hill2}"/>')
    body.append(f'<path d="M420 1920Q520 1700 560 1430Q600 1700 760 1920Z" fill="#FFE4C4"/>')
    for x, s in ((80, 1.4), (220, 1.0), (900, 1.5), (1010, 1.1)):
        body.append(tree_round(x, 1520 + (1.5 - s) * 60, s, leaf))
    fence = "".join(rect(x, 1580, 18, 90, "#fff", rx=6) for x in range(0, 360, 44)) + rect(0, 1600, 360, 14, "#fff", rx=6) + rect(0, 1640, 360, 14, "#fff", rx=6)
    body.append(fence + f'<g transform="translate(1080 0) scale(-1 1)">{fence}</g>')
    for _ in range(60):
        x, y = rng.uniform(0, W), rng.uniform(1600, 1900)
        if 380 < x < 780 and y < 1800:
            continue
        c = rng.choice(("#FF6F9C", "#FFC53D", "#fff", "#B79CFF"))
        body.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="10" fill="{c}"/><circle cx="{x:.0f}" cy="{y:.0f}" r="4" fill="#FFF4C2"/>')
    return defs, body


def room(palette, seed, old=False):
    top, mid, bottom, pattern, furniture, accent = palette
    rng = random.Random(seed)
    d1, w = wall(top, mid, bottom, pattern=pattern)
    outside = ("day", "dusk")[seed % 2] if not old else "dusk"
    d2, win = window(380 if seed % 2 else 120, 360, 320, 520, None, outside,
                     curtain=None if old else folds(accent), arch=seed % 3 != 0)
    d3, f = wood_floor(1470, "#EEC2A4" if not old else "#C8A58E", "#C98F76" if not old else "#9C7A6C")
    body = [w, wainscot(1250, 220, "#FFF0EA" if not old else "#E9D9D3", "#FBDDE0" if not old else "#D9C3BF"), win, f]
    kind = seed % 4
    if kind == 0:  # bed
        body += [shadow(260, 1720, 260), rect(40, 1420, 60, 300, furniture, rx=24), rect(60, 1560, 420, 130, "#fff", rx=30),
                 rect(60, 1600, 420, 120, accent, rx=30), rect(90, 1530, 130, 70, "#fff", rx=30)]
    elif kind == 1:  # wardrobe
        body += [shadow(180, 1640, 170), rect(40, 1000, 280, 620, furniture, rx=26), rect(60, 1030, 115, 560, "#fff", rx=18, extra='opacity="0.3"'),
                 rect(185, 1030, 115, 560, "#fff", rx=18, extra='opacity="0.3"'), f'<circle cx="165" cy="1320" r="10" fill="#FFC53D"/><circle cx="195" cy="1320" r="10" fill="#FFC53D"/>']
    elif kind == 2:  # desk with a lamp
        body += [shadow(230, 1640, 200), rect(40, 1440, 380, 30, furniture, rx=12), rect(60, 1470, 26, 170, furniture, rx=8),
                 rect(380, 1470, 26, 170, furniture, rx=8), rect(280, 1470, 110, 120, furniture, rx=12),
                 f'<path d="M120 1440V1330L180 1290" stroke="{PLUM}" stroke-width="10" fill="none" opacity="0.7"/>'
                 f'<path d="M150 1300L220 1250L240 1320Z" fill="{accent}"/><circle cx="225" cy="1320" r="60" fill="url(#glow)"/>']
    else:  # armchair
        body += [shadow(230, 1700, 200), rect(80, 1460, 300, 160, furniture, rx=60), rect(50, 1540, 80, 140, accent, rx=36),
                 rect(330, 1540, 80, 140, accent, rx=36), rect(110, 1590, 240, 90, accent, rx=26)]
    body += [dresser(760, 1400, 260, 170, furniture), frame(800, 1050, 180, 150, "url(#goldf)", accent),
             rug(560, 1760, 360, 100, "#FFF6EC" if not old else "#E9D9D3", accent if not old else "#C9B8C4")]
    if not old:
        body += [plant(1040, 1880, 0.9, flip=True), shelf(780, 820, 220), use("bottles", 880, 820, 0.6)]
    else:
        # the room before it is done up: faded patches, cracks, cobwebs, a bare bulb
        body += [rect(150, 200, 200, 140, "#fff", rx=10, extra='opacity="0.18" transform="rotate(-4 250 270)"'),
                 rect(700, 1100, 160, 110, "#8F7A86", rx=10, extra='opacity="0.15"'),
                 f'<path d="M880 300L850 380L880 430L840 520M850 380L800 400" stroke="#8F7A86" stroke-width="5" fill="none" opacity="0.5"/>',
                 f'<path d="M0 0L180 0M0 0L0 180M0 0L150 150M40 0Q40 40 0 40M90 0Q90 90 0 90M140 0Q140 140 0 140" stroke="#fff" stroke-width="3" fill="none" opacity="0.55"/>',
                 f'<path d="M540 0V180" stroke="{PLUM}" stroke-width="4" opacity="0.5"/><circle cx="540" cy="200" r="24" fill="#FFF4C2"/><circle cx="540" cy="200" r="70" fill="url(#glow)" opacity="0.6"/>',
                 rect(620, 1640, 120, 90, "#D2B48C", rx=8) + rect(640, 1600, 110, 60, "#C9A27A", rx=8),
                 f'<path d="M0 1470L1080 1470" stroke="#8F7A86" stroke-width="6" opacity="0.4"/>']
    return d1 + d2 + d3, body


def fireplace(cx, y):
    return (shadow(cx, y + 20, 260) + rect(cx - 230, y - 380, 460, 400, "#F6D2C0", rx=20) + rect(cx - 260, y - 410, 520, 44, "#fff", rx=16) +
            f'<path d="M{cx-140} {y}V{y-220}A140 120 0 0 1 {cx+140} {y-220}V{y}Z" fill="#5B2A57"/>' +
            f'<circle cx="{cx}" cy="{y-80}" r="150" fill="url(#glow)"/>' +
            f'<path d="M{cx-60} {y-10}Q{cx-70} {y-110} {cx-10} {y-190}Q{cx+10} {y-120} {cx+40} {y-150}Q{cx+80} {y-80} {cx+60} {y-10}Z" fill="#FF6A2B"/>' +
            f'<path d="M{cx-30} {y-10}Q{cx-30} {y-80} {cx} {y-120}Q{cx+30} {y-70} {cx+30} {y-10}Z" fill="#FFC53D"/>' +
            rect(cx - 110, y - 24, 220, 26, "#A86B4E", rx=12))


def stocking(x, y, colour):
    return (rect(x, y, 50, 90, colour, rx=10) + f'<path d="M{x} {y+80}H{x+50}V{y+110}Q{x+50} {y+140} {x+10} {y+140}H{x-20}Q{x-40} {y+140} {x-40} {y+120}Q{x-40} {y+100} {x} {y+100}Z" fill="{colour}"/>'
            + rect(x - 6, y - 10, 62, 28, "#fff", rx=12))


def noel_house(palette, seed):
    top, mid, bottom, accent = palette
    rng = random.Random(seed)
    d1, w = wall(top, mid, bottom, stripes="#fff")
    d2, win = window(700 if seed % 2 == 0 else 90, 380, 290, 480, None, "snow", arch=True)
    d3, f = wood_floor(1500, "#F2BC90", "#D98F72")
    body = [w, wainscot(1280, 220, "#FFF0EA", "#FBDDE0"), win, f,
            string_lights(rng, (120,), 80, ("#FFC53D", "#FF6F9C", "#5CC2FF", "#9BF5CF")),
            rug(540, 1770, 400, 100, "#FFF6EC", accent)]
    if seed % 2 == 0:
        body += [fireplace(300, 1560), stocking(200, 1170, "#F5325F"), stocking(360, 1170, "#4CD6A8"),
                 fir(900, 1740, 1.35, leaf="#3FA882", lights=True, rng=rng)]
    else:
        body += [fir(180, 1740, 1.35, leaf="#3FA882", lights=True, rng=rng), fireplace(780, 1560),
                 stocking(680, 1170, "#F5325F"), stocking(840, 1170, "#B79CFF")]
    for i in range(3):  # gifts under the tree
        gx = (900 if seed % 2 == 0 else 180) + (i - 1) * 120
        c, ribbon = (("#FF6F9C", "#FFC53D"), ("#5CC2FF", "#fff"), ("#B79CFF", "#FF6F9C"))[i]
        size = (96, 80, 88)[i]
        top = 1800 - size
        body.append(shadow(gx, 1802, size * 0.7) + rect(gx - size / 2, top, size, size, c, rx=12)
                    + rect(gx - size / 2 - 6, top - 4, size + 12, 26, c, rx=8, extra='stroke="#fff" stroke-opacity="0.5" stroke-width="3"')
                    + rect(gx - 8, top - 4, 16, size + 4, ribbon)
                    + f'<path d="M{gx} {top-4}C{gx-40} {top-40} {gx-40} {top+6} {gx} {top-4}C{gx+40} {top-40} {gx+40} {top+6} {gx} {top-4}Z" fill="{ribbon}"/>')
    return d1 + d2 + d3, body


def gym(palette, seed):
    top, mid, bottom, mat, accent = palette
    d1, w = wall(top, mid, bottom, stripes="#fff")
    d2, f = wood_floor(1520, "#F6D8B8", "#DDA684")
    body = [w, rect(0, 1180, W, 60, accent, extra='opacity="0.5"'), rect(0, 1250, W, 24, "#fff", extra='opacity="0.6"'), f,
            rect(60, 600, 960, 560, "#DDF3FF", rx=20, extra='opacity="0.55"'), rect(60, 600, 960, 560, "none", rx=20, extra='stroke="#fff" stroke-width="18"'),
            f'<path d="M200 640L120 1120M360 640L260 1120" stroke="#fff" stroke-width="14" opacity="0.6"/>',
            lamp_pendant(300, 300, accent), lamp_pendant(780, 300, accent)]
    # dumbbell rack on the left, a ball and mats on the right
    body.append(shadow(220, 1650, 190) + rect(60, 1450, 320, 24, PLUM, rx=10, extra='opacity="0.7"') + rect(80, 1474, 20, 170, PLUM, rx=8, extra='opacity="0.7"')
                + rect(340, 1474, 20, 170, PLUM, rx=8, extra='opacity="0.7"') + rect(60, 1560, 320, 20, PLUM, rx=8, extra='opacity="0.7"'))
    for i, c in enumerate(("#FF6F9C", "#5CC2FF", "#FFC53D", "#4CD6A8")):
        x = 100 + i * 72
        body.append(rect(x, 1410, 20, 44, c, rx=8) + rect(x + 40, 1410, 20, 44, c, rx=8) + rect(x + 14, 1426, 34, 12, "#C9BDD0", rx=6))
        body.append(rect(x, 1516, 20, 44, c, rx=8) + rect(x + 40, 1516, 20, 44, c, rx=8) + rect(x + 14, 1532, 34, 12, "#C9BDD0", rx=6))
    body.append(shadow(900, 1730, 140) + f'<circle cx="900" cy="1620" r="120" fill="{mat}"/><path d="M800 1570Q900 1520 1000 1580" stroke="#fff" stroke-width="14" fill="none" opacity="0.6"/>')
    body.append(f'<path d="M300 1860L420 1700H760L880 1860Z" fill="{accent}" opacity="0.9"/><path d="M330 1840L440 1716" stroke="#fff" stroke-width="6" opacity="0.5"/>')
    body.append(rect(740, 1480, 60, 160, "#fff", rx=20, extra='opacity="0.9"') + rect(752, 1460, 36, 30, accent, rx=10))
    return d1 + d2, body


def eatery(palette, seed):
    top, mid, bottom, counter, awning = palette
    d1, w = wall(top, mid, bottom, pattern="dots")
    d2, f = tile_floor(1560, "#FFF0E4", "#F2C9B8")
    body = [w, f, lamp_pendant(200, 360, awning), lamp_pendant(540, 300, counter), lamp_pendant(880, 360, awning),
            rect(330, 520, 420, 300, "#6E4F73", rx=24), rect(346, 536, 388, 268, "#5B3F60", rx=16),
            "".join(rect(390, y, 180 + (y % 3) * 40, 16, "#fff", rx=8, extra='opacity="0.55"') for y in (580, 640, 700, 760)),
            "".join(f'<circle cx="{x}" cy="{y}" r="10" fill="#FFC53D"/>' for x, y in ((700, 588), (700, 648), (700, 708), (700, 768))),
            shelf(40, 700, 220), shelf(820, 700, 220)]
    for x in (70, 140, 210, 850, 920, 990):
        c = random.Random(x).choice(("#FF8FB8", "#9BF5CF", "#FFEE9E", "#A8E3FF"))
        body.append(rect(x - 22, 630, 44, 70, c, rx=14) + rect(x - 10, 612, 20, 22, "#fff", rx=6))
    # counter with cakes, and stools
    body.append(shadow(540, 1560, 520) + rect(-20, 1260, 1120, 60, "#fff", rx=24) + rect(0, 1310, W, 250, counter, rx=0))
    body.append("".join(rect(x, 1340, 150, 180, "#fff", rx=20, extra='opacity="0.25"') for x in range(40, W, 200)))
    for x, c in ((200, "#FF8FB8"), (420, "#FFEE9E"), (660, "#B79CFF"), (880, "#9BF5CF")):
        body.append(f'<ellipse cx="{x}" cy="1262" rx="80" ry="16" fill="#fff"/>' + rect(x - 60, 1190, 120, 70, c, rx=20)
                    + rect(x - 60, 1190, 120, 22, "#fff", rx=11, extra='opacity="0.8"') + f'<circle cx="{x}" cy="1182" r="12" fill="#F5325F"/>')
    for x in (200, 540, 880):
        body.append(shadow(x, 1860, 90) + rect(x - 12, 1700, 24, 160, PLUM, rx=8, extra='opacity="0.6"') + rect(x - 80, 1660, 160, 50, awning, rx=25))
    # awning stripes over the top
    stripes = "".join(f'<path d="M{x} 0H{x+90}V120Q{x+45} 170 {x} 120Z" fill="{awning if i % 2 == 0 else "#fff"}"/>' for i, x in enumerate(range(0, W, 90)))
    body.append(stripes)
    return d1 + d2, body


# ---------------------------------------------------------------- the thirty, in the enum's order

LILAC_WALL = ("#B9A2F7", "#E3CDFA", "#FFDDE6")
PINK_WALL = ("#F59BB8", "#FFC9D3", "#FFDCD4")
MINT_WALL = ("#8EDDC4", "#CFF3E6", "#FFF0E2")
SKY_WALL = ("#8FCBFF", "#D4ECFF", "#FFF0E8")
PEACH_WALL = ("#FFB48F", "#FFD9C2", "#FFF0E2")

DAY_CITY = (("#6CC6FF", "#CDEFFF", "#FFF0DC"), ("#B9E4FF", "#D8D0FF", "#FFD6E4"), ("#FF9DBB", "#FFB7CE", "#B79CFF", "#9BCBFF"),
            ("#E8E8F2", "#F5F0E8", "#C9BDD0"), "#6FD3A4")
SNOW_CITY = (("#A9B8F0", "#DCE2FA", "#F6F2FF"), ("#CBD3F7", "#E3DAF7", "#F3DCEB"), ("#FFB3C8", "#B9A8F0", "#9CC8F2", "#FFD4A8"),
             ("#F2F2FA", "#E0E4F4", "#E4E6F7"), "#7FCDB4")

SCENES = [
    ("SalonBathroom1", salon_bathroom, (*LILAC_WALL, "#FFDCE2", "#F3B5CB", "#9BF5CF"), {}),
    ("SalonBathroom2", salon_bathroom, (*MINT_WALL, "#E4FAF1", "#A8E3CF", "#FF8FB8"), {}),
    ("Salon1", salon, (*LILAC_WALL, "#fff", False), {}),
    ("Salon2", salon, (*PINK_WALL, "#fff", True), {}),
    ("Salon3", salon, (*PEACH_WALL, "#fff", False), {}),
    ("Salon4", salon, (*SKY_WALL, "#fff", True), {}),
    ("City1_Snow", city, SNOW_CITY, dict(snow=True)),
    ("City2_Snow", city, (("#B79CFF", "#E0C8FA", "#FFE0EE"),) + SNOW_CITY[1:], dict(snow=True)),
    ("City3_Snow", city, (("#FFB3C8", "#FFD9D9", "#FFF2E4"),) + SNOW_CITY[1:], dict(snow=True)),
    ("City4_Snow", city, (("#8FB5F0", "#C4D6FA", "#EAF2FF"),) + SNOW_CITY[1:], dict(snow=True)),
    ("City5", city, DAY_CITY, {}),
    ("City6", city, (("#FFB48F", "#FFD0C0", "#FFE8D6"),) + DAY_CITY[1:], {}),
    ("City7", city, (("#B79CFF", "#F0B8E0", "#FFD9C8"),) + DAY_CITY[1:], {}),
    ("LivingRoom", living_room, (*PINK_WALL, "#5FD9AE", "#3FC495", "#C9B4FF"), {}),
    ("OutDise", outdoors, (("#6CC6FF", "#B8E6FF", "#FFF0DC"), "#B4EBC4", "#8ADBA8", "#5CC98E"), {}),
    ("Room1", room, (*PINK_WALL, "hearts", "#FF8FB8", "#B79CFF"), {}),
    ("Room2", room, (*SKY_WALL, "dots", "#8FCBFF", "#FF8FB8"), {}),
    ("Room3", room, (*MINT_WALL, "flowers", "#5FD9AE", "#FFC53D"), {}),
    ("Room4", room, (*LILAC_WALL, "hearts", "#B79CFF", "#FF8FB8"), {}),
    ("Room5_old", room, ("#B7A6B8", "#D6C8CF", "#E8DCD6", None, "#B59A8C", "#A895A6"), dict(old=True)),
    ("Room6_old", room, ("#A9A3B8", "#CCC4D2", "#E3DAD6", None, "#A88F86", "#9F93AE"), dict(old=True)),
    ("noel_city_1", city, (("#2B2466", "#5B3F9A", "#A56DB8"),) + SNOW_CITY[1:], dict(snow=True, festive=True)),
    ("noel_city_2", city, (("#3A2A78", "#7A4FA8", "#E08AB0"),) + SNOW_CITY[1:], dict(snow=True, festive=True)),
    ("noel_city_3", city, (("#243A78", "#4F6FB0", "#9C8FD0"),) + SNOW_CITY[1:], dict(snow=True, festive=True)),
    ("noel_house_1", noel_house, ("#F59BB8", "#FFD0D8", "#FFE4DC", "#F5325F"), {}),
    ("noel_house_2", noel_house, ("#8EDDC4", "#D2F2E6", "#FFF0E2", "#4CD6A8"), {}),
    ("Background_Gym", gym, (*SKY_WALL, "#FF8FB8", "#B79CFF"), {}),
    ("Background_Eat", eatery, (*PEACH_WALL, "#FF8FB8", "#4CD6A8"), {}),
    ("City5_Snow", city, (("#9CC8F2", "#D8E8FA", "#FFF4EA"),) + SNOW_CITY[1:], dict(snow=True)),
    ("City6_Snow", city, (("#C4A8F0", "#E8D4F4", "#FFEAF0"),) + SNOW_CITY[1:], dict(snow=True)),
]


def write(name, defs, body, parts):
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}" '
            f'stroke-linejoin="round" stroke-linecap="round">\n'
            f'<!-- Written by scenes.py; change the script, not this file. -->\n'
            f'<defs>{COMMON_DEFS}{defs}\n{parts}</defs>\n'
            f'<g filter="url(#soft)">{"".join(body)}</g>\n'
            f'<rect x="0" y="0" width="{W}" height="{H}" fill="#FFF6EC" opacity="0.12"/>\n'
            f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#vignette)" opacity="0.7"/>\n</svg>\n')
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(text)


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    parts = load_parts()
    for seed, (name, draw, palette, options) in enumerate(SCENES):
        defs, body = draw(palette, seed, **options)
        write(name, defs, body, parts)
    print(f"scenes.py: wrote {len(SCENES)} backdrops into art/backgrounds/scenes")
