#!/usr/bin/env python3
"""Writes the props as SVG into art/props/sprites/: what the woman holds (hammer, pan, broom, letter, phone, bag,
dumbbell, flower, cup, apple), the free items only a level gives her (key, festive gift, a second bag), the five
makeover tools in parts for their flat animations (scissors, razor, powder compact with its brush, lipstick,
perfume), ice, and the level hazards: the bomb, the TNT crate with its detonator, and the
teleport gate; and the mouldy cheese that only the rat should eat.

Every picture's pivot (data-pivot, a fraction of the size from the bottom-left) is where it is held or hinged:
a grip, a screw, a hinge, the bottom of a part that slides. The tools' parts share one scale, so a template can
lay them out by the pixel positions noted below (100 pixels a unit).
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "sprites")
PLUM, ROSE, GOLD, MINT, SKY, LILAC, CREAM = "#5B2A57", "#FF6F9C", "#FFC53D", "#4CD6A8", "#5CC2FF", "#B79CFF", "#FFF6EC"


def lin(gid, *stops, across=False):
    n = len(stops)
    s = "".join(f'<stop offset="{i/(n-1):.2f}" stop-color="{c}"/>' for i, c in enumerate(stops))
    end = 'x2="1" y2="0"' if across else 'x2="0" y2="1"'
    return f'<linearGradient id="{gid}" {end}>{s}</linearGradient>'


def sprite(name, w, h, body, defs="", pivot=(0, 0)):
    """A picture w x h with its origin in the middle; pivot in the picture's own coordinates."""
    fx, fy = (pivot[0] + w / 2) / w, 1 - (pivot[1] + h / 2) / h
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" data-pivot="{fx:.3f} {fy:.3f}" width="{w}" height="{h}" '
            f'viewBox="{-w / 2} {-h / 2} {w} {h}" stroke-linejoin="round" stroke-linecap="round">\n'
            f'<!-- Written by sprites.py; change the script, not this file. -->\n<defs>{defs}</defs>\n{body}\n</svg>\n')
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(text)


STEEL = lin("steel", "#FFFFFF", "#D9DEF0", "#A9B0CC", across=True)
SHINE = 'fill="#fff" opacity="0.65"'


