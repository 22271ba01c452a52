"""Draws every picture of the woman that is not a render: face pictures, skin, soot and mud, the toon ramp.

    python3 looks.py OUT_DIR        (OUT_DIR is content/pictures/woman)

Face pictures share one canvas (FACE_BOX in body.py, millimetres from the point between her eyes, 2 px a mm).
Fire and dirty looks are the normal picture with soot or mud laid over what is drawn; no new paint on bare skin.
"""
import hashlib
import random
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from makeup import *

HERE = Path(__file__).resolve().parent.parent
SVG = HERE / 'svg'
BOX = (-130, -90, 260, 220)
PX = 2
W, H = BOX[2] * PX, BOX[3] * PX
SOOT, MUD = '#2B1C18', '#6B4A2B'


def part(drawing, colour=None, transform='', extra=''):
    """A drawing of svg/ placed on the face canvas, its ids made unique."""
    text = (SVG / f'{drawing}.svg').read_text() if not drawing.startswith('<') else drawing
    box = re.search(r'viewBox="(.*?)"', text)[1]
    x, y, w, h = (float(v) for v in box.split())
    inner = text[text.index('>', text.index('<svg')) + 1:text.rindex('</svg>')] + extra
    tag = f'p{int(hashlib.md5(repr((drawing, colour, transform, extra)).encode()).hexdigest()[:8], 16)}'
    inner = re.sub(r'id="(\w+)"', rf'id="{tag}\1"', inner)
    inner = re.sub(r'#(\w+)\)', rf'#{tag}\1)', inner)
    inner = re.sub(r'href="#(\w+)"', rf'href="#{tag}\1"', inner)
    colour = colour or re.search(r' color="(#\w+)"', text)[1]
    return (f'<g transform="{transform or "translate(0 0)"}" color="{colour}"><svg x="{x}" y="{y}" width="{w}" height="{h}" '
            f'viewBox="{box}" overflow="visible">{inner}</svg></g>')


def canvas(parts):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{W}" '
            f'height="{H}" viewBox="{" ".join(map(str, BOX))}">{"".join(parts)}</svg>')


def both(t):
    """A transform for the left half, mirrored for the right: svg drawings are symmetric through x = 0."""
    return t


EYE_SHAPES = {'round': '', 'almond': 'scale(1.04 .9)', 'doe': 'scale(1.05 1.08)'}


def eyes(colour, shape, pose):
    t = EYE_SHAPES[shape]
    return {'open': [part('eyes_open', colour, t)], 'sad': [part('eyes_sad', colour, t)],
            'closed': [part('eyes_closed', LASHES, t)], 'happy': [part('eyes_happy', LASHES, t)]}[pose]


def lashes(pose):
    return {'open': [part('lashes_wing')], 'sad': [part('lashes_low')], 'closed': [], 'happy': []}[pose]


BROW = 'M31-56C44-63 62-66 76-63.5C88-61 97-54 102-46C94-52 85-56 75-57.5C61-59 46-55 33-50.5Q28-51.5 31-56Z'
BROW_SHAPES = {   # a transform of the drawn half about its middle (66, -55)
    'arch': '', 'straight': 'rotate(-6) scale(1 .8)', 'fine': 'scale(1 .62)', 'bold': 'scale(1.04 1.45)',
    'round': 'scale(.94 1.15)', 'lifted': 'rotate(8) scale(1 .9)'}
BROW_POSES = {'calm': '', 'worried': 'rotate(14 100 -46)', 'raised': 'translate(0 -7)'}


def brows(colour, shape, pose):
    shape_t = f'translate(66 -55) {BROW_SHAPES[shape]} translate(-66 55)' if BROW_SHAPES[shape] else ''
    t = ' '.join(x for x in (BROW_POSES[pose], shape_t) if x)
    half = f'<path d="{BROW}" fill="currentColor" transform="{t}"/>'
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="-112 -80 224 52" color="{colour}">'
           f'<g>{half}</g><g transform="scale(-1 1)">{half}</g></svg>')
    return [part(svg, colour)]


