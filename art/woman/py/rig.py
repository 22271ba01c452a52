"""The skeleton, the skin weights and the body-shape morph.

Joint names are part of the game's contract (see ../README.md): never rename one.
Weights and the shape morph are functions of position, so anything she wears follows them for free.
"""
from kit import *


SHOULDER, DROOP = vec(.112, .006, 1.243), radians(35)
ARM_ALONG, ARM_UP, FORWARD = vec(cos(DROOP), 0, -sin(DROOP)), vec(sin(DROOP), 0, cos(DROOP)), vec(0, -1, 0)
ELBOW, WRIST, KNUCKLE, TIPS = .215, .405, .475, .503   # distances down the arm
LEG_X = .074

BONES = {   # name: parent, head, tail
    'hips': (None, (0, 0, .92), (0, 0, 1.02)),
    'spine': ('hips', (0, 0, 1.02), (0, 0, 1.13)),
    'chest': ('spine', (0, 0, 1.13), (0, .006, 1.3)),
    'neck': ('chest', (0, .006, 1.3), (0, .006, 1.38)),
    'head': ('neck', (0, .006, 1.38), (0, .006, 1.68)),
}
for side, flip in (('L', vec(1, 1, 1)), ('R', vec(-1, 1, 1))):
    arm = [SHOULDER + ARM_ALONG * s for s in (0, ELBOW, WRIST, KNUCKLE, TIPS, .54)]
    leg = [(LEG_X, .005, .89), (LEG_X, -.004, .49), (LEG_X, .01, .115), (LEG_X, -.11, .01)]
    for parent, names, joints in (('chest', 'shoulder arm forearm hand fingers tips', [(.03, .006, 1.27)] + arm),
                                  ('hips', 'thigh shin foot', leg)):
        for name, head, tail in zip(names.split(), joints, joints[1:]):
            BONES[f'{name}.{side}'] = (parent, flip * head, flip * tail)
            parent = f'{name}.{side}'



# Spring chains: bones the game's spring solver swings. Each chain is `spring.<part>.<side>.<n>`, n from 1 at the
# root; the root's parent is an ordinary joint. In the clips they stay at rest, so the baked motion does not depend on
# the solver; the solver only adds sway on top.
SPRINGS = {   # chain: parent, points from root to tip
    'spring.hair.C': ('head', [(0, .135, 1.45), (0, .16, 1.33), (0, .15, 1.2), (0, .13, 1.07)]),
    'spring.hair.L': ('head', [(.1, .11, 1.45), (.13, .12, 1.33), (.14, .1, 1.2), (.14, .08, 1.07)]),
    'spring.hair.R': ('head', [(-.1, .11, 1.45), (-.13, .12, 1.33), (-.14, .1, 1.2), (-.14, .08, 1.07)]),
    'spring.tail.C': ('head', [(0, .16, 1.63), (0, .26, 1.6), (0, .3, 1.45), (0, .3, 1.3)]),
}
SKIRT_AIMS = {'F': (0, -1), 'B': (0, 1), 'L': (1, 0), 'R': (-1, 0)}
for _side, (_x, _y) in SKIRT_AIMS.items():
    SPRINGS[f'spring.skirt.{_side}'] = ('hips', [(_x * r, _y * r, z) for r, z in ((.1, .97), (.15, .8), (.22, .6))])
for _chain, (_parent, _points) in SPRINGS.items():
    for _n, (_head, _tail) in enumerate(zip(_points, _points[1:]), 1):
        BONES[f'{_chain}.{_n}'] = (_parent, _head, _tail)
        _parent = f'{_chain}.{_n}'

def down_arm(piece):
    p = piece.pos.copy()
    p[:, 0] = abs(p[:, 0])
    return (p - SHOULDER) @ ARM_ALONG


def chain(names, steps):
    """Hand the weight down a line of bones, one soft step at each joint."""
    left, out = 1, {}
    for name, step in zip(names.split(), steps + [0]):
        out[name], left = left * (1 - step), left * step
    return out