def held():
    sprite("hammer", 128, 256,
           '<rect x="-11" y="-70" width="22" height="170" rx="10" fill="url(#w)" stroke="#7F3F12" stroke-width="5"/>'
           '<rect x="-12" y="60" width="24" height="50" rx="8" fill="#FF6F9C" stroke="#7E1F4F" stroke-width="4"/>'
           '<rect x="-58" y="-118" width="116" height="54" rx="15" fill="url(#m)" stroke="#46298A" stroke-width="5"/>'
           '<rect x="-46" y="-111" width="92" height="13" rx="6" fill="#fff" opacity="0.6"/>',
           lin("w", "#F2BC90", "#DE9B76", across=True) + lin("m", "#DACBFF", "#B79CFF", "#9B7BF2"), pivot=(0, 80))
    sprite("pan", 360, 128,
           '<rect x="40" y="-12" width="136" height="24" rx="12" fill="#6A4A3A" stroke="#3A2420" stroke-width="5"/>'
           '<circle cx="160" cy="0" r="6" fill="#3A2420"/>'
           '<ellipse cx="-60" cy="0" rx="100" ry="56" fill="url(#pan)" stroke="#2E2432" stroke-width="6"/>'
           '<ellipse cx="-60" cy="-4" rx="78" ry="40" fill="#4A4458"/>'
           '<path d="M-118 -18 Q-96 -34 -64 -36" fill="none" stroke="#fff" stroke-width="7" opacity="0.5"/>',
           lin("pan", "#7A7488", "#4A4458"), pivot=(150, 0))
    sprite("broom", 128, 440,
           '<rect x="-8" y="-210" width="16" height="300" rx="7" fill="url(#stick)" stroke="#7F3F12" stroke-width="4"/>'
           '<rect x="-26" y="80" width="52" height="26" rx="8" fill="#FF6F9C" stroke="#7E1F4F" stroke-width="4"/>'
           '<path d="M-28 104 L-56 212 Q0 224 56 212 L28 104 Z" fill="url(#straw)" stroke="#9A6A1A" stroke-width="5"/>'
           + "".join(f'<path d="M{x} 112 L{x * 1.9:.0f} 206" stroke="#C48A2A" stroke-width="3"/>' for x in (-18, -6, 6, 18)),
           lin("stick", "#F2BC90", "#C88A5E", across=True) + lin("straw", "#FFE08A", "#F2B94C"), pivot=(0, -40))
    # A letter in its envelope, sealed with a heart; held by its lower edge.
    sprite("letter", 200, 136,
           '<rect x="-92" y="-60" width="184" height="120" rx="10" fill="#FFF6EC" stroke="#7E1F4F" stroke-width="5"/>'
           '<path d="M-88 -54 L0 8 L88 -54" fill="none" stroke="#C98AA8" stroke-width="5"/>'
           '<path d="M-88 56 L-26 -2 M88 56 L26 -2" fill="none" stroke="#E7C6D6" stroke-width="4"/>'
           '<path d="M0 26 C-4 14 -24 12 -24 -2 C-24 -14 -8 -18 0 -6 C8 -18 24 -14 24 -2 C24 12 4 14 0 26 Z" '
           'fill="#FF6F9C" stroke="#7E1F4F" stroke-width="4"/>'
           '<path d="M-76 -44 L-40 -18" stroke="#fff" stroke-width="6" opacity="0.7"/>', pivot=(0, -60))
    sprite("phone", 96, 176,
           '<rect x="-40" y="-80" width="80" height="160" rx="16" fill="#FF6F9C" stroke="#7E1F4F" stroke-width="5"/>'
           '<rect x="-32" y="-66" width="64" height="122" rx="8" fill="url(#screen)"/>'
           '<circle cx="0" cy="68" r="6" fill="#7E1F4F"/>'
           '<path d="M-24 -56 L8 -56" stroke="#fff" stroke-width="6" opacity="0.7"/>',
           lin("screen", "#B8E6FF", "#5CC2FF", "#7352C8"), pivot=(0, 30))
    sprite("bag", 208, 208,
           '<path d="M-46 -20 Q-46 -96 0 -96 Q46 -96 46 -20" fill="none" stroke="#7E1F4F" stroke-width="14"/>'
           '<path d="M-84 -24 L84 -24 L96 88 Q0 104 -96 88 Z" fill="url(#bag)" stroke="#7E1F4F" stroke-width="6"/>'
           '<path d="M-84 -24 L84 -24 L80 8 Q0 22 -80 8 Z" fill="#E04A7E" stroke="#7E1F4F" stroke-width="5"/>'
           '<rect x="-14" y="4" width="28" height="22" rx="5" fill="#FFC53D" stroke="#9A6A1A" stroke-width="4"/>'
           '<path d="M-70 40 Q-66 70 -50 80" fill="none" stroke="#fff" stroke-width="7" opacity="0.45"/>',
           lin("bag", "#FF9DBE", "#FF6F9C"), pivot=(0, -92))
    sprite("dumbbell", 240, 96,
           '<rect x="-72" y="-10" width="144" height="20" rx="8" fill="url(#steel)" stroke="#5A5E78" stroke-width="4"/>'
           + "".join(f'<rect x="{x}" y="-40" width="34" height="80" rx="12" fill="#B79CFF" stroke="#46298A" stroke-width="5"/>'
                     f'<rect x="{x + 6}" y="-32" width="8" height="40" rx="4" {SHINE}/>' for x in (-112, 78))
           + "".join(f'<rect x="{x}" y="-28" width="18" height="56" rx="7" fill="#9B7BF2" stroke="#46298A" stroke-width="4"/>'
                     for x in (-80, 62)),
           STEEL, pivot=(0, 0))
    petals = "".join(f'<ellipse cx="0" cy="-124" rx="19" ry="27" transform="rotate({a} 0 -100)" '
                     f'fill="url(#petal)" stroke="#B0245E" stroke-width="4"/>' for a in (0, 72, 144, 216, 288))
    sprite("flower", 112, 256,
           '<path d="M0 -96 Q10 10 -2 120" fill="none" stroke="#2E9E6E" stroke-width="10"/>'
           '<path d="M2 20 Q34 0 44 18 Q24 40 2 30 Z" fill="#4CD6A8" stroke="#2E9E6E" stroke-width="4"/>'
           '<path d="M0 60 Q-34 44 -42 62 Q-22 80 0 70 Z" fill="#4CD6A8" stroke="#2E9E6E" stroke-width="4"/>'
           + petals + '<circle cx="0" cy="-100" r="17" fill="#FFC53D" stroke="#B07A12" stroke-width="4"/>',
           lin("petal", "#FFB3CF", "#FF6F9C"), pivot=(0, 70))
    sprite("cup", 128, 160,
           '<path d="M40 -30 Q74 -30 70 4 Q66 34 36 30" fill="none" stroke="#7E1F4F" stroke-width="10"/>'
           '<path d="M-50 -56 L50 -56 L40 66 Q0 76 -40 66 Z" fill="url(#cup)" stroke="#7E1F4F" stroke-width="6"/>'
           '<ellipse cx="0" cy="-56" rx="50" ry="12" fill="#8A4A36" stroke="#7E1F4F" stroke-width="5"/>'
           '<path d="M-34 -36 L-28 46" stroke="#fff" stroke-width="8" opacity="0.55"/>',
           lin("cup", "#FFF6EC", "#FFD6E4"), pivot=(0, 0))
    sprite("apple", 128, 144,
           '<path d="M0 -40 Q-22 -62 -52 -40 Q-80 -8 -60 36 Q-40 70 -14 62 Q0 56 14 62 Q40 70 60 36 Q80 -8 52 -40 Q22 -62 0 -40 Z" '
           'fill="url(#apple)" stroke="#8E1238" stroke-width="6"/>'
           '<path d="M0 -40 Q2 -58 10 -66" fill="none" stroke="#6A3A22" stroke-width="7"/>'
           '<path d="M8 -58 Q30 -76 46 -60 Q28 -44 8 -58 Z" fill="#4CD6A8" stroke="#2E9E6E" stroke-width="4"/>'
           '<ellipse cx="-34" cy="-16" rx="10" ry="18" transform="rotate(20 -34 -16)" fill="#fff" opacity="0.6"/>',
           lin("apple", "#FF7E9A", "#E0244E"), pivot=(0, 0))


