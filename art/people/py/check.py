"""Checks the baked cast against people.yaml: every model exists, carries the woman's joints by name, every clip
the manifest lists, and stays within the triangle budget.

    python3 check.py CONTENT_DIR        (exit status 1 and a list on failure)
"""
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / 'woman' / 'py'))
from check import glb  # noqa: E402

BUDGET = 12000   # triangles a character
BUDGETS = {'rival': 10000}   # she shares frames with the woman


def main(content):
    text = (content / 'models' / 'people.yaml').read_text()
    joints = set(re.findall(r'^  ([\w.]+): ', (content / 'models' / 'woman.yaml').read_text().split('skeleton:')[1].split('springs:')[0], re.M))
    problems, total = [], 0
    for who, block in re.findall(r'^  (\w+):\n((?:    .*\n|      .*\n)+)', text, re.M):
        doc = glb(content / 'models' / f'{who}.glb')
        nodes = {n['name'] for n in doc['nodes']}
        missing = joints - nodes
        if missing:
            problems.append(f'{who} lacks the joints {sorted(missing)}')
        clips = {a['name'] for a in doc['animations']}
        listed = re.findall(r'^      (\w+):\n        duration:', block, re.M)
        for name in set(listed) - clips:
            problems.append(f'{who}: clip {name} is in people.yaml but not in the glb')
        if any(doc['meshes'][n['mesh']].get('extras', {}).get('targetNames') for n in doc['nodes'] if 'mesh' in n):
            problems.append(f'{who} has a morph')
        tris = int(re.search(r'^    triangles: (\d+)', block, re.M)[1])
        if tris > BUDGETS.get(who, BUDGET):
            problems.append(f'{who} has {tris} triangles, {BUDGETS.get(who, BUDGET)} allowed')
        total += 1
    for p in problems:
        print(f'people check: {p}', file=sys.stderr)
    print(f'people check: {total} characters, {"ok" if not problems else f"{len(problems)} problems"}')
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main(Path(sys.argv[1])))
