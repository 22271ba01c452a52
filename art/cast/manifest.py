"""Writes content/models/cast.yaml from the per-creature reports of the last bake."""
import json
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ORDER = ['dog', 'rat', 'spider', 'bat', 'ghost', 'fish']
# Whole-body looks the game puts on in place of the painted colours: a tint multiplied into every
# base colour. The dog's dirt fades out as it is washed (fade 0.99 is all mud, below 0 none).
LOOKS = {'dog': {'burnt': '#4A3434', 'dirty': '#8A6A48'}, 'rat': {'burnt': '#4A3434'},
         'spider': {'burnt': '#4A3434'}, 'fish': {'burnt': '#4A3434'}}
# Laid over the tinted paint in the creatures' own coordinates, as on the woman's clothes: soot for the burnt
# look, mud for the dirty one (scaled by _ScaleFadePlus, so 0 is exactly clean).
OVERLAYS = {'burnt': 'pictures/woman/looks/soot.png', 'dirty': 'pictures/woman/looks/mud.png'}


def last_blocks(path):
    """Each creature's lines in the manifest as it stands, for those this bake did not rebuild."""
    blocks, name = {}, None
    if path.exists():
        for line in path.read_text().splitlines():
            if line.startswith('  ') and not line.startswith('   ') and line.endswith(':'):
                name = line.strip()[:-1]
                blocks[name] = []
            if name:
                blocks[name].append(line)
    return blocks


def main():
    report = ROOT / 'build' / 'cast'
    out = ROOT / 'content' / 'models' / 'cast.yaml'
    kept = last_blocks(out)
    lines = ['# The animals and creatures: made by art/cast/bake, do not edit.',
             '# height in units at rest, bottom the lowest point (0 for those standing on the floor);',
             '# clip seconds at 30 frames a second; event times are normalised (0 start, 1 end);',
             '# anchors are in the model frame (y up, the creature faces +z).', 'creatures:']
    for name in ORDER:
        path = report / f'{name}.json'
        if not path.exists():
            lines += kept.get(name, [])
            continue
        info = json.loads(path.read_text())
        lines += [f'  {name}:', f'    file: {info["file"]}', f'    height: {info["height"]}', f'    bottom: {info["bottom"]}',
                  f'    triangles: {info["triangles"]}', '    clips:']
        for clip in info['clips']:
            events = ', '.join(f'{{name: {e["name"]}, at: {e["at"]}}}' for e in clip['events'])
            lines.append(f'      - {{name: {clip["name"]}, seconds: {clip["seconds"]}, '
                         f'loop: {str(clip["loop"]).lower()}, events: [{events}]}}')
        if name in LOOKS:
            lines.append('    looks: {' + ', '.join(f"{k}: '{v}'" for k, v in LOOKS[name].items()) + '}')
            lines.append('    overlays: {' + ', '.join(f'{k}: {OVERLAYS[k]}' for k in LOOKS[name]) + '}')
        if info['anchors']:
            lines.append('    anchors:')
            lines += [f'      {k}: [{", ".join(str(x) for x in v)}]' for k, v in info['anchors'].items()]
    out.write_text('\n'.join(lines) + '\n')
    print(f'cast: wrote {out.relative_to(ROOT)}')


if __name__ == '__main__':
    main()