def tools():
    # Scissors (hair cutting): one blade with its handle ring, pivot on the screw; the template mirrors it
    # for the other blade. The screw is 0.2 units below the picture's middle.
    sprite("scissors_blade", 144, 272,
           '<path d="M-4 -126 Q10 -118 12 -60 L10 30 L-8 30 L-12 -40 Q-14 -100 -4 -126 Z" fill="url(#steel)" stroke="#5A5E78" stroke-width="5"/>'
           '<path d="M-2 -110 L2 -30" stroke="#fff" stroke-width="4" opacity="0.8"/>'
           '<path d="M2 24 Q14 60 22 76" fill="none" stroke="#FF6F9C" stroke-width="14"/>'
           '<circle cx="26" cy="100" r="26" fill="none" stroke="url(#grip)" stroke-width="14"/>'
           '<circle cx="26" cy="100" r="26" fill="none" stroke="#7E1F4F" stroke-width="3" opacity="0.5"/>'
           '<circle cx="0" cy="20" r="9" fill="#FFC53D" stroke="#9A6A1A" stroke-width="4"/>',
           STEEL + lin("grip", "#FF9DBE", "#E04A7E"), pivot=(0, 20))
    # Razor (leg shaving): held at the handle.
    sprite("razor", 128, 272,
           '<rect x="-12" y="-84" width="24" height="204" rx="12" fill="url(#handle)" stroke="#2E9E6E" stroke-width="5"/>'
           + "".join(f'<rect x="-14" y="{y}" width="28" height="8" rx="4" fill="#2E9E6E" opacity="0.5"/>' for y in (30, 50, 70, 90))
           + '<rect x="-56" y="-128" width="112" height="48" rx="14" fill="#FF6F9C" stroke="#7E1F4F" stroke-width="5"/>'
           '<rect x="-48" y="-132" width="96" height="14" rx="5" fill="url(#steel)" stroke="#5A5E78" stroke-width="3"/>'
           '<rect x="-44" y="-112" width="88" height="10" rx="5" fill="#fff" opacity="0.45"/>',
           STEEL + lin("handle", "#A8F0D4", "#4CD6A8", across=True), pivot=(0, 70))
    # Powder compact (makeup kit): the base with its pan, the lid's outside and inside (hinged at its top edge, at
    # the base's top), and the brush, held at the end of its handle.
    sprite("compact_base", 224, 224,
           '<circle r="100" fill="url(#gold)" stroke="#9A6A1A" stroke-width="6"/>'
           '<circle r="76" fill="url(#powder)" stroke="#C25A7A" stroke-width="4"/>'
           '<path d="M-46 -40 Q-20 -62 12 -60" fill="none" stroke="#fff" stroke-width="9" opacity="0.6"/>',
           lin("gold", "#FFE08A", "#FFC53D", "#E09A1A") + lin("powder", "#FFD6E4", "#FF9DBE"), pivot=(0, 0))
    sprite("compact_lid", 224, 224,
           '<circle r="100" fill="url(#lid)" stroke="#7E1F4F" stroke-width="6"/>'
           '<circle r="84" fill="none" stroke="#FFC53D" stroke-width="6"/>'
           '<path d="M0 34 Q-50 0 -40 -24 Q-30 -46 0 -26 Q30 -46 40 -24 Q50 0 0 34 Z" fill="#FFC53D" stroke="#9A6A1A" stroke-width="4"/>'
           '<path d="M-60 -50 Q-36 -76 -4 -80" fill="none" stroke="#fff" stroke-width="8" opacity="0.5"/>',
           lin("lid", "#FF9DBE", "#FF6F9C", "#E04A7E"), pivot=(0, -100))
    sprite("compact_mirror", 224, 224,
           '<circle r="100" fill="url(#gold)" stroke="#9A6A1A" stroke-width="6"/>'
           '<circle r="80" fill="url(#glass)" stroke="#C9C4D6" stroke-width="4"/>'
           '<path d="M-50 30 L20 -50 M-30 50 L40 -30" stroke="#fff" stroke-width="10" opacity="0.7"/>',
           lin("gold", "#FFE08A", "#FFC53D", "#E09A1A") + lin("glass", "#E8F6FF", "#B8E6FF", "#8FCFF2"), pivot=(0, -100))
    sprite("compact_brush", 80, 240,
           '<rect x="-9" y="-20" width="18" height="130" rx="8" fill="url(#handle)" stroke="#46298A" stroke-width="4"/>'
           '<rect x="-14" y="-46" width="28" height="30" rx="6" fill="url(#gold)" stroke="#9A6A1A" stroke-width="4"/>'
           '<path d="M-14 -44 Q-34 -80 -20 -104 Q0 -122 20 -104 Q34 -80 14 -44 Z" fill="url(#bristle)" stroke="#C25A7A" stroke-width="4"/>',
           lin("handle", "#DACBFF", "#9B7BF2", across=True) + lin("gold", "#FFE08A", "#E09A1A", across=True)
           + lin("bristle", "#FF9DBE", "#FFE4EE"), pivot=(0, 100))
    # Lipstick: the case (pivot at its foot) and the bullet, which rises out of it (pivot at its foot, 0.3 units
    # above the case's foot when down).
    sprite("lipstick_case", 96, 224,
           '<rect x="-34" y="-14" width="68" height="118" rx="10" fill="url(#plum)" stroke="#3A1A3A" stroke-width="5"/>'
           '<rect x="-38" y="-44" width="76" height="36" rx="8" fill="url(#gold)" stroke="#9A6A1A" stroke-width="5"/>'
           '<rect x="-24" y="0" width="10" height="92" rx="5" fill="#fff" opacity="0.35"/>',
           lin("plum", "#8A4A86", "#5B2A57", across=True) + lin("gold", "#FFE08A", "#E09A1A", across=True), pivot=(0, 104))
    sprite("lipstick_bullet", 80, 144,
           '<path d="M-22 60 L-22 -30 L18 -64 Q24 -60 22 -50 L22 60 Z" fill="url(#red)" stroke="#8E1238" stroke-width="5"/>'
           '<path d="M-12 50 L-12 -20" stroke="#fff" stroke-width="6" opacity="0.5"/>',
           lin("red", "#FF5C86", "#C8174A", across=True), pivot=(0, 60))
    # Perfume: the bottle (pivot at its foot) and the pump on its neck (pivot at the pump's foot, 0.96 units
    # above the bottle's foot).
    sprite("perfume_bottle", 224, 240,
           '<rect x="-22" y="-112" width="44" height="30" rx="6" fill="url(#gold)" stroke="#9A6A1A" stroke-width="5"/>'
           '<path d="M-80 -80 L80 -80 L96 -40 L96 90 Q96 108 78 108 L-78 108 Q-96 108 -96 90 L-96 -40 Z" '
           'fill="url(#glass)" stroke="#7352C8" stroke-width="6" opacity="0.95"/>'
           '<path d="M-78 -20 L78 -20 L78 90 L-78 90 Z" fill="url(#scent)" opacity="0.85"/>'
           '<path d="M-64 -60 L-64 70" stroke="#fff" stroke-width="12" opacity="0.6"/>'
           '<path d="M0 56 Q-36 30 -28 8 Q-20 -8 0 8 Q20 -8 28 8 Q36 30 0 56 Z" fill="#FFF6EC" opacity="0.9"/>',
           lin("glass", "#F3EDFF", "#D6C8FF") + lin("scent", "#FFB3CF", "#FF6F9C") + lin("gold", "#FFE08A", "#E09A1A", across=True),
           pivot=(0, 108))
    sprite("perfume_pump", 96, 96,
           '<rect x="-8" y="-10" width="16" height="50" rx="4" fill="url(#steel)" stroke="#5A5E78" stroke-width="3"/>'
           '<rect x="-30" y="-40" width="60" height="34" rx="12" fill="#FF6F9C" stroke="#7E1F4F" stroke-width="5"/>'
           '<rect x="28" y="-30" width="14" height="10" rx="4" fill="#7E1F4F"/>'
           '<rect x="-22" y="-34" width="30" height="8" rx="4" fill="#fff" opacity="0.6"/>',
           STEEL, pivot=(0, 40))


