"""Writes content/models/woman.glb and the manifest content/models/woman.yaml the game reads."""
import json

import clips
import makeup
from body import FACE_BOX, LAYERS, BODY_LAYERS
from wardrobe import *

ANCHORS = {   # name: bone, offset from the bone's head in metres (Blender axes: x her left, -y her front, z up)
    'anchor.hand.L': ('hand.L', (.055, -.012, -.045)), 'anchor.hand.R': ('hand.R', (-.055, -.012, -.045)),
    'anchor.mouth': ('head', (0, -.15, .025)), 'anchor.face': ('head', (0, -.16, .09)),
    'anchor.hair': ('head', (0, 0, .3)), 'anchor.top': ('chest', (0, -.12, .06)),
    'anchor.bottom': ('hips', (0, -.14, -.06)), 'anchor.legs': ('shin.L', (.0, -.07, -.16)),
    'anchor.feet': ('foot.L', (-.07, -.06, -.06)), 'anchor.vfx': ('chest', (0, -.1, .0)),
    'anchor.back': ('chest', (0, .12, .05)),
}
MUD_TYPES = {'mud_1': 'Mud1', 'mud_2': 'Mud2', 'mud_3': 'Mud3', 'mud_foam': 'None'}


def add_anchors(rig):
    for name, (bone, offset) in ANCHORS.items():
        empty = bpy.data.objects.new(name, None)
        empty.empty_display_size = .02
        bpy.context.collection.objects.link(empty)
        empty.parent, empty.parent_type, empty.parent_bone = rig, 'BONE', bone
        b = rig.data.bones[bone]
        # a bone child sits at the bone's tail; place it at head + offset in armature space
        world = Matrix.Translation(Vector(b.head_local) + Vector(offset))
        empty.matrix_parent_inverse = (rig.matrix_world @ Matrix.Translation(b.tail_local) @
                                       b.matrix_local.to_3x3().to_4x4()).inverted()
        empty.matrix_world = world


def y(value, indent=0):
    """A small YAML writer: block mappings and lists, flow style for short lists of scalars."""
    pad = '  ' * indent
    if isinstance(value, dict):
        lines = []
        for k, v in value.items():
            if isinstance(v, (dict, list)) and v and not flat(v):
                lines.append(f'{pad}{k}:\n{y(v, indent + 1)}')
            else:
                lines.append(f'{pad}{k}: {scalar(v)}')
        return '\n'.join(lines)
    lines = []
    for v in value:
        if isinstance(v, dict) and not flat(v):
            body = y(v, indent + 1).lstrip()
            lines.append(f'{pad}- {body}')
        else:
            lines.append(f'{pad}- {scalar(v)}')
    return '\n'.join(lines)


def flat(v):
    items = v.values() if isinstance(v, dict) else v
    return len(v) <= 8 and all(not isinstance(i, (dict, list)) for i in items) and len(json.dumps(v)) < 110


def scalar(v):
    if isinstance(v, dict):
        return '{' + ', '.join(f'{k}: {scalar(x)}' for k, x in v.items()) + '}'
    if isinstance(v, (list, tuple)):
        return '[' + ', '.join(scalar(x) for x in v) + ']'
    if v is None:
        return 'null'
    if isinstance(v, bool):
        return 'true' if v else 'false'
    if isinstance(v, float):
        return f'{v:.4g}'
    if isinstance(v, str) and (not v or any(c in v for c in ':#{}[],&*?|<>=!%@`\'"') or v[0] in '-. ' or
                               v in ('true', 'false', 'null', 'yes', 'no', 'on', 'off')):
        return json.dumps(v)
    return str(v)


def triangles(names):
    return sum(len(f) - 2 for n in names for p in ITEMS[n][0] for f in p.faces)