def blush(colour, shape):
    out = {'soft': [part('blush_soft', colour)], 'wide': [part('blush_soft', colour, 'scale(1.18 1.05)')],
           'high': [part('blush_soft', colour, 'translate(0 -6) scale(1 .9)')],
           'freckles': [part('blush_soft', colour, 'scale(.9)')], 'lines': [part('blush_soft', colour)],
           'bridge': [part('blush_soft', colour, 'translate(0 6) scale(1.1)')]}[shape]
    rng = random.Random(shape)
    if shape == 'freckles':
        dots = ''.join(f'<circle cx="{s * rng.uniform(56, 104):.1f}" cy="{rng.uniform(34, 62):.1f}" '
                       f'r="{rng.uniform(1.2, 2.2):.1f}" fill="#B0604A" opacity=".7"/>' for s in (1, -1) for _ in range(9))
        out.append(f'<g>{dots}</g>')
    if shape == 'lines':
        lines = ''.join(f'<path d="M{s * (62 + 12 * i)} 50l{s * 6} -9" stroke="#E0406A" stroke-width="2.4" '
                        f'stroke-linecap="round" opacity=".7"/>' for s in (1, -1) for i in range(3))
        out.append(f'<g>{lines}</g>')
    return out


LIP_SHAPES = {'full': 'translate(0 88) scale(1.05) translate(0 -88)', 'thin': 'translate(0 88) scale(.96 .82) translate(0 -88)',
              'gloss': ''}


def lips(colour, shape, pose):
    drawing = {'smile': 'lips_smile', 'laugh': 'lips_laugh', 'pout': 'lips_pout', 'gasp': 'lips_gasp'}[pose]
    out = [part(drawing, colour, LIP_SHAPES[shape])]
    if shape == 'gloss':
        out.append('<ellipse cx="-8" cy="96" rx="7" ry="2.4" fill="#FFF" opacity=".75"/>'
                   '<ellipse cx="10" cy="80" rx="4" ry="1.4" fill="#FFF" opacity=".6"/>')
    return out


def shadow(colour, shape):
    out = [part('shadow_soft', colour, {'soft': '', 'glitter': '', 'wing': '', 'smoky': 'scale(1.06 1.12)'}[shape])]
    if shape == 'smoky':
        out.append(part('shadow_soft', '#3A2540', 'scale(.96 .9)'))
    if shape == 'wing':
        out.append(''.join(f'<path transform="scale({s} 1)" d="M96 -2Q110 -12 122 -24Q116 -6 100 4Z" fill="{colour}" '
                           f'opacity=".9"/>' for s in (1, -1)))
    if shape == 'glitter':
        rng = random.Random(28)
        out.append(''.join(f'<circle cx="{s * rng.uniform(40, 100):.1f}" cy="{rng.uniform(-34, -12):.1f}" '
                           f'r="{rng.uniform(.8, 1.8):.1f}" fill="#FFF6C0"/>' for s in (1, -1) for _ in range(14)))
    return out


def natural(pose):
    e = pose if pose in POSES['eyes'] else 'open'
    m = pose if pose in POSES['mouth'] else 'smile'
    b = pose if pose in POSES['brows'] else 'calm'
    return eyes(NATURAL['iris'], 'round', e) + brows(NATURAL['brows'], 'fine', b) + lips(NATURAL['lips'], 'thin', m)


def drawing(id, kind, pose):
    if kind == 'natural':
        return natural(pose)
    if kind == 'lashes':
        return lashes(pose or 'open')
    _, _, colour, shape = next(r for r in KINDS[kind] if r[0] == id)
    track = KIND_TRACK[kind]
    pose = pose or (POSES[track][0] if track else None)
    return {'eyes': lambda: eyes(colour, shape, pose), 'brows': lambda: brows(colour, shape, pose),
            'blush': lambda: blush(colour, shape), 'lips': lambda: lips(colour, shape, pose),
            'shadow': lambda: shadow(colour, shape)}[kind]()


def run(*args):
    subprocess.run([str(a) for a in args], check=True)


def masks(tmp):
    """Soot and mud masks on the face canvas, seeded so that bakes repeat."""
    for name, seed, level in (('soot', 11, '40%,62%'), ('mud', 23, '48%,58%')):
        run('convert', '-size', f'{W}x{H}', 'xc:gray50', '-seed', seed, '+noise', 'Random', '-colorspace', 'gray',
            '-blur', '0x9', '-auto-level', '-level', level, tmp / f'{name}.png')


def overlay(clean, out, mask, colour, amount):
    run('convert', clean, '(', clean, '-fill', colour, '-colorize', amount, ')', mask, '-composite',
        '(', clean, '-alpha', 'extract', ')', '-compose', 'CopyOpacity', '-composite', '-strip', out)