def ice():
    sprite("ice_block", 416, 480,
           '<path d="M-176 -200 Q-186 -222 -160 -222 L168 -226 Q190 -224 186 -200 L196 196 Q198 222 172 222 L-170 224 Q-196 222 -192 196 Z" '
           'fill="url(#ice)" stroke="#5CA8E0" stroke-width="8" opacity="0.82"/>'
           '<path d="M-150 -196 L150 -200 L140 -170 L-140 -166 Z" fill="#fff" opacity="0.55"/>'
           '<path d="M-156 -150 L-150 170" stroke="#fff" stroke-width="16" opacity="0.45"/>'
           '<path d="M60 -120 L96 -60 L70 -10 M96 -60 L140 -40" fill="none" stroke="#fff" stroke-width="6" opacity="0.8"/>'
           '<path d="M-60 120 L-20 90 L10 130" fill="none" stroke="#fff" stroke-width="5" opacity="0.7"/>',
           lin("ice", "#E8F8FF", "#B8E6FF", "#8FCFF2"), pivot=(0, 224))
    sprite("ice_cube", 144, 144,
           '<path d="M-56 -40 L4 -64 L60 -36 L60 40 L2 64 L-56 40 Z" fill="url(#ice)" stroke="#5CA8E0" stroke-width="6" opacity="0.88"/>'
           '<path d="M-56 -40 L2 -16 L60 -36 M2 -16 L2 64" fill="none" stroke="#fff" stroke-width="5" opacity="0.8"/>'
           '<path d="M-42 -30 L-8 -44" stroke="#fff" stroke-width="8" opacity="0.7"/>',
           lin("ice", "#F2FBFF", "#B8E6FF", "#8FCFF2"), pivot=(0, 0))


def hazards():
    # The bomb is drawn in light greys: the game tints it dark while armed and red as it goes off.
    sprite("bomb", 160, 176,
           '<path d="M20 -58 Q34 -84 58 -78" fill="none" stroke="#8A6A4A" stroke-width="9"/>'
           '<rect x="-4" y="-72" width="30" height="24" rx="6" transform="rotate(28 11 -60)" fill="#D9DEF0" '
           'stroke="#2E2432" stroke-width="5"/>'
           '<circle cx="0" cy="12" r="62" fill="url(#bomb)" stroke="#2E2432" stroke-width="7"/>'
           '<path d="M-34 -18 Q-22 -36 -2 -40" fill="none" stroke="#fff" stroke-width="10" opacity="0.8"/>'
           '<path d="M6 -6 L-14 22 L2 22 L-8 46 L18 12 L2 12 L12 -6 Z" fill="#FFC53D" stroke="#9A6A1A" stroke-width="3"/>',
           lin("bomb", "#FFFFFF", "#E2E4EE", "#B9BCCB"), pivot=(0, 12))
    sprite("bomb_spark", 96, 96,
           '<path d="M0 -44 L10 -12 L44 0 L10 12 L0 44 L-10 12 L-44 0 L-10 -12 Z" fill="#FFE08A" stroke="#FF8A3D" '
           'stroke-width="4"/><circle r="12" fill="#fff"/>', pivot=(0, 0))
    sprite("tnt", 176, 144,
           '<rect x="-80" y="-60" width="160" height="124" rx="16" fill="url(#crate)" stroke="#7E1F1F" stroke-width="7"/>'
           + "".join(f'<rect x="{x}" y="-60" width="26" height="124" fill="#C8322E" opacity="0.55"/>' for x in (-56, 30)) +
           '<rect x="-50" y="-22" width="100" height="46" rx="10" fill="#FFF6EC" stroke="#7E1F1F" stroke-width="5"/>'
           '<text x="0" y="14" font-family="Quicksand, sans-serif" font-weight="700" font-size="36" '
           'text-anchor="middle" fill="#C8322E">TNT</text>'
           '<rect x="-70" y="-52" width="140" height="10" rx="5" fill="#fff" opacity="0.45"/>',
           lin("crate", "#FF7E6A", "#E0443A"), pivot=(0, 0))
    sprite("detonator_box", 208, 112,
           '<rect x="-96" y="-30" width="192" height="80" rx="16" fill="url(#det)" stroke="#5B2A57" stroke-width="7"/>'
           '<rect x="-80" y="-20" width="160" height="12" rx="6" fill="#fff" opacity="0.5"/>'
           '<circle cx="-56" cy="18" r="10" fill="#FF6F9C"/><circle cx="56" cy="18" r="10" fill="#4CD6A8"/>',
           lin("det", "#DACBFF", "#9B7BF2"), pivot=(0, 0))
    sprite("detonator_plunger", 144, 128,
           '<rect x="-10" y="-20" width="20" height="70" fill="#A9B0CC" stroke="#46298A" stroke-width="5"/>'
           '<rect x="-62" y="-52" width="124" height="34" rx="14" fill="#FF6F9C" stroke="#7E1F4F" stroke-width="6"/>'
           '<rect x="-48" y="-46" width="96" height="9" rx="4" fill="#fff" opacity="0.6"/>', pivot=(0, 40))
    sprite("teleport_gate", 192, 192,
           '<circle r="86" fill="url(#portal)" stroke="#5B2A57" stroke-width="8"/>'
           '<circle r="62" fill="none" stroke="#fff" stroke-width="7" stroke-dasharray="26 18" opacity="0.85"/>'
           '<circle r="34" fill="none" stroke="#FFC53D" stroke-width="8" stroke-dasharray="16 12"/>'
           '<circle r="12" fill="#fff"/>',
           '<radialGradient id="portal"><stop offset="0" stop-color="#FFFFFF"/><stop offset="0.45" stop-color="#DACBFF"/>'
           '<stop offset="1" stop-color="#9B7BF2"/></radialGradient>', pivot=(0, 0))


