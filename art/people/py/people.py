"""Builds one of the cast on the woman's skeleton: her body and face layers, clothes from her makers, hair of
their own, then a warp of space into their build, their clips, the .glb and a manifest fragment.

    blender -b --factory-startup -P people.py -- CONTENT_DIR NAME FRAGMENT.yaml [--sheets DIR]

Names are the keys of cast.CAST. Needs the woman's face pictures (content/pictures/woman) for the sheets only.
"""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path[:0] = [str(HERE), str(HERE.parents[1] / 'woman' / 'py')]
from clothes import *  # noqa: E402,F403
from hair import *  # noqa: E402,F403
import clips  # noqa: E402
import export  # noqa: E402
import acts  # noqa: E402
import cast  # noqa: E402

LIMB = ('arm', 'forearm', 'hand', 'fingers', 'tips')


# ------------------------------------------------------------------ hair of their own

def beanie(paint, brim, under):
    """A knitted cap pulled down to the brows, a rolled brim and a pompom, over cropped hair."""
    around = np.degrees(turn(24))
    edge = np.interp(180 - abs(180 - around), (0, 60, 100, 180), (50, 66, 92, 104))
    rings = [on_scalp(around, edge * t, 13 + 3 * t)[0] for t in (0, .2, .45, .7, .88, 1)]
    cap = loft(paint, rings)
    cap.faces.append(list(range(24)))
    ribs = np.tile(np.arange(24) % 2, 6)
    cap.uv[:] = np.stack([.5 + 0 * ribs, .8 - .02 * ribs], 1)
    band = loft(brim, [on_scalp(around, edge - d, lift)[0] for d, lift in ((-4, 14), (2, 24), (10, 26), (16, 17))])
    band.uv[:] = .5
    top, _ = on_scalp(np.array(0.), np.array(0.), 46)
    return [hair_cap(under), cap, band, bead(brim, top, (.038, .038, .034), sides=10, rows=6)]


def mask(head, paint):
    """A burglar's band over the eyes, lifted off the head, with holes the painted eyes show through."""
    band = head.lifted(.0035, paint)

    def field(p):
        x, y, z = p.pos.T
        strip = .028 - abs(z - 1.476 - .006 * ease(.02, -.1, y))
        holes = ((abs(x) - .054) / .036) ** 2 + ((z - 1.47) / .024) ** 2 - 1
        return np.minimum(strip, holes)
    piece = band.cut(field)
    piece.uv[:] = .5
    piece.rig = 'head'
    return piece


def front_locks(paint, sets, steps=10):
    return [comb(paint, keys, steps, .42) for keys in sets]


