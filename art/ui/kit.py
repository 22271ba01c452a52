#!/usr/bin/env python3
"""Writes the families of interface pictures (buttons, panels, cards, bars, tabs,
toggles, pills, glyph buttons, the wheel and the bonus meter) as SVG into
art/ui/widgets/. Every family shares one recipe, so a colour or a size is one
line below. A picture meant for nine-slicing carries data-border="l b r t"
(pixels, the engine's order) and, when its pivot is not the centre,
data-pivot="x y" (0..1, from the bottom left); the bake turns them into sidecars.
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "widgets")

# face / lip / ink, and the light and deep ends of the face gradient
COLOURS = {
    "mint":  dict(face="#4CD6A8", lip="#12906F", ink="#0C5A4C", light="#9BF5CF", deep="#25BD8F"),
    "gold":  dict(face="#FFC53D", lip="#D47812", ink="#7F3F12", light="#FFEE9E", deep="#FFA51F"),
    "rose":  dict(face="#FF6F9C", lip="#C22F6B", ink="#7E1F4F", light="#FFA6C4", deep="#F2508A"),
    "sky":   dict(face="#5CC2FF", lip="#2474C8", ink="#1B4586", light="#A8E3FF", deep="#35A2F5"),
    "lilac": dict(face="#B79CFF", lip="#7352C8", ink="#46298A", light="#DACBFF", deep="#9B7BF2"),
    "grey":  dict(face="#C9BDD0", lip="#8B7A98", ink="#5E4D6B", light="#E6DEE9", deep="#B3A4BD"),
    "cream": dict(face="#FFF6EC", lip="#E3B0A6", ink="#5B2A57", light="#FFFFFF", deep="#FFE4D4"),
}
PLUM = "#5B2A57"
SHADOW = "#2E1130"
OUTLINE = 5          # visible outline of buttons, cards and icons
SHADOW_DROP = 14     # how far the soft shadow sits below a button
PAD = 4              # transparent margin round every picture


def gradient(gid, c):
    return (f'<linearGradient id="{gid}" x2="0" y2="1"><stop offset="0" stop-color="{c["light"]}"/>'
            f'<stop offset="0.45" stop-color="{c["face"]}"/><stop offset="1" stop-color="{c["deep"]}"/></linearGradient>')


GLOSS = ('<linearGradient id="gloss" x2="0" y2="1"><stop offset="0" stop-color="#fff" stop-opacity="0.62"/>'
         '<stop offset="1" stop-color="#fff" stop-opacity="0.08"/></linearGradient>')


def document(name, width, height, body, defs="", border=None, pivot=None, note=""):
    extra = ""
    if border:
        extra += ' data-border="%d %d %d %d"' % tuple(round(v) for v in border)
    if pivot:
        extra += ' data-pivot="%.4f %.4f"' % pivot
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}" stroke-linejoin="round" stroke-linecap="round"{extra}>\n'
            f'<!-- Written by kit.py{": " + note if note else ""}; change the script, not this file. -->\n'
            f'<defs>{defs}</defs>\n{body}\n</svg>\n')
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(text)


def relief(x, y, w, h, r, c, lip, pressed=False, gloss=True, rim=3):
    """The button recipe, back to front: shadow, ink outline, lip, face, rim, gloss, glint.
    (x, y) is the top left of the face at rest; pressed sinks the face onto the lip."""
    sink = lip - 2 if pressed else 0
    drop = 6 if pressed else SHADOW_DROP
    total = h + lip
    out = [f'<rect x="{x-3}" y="{y+drop}" width="{w+6}" height="{total}" rx="{r+4}" fill="{SHADOW}" opacity="0.22"/>',
           f'<rect x="{x}" y="{y+sink}" width="{w}" height="{total-sink}" rx="{r}" fill="{c["lip"]}" '
           f'stroke="{c["ink"]}" stroke-width="{2*OUTLINE}" paint-order="stroke"/>',
           f'<rect x="{x}" y="{y+sink}" width="{w}" height="{h}" rx="{r}" fill="url(#face)"/>']
    if rim:
        out.append(f'<rect x="{x+rim}" y="{y+sink+rim}" width="{w-2*rim}" height="{h-2*rim}" rx="{max(r-rim,1)}" '
                   f'fill="none" stroke="{c["light"]}" stroke-width="{rim}" opacity="0.75"/>')
    if gloss:
        gh = 0.42 * h
        inset = min(12, max(6, h * 0.1))
        out.append(f'<rect x="{x+inset}" y="{y+sink+inset*0.67:.1f}" width="{w-2*inset}" height="{gh:.1f}" '
                   f'rx="{min(max(r-10,4), gh/2):.1f}" fill="url(#gloss)"/>')
        gx, gy = x + 0.243 * h, y + sink + 0.2 * h
        out.append(f'<ellipse cx="0" cy="0" rx="{0.085*h:.1f}" ry="{0.042*h:.1f}" fill="#fff" opacity="0.95" '
                   f'transform="translate({gx:.1f} {gy:.1f}) rotate(-36)"/>')
    return "\n".join(out)


def button(name, colour, w, h, r, pressed=False, content="", note="", nine=True):
    c = COLOURS[colour]
    lip = max(8, round(0.1 * h))
    x0 = PAD + OUTLINE + 3
    y0 = PAD + OUTLINE
    width = w + 2 * x0
    height = y0 + h + lip + SHADOW_DROP + 3 + PAD
    body = relief(x0, y0, w, h, r, c, lip, pressed)
    if content:
        sink = lip - 2 if pressed else 0
        body += f'\n<g transform="translate({x0 + w/2} {y0 + sink + h/2})">{content}</g>'
    border = None
    if nine:
        side = x0 + r + 0.33 * h * 0.3
        side = max(x0 + r, x0 + 0.33 * h)
        top = y0 + 0.1 * h * 0.67 + 0.42 * h + 2
        top = max(top, y0 + r)
        bottom = height - (y0 + h - r)
        border = (side, bottom, side, top)
    # the pivot is the face's centre at rest, so pressed and plain line up
    pivot = (0.5, 1 - (y0 + h / 2) / height)
    document(name, width, height, body, gradient("face", c) + GLOSS, border, pivot, note)


def glyph_paths(name):
    with open(os.path.join(HERE, "glyphs", name + ".svg")) as f:
        text = f.read()
    start = text.index("</defs>") + len("</defs>")
    return text[start:text.rindex("</svg>")].strip()


def glyph(name, ink, scale=1.0):
    """A white glyph with an ink outline and a dropped ink shadow, as the buttons carry them."""
    p = glyph_paths(name)
    return (f'<g transform="scale({scale})">'
            f'<g transform="translate(0 5)" fill="{ink}" stroke="{ink}" stroke-width="13">{p}</g>'
            f'<g fill="{ink}" stroke="{ink}" stroke-width="13">{p}</g>'
            f'<g fill="#fff" stroke="#fff" stroke-width="2">{p}</g></g>')


def buttons():
    sizes = {  # name: face width, height, corner radius
        "icon": (120, 112, 40),
        "tile": (148, 140, 44),
        "small": (244, 74, 27),
        "wide": (360, 140, 50),
        "large": (620, 204, 73),
    }
    for colour in COLOURS:
        for size, (w, h, r) in sizes.items():
            for pressed in (False, True):
                name = f"button_{colour}_{size}" + ("_pressed" if pressed else "")
                button(name, colour, w, h, r, pressed, nine=size not in ("icon", "tile"))
    glyph_buttons = {  # name: colour, glyph, glyph scale
        "close": ("rose", "close", 1.0), "back": ("lilac", "back", 1.0), "next": ("lilac", "next", 1.0),
        "home": ("lilac", "home", 0.95),
        "replay": ("sky", "replay", 0.95), "skip": ("gold", "skip", 1.0), "settings": ("lilac", "gear", 0.95),
    }
    for name, (colour, g, s) in glyph_buttons.items():
        for pressed in (False, True):
            button(f"button_{name}" + ("_pressed" if pressed else ""), colour, 120, 112, 40, pressed,
                   glyph(g, COLOURS[colour]["ink"], s), nine=False)
    for g in ("close", "back", "home", "replay", "skip", "gear"):
        document(f"glyph_{g}", 104, 104, f'<g transform="translate(52 50)">{glyph(g, PLUM)}</g>',
                 note="white glyph with a plum outline, for any face")


def winter():
    """The winter event's Play button: an icy face under a cap of snow, the wide button's size and slices, so
    that it takes the mint button's place without moving its label (whose dark teal outline it keeps)."""
    ice = dict(face="#6FD6E8", lip="#1F8FA8", ink="#0C5A4C", light="#D4F6FF", deep="#3FB8D6")
    w, h, r = 360, 140, 50
    lip = max(8, round(0.1 * h))
    x0, y0 = PAD + OUTLINE + 3, PAD + OUTLINE
    width, height = w + 2 * x0, y0 + h + lip + SHADOW_DROP + 3 + PAD
    # The cap hugs the top edge; its lumps and icicles sit in the corners, which the nine-slice never stretches.
    cap = (f'M{x0-4} {y0+r}Q{x0-6} {y0-4} {x0+r} {y0-5}H{x0+w-r}Q{x0+w+6} {y0-4} {x0+w+4} {y0+r}'
           f'Q{x0+w-6} {y0+34} {x0+w-22} {y0+26}Q{x0+w-30} {y0+40} {x0+w-46} {y0+24}'
           f'L{x0+r+34} {y0+22}Q{x0+40} {y0+38} {x0+26} {y0+26}Q{x0+10} {y0+36} {x0-4} {y0+r}Z')
    icicles = "".join(f'<path d="M{x} {y0+22}L{x+7} {y0+22+d}L{x+14} {y0+22}Z" fill="#EAFBFF" stroke="{ice["ink"]}" '
                      f'stroke-width="3"/>' for x, d in ((x0 + 34, 26), (x0 + w - 62, 20), (x0 + w - 40, 30)))
    flakes = "".join(f'<g transform="translate({x} {y})" stroke="#fff" stroke-width="4" opacity="0.9">'
                     f'<path d="M0 -9V9M-8 -4.5L8 4.5M-8 4.5L8 -4.5"/></g>'
                     for x, y in ((x0 + 30, y0 + h - 34), (x0 + w - 30, y0 + h - 40)))
    body = (relief(x0, y0, w, h, r, ice, lip) + "\n" + icicles + "\n" +
            f'<path d="{cap}" fill="#fff" stroke="{ice["ink"]}" stroke-width="{OUTLINE}"/>\n' +
            f'<path d="M{x0+r} {y0+6}H{x0+w-r}" stroke="#DDF4FF" stroke-width="6" opacity="0.9"/>\n' + flakes)
    side = max(x0 + r, x0 + 0.33 * h)
    top = max(y0 + 0.1 * h * 0.67 + 0.42 * h + 2, y0 + r)
    border = (side, height - (y0 + h - r), side, top)
    document("button_winter_wide", width, height, body, gradient("face", ice) + GLOSS, border,
             (0.5, 1 - (y0 + h / 2) / height), "the Play button while the winter event runs")
    # The snow bank along the foot of the winter transition; stretched across any width.
    bank = ("M0 300V150Q90 70 200 120Q300 40 430 110Q540 60 650 118Q780 30 880 104Q980 70 1080 130V300Z")
    document("snowdrift", 1080, 300,
             f'<path d="{bank}" fill="#fff"/><path d="M0 300V190Q160 140 320 185Q540 120 760 180Q930 140 1080 190V300Z" '
             f'fill="#E4F2FF"/>', note="the snow bank of the winter transition")