def bad_food():
    sprite("cheese_mouldy", 176, 144,
           '<path d="M-76 40 L-76 -6 L62 -52 L76 -40 L76 40 Z" fill="url(#cheese)" stroke="#9A6A1A" stroke-width="6"/>'
           '<path d="M-76 -6 L62 -52 L76 -40 L-62 6 Z" fill="#FFE9A0" stroke="#9A6A1A" stroke-width="4"/>'
           '<circle cx="-30" cy="22" r="11" fill="#D9A83A"/><circle cx="26" cy="8" r="8" fill="#D9A83A"/>'
           '<circle cx="46" cy="28" r="6" fill="#D9A83A"/>'
           '<path d="M-60 30 Q-44 6 -18 18 Q4 -6 30 14 Q44 2 60 12 L64 40 L-64 40 Z" fill="#7FBF5A" opacity="0.85"/>'
           '<circle cx="-40" cy="18" r="7" fill="#5E9E3E"/><circle cx="12" cy="10" r="6" fill="#5E9E3E"/>'
           '<path d="M-8 -60 Q0 -74 -6 -88 M14 -58 Q24 -72 16 -86" fill="none" stroke="#7FBF5A" stroke-width="6" opacity="0.8"/>',
           lin("cheese", "#FFD45C", "#F2B23A"), pivot=(0, 0))
def grill():
    """The cooking puzzle: a grill standing on its legs, its broken look, and the food that goes on it."""
    bars = "".join(f'<path d="M{x} -34 L{x} -14" stroke="#3A2E44" stroke-width="7"/>' for x in range(-96, 97, 24))
    legs = ('<path d="M-70 0 L-92 92 M70 0 L92 92 M0 0 L0 92" fill="none" stroke="#3A2E44" stroke-width="12"/>')
    sprite("grill", 240, 200,
           legs
           + '<path d="M-112 -14 L112 -14 Q104 34 0 38 Q-104 34 -112 -14 Z" fill="url(#grill)" stroke="#3A2E44" stroke-width="7"/>'
           + '<path d="M-80 0 Q-40 14 0 10" fill="none" stroke="#fff" stroke-width="7" opacity="0.45"/>'
           + '<path d="M-108 -38 L108 -38" stroke="#3A2E44" stroke-width="9"/>' + bars
           + '<ellipse cx="-30" cy="-20" rx="22" ry="7" fill="#FF8A3D" opacity="0.8"/>'
           '<ellipse cx="36" cy="-20" rx="18" ry="6" fill="#FFC53D" opacity="0.8"/>',
           lin("grill", "#9C8AB4", "#5E4C78"), pivot=(0, -38))
    sprite("grill_broken", 240, 200,
           '<path d="M-70 10 L-96 92 M64 20 L40 92" fill="none" stroke="#3A2E44" stroke-width="12"/>'
           '<path d="M-112 -2 L-6 -10 L10 30 Q-90 40 -112 -2 Z" fill="url(#grillb)" stroke="#3A2E44" stroke-width="7"/>'
           '<path d="M18 -6 L110 12 Q100 46 24 34 Z" fill="url(#grillb)" stroke="#3A2E44" stroke-width="7"/>'
           '<path d="M-108 -26 L-12 -40 M24 -30 L104 -6" stroke="#3A2E44" stroke-width="9"/>'
           '<path d="M-40 -34 L-44 -14 M-70 -30 L-74 -8 M50 -22 L46 0 M80 -14 L76 6" stroke="#3A2E44" stroke-width="7"/>',
           lin("grillb", "#7A6A8C", "#46385A"), pivot=(0, -38))
    sprite("sausage", 176, 80,
           '<path d="M-70 -6 Q-74 -30 -44 -30 L44 -30 Q74 -30 70 -6 Q74 26 44 26 L-44 26 Q-74 26 -70 -6 Z" '
           'fill="url(#sausage)" stroke="#7A2E1E" stroke-width="6"/>'
           '<path d="M-40 -14 L-28 4 M-8 -14 L4 4 M24 -14 L36 4" stroke="#7A2E1E" stroke-width="5" opacity="0.7"/>'
           '<path d="M-50 -20 Q-10 -26 30 -22" fill="none" stroke="#fff" stroke-width="6" opacity="0.5"/>',
           lin("sausage", "#F08A64", "#C4543A"), pivot=(0, 0))
    sprite("sausage_rotten", 176, 80,
           '<path d="M-70 -6 Q-74 -30 -44 -30 L44 -30 Q74 -30 70 -6 Q74 26 44 26 L-44 26 Q-74 26 -70 -6 Z" '
           'fill="url(#rotten)" stroke="#3E4A1E" stroke-width="6"/>'
           '<circle cx="-30" cy="-6" r="9" fill="#6E7E2A"/><circle cx="18" cy="6" r="7" fill="#6E7E2A"/>'
           '<circle cx="40" cy="-12" r="5" fill="#6E7E2A"/>'
           '<path d="M-20 -36 Q-26 -48 -18 -58 M10 -36 Q4 -50 12 -62" fill="none" stroke="#9CB83A" stroke-width="5" opacity="0.8"/>',
           lin("rotten", "#B8C46A", "#7E8C3A"), pivot=(0, 0))