def spring_share(piece, part, z_top, z_bottom, chains):
    """Hand the weight `w` of a hanging part to the spring chains nearest it, bone by bone down the chain."""
    x, y, z = piece.pos.T
    out, total = {}, 0
    near = {}
    for side in chains:
        if part == 'skirt':
            ax, ay = SKIRT_AIMS[side]
            near[side] = np.maximum(unit(np.stack([x, y], 1) + 1e-9) @ vec(ax, ay), 0) ** 2
        else:
            near[side] = {'C': np.exp(-(x / .06) ** 2), 'L': ease(0, .12, x), 'R': ease(0, -.12, x)}[side]
        total = total + near[side]
    for side in chains:
        points = SPRINGS[f'spring.{part}.{side}'][1]
        joints = [p[2] for p in points[1:-1]]
        steps = [ease(j + .03, j - .03, z) for j in joints]
        for name, w in chain(' '.join(f'spring.{part}.{side}.{n}' for n in range(1, len(points))), steps).items():
            out[name] = w * near[side] / (total + 1e-9)
    return out


def weights(piece, rig):
    """Skin and clothes share this one rule, so they always move together."""
    x, y, z = piece.pos.T
    if rig in ('head', 'chest'):
        return {rig: 1 + 0 * z}
    if rig == 'bath':   # stands round her, moves with her hips only
        return {'hips': 1 + 0 * z}
    if rig == 'tail':   # a ponytail: from the knot it hands over to its own chain
        along = ease(.17, .3, y) * ease(1.66, 1.5, z + 0 * y)
        out = {'head': 1 - along}
        out.update({k: v * along for k, v in spring_share(piece, 'tail', 1.6, 1.3, 'C').items()})
        return out
    if rig == 'hair':   # long ends rest on her back; what hangs below the nape also swings
        back = ease(1.44, 1.2, z) * .9
        hang = ease(1.47, 1.38, z) * (1 - back)
        out = {'head': 1 - back - hang, 'chest': back}
        for k, v in spring_share(piece, 'hair', 1.45, 1.07, 'CLR').items():
            out[k] = v * hang
        return out
    s, arm = down_arm(piece), piece.arm
    if rig == 'skirt':
        legs, left = ease(.97, .66, z) * .8, ease(-.15, .15, x)
        leg = {'thigh': 1}
    else:
        legs, left = ease(.95, .79, z) * (1 - arm), ease(-.02, .02, x / (ease(.72, .84, z) + .001))   # no sharing below the hips
        leg = chain('thigh shin foot', [ease(.54, .44, z), ease(.15, .1, z)])
    collar = ease(.04, .13, abs(x)) * ease(1.16, 1.26, z) * .8
    trunk = chain('hips spine chest neck head', [ease(.96, 1.07, z), ease(1.06, 1.17, z),
                                                 ease(1.29, 1.33, z), ease(1.34, 1.39, z)])
    limb = chain('arm forearm hand fingers tips', [ease(j - r, j + r, s) for j, r in
                                                   ((ELBOW, .04), (WRIST, .022), (KNUCKLE, .02), (TIPS, .01))])
    out = {name: w * (1 - arm) * (1 - legs) * (1 - collar) for name, w in trunk.items()}
    if rig == 'skirt':   # what hangs below the hips swings on the skirt chains; at rest they are the hips
        hang = ease(.97, .86, z)
        springs = spring_share(piece, 'skirt', .97, .6, 'FBLR')
        for k, v in springs.items():
            out[k] = v * hang * out['hips']
        out['hips'] = out['hips'] * (1 - hang)
    for side, share in (('L', left), ('R', 1 - left)):
        out[f'shoulder.{side}'] = collar * (1 - arm) * share
        out.update({f'{name}.{side}': w * arm * share for name, w in limb.items()})
        out.update({f'{name}.{side}': w * legs * share for name, w in leg.items()})
    return out

ROUNDER = np.array([   # height, extra width, extra depth
    (.12, 0, 0), (.2, .14, .14), (.36, .27, .27), (.5, .27, .27), (.72, .34, .38), (.9, .33, .45),
    (.97, .43, .62), (1.04, .6, .75), (1.1, .47, .58), (1.17, .29, .33), (1.25, .13, .22),
    (1.31, .12, .14), (1.37, .17, 0), (1.42, .1, 0), (1.5, 0, 0)])


def rounder(piece, rig):
    """The shape key is a warp of space, so anything she wears gets it for free."""
    x, y, z = piece.pos.T
    wide, deep = (np.mean([np.interp(z + dz, ROUNDER[:, 0], ROUNDER[:, c]) for dz in (-.02, 0, .02)], 0)
                  for c in (1, 2))
    axis = 0 if rig in ('skirt', 'bath') else np.tanh(x / .03) * LEG_X * ease(.85, .35, z) * .8
    trunk = np.stack([(x - axis) * wide, y * deep, 0 * z], 1)
    if rig in ('skirt', 'bath'):   # grow by as much as the hips underneath, or the hem balloons
        trunk /= np.maximum(np.hypot(x / .145, y / .12), 1)[:, None]
    s, flip = down_arm(piece), np.stack([np.sign(x), 1 + 0 * x, 1 + 0 * x], 1)
    limb = (piece.pos - flip * (SHOULDER + s[:, None] * ARM_ALONG)) * (.42 * ease(.46, .1, s))[:, None]
    limb[:, 0] += np.sign(x) * .018 * ease(.25, 0, s)
    return piece.pos + trunk + (limb - trunk) * piece.arm[:, None]