def panels():
    # A popup panel: a coloured frame round a cream page.
    for colour in ("lilac", "rose", "sky"):
        c = COLOURS[colour]
        w, h, r, lip = 400, 400, 64, 16
        x0, y0 = PAD + OUTLINE + 3, PAD + OUTLINE
        body = (f'<rect x="{x0}" y="{y0+28}" width="{w}" height="{h}" rx="{r}" fill="#1E0A22" opacity="0.35"/>'
                f'<rect x="{x0}" y="{y0}" width="{w}" height="{h+lip}" rx="{r}" fill="{c["lip"]}" stroke="{c["ink"]}" '
                f'stroke-width="10" paint-order="stroke"/>'
                f'<rect x="{x0}" y="{y0}" width="{w}" height="{h}" rx="{r}" fill="url(#face)"/>'
                f'<rect x="{x0+18}" y="{y0+18}" width="{w-36}" height="{h-36}" rx="48" fill="#FFF6EC" '
                f'stroke="{c["deep"]}" stroke-width="4"/>')
        width, height = w + 2 * x0, y0 + h + 28 + PAD + 4
        document(f"panel_{colour}", width, height, body, gradient("face", c), (x0 + 90, height - (y0 + h - 90), x0 + 90, y0 + 90),
                 note="popup frame with a cream page; pad the content 56")
    # A plain cream panel, and the cards of grids and calendars.
    cards = {  # name: fill top, fill bottom, edge colour, corner radius
        "panel_cream": ("#FFFFFF", "#FFE4D4", "#C98FB4", 64),
        "card_cream": ("#FFFFFF", "#FFE9EE", "#E6B9BE", 36),
        "card_mint": ("#F2FFF9", "#B4F2D9", "#25BD8F", 36),
        "card_gold": ("#FFFBE2", "#FFD970", "#F2508A", 36),
        "card_lilac": ("#FFFFFF", "#FFE9EE", "#A88CF5", 36),
        "card_grey": ("#E9E2EE", "#D5CADE", "#B3A5BD", 36),
        "card_prize": ("#9B7BF2", "#FF8FB8", "#F5A623", 36),
    }
    for name, (top, bottom, edge, r) in cards.items():
        w, h, lip = 240, 240, 10
        x0 = y0 = PAD + OUTLINE
        horizontal = name == "card_prize"
        grad = (f'<linearGradient id="face" x2="{1 if horizontal else 0}" y2="{0 if horizontal else 1}">'
                f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')
        body = (f'<rect x="{x0}" y="{y0+12}" width="{w}" height="{h}" rx="{r}" fill="{SHADOW}" opacity="0.16"/>'
                f'<rect x="{x0}" y="{y0}" width="{w}" height="{h+lip}" rx="{r}" fill="{edge}" stroke="{edge}" '
                f'stroke-width="10" paint-order="stroke"/>'
                f'<rect x="{x0}" y="{y0}" width="{w}" height="{h}" rx="{r}" fill="url(#face)"/>'
                f'<rect x="{x0+3}" y="{y0+3}" width="{w-6}" height="{h-6}" rx="{r-3}" fill="none" stroke="#fff" '
                f'stroke-width="4" opacity="0.8"/>')
        width, height = w + 2 * x0, y0 + h + lip + 12 + PAD
        b = r + x0 + 4
        document(name, width, height, body, grad, (b, height - (y0 + h - r - 4), b, b))
    # The coloured header strip laid on top of a card (title row).
    for colour in ("mint", "rose", "lilac", "gold", "grey"):
        c = COLOURS[colour]
        w, h, r = 240, 62, 36
        body = (f'<path d="M{PAD} {PAD+h}v-{h-r}q0 -{r} {r} -{r}h{w-2*r}q{r} 0 {r} {r}v{h-r}Z" fill="url(#face)"/>')
        document(f"card_header_{colour}", w + 2 * PAD, h + 2 * PAD, body, gradient("face", c),
                 (PAD + r + 2, PAD + 2, PAD + r + 2, PAD + r + 2), note="lay on a card's top edge")


def bars():
    h, w = 50, 300
    body = (f'<rect x="{PAD+3}" y="{PAD+3}" width="{w}" height="{h}" rx="{h/2}" fill="#4A2049" stroke="{PLUM}" stroke-width="6"/>')
    document("bar_track", w + 2 * PAD + 6, h + 2 * PAD + 6, body, "", (h / 2 + PAD + 3,) * 4, note="track; the fill sits 6 inside")
    for colour in ("gold", "mint", "rose", "sky", "lilac"):
        fh, fw = 38, 200
        body = (f'<rect x="{PAD}" y="{PAD}" width="{fw}" height="{fh}" rx="{fh/2}" fill="url(#face)"/>'
                f'<rect x="{PAD+12}" y="{PAD+4}" width="{fw-24}" height="{fh*0.34:.1f}" rx="{fh*0.17:.1f}" fill="#fff" opacity="0.5"/>')
        document(f"bar_fill_{colour}", fw + 2 * PAD, fh + 2 * PAD, body, gradient("face", COLOURS[colour]),
                 (fh / 2 + PAD + 8, fh / 2 + PAD, fh / 2 + PAD + 8, fh / 2 + PAD))


def toggles():
    w, h = 150, 78
    for state, colour in (("on", "mint"), ("off", "grey")):
        c = COLOURS[colour]
        x0 = y0 = PAD + OUTLINE
        knob_x = x0 + (w - h / 2 if state == "on" else h / 2)
        body = (f'<rect x="{x0}" y="{y0+6}" width="{w}" height="{h}" rx="{h/2}" fill="{SHADOW}" opacity="0.2"/>'
                f'<rect x="{x0}" y="{y0}" width="{w}" height="{h}" rx="{h/2}" fill="url(#face)" stroke="{c["ink"]}" '
                f'stroke-width="{OUTLINE}"/>'
                f'<rect x="{x0+8}" y="{y0+6}" width="{w-16}" height="{h*0.35:.1f}" rx="{h*0.17:.1f}" fill="url(#gloss)"/>'
                f'<circle cx="{knob_x}" cy="{y0+h/2+4}" r="{h/2-7}" fill="{c["lip"]}" opacity="0.6"/>'
                f'<circle cx="{knob_x}" cy="{y0+h/2}" r="{h/2-8}" fill="url(#knob)" stroke="{c["ink"]}" stroke-width="{OUTLINE}"/>'
                f'<ellipse cx="{knob_x-9}" cy="{y0+h/2-12}" rx="9" ry="5" fill="#fff" transform="rotate(-30 {knob_x-9} {y0+h/2-12})"/>')
        knob = gradient("knob", COLOURS["cream"])
        document(f"toggle_{state}", w + 2 * x0, h + 2 * x0 + 6, body, gradient("face", c) + GLOSS + knob)


def tabs():
    w, h, r = 300, 96, 36
    for state, top, bottom, edge in (("active", "#FFFFFF", "#FFF6EC", "#B79CFF"), ("idle", "#C9B4FF", "#A88CF5", "#7352C8")):
        grad = (f'<linearGradient id="face" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
                f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')
        x0, y0 = PAD + OUTLINE, PAD + OUTLINE
        top = f"M{x0} {y0+h}v-{h-r}q0 -{r} {r} -{r}h{w-2*r}q{r} 0 {r} {r}v{h-r}"
        # open at the bottom, where the tab runs into its panel
        body = (f'<path d="{top}Z" fill="url(#face)"/>'
                f'<path d="{top}" fill="none" stroke="{edge}" stroke-width="{OUTLINE}"/>'
                f'<rect x="{x0+14}" y="{y0+8}" width="{w-28}" height="{h*0.32:.0f}" rx="{h*0.16:.0f}" fill="#fff" opacity="0.35"/>')
        document(f"tab_{state}", w + 2 * x0, h + x0 + PAD, body, grad, (x0 + r + 4, PAD + 4, x0 + r + 4, x0 + r + 4),
                 pivot=(0.5, 0.0), note="sits on the panel's top edge")


def pills():
    # the dark glass pill of the coin bar and the timer, and the plum pill of the level label
    for name, fill, edge, gl in (("pill_dark", "#3A1640", "#5B2A57", 0.18), ("pill_plum", "url(#face)", "#3E1A3F", 0.3),
                                 ("pill_cream", "url(#cream)", "#C98FB4", 0.6)):
        w, h = 240, 76
        x0 = y0 = PAD + OUTLINE
        defs = gradient("face", dict(light="#8A4A86", face="#6E3569", deep="#5B2A57")) + gradient("cream", COLOURS["cream"])
        body = (f'<rect x="{x0}" y="{y0+6}" width="{w}" height="{h}" rx="{h/2}" fill="{SHADOW}" opacity="0.2"/>'
                f'<rect x="{x0}" y="{y0}" width="{w}" height="{h}" rx="{h/2}" fill="{fill}" fill-opacity="{0.78 if name == "pill_dark" else 1}" '
                f'stroke="{edge}" stroke-width="{OUTLINE}"/>'
                f'<rect x="{x0+16}" y="{y0+6}" width="{w-32}" height="{h*0.3:.0f}" rx="{h*0.15:.0f}" fill="#fff" opacity="{gl}"/>')
        s = h / 2 + x0
        document(name, w + 2 * x0, h + 2 * x0 + 6, body, defs, (s, s + 6, s, s))
    # the field a player types a name into: an inset cream well
    w, h = 300, 110
    x0 = y0 = PAD + OUTLINE
    body = (f'<rect x="{x0}" y="{y0}" width="{w}" height="{h}" rx="28" fill="#FFF6EC" stroke="#B79CFF" stroke-width="{OUTLINE}"/>'
            f'<rect x="{x0+6}" y="{y0+6}" width="{w-12}" height="18" rx="9" fill="#5B2A57" opacity="0.08"/>')
    document("field_text", w + 2 * x0, h + 2 * x0, body, "", (x0 + 34,) * 4, note="text field")
    # the red notification badge, round and stretched for counts
    for name, w in (("badge", 54), ("badge_wide", 96)):
        h = 54
        body = (f'<rect x="{PAD+1}" y="{PAD+5}" width="{w+4}" height="{h+4}" rx="{(h+4)/2}" fill="#7E1F4F" opacity="0.5"/>'
                f'<rect x="{PAD+3}" y="{PAD+3}" width="{w}" height="{h}" rx="{h/2}" fill="#F5325F" stroke="#fff" stroke-width="6"/>'
                f'<ellipse cx="{PAD+3+h*0.32:.0f}" cy="{PAD+3+h*0.28:.0f}" rx="7" ry="4" fill="#fff" opacity="0.7" '
                f'transform="rotate(-35 {PAD+3+h*0.32:.0f} {PAD+3+h*0.28:.0f})"/>')
        s = h / 2 + PAD + 3
        document(name, w + 2 * PAD + 8, h + 2 * PAD + 10, body, "", (s, s + 4, s, s) if w > h else None)


def ribbons():
    # the title ribbon in other colours, from the rose one
    with open(os.path.join(HERE, "icons", "ribbon_rose.svg")) as f:
        rose = f.read()
    swaps = {
        "lilac": {"#F2508A": "#9B7BF2", "#7E1F4F": "#46298A", "#FFA6C4": "#DACBFF", "#C22F6B": "#7352C8", "#FF6F9C": "#B79CFF"},
        "mint": {"#F2508A": "#25BD8F", "#7E1F4F": "#0C5A4C", "#FFA6C4": "#9BF5CF", "#C22F6B": "#12906F", "#FF6F9C": "#4CD6A8"},
        "grey": {"#F2508A": "#B3A5BD", "#7E1F4F": "#5E4D6B", "#FFA6C4": "#E8E1EC", "#C22F6B": "#8B7A98", "#FF6F9C": "#C9BDD0"},
    }
    for colour, table in swaps.items():
        text = rose
        for a, b in table.items():
            text = text.replace(a, b).replace(a.lower(), b)
        text = text.replace("<defs>", "<!-- Written by kit.py from icons/ribbon_rose.svg; change the script. -->\n<defs>", 1)
        with open(os.path.join(OUT, f"ribbon_{colour}.svg"), "w") as f:
            f.write(text)


def wedge(cx, cy, r0, r1, a0, a1):
    """An annulus sector, angles in degrees clockwise from straight up."""
    def pt(r, a):
        t = math.radians(a)
        return cx + r * math.sin(t), cy - r * math.cos(t)
    p = [pt(r1, a0), pt(r1, a1), pt(r0, a1), pt(r0, a0)]
    large = 1 if a1 - a0 > 180 else 0
    d = f"M{p[0][0]:.1f} {p[0][1]:.1f}A{r1} {r1} 0 {large} 1 {p[1][0]:.1f} {p[1][1]:.1f}L{p[2][0]:.1f} {p[2][1]:.1f}"
    if r0 > 0:
        d += f"A{r0} {r0} 0 {large} 0 {p[3][0]:.1f} {p[3][1]:.1f}"
    return d + "Z"


def wheel():
    # One slice of the six, pointing up; its pivot is the wheel's centre, so the screen rotates it by 60 degrees a slice.
    R = 330
    slice_cols = ["rose", "gold", "mint", "sky", "lilac", "cream"]
    for colour in slice_cols:
        c = COLOURS[colour]
        w = int(2 * R * math.sin(math.radians(30))) + 2 * PAD + 8
        h = R + 2 * PAD
        cx, cy = w / 2, R + PAD
        fill = "url(#face)"
        body = (f'<path d="{wedge(cx, cy, 0, R, -30, 30)}" fill="{fill}" stroke="#FFF6EC" stroke-width="5"/>'
                f'<path d="{wedge(cx, cy, R*0.72, R-6, -27, 27)}" fill="#fff" opacity="0.18"/>')
        grad = (f'<radialGradient id="face" cx="{0.5}" cy="1" r="1" fx="0.5" fy="1" gradientUnits="objectBoundingBox">'
                f'<stop offset="0" stop-color="{c["deep"]}"/><stop offset="0.6" stop-color="{c["face"]}"/>'
                f'<stop offset="1" stop-color="{c["light"]}"/></radialGradient>')
        document(f"wheel_slice_{colour}", round(w), h, body, grad, pivot=(0.5, PAD / h),
                 note="one sixth of the wheel; rotate about the pivot")
    # The rim with its bulbs, the hub and the pointer.
    S = 2 * (R + 60) + 2 * PAD
    C = S / 2
    bulbs = "".join(f'<circle cx="{C + (R+26)*math.sin(math.radians(a)):.1f}" cy="{C - (R+26)*math.cos(math.radians(a)):.1f}" '
                    f'r="9" fill="#FFF8DC" stroke="#D47812" stroke-width="3"/>' for a in range(0, 360, 20))
    body = (f'<circle cx="{C}" cy="{C+14}" r="{R+26}" fill="none" stroke="{SHADOW}" stroke-width="62" opacity="0.3"/>'
            f'<circle cx="{C}" cy="{C}" r="{R+26}" fill="none" stroke="#7E1F4F" stroke-width="62"/>'
            f'<circle cx="{C}" cy="{C}" r="{R+26}" fill="none" stroke="url(#rimc)" stroke-width="50"/>'
            f'<circle cx="{C}" cy="{C}" r="{R+2}" fill="none" stroke="#FFC53D" stroke-width="8"/>'
            f'<circle cx="{C}" cy="{C}" r="{R+50}" fill="none" stroke="#fff" stroke-width="3" opacity="0.5"/>' + bulbs)
    rim = ('<linearGradient id="rimc" x2="0" y2="1"><stop offset="0" stop-color="#FFA6C4"/>'
           '<stop offset="0.5" stop-color="#FF6F9C"/><stop offset="1" stop-color="#C22F6B"/></linearGradient>')
    document("wheel_rim", round(S), round(S + 16), body, rim, pivot=(0.5, 1 - C / (S + 16)))
    g = COLOURS["gold"]
    body = (f'<circle cx="80" cy="86" r="70" fill="{SHADOW}" opacity="0.25"/>'
            f'<circle cx="80" cy="80" r="70" fill="url(#face)" stroke="{g["ink"]}" stroke-width="5"/>'
            f'<circle cx="80" cy="80" r="50" fill="url(#rosef)" stroke="#7E1F4F" stroke-width="5"/>'
            '<path d="M80 102C40 76 56 48 80 66C104 48 120 76 80 102Z" fill="#fff"/>'
            '<path d="M40 60A46 46 0 0 1 70 34" fill="none" stroke="#fff" stroke-width="6" opacity="0.8"/>')
    document("wheel_hub", 160, 164, body, gradient("face", g) + gradient("rosef", COLOURS["rose"]))
    body = (f'<path d="M50 150L18 62A34 34 0 1 1 82 62Z" fill="{SHADOW}" opacity="0.25" transform="translate(0 8)"/>'
            f'<path d="M50 150L18 62A34 34 0 1 1 82 62Z" fill="url(#face)" stroke="{g["ink"]}" stroke-width="5"/>'
            f'<circle cx="50" cy="46" r="14" fill="#4CD6A8" stroke="#0C5A4C" stroke-width="5"/>'
            '<path d="M26 36A28 28 0 0 1 44 18" fill="none" stroke="#fff" stroke-width="5" opacity="0.9"/>')
    document("wheel_pointer", 100, 166, body, gradient("face", g), pivot=(0.5, 16 / 166), note="points down at the slice")


def bonus_meter():
    # The win screen's multiplier arc: a frame and zone pieces whose pivot is the arc's centre.
    R0, R1 = 206, 326
    span = 160
    W, H = 2 * R1 + 80, R1 + 60
    cx, cy = W / 2, R1 + 30
    frame = wedge(cx, cy, R0, R1, -span / 2, span / 2)
    body = (f'<path d="{frame}" fill="{SHADOW}" stroke="{SHADOW}" stroke-width="34" opacity="0.4" transform="translate(0 10)"/>'
            f'<path d="{frame}" fill="#7F3F12" stroke="#7F3F12" stroke-width="34"/>'
            f'<path d="{frame}" fill="#FFF6EC" stroke="url(#face)" stroke-width="24"/>')
    document("bonus_arc", W, H + 10, body, gradient("face", COLOURS["gold"]), pivot=(0.5, 1 - cy / (H + 10)),
             note="frame of the multiplier zones; the pivot is the arrow's axis")
    for colour in ("sky", "mint", "rose", "gold", "lilac"):
        zone = 32
        half = R1 * math.sin(math.radians(zone / 2))
        w = int(2 * half) + 2 * PAD + 10
        h = int(R1 - R0 * math.cos(math.radians(zone / 2))) + 2 * PAD + 4
        zx, zy = w / 2, R1 + PAD + 2
        d = wedge(zx, zy, R0, R1, -zone / 2, zone / 2)
        body = (f'<path d="{d}" fill="url(#face)" stroke="#FFF6EC" stroke-width="5"/>'
                f'<path d="{wedge(zx, zy, R1 - 34, R1 - 6, -zone / 2 + 2, zone / 2 - 2)}" fill="#fff" opacity="0.25"/>')
        document(f"bonus_zone_{colour}", w, h, body, gradient("face", COLOURS[colour]), pivot=(0.5, 1 - zy / h),
                 note=f"a {zone} degree zone; rotate about the pivot")
    g = COLOURS["gold"]
    body = (f'<path d="M40 14L72 70H52V230H28V70H8Z" fill="url(#face)" stroke="{g["ink"]}" stroke-width="6"/>'
            f'<circle cx="40" cy="232" r="20" fill="url(#face)" stroke="{g["ink"]}" stroke-width="6"/>'
            '<path d="M34 80V210" stroke="#fff" stroke-width="5" opacity="0.8"/>')
    document("bonus_arrow", 80, 260, body, gradient("face", g), pivot=(0.5, 28 / 260), note="swings about the pivot")


def curtains():
    """The two halves of the curtain that closes over the screen between home and a level."""
    w, h = 600, 1920
    folds = 6
    for side in ("left", "right"):
        fw = w / folds
        body = [f'<rect x="0" y="0" width="{w}" height="{h}" fill="url(#velvet)"/>']
        for k in range(folds):
            x = k * fw
            body.append(f'<rect x="{x:.0f}" y="0" width="{fw:.0f}" height="{h}" fill="url(#fold)"/>')
        body.append(f'<rect x="0" y="0" width="{w}" height="90" fill="url(#valance)"/>')
        body.append("".join(f'<path d="M{x} 90Q{x+50} 150 {x+100} 90Z" fill="url(#valance)"/>' for x in range(0, w, 100)))
        body.append(f'<rect x="0" y="84" width="{w}" height="14" fill="#FFC53D"/>')
        edge = w - 14 if side == "left" else 0
        body.append(f'<rect x="{edge}" y="0" width="14" height="{h}" fill="#FFC53D"/><rect x="{edge+4}" y="0" width="4" height="{h}" fill="#FFEE9E"/>')
        g = "".join(body)
        if side == "right":
            g = f'<g transform="translate({w} 0) scale(-1 1)">{g}</g>'
        defs = ('<linearGradient id="velvet" x2="0" y2="1"><stop offset="0" stop-color="#E0407A"/><stop offset="1" stop-color="#B02A62"/></linearGradient>'
                '<linearGradient id="fold" x2="1" y2="0"><stop offset="0" stop-color="#7E1F4F" stop-opacity="0.55"/>'
                '<stop offset="0.35" stop-color="#FF8FB8" stop-opacity="0.5"/><stop offset="0.6" stop-color="#FF6F9C" stop-opacity="0.1"/>'
                '<stop offset="1" stop-color="#7E1F4F" stop-opacity="0.5"/></linearGradient>'
                '<linearGradient id="valance" x2="0" y2="1"><stop offset="0" stop-color="#FF6F9C"/><stop offset="1" stop-color="#C22F6B"/></linearGradient>')
        document(f"curtain_{side}", w, h, g, defs, note="covers its half of the screen and 60 px more")


def compliments():
    """The six compliments after a dating level, one per score 0..5, in display lettering."""
    words = ["Oh no", "Not bad", "Nice", "Great", "Amazing", "Perfect!"]
    colours = ["grey", "sky", "mint", "lilac", "rose", "gold"]
    for score, (word, colour) in enumerate(zip(words, colours)):
        c = COLOURS[colour]
        size = 120
        w = int(len(word) * size * 0.62 + 120)
        h = 200
        text = (f'<text x="{w/2}" y="{h/2 + size*0.36:.0f}" text-anchor="middle" font-family="Quicksand" font-weight="bold" '
                f'font-size="{size}" letter-spacing="{size*0.036:.1f}">{word}</text>')
        body = (f'<g fill="{c["ink"]}" stroke="{c["ink"]}" stroke-width="{size*0.2:.0f}" transform="translate(0 {size*0.07:.0f})">{text}</g>'
                f'<g fill="{c["ink"]}" stroke="{c["ink"]}" stroke-width="{size*0.2:.0f}">{text}</g>'
                f'<g fill="url(#face)" stroke="url(#face)" stroke-width="{size*0.045:.1f}">{text}</g>')
        document(f"compliment_{score}", w, h, body, gradient("face", dict(c, light="#FFFFFF")),
                 note=f"compliment for a score of {score}")


def icons():
    """Small pictures drawn here rather than in icons/, in the same hand."""
    def icon(name, body, defs=""):
        document(name, 128, 128, f'<g transform="translate(64 64)">{body}</g>', defs)
    rose, gold, sky, lilac, mint = (gradient(n, COLOURS[n]) for n in ("rose", "gold", "sky", "lilac", "mint"))
    heart = "M0 44C-70 0 -46 -54 0 -22C46 -54 70 0 0 44Z"
    icon("heart", f'<path d="{heart}" fill="#C22F6B" transform="translate(0 6)"/>'
                  f'<path d="{heart}" fill="url(#rose)" stroke="#7E1F4F" stroke-width="5"/>'
                  '<path d="M-34 -16A18 18 0 0 1 -14 -32" fill="none" stroke="#fff" stroke-width="7"/>', rose)
    icon("heart_empty", f'<path d="{heart}" fill="#5B2A57" opacity="0.35" stroke="#5B2A57" stroke-width="5"/>'
                        '<path d="M-34 -16A18 18 0 0 1 -14 -32" fill="none" stroke="#fff" stroke-width="7" opacity="0.3"/>')
    icon("heart_glow", f'<circle r="62" fill="url(#hglow)"/><path d="{heart}" fill="#C22F6B" transform="translate(0 6)"/>'
                       f'<path d="{heart}" fill="url(#rose)" stroke="#fff" stroke-width="6"/>'
                       '<path d="M-34 -16A18 18 0 0 1 -14 -32" fill="none" stroke="#fff" stroke-width="7"/>',
         rose + '<radialGradient id="hglow"><stop offset="0.4" stop-color="#FFF8DC" stop-opacity="0.9"/>'
                '<stop offset="1" stop-color="#FFE9B0" stop-opacity="0"/></radialGradient>')
    arrow = "M-44 0L0 -40V-16H44V16H0V40Z"
    icon("arrow", f'<path d="{arrow}" fill="{PLUM}" stroke="{PLUM}" stroke-width="12" transform="translate(0 5)"/>'
                  f'<path d="{arrow}" fill="#fff" stroke="{PLUM}" stroke-width="10" paint-order="stroke"/>')
    icon("icon_accessory",  # a handbag with a bow
         f'<path d="M-22 -14V-26A22 22 0 0 1 22 -26V-14" fill="none" stroke="{PLUM}" stroke-width="13"/>'
         f'<path d="M-22 -14V-26A22 22 0 0 1 22 -26V-14" fill="none" stroke="url(#gold)" stroke-width="6"/>'
         f'<path d="M-46 -14H46L38 44H-38Z" fill="url(#lilac)" stroke="{PLUM}" stroke-width="5"/>'
         f'<path d="M-40 -8H40L38 6H-38Z" fill="#fff" opacity="0.35"/>'
         f'<path d="M0 8L-20 -2V20ZM0 8L20 -2V20Z" fill="url(#rose)" stroke="{PLUM}" stroke-width="4"/>'
         f'<circle cx="0" cy="9" r="6" fill="#FFC53D" stroke="{PLUM}" stroke-width="4"/>', lilac + gold + rose)
    icon("icon_event",  # a wrapped candy
         f'<path d="M-26 0L-54 -22V22ZM26 0L54 -22V22Z" fill="url(#sky)" stroke="{PLUM}" stroke-width="5"/>'
         f'<circle cx="0" cy="0" r="30" fill="url(#rose)" stroke="{PLUM}" stroke-width="5"/>'
         f'<path d="M-20 -20Q0 0 -6 28M4 -30Q22 -4 16 26" fill="none" stroke="#fff" stroke-width="6" opacity="0.8"/>', sky + rose)
    icon("icon_music",
         f'<g fill="{PLUM}" stroke="{PLUM}" stroke-width="12"><path d="M-14 24V-34L34 -44V14"/><circle cx="-26" cy="26" r="14"/><circle cx="22" cy="16" r="14"/></g>'
         f'<g fill="#fff" stroke="#fff" stroke-width="4"><path d="M-14 24V-34L34 -44V14" fill="none"/><circle cx="-26" cy="26" r="12"/><circle cx="22" cy="16" r="12"/></g>')
    icon("icon_sound",
         f'<g stroke="{PLUM}" stroke-width="12" fill="{PLUM}"><path d="M-40 -14H-22L0 -34V34L-22 14H-40Z"/>'
         f'<path d="M14 -18Q26 0 14 18M26 -32Q46 0 26 32" fill="none"/></g>'
         f'<g stroke="#fff" stroke-width="4" fill="#fff"><path d="M-40 -14H-22L0 -34V34L-22 14H-40Z"/>'
         f'<path d="M14 -18Q26 0 14 18M26 -32Q46 0 26 32" fill="none"/></g>')
    icon("icon_vibration",
         f'<g stroke="{PLUM}" stroke-width="12" fill="{PLUM}"><rect x="-20" y="-40" width="40" height="80" rx="10"/>'
         f'<path d="M-36 -20L-30 -8L-36 4L-30 16M36 -20L30 -8L36 4L30 16" fill="none"/></g>'
         f'<g stroke="#fff" stroke-width="3"><rect x="-20" y="-40" width="40" height="80" rx="10" fill="#fff"/>'
         f'<rect x="-12" y="-30" width="24" height="52" rx="4" fill="url(#sky)" stroke="none"/>'
         f'<path d="M-36 -20L-30 -8L-36 4L-30 16M36 -20L30 -8L36 4L30 16" fill="none"/></g>', sky)
    drop = "M0 -46C18 -18 34 0 34 16A34 34 0 0 1 -34 16C-34 0 -18 -18 0 -46Z"
    for name, grad, ink in (("icon_water", sky, "#1B4586"), ("icon_lava", gradient("lava", dict(light="#FFD36B", face="#FF6A2B", deep="#E0441C")), "#7F3F12")):
        gid = "sky" if name == "icon_water" else "lava"
        icon(name, f'<path d="{drop}" fill="url(#{gid})" stroke="{ink}" stroke-width="5" transform="translate(0 6)"/>'
                   '<path d="M-18 14A18 18 0 0 0 -2 34" fill="none" stroke="#fff" stroke-width="6" opacity="0.9" transform="translate(0 6)"/>', grad)
    icon("icon_food",  # a cupcake
         f'<path d="M-34 4H34L24 44H-24Z" fill="url(#sky)" stroke="{PLUM}" stroke-width="5"/>'
         f'<path d="M-12 8L-8 40M12 8L8 40" stroke="#fff" stroke-width="4" opacity="0.6"/>'
         f'<path d="M-40 6C-46 -16 -24 -22 -18 -22C-14 -42 14 -42 18 -22C24 -22 46 -16 40 6Z" fill="url(#rose)" stroke="{PLUM}" stroke-width="5"/>'
         f'<circle cx="0" cy="-40" r="9" fill="#F5325F" stroke="{PLUM}" stroke-width="4"/>'
         '<path d="M-24 -10Q-20 -22 -8 -26" fill="none" stroke="#fff" stroke-width="5"/>', sky + rose)
    icon("icon_drink",  # a glass of juice with a straw
         f'<path d="M10 -22L26 -54H38" fill="none" stroke="{PLUM}" stroke-width="10"/>'
         f'<path d="M10 -22L26 -54H38" fill="none" stroke="#FF6F9C" stroke-width="4"/>'
         f'<path d="M-32 -24H32L24 44H-24Z" fill="#fff" fill-opacity="0.8" stroke="{PLUM}" stroke-width="5"/>'
         f'<path d="M-29 -4H29L24 40H-24Z" fill="url(#gold)"/>'
         f'<circle cx="-30" cy="-24" r="12" fill="url(#mint)" stroke="{PLUM}" stroke-width="4"/>', gold + mint)
    icon("icon_dog",  # a paw
         f'<g fill="url(#gold)" stroke="{PLUM}" stroke-width="5"><ellipse cx="0" cy="18" rx="28" ry="24"/>'
         f'<ellipse cx="-34" cy="-10" rx="12" ry="15"/><ellipse cx="-13" cy="-32" rx="12" ry="15"/>'
         f'<ellipse cx="13" cy="-32" rx="12" ry="15"/><ellipse cx="34" cy="-10" rx="12" ry="15"/></g>', gold)
    icon("icon_thief",  # an eye mask
         f'<path d="M-52 -8Q-30 -30 0 -12Q30 -30 52 -8Q50 22 24 22Q8 22 0 8Q-8 22 -24 22Q-50 22 -52 -8Z" fill="url(#lilac)" stroke="{PLUM}" stroke-width="5"/>'
         f'<ellipse cx="-22" cy="0" rx="11" ry="8" fill="#FFF6EC" stroke="{PLUM}" stroke-width="4"/>'
         f'<ellipse cx="22" cy="0" rx="11" ry="8" fill="#FFF6EC" stroke="{PLUM}" stroke-width="4"/>', lilac)
    icon("icon_outfits",  # a hanger with a little dress on it
         f'<path d="M0 -34V-42A10 10 0 1 1 10 -52" fill="none" stroke="{PLUM}" stroke-width="10"/>'
         f'<path d="M0 -34V-42A10 10 0 1 1 10 -52" fill="none" stroke="url(#gold)" stroke-width="4"/>'
         f'<path d="M-50 -8L0 -36L50 -8Z" fill="none" stroke="{PLUM}" stroke-width="12"/>'
         f'<path d="M-50 -8L0 -36L50 -8Z" fill="none" stroke="url(#gold)" stroke-width="5"/>'
         f'<path d="M-16 -14H16L20 2L40 48H-40L-20 2Z" fill="url(#rose)" stroke="{PLUM}" stroke-width="5"/>'
         f'<path d="M-20 2H20" stroke="#FFC53D" stroke-width="6"/>'
         f'<path d="M-28 40L-12 8" stroke="#fff" stroke-width="5" opacity="0.7"/>', gold + rose)
    icon("icon_language",  # a globe
         f'<circle r="44" fill="url(#sky)" stroke="{PLUM}" stroke-width="5"/>'
         f'<path d="M-24 -30Q-4 -24 -10 -8Q-30 0 -20 18Q-10 30 -14 40M18 -38Q30 -20 16 -6Q6 6 24 18Q34 24 30 34" fill="none" stroke="#4CD6A8" stroke-width="12" clip-path="url(#globe)"/>'
         f'<ellipse rx="18" ry="44" fill="none" stroke="#fff" stroke-width="3" opacity="0.6"/><path d="M-44 0H44" stroke="#fff" stroke-width="3" opacity="0.6"/>'
         f'<path d="M-30 -24A38 38 0 0 1 -8 -38" fill="none" stroke="#fff" stroke-width="6"/>',
         sky + '<clipPath id="globe"><circle r="41"/></clipPath>')
    cloud = "M-38 30A22 22 0 0 1 -36 -12A28 28 0 0 1 16 -26A26 26 0 0 1 40 30Z"
    icon("icon_cloud",  # cloud backup
         f'<path d="{cloud}" fill="url(#cloudf)" stroke="{PLUM}" stroke-width="5"/>'
         f'<path d="M0 20V-6M-12 6L0 -8L12 6" fill="none" stroke="#2474C8" stroke-width="9"/>',
         gradient("cloudf", COLOURS["cream"]))
    icon("icon_no_internet",
         f'<g fill="none" stroke="{PLUM}" stroke-width="14"><path d="M-44 -10A64 64 0 0 1 44 -10M-28 8A40 40 0 0 1 28 8M-12 26A16 16 0 0 1 12 26"/></g>'
         f'<g fill="none" stroke="#fff" stroke-width="6"><path d="M-44 -10A64 64 0 0 1 44 -10M-28 8A40 40 0 0 1 28 8M-12 26A16 16 0 0 1 12 26"/></g>'
         f'<path d="M-40 -40L40 40" stroke="{PLUM}" stroke-width="16"/><path d="M-40 -40L40 40" stroke="#F5325F" stroke-width="8"/>')
    for place, colour, ink in ((1, "gold", "#7F3F12"), (2, "grey", "#5E4D6B"), (3, "bronze", "#6E3A1E")):
        paint = gradient("medal", COLOURS[colour] if colour != "bronze" else dict(light="#F7C9A0", face="#E0945C", deep="#C27440"))
        icon(f"medal_{place}",
             f'<path d="M-30 -56L-8 -8H8L30 -56H12L0 -30L-12 -56Z" fill="url(#rose)" stroke="{PLUM}" stroke-width="5"/>'
             f'<circle cy="18" r="38" fill="{ink}" opacity="0.5" transform="translate(0 4)"/>'
             f'<circle cy="18" r="38" fill="url(#medal)" stroke="{ink}" stroke-width="5"/>'
             f'<circle cy="18" r="27" fill="none" stroke="#fff" stroke-width="4" opacity="0.6"/>'
             f'<path d="M-24 2A30 30 0 0 1 -6 -14" fill="none" stroke="#fff" stroke-width="6"/>', paint + rose)
    icon("icon_level",  # a flag on a pole
         f'<path d="M-30 48V-46" stroke="{PLUM}" stroke-width="12"/><path d="M-30 48V-46" stroke="#fff" stroke-width="4"/>'
         f'<path d="M-26 -42Q0 -54 20 -40Q34 -30 48 -38V8Q34 16 20 6Q0 -8 -26 4Z" fill="url(#mint)" stroke="{PLUM}" stroke-width="5"/>', mint)


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for old in os.listdir(OUT):
        if old.endswith(".svg"):
            os.remove(os.path.join(OUT, old))
    for family in (buttons, panels, bars, toggles, tabs, pills, ribbons, wheel, bonus_meter, curtains, compliments, icons, winter):
        family()
    print("kit.py: wrote %d widget sources into art/ui/widgets" % len(os.listdir(OUT)))