def worn(ids, dating=False):
    """Node names shown for an outfit (slot: id), with the skin zones not hidden by it."""
    names = ['body', 'nose', 'eyes', 'lashes', 'brows']
    for slot, id in ids.items():
        if slot == 'dating':
            continue
        n = node(slot, id, dating and slot in ('top', 'bottom', 'hair', 'shoes'))
        if n in ITEMS:
            names.append(n)
    hidden = {z for n in names for z in bpy.data.objects[n].get('hides', '').split()}
    return names + [n for n in ITEMS if n.startswith('skin_') and n[5:] not in hidden]


def budget():
    """The heaviest dressed figure: every top, bottom, shoes and hair together, with the heaviest wing and choker."""
    by = defaultdict(list)
    for row in CATALOG:
        if row.get('slot') in ('top', 'bottom', 'shoes', 'hair', 'wing', 'choker') and not row.get('dating'):
            by[row['slot']].append(row['node'])
    fixed = triangles(['body', 'nose', 'eyes', 'lashes', 'brows'])
    zones = {n: triangles([n]) for n in ITEMS if n.startswith('skin_')}
    extras = max(triangles([n]) for n in by['wing']) + max(triangles([n]) for n in by['choker'])
    worst, worst_plain = (0, None), (0, None)
    for t in by['top']:
        for b in by['bottom']:
            hidden = set(bpy.data.objects[t].get('hides', '').split()) | set(bpy.data.objects[b].get('hides', '').split())
            base = fixed + triangles([t, b]) + sum(v for n, v in zones.items() if n[5:] not in hidden)
            rest = max(triangles([h]) for h in by['hair']) + max(triangles([s]) for s in by['shoes'])
            if base + rest > worst_plain[0]:
                worst_plain = (base + rest, [t, b])
            if base + rest + extras > worst[0]:
                worst = (base + rest + extras, [t, b])
    return {'fixed_body_and_face': fixed, 'heaviest_outfit': worst_plain[0], 'heaviest_outfit_top_bottom': worst_plain[1],
            'heaviest_with_wing_and_choker': worst[0], 'limit': 15000}


