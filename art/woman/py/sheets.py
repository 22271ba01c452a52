"""Contact sheets of the woman, for looking at (build/, never content/).

    blender -b --factory-startup -P sheets.py -- CONTENT_DIR OUT_DIR [items:SLOT | clips:FROM:TO | faces]

items: every item of a slot at shapes 0, 100 and 150, front and back. clips: every clip at five moments.
faces: close-ups of the expressions and makeup.
"""
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import build  # noqa: E402
import clips  # noqa: E402
import preview  # noqa: E402
from preview import *  # noqa: E402,F403

DEFAULT = dict(top=1, bottom=1, shoes=1, hair=2)


def sheet(cells, columns, cell, out, captions):
    """Lays rendered cells out on a cream sheet with captions, via rsvg-convert."""
    w, h = cell
    rows = (len(cells) + columns - 1) // columns
    art = []
    for i, (png, caption) in enumerate(zip(cells, captions)):
        x, y = (i % columns) * w, (i // columns) * (h + 22)
        art.append(f'<rect x="{x + 2}" y="{y + 2}" width="{w - 4}" height="{h - 4}" rx="8" fill="#5CC2FF" opacity=".15"/>')
        art.append(f'<image x="{x}" y="{y}" width="{w}" height="{h}" href="{Path(png).name}"/>')
        art.append(f'<text x="{x + w / 2}" y="{y + h + 15}" font-family="sans-serif" font-size="12" fill="#5B2A57" '
                   f'text-anchor="middle">{caption}</text>')
    svg = TMP / (out.stem + '.svg')
    svg.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" width="{columns * w}" height="{rows * (h + 22)}">{"".join(art)}</svg>')
    subprocess.run(['rsvg-convert', '-b', '#FFF6EC', '-o', str(out), str(svg)], check=True)
    svg.unlink()


def items_sheet(rig, slot, out):
    rows = [r for r in CATALOG if r.get('slot') == slot]
    cells, captions = [], []
    for r in rows:
        ids = dict(DEFAULT)
        if r.get('dating'):
            ids = dict(top=1, bottom=1, hair=-1, dating=True)
        ids[slot] = r['id']
        if slot == 'choker':   # a neckline that shows it; collars and roll necks cover a choker
            ids['top'] = 6
        names = worn(ids, ids.get('dating', False)) if slot != 'mud' else worn(DEFAULT) + [r['node']] + ['mud_foam'] * (r['node'] == 'mud_3')
        if r.get('dating'):
            names = [n for n in names if not n.startswith(('top_', 'bottom_', 'hair_'))]
            names.append(r['node'])
        for angle, side in ((-8, 'front'), (172, 'back')):
            for shape in (0, 100, 150):
                png = TMP / f'{r["node"]}_{shape}_{side}.png'
                shoot(rig, png, (150, 300), names, 'idle', 0, angle, shape=shape)
                cells.append(png)
                captions.append(f'{r["node"]} {shape} {side}')
    sheet(cells, 6, (150, 300), out / f'items_{slot}.png', captions)


def clips_sheet(rig, names, out, tag, outfit=None, shape=100):
    outfit = outfit or dict(top=1, bottom=1, shoes=1, hair=4)
    cells, captions = [], []
    for name in names:
        c = clips.CLIPS[name]
        for k in range(5):
            frame = round(c['frames'] * k / 4)
            png = TMP / f'{name}_{k}.png'
            shoot(rig, png, (150, 300), worn(outfit), name, frame, -20, shape=shape)
            cells.append(png)
            captions.append(f'{name} {frame}')
    sheet(cells, 10, (150, 300), out / f'clips_{tag}.png', captions)


def faces_sheet(rig, out):
    cells, captions = [], []
    names = worn(dict(top=1, bottom=1, shoes=1, hair=2))
    for i, face in enumerate([NATURAL, FACE, dict(eyes=3, brows=9, blush=15, lips=21, shadow=27),
                              dict(eyes=4, brows=10, blush=16, lips=22, shadow=28),
                              dict(eyes=5, brows=11, blush=17, lips=23, shadow=29),
                              dict(eyes=6, brows=12, blush=18, lips=24, shadow=30),
                              dict(eyes=7, brows=13, blush=19, lips=25, shadow=31)]):
        for expr in (('open', 'smile', 'calm'), ('closed', 'laugh', 'raised'), ('happy', 'laugh', 'raised'),
                     ('sad', 'pout', 'worried'), ('open', 'gasp', 'raised')):
            png = TMP / f'face_{i}_{"_".join(expr)}.png'
            shoot(rig, png, (200, 200), names, None, 0, -12, face=face, expression=expr, centre=1.5, span=.6)
            cells.append(png)
            captions.append(f'{list(face.values())[0]}.. {" ".join(expr)}')
    sheet(cells, 5, (200, 200), out / 'faces.png', captions)


if __name__ == '__main__':
    argv = sys.argv[sys.argv.index('--') + 1:]
    content, out, what = Path(argv[0]).resolve(), Path(argv[1]).resolve(), argv[2]
    out.mkdir(parents=True, exist_ok=True)
    rig = build.build(content)
    clips.build_clips(rig)
    import export
    export.add_anchors(rig)
    preview.set_up_preview(rig, content / 'pictures' / 'woman')
    if what.startswith('items:'):
        items_sheet(rig, what[6:], out)
    elif what.startswith('clips:'):
        _, a, b = what.split(':')
        names = list(clips.CLIPS)[int(a):int(b)]
        clips_sheet(rig, names, out, f'{int(a):02d}')
    elif what.startswith('round:'):   # the same at shape 150 in trousers and long sleeves, to catch limbs in the body
        _, a, b = what.split(':')
        names = list(clips.CLIPS)[int(a):int(b)]
        clips_sheet(rig, names, out, f'round_{int(a):02d}', dict(top=2, bottom=3, shoes=3, hair=1), shape=150)
    elif what == 'faces':
        faces_sheet(rig, out)
    print(f'woman sheets: {what} done')


def closeups_sheet(rig, out):
    """The things the study admitted: profile, fists, facets close up."""
    cells, captions = [], []
    names = worn(dict(top=1, bottom=1, shoes=1, hair=3))
    for angle in (-90, -45, 0, 90):
        png = TMP / f'profile_{angle}.png'
        shoot(rig, png, (300, 300), names, None, 0, angle, centre=1.5, span=.42, expression=('open', 'smile', 'calm'))
        cells.append(png)
        captions.append(f'head {angle}')
    for clip, frame, centre, angle in (('winKillEnemy', 12, 1.55, -20), ('standTakeLeft', 40, 1.1, -30),
                                       ('hitHammer', 19, 1.1, -60), ('takePhoto', 20, 1.45, -20)):
        png = TMP / f'hand_{clip}.png'
        shoot(rig, png, (300, 300), names, clip, frame, angle, centre=centre, span=.5)
        cells.append(png)
        captions.append(f'{clip} {frame}')
    for angle in (-30, 150):
        png = TMP / f'shoes_{angle}.png'
        shoot(rig, png, (300, 300), worn(dict(top=1, bottom=1, shoes=3, hair=3)), None, 0, angle, centre=.12, span=.4,
              elevation=70)
        cells.append(png)
        captions.append(f'sneakers {angle}')
        png = TMP / f'hair_{angle}.png'
        shoot(rig, png, (300, 300), worn(dict(top=1, bottom=1, shoes=3, hair=1)), None, 0, angle, centre=1.4, span=.7)
        cells.append(png)
        captions.append(f'hair_1 {angle}')
    sheet(cells, 4, (300, 300), out / 'closeups.png', captions)


if __name__ == '__main__' and sys.argv[-1] == 'closeups':
    closeups_sheet(rig, out)
