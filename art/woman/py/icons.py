"""Shop icons: each wearable rendered alone from its own mesh, makeup on her face; 256 px, transparent."""
import subprocess

import makeup
import preview
from preview import *

ICON = 256


def frame_item(name):
    """Centre and span of a node's rest-pose bounding box, seen from the front."""
    pieces = ITEMS[name][0]
    pos = np.vstack([p.pos for p in pieces])
    lo, hi = pos.min(0), pos.max(0)
    return (lo[2] + hi[2]) / 2, max(hi[2] - lo[2], (hi[0] - lo[0])) * 1.12 + .02


def render_icons(rig, out):
    pictures = out / 'pictures' / 'woman'
    icons = pictures / 'icons'
    icons.mkdir(parents=True, exist_ok=True)
    preview.set_up_preview(rig, pictures)
    count = 0
    for row in CATALOG:
        if row.get('slot') not in ('top', 'bottom', 'shoes', 'hair', 'wing', 'choker'):
            continue
        centre, span = frame_item(row['node'])
        angle = {'wing': 200, 'hair': -25, 'shoes': -55}.get(row['slot'], -15)
        names = [row['node']]
        if row['slot'] == 'hair':   # hair reads better on her head
            names += ['body', 'nose', 'eyes', 'lashes', 'brows']
            centre, span = 1.5, .5
        if row['slot'] == 'shoes':   # from above and the side
            span = span * .9 + .04
        shoot(rig, icons / f'{row["node"]}.png', (ICON, ICON), names, None, 0, angle, centre=centre, span=span,
              elevation={'shoes': 62}.get(row['slot'], 84))
        count += 1
    head = ['body', 'nose', 'eyes', 'lashes', 'brows', 'hair_3']
    zoom = {'eyes': (1.49, .2), 'brows': (1.53, .22), 'blush': (1.45, .24), 'lips': (1.405, .12), 'shadow': (1.5, .2)}
    for kind, rows in makeup.KINDS.items():
        for id, *_ in rows:
            face = dict(NATURAL)
            face[kind] = id
            centre, span = zoom[kind]
            shoot(rig, icons / f'{kind}_{id}.png', (ICON, ICON), head, None, 0, -4, face=face, centre=centre,
                  span=span, expression=('open', 'smile', 'calm'), elevation=89)
            count += 1
    shoot(rig, icons / 'natural_0.png', (ICON, ICON), head, None, 0, -4, face=NATURAL, centre=1.46, span=.36,
          elevation=89)
    for png in icons.glob('*.png'):   # no timestamps, so that a bake repeats byte for byte
        subprocess.run(['convert', str(png), '-strip', '-define', 'png:exclude-chunks=date,time', str(png)], check=True)
    print(f'woman: {count + 1} icons')
