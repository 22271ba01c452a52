"""Checks the baked woman against her manifest: every node, picture, icon and clip it names exists, ids follow the
rules of content.md (Wardrobe), every mesh has the one morph `shape`, the heaviest outfit is under budget.

    python3 check.py CONTENT_DIR        (exit status 1 and a list on failure)
"""
import json
import re
import struct
import sys
from pathlib import Path

from makeup import KINDS


def glb(path):
    data = path.read_bytes()
    size = struct.unpack('<I', data[12:16])[0]
    return json.loads(data[20:20 + size])


def main(content):
    text = (content / 'models' / 'woman.yaml').read_text()
    doc = glb(content / 'models' / 'woman.glb')
    nodes = {n['name']: n for n in doc['nodes']}
    problems = []
    for name in re.findall(r'^\s+node: (\S+)$', text, re.M):
        if name not in nodes:
            problems.append(f'woman.yaml names node {name}, the glb has none')
    for rel in set(re.findall(r'(?:icons|face|skin|looks)/[\w.-]+\.png', text)):
        if not (content / 'pictures' / 'woman' / rel).exists():
            problems.append(f'woman.yaml names pictures/woman/{rel}, which is missing')
    for n in doc['nodes']:
        if 'mesh' in n:
            names = doc['meshes'][n['mesh']].get('extras', {}).get('targetNames')
            if names != ['shape']:
                problems.append(f'mesh {n["name"]} has morphs {names}, not [shape]')
    clips = {a['name'] for a in doc['animations']}
    for name in re.findall(r'^  (\w+):\n    duration:', text, re.M):
        if name not in clips:
            problems.append(f'clip {name} is in woman.yaml but not in the glb')
    ids = [id for rows in KINDS.values() for id, *_ in rows]
    if len(ids) != len(set(ids)) or {0, 1} & set(ids):
        problems.append('makeup ids must be unique across kinds and leave 0 and 1 to the natural face and lashes')
    for slot in ('top', 'bottom', 'shoes', 'hair'):
        if f'{slot}_0' not in nodes:
            problems.append(f'{slot} 0, the default, has no node')
    for need in ('dating_top_1', 'dating_bottom_1', 'dating_hair_m1'):
        if need not in nodes:
            problems.append(f'the dating look needs {need}')
    worst = int(re.search(r'heaviest_with_wing_and_choker: (\d+)', text)[1])
    if worst >= 15000:
        problems.append(f'the heaviest dressed figure has {worst} triangles, 15000 allowed')
    for p in problems:
        print(f'woman check: {p}', file=sys.stderr)
    print(f'woman check: {len(nodes)} nodes, {len(clips)} clips, heaviest figure {worst} triangles, '
          f'{"ok" if not problems else f"{len(problems)} problems"}')
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main(Path(sys.argv[1])))