def dog():
    """What the dog of a level waits for: its bowl of food and its chicken toy."""
    sprite("dog_bowl", 176, 112,
           '<ellipse cx="0" cy="-20" rx="70" ry="16" fill="#B06A3A" stroke="#6A3A22" stroke-width="5"/>'
           '<circle cx="-30" cy="-26" r="12" fill="#D08A4A" stroke="#6A3A22" stroke-width="3"/>'
           '<circle cx="2" cy="-30" r="13" fill="#D08A4A" stroke="#6A3A22" stroke-width="3"/>'
           '<circle cx="32" cy="-25" r="11" fill="#D08A4A" stroke="#6A3A22" stroke-width="3"/>'
           '<path d="M-78 -20 L78 -20 L62 40 Q0 52 -62 40 Z" fill="url(#bowl)" stroke="#7E1F4F" stroke-width="6"/>'
           '<path d="M-20 4 Q-10 -6 0 4 Q10 -6 20 4 L0 24 Z" fill="#fff" opacity="0.9"/>',
           lin("bowl", "#FF8FB8", "#E0508A"), pivot=(0, 0))
    sprite("chicken_toy", 144, 144,
           '<path d="M-50 10 Q-56 -30 -20 -40 Q-12 -66 14 -60 Q40 -54 34 -28 Q62 -20 56 16 Q50 52 0 54 Q-46 52 -50 10 Z" '
           'fill="url(#chick)" stroke="#B07A12" stroke-width="6"/>'
           '<path d="M34 -40 L58 -34 L36 -24 Z" fill="#FF8A3D" stroke="#B0501A" stroke-width="4"/>'
           '<path d="M6 -64 Q10 -80 18 -66 Q24 -80 28 -62" fill="#FF4F6A" stroke="#B0203A" stroke-width="4"/>'
           '<circle cx="18" cy="-40" r="6" fill="#3A2E44"/>'
           '<path d="M-30 4 Q-10 24 14 8" fill="none" stroke="#B07A12" stroke-width="6"/>',
           lin("chick", "#FFF3A8", "#FFC53D"), pivot=(0, 0))


def free_items():
    """The free items that only a level gives her: the key of her door, the festive gift and a second bag."""
    # A golden key with a heart for a bow; held at the bow.
    sprite("key", 112, 256,
           '<rect x="-11" y="-30" width="22" height="138" rx="9" fill="url(#key)" stroke="#9A6A1A" stroke-width="5"/>'
           '<path d="M11 66 L38 66 L38 82 L11 82 Z M11 92 L30 92 L30 106 L11 106 Z" fill="url(#key)" '
           'stroke="#9A6A1A" stroke-width="5"/>'
           '<path d="M0 -20 C-10 -44 -50 -48 -50 -80 C-50 -106 -18 -114 0 -90 C18 -114 50 -106 50 -80 '
           'C50 -48 10 -44 0 -20 Z" fill="url(#key)" stroke="#9A6A1A" stroke-width="6"/>'
           '<path d="M0 -44 C-6 -56 -24 -58 -24 -74 C-24 -84 -10 -88 0 -76 C10 -88 24 -84 24 -74 '
           'C24 -58 6 -56 0 -44 Z" fill="#FF6F9C" stroke="#9A6A1A" stroke-width="4"/>'
           '<path d="M-36 -90 Q-30 -102 -18 -100" fill="none" stroke="#fff" stroke-width="6" opacity="0.7"/>'
           '<path d="M-4 -18 L-4 96" stroke="#fff" stroke-width="5" opacity="0.55"/>',
           lin("key", "#FFF0A8", "#FFC53D", "#E8A22A", across=True), pivot=(0, -70))
    # The festive gift: a red box tied with a gold ribbon, a sprig of holly on the bow; held from below.
    sprite("festive_gift", 208, 224,
           '<rect x="-84" y="-38" width="168" height="130" rx="10" fill="url(#box)" stroke="#7E1F2F" stroke-width="6"/>'
           '<rect x="-94" y="-62" width="188" height="40" rx="10" fill="url(#lid)" stroke="#7E1F2F" stroke-width="6"/>'
           '<rect x="-14" y="-62" width="28" height="154" fill="#FFC53D" stroke="#9A6A1A" stroke-width="4"/>'
           '<path d="M0 -62 C-20 -104 -70 -100 -60 -74 C-52 -58 -20 -62 0 -62 Z M0 -62 C20 -104 70 -100 60 -74 '
           'C52 -58 20 -62 0 -62 Z" fill="#FFC53D" stroke="#9A6A1A" stroke-width="5"/>'
           '<path d="M-4 -70 Q-30 -92 -44 -80 Q-30 -78 -26 -66 Z M4 -70 Q30 -92 44 -80 Q30 -78 26 -66 Z" '
           'fill="#4CD6A8" stroke="#1E7A5A" stroke-width="3"/>'
           '<circle cx="-6" cy="-66" r="7" fill="#E0304A" stroke="#7E1F2F" stroke-width="3"/>'
           '<circle cx="7" cy="-62" r="7" fill="#E0304A" stroke="#7E1F2F" stroke-width="3"/>'
           '<path d="M-70 -26 L-70 70" stroke="#fff" stroke-width="7" opacity="0.35"/>'
           + "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="#FFF6EC" opacity="0.8"/>'
                     for x, y in ((-46, 0), (40, 20), (-40, 60), (50, 70), (-60, 34), (60, -12))),
           lin("box", "#FF5A6E", "#D62A48") + lin("lid", "#FF7A8A", "#E0304A"), pivot=(0, 92))
    # A second bag: a mint tote with a gold clasp, so that the two bag gifts look apart.
    sprite("bag_2", 208, 208,
           '<path d="M-40 -10 L-32 -88 Q0 -100 32 -88 L40 -10" fill="none" stroke="#1E7A5A" stroke-width="12"/>'
           '<path d="M-88 -16 L88 -16 L78 92 Q0 100 -78 92 Z" fill="url(#tote)" stroke="#1E7A5A" stroke-width="6"/>'
           '<path d="M-86 6 L86 6" stroke="#FFF6EC" stroke-width="10"/>'
           '<circle cx="0" cy="6" r="14" fill="#FFC53D" stroke="#9A6A1A" stroke-width="4"/>'
           + "".join(f'<circle cx="{x}" cy="{y}" r="6" fill="#FFF6EC" opacity="0.75"/>'
                     for x, y in ((-50, 44), (-10, 60), (30, 40), (56, 70), (-40, 78), (10, 84)))
           + '<path d="M-70 20 Q-66 56 -56 78" fill="none" stroke="#fff" stroke-width="7" opacity="0.45"/>',
           lin("tote", "#9AF0D2", "#4CD6A8"), pivot=(0, -88))