def manifest(out):
    rig = bpy.data.objects['Woman']
    doc = {'model': 'models/woman.glb', 'pictures': 'pictures/woman',
           'axes': 'glTF: metres, +Y up, she faces +Z and her left is +X; 1.68 m tall',
           'shape': {'morph': 'shape', 'weight': 'shape value / 100', 'slimmest': 0, 'start': 100, 'bad_food': 150,
                     'note': 'every mesh has exactly one morph, `shape`; the body, the skin zones, clothes, hair, wings, chokers and mud all take the same weight'}}
    doc['skeleton'] = {b.name: (b.parent.name if b.parent else None) for b in rig.data.bones if not b.name.startswith('spring.')}
    doc['springs'] = {chain: {'parent': parent, 'bones': [f'{chain}.{n}' for n in range(1, len(points))],
                              'worn_by': {'hair': 'long hair (bone weights on hair below the nape)',
                                          'tail': 'ponytails', 'skirt': 'skirts'}[chain.split('.')[1]]}
                      for chain, (parent, points) in SPRINGS.items()}
    doc['anchors'] = {name: {'bone': bone, 'offset_blender': list(offset)} for name, (bone, offset) in ANCHORS.items()}
    face_nodes = {name: ('body' if name in BODY_LAYERS else name) for name in LAYERS}
    doc['body'] = {'node': 'body', 'materials': ['skin'] + [f'face_{n}' for n in BODY_LAYERS] + [None],
                   'skin_nodes': {n: bpy.data.objects[n]['zone'] for n in ITEMS if n.startswith('skin_')},
                   'note': 'the skin material (slot 0) also goes on every skin_ node; an item hides the skin_ nodes named in its `hides`'}
    doc['skin'] = {'leg_hair': {0: 'skin/0.png', 1: 'skin/1.png'}, 'fire': 'skin/fire.png', 'dirty': 'skin/dirty.png',
                   'leg_hair_note': 'MakeupType LegHair: 0 hairy (the start), 1 shaved; bodyMaterials is indexed by it'}
    doc['looks'] = {'fire_overlay': 'looks/soot.png', 'dirty_overlay': 'looks/mud.png', 'ramp': 'looks/ramp.png',
                    'note': 'fire and dirty looks of clothes, hair and accessories: their own paint with the overlay laid over in their UVs; the dirty overlay is scaled by _ScaleFadePlus, so fade 0 is exactly clean'}
    doc['face'] = {
        'canvas_mm': list(FACE_BOX), 'pixels_per_mm': 2,
        'layers': {n: {'node': face_nodes[n], 'order': o, 'follows': track} for n, (o, _, track) in LAYERS.items()},
        'poses': makeup.POSES,
        'lookup': 'picture = face/<id>_<look>_<pose>.png when the layer follows a pose track and the file exists, else face/<id>_<look>.png',
        'nose': 'face/nose.png', 'lashes_id': 1, 'natural_id': 0}
    entries = {}
    for id, kind, look, pose in makeup.entries():
        e = entries.setdefault(id, {'kind': kind, 'looks': {}})
        e['looks'].setdefault(look, {})[pose or 'default'] = makeup.picture(id, look, pose)
    for kind, rows in makeup.KINDS.items():
        for id, title, *_ in rows:
            entries[id]['title'] = title
            entries[id]['makeup_type'] = makeup.MAKEUP_TYPE[kind]
            entries[id]['icon'] = f'icons/{kind}_{id}.png'
    entries[0]['title'], entries[0]['makeup_type'], entries[0]['icon'] = 'natural', 'all five', 'icons/natural_0.png'
    entries[1]['title'] = 'eyelashes'
    doc['face_pictures'] = {id: entries[id] for id in sorted(entries)}
    items = defaultdict(list)
    for row in CATALOG:
        if row.get('slot') in ('top', 'bottom', 'shoes', 'hair', 'wing', 'choker'):
            items[row['slot']].append({'id': row['id'], 'node': row['node'], 'title': row['title'],
                                       'hides': row['hides'], 'icon': row['icon'], 'dating': bool(row.get('dating')),
                                       'triangles': triangles([row['node']])})
    doc['items'] = dict(items)
    doc['items_note'] = 'wing 0 and choker 0 are none (no node); dating meshes carry isDatingOutfit; shoes -1 (dating) shows bare feet'
    doc['mud'] = [{'node': n, 'mudType': t} for n, t in MUD_TYPES.items()]
    doc['clips'] = {}
    for name, c in clips.CLIPS.items():
        length = c['frames']
        e = {'duration': round(length / clips.FPS, 4), 'frames': length + 1, 'loop': c['loop'],
             'events': [{'name': k, 't': round(f / length, 4)} for k, f in c['events'].items()],
             'face': clips.face_track(c)}
        if 'mirror_of' in c:
            e['mirror_of'] = c['mirror_of']
        if 'speed' in c:
            e['speed'] = round(c['speed'], 4)
        doc['clips'][name] = e
    doc['outfits'] = {}
    for name, ids in OUTFITS.items():
        shown = worn(ids, ids.get('dating', False))
        doc['outfits'][name] = {'ids': {k: v for k, v in ids.items() if k != 'dating'}, 'dating': ids.get('dating', False),
                                'nodes': shown, 'triangles': triangles(shown)}
    doc['budget'] = budget()
    text = '# Made by art/woman/bake from art/woman/py; do not edit. The scheme is in art/woman/README.md.\n' + y(doc) + '\n'
    (out / 'models' / 'woman.yaml').write_text(text)


def export(out):
    rig = bpy.data.objects['Woman']
    add_anchors(rig)
    (out / 'models').mkdir(parents=True, exist_ok=True)
    path = out / 'models' / 'woman.glb'
    for obj in bpy.data.objects:
        obj.select_set(True)
    bpy.ops.export_scene.gltf(filepath=str(path), export_format='GLB', export_extras=True, export_morph_normal=False,
                              export_animations=True, export_nla_strips=True, export_force_sampling=False,
                              export_def_bones=False, export_apply=False, export_current_frame=False)
    manifest(out)
    print(f'woman: glb {path.stat().st_size / 1e6:.2f} MB')
