#!/usr/bin/env python3
"""Writes the pin skins as SVG into art/ui/pins/svg/: for every pin id a body, a handle and
a shop icon.

The body lies along +x, its left end under the handle's ring and a pointed tip on the
right; it is nine-sliced, so only its plain middle stretches to the pin's length and the
collar and the tip keep their shape. The handle is the round ring the finger pulls.
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "svg")

BODY_W, BODY_H = 300, 56     # picture size of a body; the rod itself is 30 thick
ROD = 15                     # half thickness of the rod
COLLAR_END = 64              # the left border covers the collar
TIP = 46                     # the right border covers the tip
RING_R, RING_W = 43, 24      # handle ring radius and band width


def lin(gid, stops, x2=0, y2=1):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<linearGradient id="{gid}" x2="{x2}" y2="{y2}">{s}</linearGradient>'


# id: name, rod gradient stops, outline ink, highlight, collar fill, collar ink, handle extra, band stops
SKINS = {
    1: dict(name="gold", rod=[(0, "#FFEE9E"), (0.45, "#FFC53D"), (1, "#FFA51F")], ink="#7F3F12", shine="#fff",
            collar="#FF6F9C", collar_ink="#7F3F12", deco="shine"),
    2: dict(name="silver", rod=[(0, "#FFFFFF"), (0.45, "#D9DEE8"), (1, "#A9B1C2")], ink="#4A5570", shine="#fff",
            collar="#5CC2FF", collar_ink="#1B4586", deco="gem"),
    3: dict(name="rose", rod=[(0, "#FFD0DE"), (0.45, "#FF8FB8"), (1, "#E0568A")], ink="#7E1F4F", shine="#fff",
            collar="#FFC53D", collar_ink="#7F3F12", deco="heart"),
    4: dict(name="candy", rod=[(0, "#FFFFFF"), (0.5, "#FFE4EC"), (1, "#FFC2D4")], ink="#A8264F", shine="#fff",
            collar="#F5325F", collar_ink="#A8264F", deco="stripes"),
    5: dict(name="wood", rod=[(0, "#F2C49A"), (0.5, "#D99A6C"), (1, "#B5764C")], ink="#5E3A22", shine="#FFE4C4",
            collar="#4CD6A8", collar_ink="#0C5A4C", deco="grain"),
    6: dict(name="crystal", rod=[(0, "#FFFFFF"), (0.4, "#CDEFFF"), (0.6, "#A8E3FF"), (1, "#7FC4F0")], ink="#2474C8", shine="#fff",
            collar="#DACBFF", collar_ink="#46298A", deco="facets"),
    7: dict(name="mint", rod=[(0, "#C8FAE4"), (0.45, "#4CD6A8"), (1, "#25BD8F")], ink="#0C5A4C", shine="#fff",
            collar="#FFC53D", collar_ink="#7F3F12", deco="flower"),
    8: dict(name="starlight", rod=[(0, "#DACBFF"), (0.45, "#9B7BF2"), (1, "#6A4CC8")], ink="#2E1A6B", shine="#FFF4C2",
            collar="#FFC53D", collar_ink="#7F3F12", deco="star"),
    9: dict(name="pearl", rod=[(0, "#FFFFFF"), (0.35, "#FFF1F6"), (0.7, "#E6F4FF"), (1, "#D9CCF2")], ink="#7352C8", shine="#fff",
            collar="#FFB7CE", collar_ink="#7E1F4F", deco="pearls"),
}


def document(name, w, h, body, defs, view=None, border=None, note=""):
    vb = view or f"0 0 {w} {h}"
    extra = ' data-border="%d %d %d %d"' % border if border else ""
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{vb}" '
                f'stroke-linejoin="round" stroke-linecap="round"{extra}>\n'
                f'<!-- Written by pins.py{": " + note if note else ""}; change the script, not this file. -->\n'
                f'<defs>{defs}</defs>\n{body}\n</svg>\n')


def rod(skin, length, x0=0, y0=0):
    """The rod from x0 (under the handle) to x0+length, centred on y0."""
    s = skin
    end = x0 + length
    out = [f'<path d="M{x0} {y0-ROD}H{end-28}Q{end} {y0} {end-28} {y0+ROD}H{x0}Z" fill="url(#rod)" stroke="{s["ink"]}" stroke-width="5"/>']
    deco = s["deco"]
    if deco == "grain":
        out.append(f'<path d="M{x0+40} {y0-5}H{end-60}M{x0+70} {y0+5}H{end-40}" stroke="#9C5F38" stroke-width="3" opacity="0.6"/>')
    if deco == "facets":
        out.append(f'<path d="M{x0} {y0+3}H{end-22}" stroke="#fff" stroke-width="3" opacity="0.7"/>')
    out.append(f'<path d="M{x0+38} {y0-6}H{end-38}" stroke="{s["shine"]}" stroke-width="5" opacity="0.85"/>')
    if deco == "stripes":  # stripes on the tip only, so that stretching leaves them alone
        for k in range(3):
            x = end - 40 - k * 16
            out.append(f'<path d="M{x} {y0+ROD-1}L{x+10} {y0-ROD+1}" stroke="#F5325F" stroke-width="7"/>')
        for k in range(2):
            x = x0 + 36 + k * 16
            out.append(f'<path d="M{x} {y0+ROD-1}L{x+10} {y0-ROD+1}" stroke="#F5325F" stroke-width="7"/>')
    if deco == "pearls":
        out.append(f'<circle cx="{end-20}" cy="{y0}" r="6" fill="#fff" stroke="{s["ink"]}" stroke-width="3"/>')
    # the collar where the rod meets the ring
    out.append(f'<rect x="{x0+6}" y="{y0-24}" width="22" height="48" rx="10" fill="{s["collar"]}" stroke="{s["collar_ink"]}" stroke-width="5"/>')
    return "".join(out)


def ring(skin, cx=0, cy=0):
    s = skin
    out = [f'<circle cx="{cx}" cy="{cy}" r="{RING_R}" fill="none" stroke="{s["ink"]}" stroke-width="{RING_W+10}"/>',
           f'<circle cx="{cx}" cy="{cy}" r="{RING_R}" fill="none" stroke="url(#band)" stroke-width="{RING_W}"/>']
    deco = s["deco"]
    if deco == "stripes":
        for k in range(10):
            a = math.radians(k * 36)
            x1, y1 = cx + (RING_R - 11) * math.cos(a), cy + (RING_R - 11) * math.sin(a)
            x2, y2 = cx + (RING_R + 11) * math.cos(a + 0.3), cy + (RING_R + 11) * math.sin(a + 0.3)
            out.append(f'<path d="M{x1:.1f} {y1:.1f}L{x2:.1f} {y2:.1f}" stroke="#F5325F" stroke-width="8"/>')
    if deco == "grain":
        out.append(f'<circle cx="{cx}" cy="{cy}" r="{RING_R-4}" fill="none" stroke="#9C5F38" stroke-width="3" opacity="0.6"/>')
    if deco == "facets":
        for k in range(8):
            a = math.radians(k * 45 + 22)
            out.append(f'<path d="M{cx+(RING_R-12)*math.cos(a):.1f} {cy+(RING_R-12)*math.sin(a):.1f}L{cx+(RING_R+12)*math.cos(a):.1f} {cy+(RING_R+12)*math.sin(a):.1f}" stroke="#fff" stroke-width="3" opacity="0.8"/>')
    if deco == "pearls":
        for k in range(12):
            a = math.radians(k * 30)
            out.append(f'<circle cx="{cx+RING_R*math.cos(a):.1f}" cy="{cy+RING_R*math.sin(a):.1f}" r="9" fill="url(#pearl)" stroke="{s["ink"]}" stroke-width="2"/>')
    out.append(f'<path d="M{cx-43} {cy-14}A45 45 0 0 1 {cx-6} {cy-45}" fill="none" stroke="{s["shine"]}" stroke-width="7" opacity="0.9"/>')
    # the ornament sitting in the ring's opening
    if deco == "gem":
        out.append(f'<path d="M{cx} {cy-20}L{cx+18} {cy-4}L{cx} {cy+20}L{cx-18} {cy-4}Z" fill="#5CC2FF" stroke="#1B4586" stroke-width="4"/>'
                   f'<path d="M{cx-6} {cy-8}L{cx} {cy-14}" stroke="#fff" stroke-width="4"/>')
    elif deco == "heart":
        out.append(f'<path d="M{cx} {cy+18}C{cx-34} {cy-2} {cx-22} {cy-28} {cx} {cy-12}C{cx+22} {cy-28} {cx+34} {cy-2} {cx} {cy+18}Z" fill="#F5325F" stroke="#7E1F4F" stroke-width="4"/>')
    elif deco == "flower":
        petals = "".join(f'<circle cx="{cx+11*math.cos(math.radians(a)):.1f}" cy="{cy+11*math.sin(math.radians(a)):.1f}" r="9"/>' for a in range(-90, 270, 72))
        out.append(f'<g fill="#fff" stroke="#0C5A4C" stroke-width="3">{petals}</g><circle cx="{cx}" cy="{cy}" r="7" fill="#FFC53D"/>')
    elif deco == "star":
        pts = "L".join(f"{cx+(20 if i % 2 == 0 else 9)*math.cos(math.radians(-90+i*36)):.1f} {cy+(20 if i % 2 == 0 else 9)*math.sin(math.radians(-90+i*36)):.1f}" for i in range(10))
        out.append(f'<path d="M{pts}Z" fill="#FFC53D" stroke="#7F3F12" stroke-width="4"/>')
    elif deco == "shine":
        out.append(f'<path d="M{cx+36} {cy+16}A39 39 0 0 1 {cx-10} {cy+38}" fill="none" stroke="#D47812" stroke-width="5" opacity="0.7"/>')
    return "".join(out)


def paints(skin):
    return (lin("rod", skin["rod"]) + lin("band", skin["rod"], x2=1, y2=1) +
            '<radialGradient id="pearl" cx="0.35" cy="0.35"><stop offset="0" stop-color="#fff"/><stop offset="1" stop-color="#E6DDF5"/></radialGradient>')


def main():
    os.makedirs(OUT, exist_ok=True)
    for old in os.listdir(OUT):
        os.remove(os.path.join(OUT, old))
    for pid, skin in SKINS.items():
        defs = paints(skin)
        shadow = f'<path d="M8 {BODY_H/2+8}H{BODY_W-20}" stroke="#2E1130" stroke-width="28" opacity="0.16"/>'
        document(f"pin_{pid}_body", BODY_W, BODY_H, shadow + rod(skin, BODY_W - 10, 2, BODY_H / 2 - 2), defs,
                 border=(COLLAR_END, 0, TIP + 20, 0), note=f"{skin['name']} pin body, stretched between its borders")
        size = 2 * (RING_R + RING_W // 2 + 8) + 8
        c = size / 2
        document(f"pin_{pid}_handle", size, size + 8,
                 f'<circle cx="{c}" cy="{c+8}" r="{RING_R}" fill="none" stroke="#2E1130" stroke-width="32" opacity="0.16"/>' + ring(skin, c, c), defs,
                 note=f"{skin['name']} pin handle")
        body = (f'<g transform="translate(46 46) rotate(45) scale(0.62)">'
                f'<path d="M40 12H236" stroke="#2E1130" stroke-width="30" opacity="0.16"/>'
                f'{rod(skin, 195, 44, 0)}{ring(skin)}</g>')
        document(f"pin_{pid}_icon", 160, 160, body, defs, note=f"shop icon of the {skin['name']} pin")
    print(f"pins.py: wrote {len(os.listdir(OUT))} pin pictures into art/ui/pins/svg")


if __name__ == "__main__":
    main()