def piggy_bank():
    """The piggy bank that a spike, a blast or a beam breaks open."""
    sprite("piggy_bank", 200, 160,
           '<path d="M-60 56 L-60 72 M-20 60 L-20 74 M24 60 L24 74 M60 54 L60 70" stroke="#C24A7A" stroke-width="14"/>'
           '<ellipse cx="0" cy="4" rx="86" ry="62" fill="url(#pig)" stroke="#C24A7A" stroke-width="6"/>'
           '<path d="M-48 -50 L-36 -78 L-18 -56 Z M18 -56 L36 -78 L48 -50 Z" fill="#FF9CC2" stroke="#C24A7A" stroke-width="5"/>'
           '<ellipse cx="70" cy="10" rx="22" ry="18" fill="#FF9CC2" stroke="#C24A7A" stroke-width="5"/>'
           '<circle cx="64" cy="10" r="4" fill="#C24A7A"/><circle cx="76" cy="10" r="4" fill="#C24A7A"/>'
           '<circle cx="36" cy="-16" r="7" fill="#3A2E44"/>'
           '<path d="M-24 -52 L16 -52" stroke="#7E1F4F" stroke-width="8"/>'
           '<path d="M-50 -20 Q-20 -44 20 -36" fill="none" stroke="#fff" stroke-width="8" opacity="0.55"/>',
           lin("pig", "#FFC2DA", "#FF7EAE"), pivot=(0, 0))