def short_hair(style, colour, extra=None):
    """Men's hair: the woman's scalp cap with short locks combed over it."""
    paint = 'hair' + colour
    cap = hair_cap(paint)
    pieces = [cap]
    if style == 'quiff':   # swept up and back off the brow
        pieces += front_locks(paint, [[(a - 10, 6, 4, 14), (a, 30, 24, 28), (a + 4, 46, 30, 18), (a + 6, 52, 20, 3)]
                                      for a in (-36, -14, 8, 30)], 12)
        pieces += front_locks(paint, [[(s * 70, 40, 6, 12), (s * 82, 70, 8, 22), (s * 88, 92, 4, 3)] for s in (1, -1)])
    elif style == 'crop':   # a side parting, combed flat to one side
        pieces += front_locks(paint, [[(a - 30, 18, 3, 10), (a, 40, 12, 26), (a + 22, 50, 10, 20), (a + 34, 56, 4, 3)]
                                      for a in (-40, -16, 8)], 12)
        pieces += front_locks(paint, [[(s * 74, 44, 4, 12), (s * 84, 74, 6, 22), (s * 88, 96, 3, 3)] for s in (1, -1)])
    elif style == 'messy':   # tufts every way
        rng = np.random.default_rng(6)
        for a in np.linspace(-150, 150, 11):
            d0 = 12 + rng.uniform(0, 10)
            pieces.append(comb(paint, [(a, d0, 4, 12), (a + rng.uniform(-12, 12), d0 + 22, 16, 17),
                                       (a + rng.uniform(-25, 25), d0 + 40, 22, 2)], 9, .5))
        pieces += front_locks(paint, [[(a, 20, 6, 12), (a + 14, 44, 16, 18), (a + 26, 58, 6, 2)] for a in (-36, -6, 24)], 10)
    elif style == 'curly':   # a cloud of round curls
        rng = np.random.default_rng(3)
        for n in range(38):
            around, down = rng.uniform(-180, 180), rng.uniform(0, 1) ** .7 * 100
            down = min(down, np.interp(abs(around), (0, 60, 100, 180), (48, 70, 96, 118)))
            at, out = on_scalp(np.array(around), np.array(down), 16)
            pieces.append(bead(paint, at, vec(.03, .03, .026) * rng.uniform(.8, 1.2), sides=7, rows=4))
            pieces[-1].uv[:] = (.5, .55)
    elif style == 'long':   # to the jaw, tucked behind the ears
        pieces += fall(paint, 112, 8, count=8, start=86, tuck=4, steps=12)
        pieces += front_locks(paint, [[(a - 20, 10, 4, 12), (a, 34, 18, 30), (a + 24, 56, 18, 26), (a + 40, 86, 10, 14), (a + 44, 104, 6, 2)]
                                      for a in (-44, -18)], 14)
        pieces += front_locks(paint, [[(a + 20, 10, 4, 12), (a, 34, 18, 30), (a - 24, 56, 18, 26), (a - 40, 86, 10, 14), (a - 44, 104, 6, 2)]
                                      for a in (10, 36)], 14)
    elif style == 'swept':   # longish on top, swept to the side, short at the back
        pieces += front_locks(paint, [[(a - 34, 10, 6, 14), (a - 4, 34, 20, 30), (a + 26, 48, 18, 24), (a + 46, 62, 10, 12), (a + 56, 70, 4, 2)]
                                      for a in (-42, -18, 6, 28)], 14)
        pieces += front_locks(paint, [[(s * 100, 30, 8, 16), (s * 118, 80, 10, 28), (s * 128, 112, 4, 4)] for s in (1, -1)])
    if style == 'buzz':
        cap = cap.lifted(.004)
        pieces = [cap]
    for p in pieces:
        p.rig = 'head'
    return pieces


def glam_hair(colour, band):
    """Big, glossy and swept high: a long wavy fall with a side sweep, the crown lifted."""
    paint = 'hair' + colour
    # Lofted coarser than the woman's hair: she stands beside her, and the two share a frame's budget.
    pieces = [hair_cap(paint)] + fall(paint, 172, 34, wave=16, count=5, steps=7) + side_sweep(paint, 140, 1.4)
    pieces.append(comb(paint, [(-20, 4, 10, 30), (0, 24, 44, 44), (20, 46, 30, 36), (34, 62, 10, 10)], 7, .5))
    pieces.append(bead(band, on_scalp(np.array(-70.), np.array(40.), 26)[0], (.022, .014, .022), (0, 0, -30), sides=8, rows=4))
    return pieces


# ------------------------------------------------------------------ the figure

def plain_skin(colour):
    def make(paint):
        mat = material(colour).copy()
        mat.name = paint
        return mat
    return make


def remake(name, change, **meta):
    """Builds an item again from its pieces, changed; it keeps its manifest entry."""
    (pieces, rig), obj = ITEMS[name], bpy.data.objects[name]
    row = next(r for r in CATALOG if r['node'] == name)
    CATALOG.remove(row)
    mesh = obj.data
    bpy.data.objects.remove(obj)
    bpy.data.meshes.remove(mesh)
    keep = {k: v for k, v in row.items() if k not in ('node', 'hides')}
    item(name, change(pieces), rig, hides=' '.join(row['hides']), **{**keep, **meta})


def trim_legs(height):
    """Keeps the skin of the legs below a height; the rest is under the skirt."""
    remake('skin_legs', lambda pieces: [p.cut(lambda q: height - q.pos[:, 2]) for p in pieces])


def drop_ears():
    """Long hair over the ears: the body goes without them."""
    remake('body', lambda pieces: [p for i, p in enumerate(pieces) if i not in (2, 3)])   # bare, head, ears...