def face(out, tmp):
    masks(tmp)
    jobs = []
    for id, kind, look, pose in entries():
        jobs.append((id, kind, look, pose))

    def make(job):
        id, kind, look, pose = job
        path = out / picture(id, look, pose)
        clean = out / picture(id, 'normal', pose)
        if look == 'normal':
            svg = tmp / f'{path.stem}.svg'
            svg.write_text(canvas(drawing(id, kind, pose)))
            run('rsvg-convert', '-o', tmp / f'{path.stem}.raw.png', svg)
            run('convert', tmp / f'{path.stem}.raw.png', '-strip', '-define', 'png:exclude-chunks=date,time', path)
        else:
            mask, colour, amount = (tmp / 'soot.png', SOOT, '75%') if look == 'fire' else (tmp / 'mud.png', MUD, '85%')
            overlay(clean, path, mask, colour, amount)
    (out / 'face').mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor(12) as pool:
        list(pool.map(make, [j for j in jobs if j[2] == 'normal']))
        list(pool.map(make, [j for j in jobs if j[2] != 'normal']))
    svg = tmp / 'nose.svg'
    svg.write_text(canvas([part('nose', '#CE7663')]))
    run('rsvg-convert', '-o', out / 'face' / 'nose.png', svg)
    print(f'woman looks: {len(jobs) + 1} face pictures')


def hairs(seed):
    rng = random.Random(seed)
    strokes = []
    for _ in range(520):
        x, y = rng.uniform(0, 256), rng.uniform(146, 250)
        strokes.append(f'<path d="M{x:.1f} {y:.1f}l{rng.uniform(-1.5, 1.5):.1f} {rng.uniform(3, 6):.1f}" '
                       f'stroke="#6A4033" stroke-width=".9" stroke-linecap="round" opacity=".75"/>')
    return ''.join(strokes)


def patches(seed, colour, count, top=0):
    rng = random.Random(seed)
    return ''.join(f'<ellipse cx="{rng.uniform(0, 256):.1f}" cy="{rng.uniform(top, 256):.1f}" rx="{rng.uniform(6, 20):.1f}" '
                   f'ry="{rng.uniform(4, 12):.1f}" fill="{colour}" opacity="{rng.uniform(.35, .8):.2f}"/>'
                   for _ in range(count))


def skin(out, tmp):
    """256 px skin pictures. The lower half is the legs unrolled (see body.skin_uv), the upper half all the rest."""
    (out / 'skin').mkdir(parents=True, exist_ok=True)
    (out / 'looks').mkdir(parents=True, exist_ok=True)
    base = '<rect width="256" height="256" fill="#FBCBAA"/>'
    pictures = {
        'skin/0.png': base + hairs(1), 'skin/1.png': base,
        'skin/fire.png': base + patches(2, SOOT, 60) + patches(3, '#8A3A1A', 20),
        'skin/dirty.png': base + patches(4, MUD, 70),
        # Clothes keep their own paint; the game lays these over them (alpha), in the cloth's own UVs.
        'looks/soot.png': patches(5, SOOT, 50) + patches(6, '#4A2A1A', 30),
        'looks/mud.png': patches(7, MUD, 60) + patches(8, '#8A6A3A', 20),
    }
    for name, body in pictures.items():
        svg = tmp / (name.replace('/', '_') + '.svg')
        svg.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256">{body}</svg>')
        run('rsvg-convert', '-o', out / name, svg)
    # The toon ramp: the shade for N.L below .26, lit above .5, a smooth step between (as the preview does).
    svg = tmp / 'ramp.svg'
    svg.write_text('<svg xmlns="http://www.w3.org/2000/svg" width="256" height="4"><defs><linearGradient id="g">'
                   '<stop offset=".63" stop-color="#A8A8A8"/><stop offset=".75" stop-color="#FFF"/></linearGradient>'
                   '</defs><rect width="256" height="4" fill="url(#g)"/></svg>')
    run('rsvg-convert', '-o', out / 'looks' / 'ramp.png', svg)


if __name__ == '__main__':
    out = Path(sys.argv[1])
    with tempfile.TemporaryDirectory() as tmp:
        skin(out, Path(tmp))
        face(out, Path(tmp))