def substances():
    """Coal in four lumps (lava lights them), the laser emitter, the gold tray and the washing machine, working and
    broken."""
    lumps = [
        "M-52 -10 L-30 -46 L12 -52 L48 -24 L54 20 L24 50 L-26 48 L-54 22 Z",
        "M-48 -30 L-6 -54 L40 -40 L56 4 L36 44 L-12 52 L-50 26 Z",
        "M-56 0 L-36 -40 L6 -48 L30 -30 L54 -6 L46 36 L6 54 L-38 40 Z",
        "M-44 -40 L4 -56 L50 -30 L52 18 L20 52 L-30 50 L-56 6 Z",
    ]
    for i, shape in enumerate(lumps, 1):
        sprite(f"coal_{i}", 128, 128,
               f'<path d="{shape}" fill="url(#coal)" stroke="#141018" stroke-width="6"/>'
               '<path d="M-30 -30 L0 -40 L24 -28" fill="none" stroke="#8C8296" stroke-width="6" opacity="0.7"/>'
               '<path d="M10 8 L26 0 M-20 20 L-6 28" stroke="#5A5064" stroke-width="5"/>',
               lin("coal", "#57505E", "#2C2632", "#1C1820"), pivot=(0, 0))
    # The emitter points along +x; its muzzle is the glowing lens at the right.
    sprite("laser_emitter", 192, 128,
           '<rect x="-88" y="-44" width="128" height="88" rx="18" fill="url(#laser)" stroke="#2E2432" stroke-width="6"/>'
           '<rect x="36" y="-26" width="40" height="52" rx="8" fill="#8B8594" stroke="#2E2432" stroke-width="6"/>'
           '<circle cx="80" cy="0" r="14" fill="#FF3D6E" stroke="#2E2432" stroke-width="5"/>'
           '<circle cx="76" cy="-4" r="5" fill="#fff" opacity="0.9"/>'
           '<path d="M-70 -26 L20 -26" stroke="#fff" stroke-width="8" opacity="0.5"/>'
           '<circle cx="-52" cy="14" r="8" fill="#FF3D6E"/><circle cx="-26" cy="14" r="8" fill="#FFC53D"/>',
           lin("laser", "#D9DEF0", "#A9B0CC", "#7D7484"), pivot=(80, 0))
    # The gold stack's tray: a low golden dish on a foot, a few coins already piled at its back.
    sprite("gold_tray", 320, 176,
           '<ellipse cx="-70" cy="-30" rx="34" ry="12" fill="#FFE08A" stroke="#B07A12" stroke-width="5"/>'
           '<ellipse cx="-70" cy="-44" rx="34" ry="12" fill="#FFE08A" stroke="#B07A12" stroke-width="5"/>'
           '<ellipse cx="60" cy="-34" rx="34" ry="12" fill="#FFE08A" stroke="#B07A12" stroke-width="5"/>'
           '<path d="M-150 -20 Q-150 40 0 44 Q150 40 150 -20 Z" fill="url(#tray)" stroke="#8A5A0A" stroke-width="7"/>'
           '<path d="M-40 44 L-60 80 L60 80 L40 44 Z" fill="#E0A23C" stroke="#8A5A0A" stroke-width="7"/>'
           '<path d="M-120 -4 Q-60 24 20 22" fill="none" stroke="#fff" stroke-width="9" opacity="0.6"/>',
           lin("tray", "#FFE9A8", "#FFC53D", "#E0A23C"), pivot=(0, 80))
    body = ('<rect x="-120" y="-140" width="240" height="280" rx="26" fill="url(#wash)" stroke="#5B2A57" stroke-width="7"/>'
            '<rect x="-120" y="-140" width="240" height="52" rx="20" fill="#E7DDF2" stroke="#5B2A57" stroke-width="7"/>'
            '<circle cx="-78" cy="-114" r="12" fill="#FF6F9C"/><circle cx="-42" cy="-114" r="12" fill="#4CD6A8"/>'
            '<rect x="20" y="-124" width="76" height="20" rx="8" fill="#B79CFF"/>')
    sprite("washing_machine", 256, 296,
           body + '<circle cx="0" cy="30" r="84" fill="#5B2A57"/>'
           '<circle cx="0" cy="30" r="66" fill="url(#drum)" stroke="#C8BCD8" stroke-width="8"/>'
           '<path d="M-40 0 Q-10 -24 30 -10" fill="none" stroke="#fff" stroke-width="10" opacity="0.7"/>',
           lin("wash", "#FFFFFF", "#F1EAF8", "#D8CCE6") + lin("drum", "#BFE8FF", "#5CC2FF"), pivot=(0, 148))
    sprite("washing_machine_broken", 256, 296,
           body + '<circle cx="0" cy="30" r="84" fill="#5B2A57"/>'
           '<circle cx="0" cy="30" r="66" fill="url(#sludge)" stroke="#8B8594" stroke-width="8"/>'
           '<path d="M-50 -10 L-10 20 L-30 40 L20 70 M10 -20 L30 10 L60 0" fill="none" stroke="#fff" stroke-width="6"/>'
           '<path d="M60 -90 Q80 -120 70 -140 M90 -84 Q118 -110 100 -136" fill="none" stroke="#8B8594" stroke-width="10" opacity="0.8"/>',
           lin("wash", "#FFFFFF", "#F1EAF8", "#D8CCE6") + lin("sludge", "#9C9A5A", "#5E6A34"), pivot=(0, 148))


def puzzle_house():
    """What lies in a puzzle house: a wrapped candy to take, and a cloud of poison gas that only a mask keeps out."""
    sprite("candy", 192, 112,
           '<path d="M-44 0 L-90 -38 Q-96 0 -90 38 Z" fill="url(#wrapEnd)" stroke="#A02A5E" stroke-width="6"/>'
           '<path d="M44 0 L90 -38 Q96 0 90 38 Z" fill="url(#wrapEnd)" stroke="#A02A5E" stroke-width="6"/>'
           '<ellipse cx="0" cy="0" rx="52" ry="40" fill="url(#candy)" stroke="#A02A5E" stroke-width="6"/>'
           '<path d="M-30 -30 Q-8 0 -30 30 M0 -40 Q22 0 0 40 M30 -30 Q52 0 30 30" fill="none" stroke="#fff" '
           'stroke-width="9" opacity="0.85"/>'
           '<ellipse cx="-18" cy="-20" rx="16" ry="7" ' + SHINE + '/>',
           lin("candy", "#FF9CC0", "#FF4F8B") + lin("wrapEnd", "#FFE38A", "#FFB43D"), pivot=(0, 0))
    puffs = [(-46, 30, 40), (0, 40, 46), (46, 28, 40), (-30, -10, 42), (28, -14, 44), (0, -48, 40), (-52, -46, 30),
             (50, -50, 32), (-10, 78, 34), (30, 84, 26)]
    body = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="url(#gas)" stroke="#4F8A2A" stroke-width="5"/>'
                   for x, y, r in puffs)
    body += "".join(f'<circle cx="{x - r / 3:.0f}" cy="{y - r / 3:.0f}" r="{r / 4:.0f}" fill="#F2FFD8" opacity="0.6"/>'
                    for x, y, r in puffs[:6])
    body += ('<path d="M-20 -4 q6 -10 12 0 q6 10 12 0 M-24 14 l10 8 M-14 14 l-10 8 M14 14 l10 8 M24 14 l-10 8" '
             'fill="none" stroke="#355E1C" stroke-width="5"/>')
    sprite("poison_gas", 224, 256, body, lin("gas", "#C9F27A", "#86C83E"), pivot=(0, -128))


def main():
    os.makedirs(OUT, exist_ok=True)
    held()
    tools()
    ice()
    hazards()
    bad_food()
    grill()
    dog()
    free_items()
    piggy_bank()
    substances()
    puzzle_house()
    print(f"sprites.py: wrote {len(os.listdir(OUT))} pictures into art/props/sprites")


if __name__ == "__main__":
    main()