def manly_face():
    """Narrower eyes under heavier, lower brows: the same pictures, laid on smaller or larger. A picture's v runs
    down the face canvas (FACE_BOX); scaling v about a feature's line scales the feature on the face."""
    left, top, width, height = FACE_BOX

    def lay(layer, scale, lower_mm=0.0):
        _, (_, _, y0, y1), _ = LAYERS[layer]
        line = 1 - ((y0 + y1) / 2 - top) / height

        def change(pieces):
            for p in pieces:
                p.uv[:, 1] = line + (p.uv[:, 1] - line) / scale + lower_mm / height
            return pieces
        remake(layer, change)
    lay('eyes', .84)
    lay('brows', 1.3, 2)


def dress(who):
    c = cast.CAST[who]
    MAKERS['skin'] = plain_skin(c['skin'])
    rig = make_armature()
    head = build_person()
    if c.get('mask'):
        item('mask', [mask(head, c['mask'])], 'head', slot='mask')
    kind, paint, trim, cut = c['top']
    top('top', paint, trim, **cut, slot='top')
    kind, paint, band, cut = c['bottom']
    {'skirt': skirt, 'trousers': trousers, 'shorts': shorts}[kind]('bottom', paint, band, **cut, slot='bottom')
    if kind == 'skirt':   # the legs above the hem never show from outside the skirt
        trim_legs(cut.get('hem', .55) + .08)
    kind, paint, trim, cut = c['shoes']
    shoes('shoes', paint, trim, **cut, slot='shoes')
    if c['build'].get('man'):
        manly_face()
    style, colour, *more = c['hair']
    if style == 'glam':
        item('hair', glam_hair(colour, *more), 'hair', slot='hair')
        drop_ears()
    elif style == 'beanie':
        item('hair', beanie(colour, *more), 'head', slot='hair')
    else:
        item('hair', short_hair(style, colour), 'head', slot='hair')
    hidden = {z for n in ('top', 'bottom', 'shoes') for z in bpy.data.objects[n].get('hides', '').split()}
    drop = [f'skin_{z}' for z in hidden] + ([] if c.get('lashes') else ['lashes'])
    for name in drop:
        bpy.data.objects.remove(bpy.data.objects[name])
        ITEMS.pop(name)
    return rig


def armness(obj):
    """How much of each vertex follows an arm: its weight on the limb joints."""
    a = np.zeros(len(obj.data.vertices))
    limbs = {g.index for g in obj.vertex_groups if g.name.split('.')[0] in LIMB}
    for v in obj.data.vertices:
        a[v.index] = sum(g.weight for g in v.groups if g.group in limbs)
    return np.clip(a, 0, 1)


def warp(p, arm, b):
    """The woman's figure into another build. Rigid on the arms (they only move out and scale), so the clips'
    arm directions still mean the same."""
    x, y, z = p.T.copy()
    trunk = 1 - arm
    m = b.get('man', 0)
    if m:   # a man's trunk: flat chest, straight waist, thicker neck
        bust = np.exp(-((z - 1.16) / .06) ** 2) * trunk * m
        y = np.where(y < -.06, -.06 + (y + .06) * (1 - .85 * bust), y)
        waist = np.exp(-((z - 1.06) / .08) ** 2) * trunk * m
        x, y = x * (1 + .28 * waist), y * (1 + .12 * waist)
        neck = ease(1.27, 1.3, z) * ease(1.39, 1.35, z) * trunk * m
        x, y = x * (1 + .22 * neck), y * (1 + .12 * neck)
        # a man's face: a broader, squarer jaw and leaner cheeks than hers
        jaw = ease(1.47, 1.39, z) * ease(1.35, 1.37, z) * trunk * m
        x = x * (1 + .17 * jaw)
        cheek = ease(1.4, 1.45, z) * ease(1.53, 1.48, z) * ease(-.02, -.06, y) * trunk * m
        y = y * (1 - .08 * cheek)
    girth = b.get('girth', 0) * trunk * ease(.5, .8, z) * ease(1.3, 1.15, z)
    x, y = x * (1 + girth), y * (1 + girth)
    chest = ease(.98, 1.2, z) * ease(1.38, 1.3, z)
    x = x + arm * np.sign(x) * b['shoulders'] + trunk * x * b['shoulders'] / .112 * chest
    pelvis = ease(.8, .93, z) * ease(1.12, 1.0, z) * trunk
    x = x * (1 - b['hips'] * pelvis)
    belly = np.exp(-((z - 1.14) / .11) ** 2) * trunk * ease(.2, .1, abs(x))
    y = y - b['belly'] * belly * ease(.03, -.07, y)
    x = x * (1 + b['belly'] * 1.6 * belly * ease(.2, .1, abs(x)))
    s = b['body'] + (b['head'] - b['body']) * ease(1.33, 1.4, z)
    neck = 1.33 * b['body']
    z = np.where(z < 1.33, z * b['body'], neck + (z - 1.33) * s)
    return np.stack([x * s, y * s, z], 1)