def make_armature():
    rig = bpy.data.objects.new('Woman', bpy.data.armatures.new('Woman'))
    bpy.context.collection.objects.link(rig)
    bpy.context.view_layer.objects.active = rig
    bpy.ops.object.mode_set(mode='EDIT')
    for name, (parent, head, tail) in BONES.items():
        bone = rig.data.edit_bones.new(name)
        bone.head, bone.tail = head, tail
        bone.parent = rig.data.edit_bones[parent] if parent else None
    bpy.ops.object.mode_set(mode='OBJECT')
    return rig



# The game's shape value runs 0 (slimmest) to 100 (the start) and 150 (after bad food); the engine sets the glTF
# weight of the morph `shape` to value / 100, unclamped. The morph holds the step from 0 to 100, so 150 is half a
# step beyond it; SHAPE_STEP is chosen so that 150 is the fullest figure we draw.
SHAPE_STEP = 2 / 3


ITEMS = {}   # name: (pieces, rig)
CATALOG = []   # one dict per node for the manifest: node, slot, id, hides, layer...


def make_object(name, pieces, rig, decal=False):
    mesh = bpy.data.meshes.new(name)
    starts = np.cumsum([0] + [len(p.rows) for p in pieces])
    whole = Piece(SKIN, np.vstack([p.rows for p in pieces]),
                  [[int(i + n) for i in f] for p, n in zip(pieces, starts) for f in p.faces])
    mesh.from_pydata(whole.pos.tolist(), [], whole.faces)
    paints = list(dict.fromkeys(p.paint for p in pieces))
    for paint in paints:
        mesh.materials.append(material(paint, decal))
    mesh.polygons.foreach_set('material_index', [paints.index(p.paint) for p in pieces for _ in p.faces])
    mesh.polygons.foreach_set('use_smooth', [True] * len(whole.faces))
    mesh.uv_layers.new().data.foreach_set('uv', whole.uv[[i for f in whole.faces for i in f]].ravel())
    mesh.use_auto_smooth, mesh.auto_smooth_angle = True, pi
    mesh.normals_split_custom_set_from_vertices(unit(whole.nor).tolist())

    obj = bpy.data.objects.new(name, mesh)
    bpy.context.collection.objects.link(obj)
    obj.parent = obj.modifiers.new('Skin', 'ARMATURE').object = bpy.data.objects['Woman']
    rigs = [getattr(p, 'rig', None) or rig for p in pieces]   # a piece may carry its own rule
    tables = [weights(p, r) for p, r in zip(pieces, rigs)]
    bones = list(dict.fromkeys(k for t in tables for k in t))
    w = np.hstack([np.array([t.get(b, np.zeros(len(p.rows))) * np.ones(len(p.rows)) for b in bones])
                   for t, p in zip(tables, pieces)])
    w[np.argsort(np.argsort(-w, 0), 0) > 3] = 0   # four bones a vertex
    for bone, column in zip(bones, w / w.sum(0)):
        group = obj.vertex_groups.new(name=bone)
        for i in np.flatnonzero(column > .001):
            group.add([int(i)], column[i], 'REPLACE')
    obj.shape_key_add(name='Basis')
    full = np.vstack([rounder(p, r) for p, r in zip(pieces, rigs)])
    obj.shape_key_add(name='shape').data.foreach_set('co', (whole.pos + (full - whole.pos) * SHAPE_STEP).ravel())
    return obj


def item(name, pieces, rig='body', hides='', decal=False, **meta):
    """One swappable mesh. `hides` lists the skin zones it covers completely; `meta` goes to the manifest."""
    ITEMS[name] = (pieces, rig)
    obj = make_object(name, pieces, rig, decal)
    if hides:
        obj['hides'] = hides
    for key, value in meta.items():
        if value is not None:
            obj[key] = value
    CATALOG.append(dict(node=name, hides=hides.split(), **meta))
    return obj