def reshape(rig, who):
    b = cast.CAST[who]['build']
    for obj in [o for o in rig.children if o.type == 'MESH']:
        keys = obj.data.shape_keys.key_blocks
        basis = np.array([v.co for v in keys['Basis'].data])
        full = np.array([v.co for v in keys['shape'].data])
        mixed = basis + (full - basis) * b['shape']
        obj.shape_key_clear()   # the cast have their own build; the shape morph is the woman's alone
        obj.data.vertices.foreach_set('co', warp(mixed, armness(obj), b).ravel())
        obj.data.update()
    bpy.context.view_layer.objects.active = rig
    bpy.ops.object.mode_set(mode='EDIT')
    for bone in rig.data.edit_bones:
        base = bone.name.split('.')[0]
        head_arm = 1. if base in LIMB else 0.
        tail_arm = 1. if base in LIMB + ('shoulder',) else 0.
        bone.head = warp(np.array([bone.head]), np.array([head_arm]), b)[0]
        bone.tail = warp(np.array([bone.tail]), np.array([tail_arm]), b)[0]
    bpy.ops.object.mode_set(mode='OBJECT')


def triangles(obj):
    return sum(len(p.vertices) - 2 for p in obj.data.polygons)


# ------------------------------------------------------------------ manifest

def fragment(rig, who):
    c = cast.CAST[who]
    meshes = [o for o in rig.children if o.type == 'MESH']
    height = max(max((o.matrix_world @ v.co).z for v in o.data.vertices) for o in meshes)
    layers = {'eyes': 'eyes', 'brows': 'brows', 'lips': 'lips', 'blush': 'blush', 'shadow': 'shadow'}
    face = {layer: c['face'][kind] for layer, kind in layers.items()}
    if c.get('lashes'):
        face['lashes'] = 1
    doc = {'title': c['title'], 'model': f'models/{who}.glb', 'armature': rig.name,
           'height_m': round(height, 3), 'skin': c['skin'],
           'nodes': {o.name: triangles(o) for o in sorted(meshes, key=lambda o: o.name)},
           'triangles': sum(triangles(o) for o in meshes),
           'face_ids': face,
           'anchors': {name: {'bone': bone, 'offset_blender': list(offset)} for name, (bone, offset) in export.ANCHORS.items()},
           'clips': export.clip_entries()}
    return export.y({who: doc}, 1) + '\n'


def build(out, who):
    bpy.ops.wm.read_factory_settings(use_empty=True)
    rig = dress(who)
    reshape(rig, who)
    clips.build_clips(rig, lambda: acts.author(who))
    rig.name = rig.data.name = who
    export.add_anchors(rig)
    return rig


if __name__ == '__main__':
    argv = sys.argv[sys.argv.index('--') + 1:]
    out, who, frag = Path(argv[0]).resolve(), argv[1], Path(argv[2])
    started = time.time()
    rig = build(out, who)
    (out / 'models').mkdir(parents=True, exist_ok=True)
    path = out / 'models' / f'{who}.glb'
    export.write_glb(path)
    frag.write_text(fragment(rig, who))
    meshes = [o for o in rig.children if o.type == 'MESH']
    print(f'people: {who}: {sum(triangles(o) for o in meshes)} triangles, {len(clips.CLIPS)} clips, '
          f'{path.stat().st_size / 1e6:.2f} MB in {time.time() - started:.1f} s')
    if '--sheets' in argv:
        import looksheets
        looksheets.contact_sheets(rig, who, out / 'pictures' / 'woman', Path(argv[argv.index('--sheets') + 1]))
