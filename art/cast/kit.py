"""Shared kit for the cast: shells, rig, clips, export and the toon preview.

A creature is a set of shells (smooth ellipsoids), each riding one bone rigidly, so
limbs never web together and weights need no painting. Clips are functions of the
normalised time t (0..1) that return, per bone, a turn in degrees about the world
axes of the rest pose and a shift in units; they are sampled at 30 frames a second.
Blender axes: the creature faces -Y, Z is up, the ground is z = 0.
"""
import json
import math
import subprocess
import sys
from pathlib import Path

import bpy
from mathutils import Euler, Matrix, Quaternion, Vector

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / 'common'))
from toon import camera_and_cycles, toon  # noqa: E402

FPS = 30
ROOT = Path(__file__).resolve().parents[2]
MODELS = ROOT / 'content' / 'models'
BUILD = ROOT / 'build' / 'cast'
OVERLAY_TILE = .6   # units of the soot and mud patterns' repeat

# ------------------------------------------------------------------ palette
ROSE, PLUM, CREAM, GOLD = '#FF6F9C', '#5B2A57', '#FFF6EC', '#FFC53D'
MINT, SKY, LILAC = '#4CD6A8', '#5CC2FF', '#B79CFF'
EYE, SHINE, BLUSH = '#2A1430', '#FFFFFF', '#FF8FAE'


def linear(colour):
    c = [int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)]
    return [x / 12.92 if x < .04045 else ((x + .055) / 1.055) ** 2.4 for x in c] + [1]


def material(paint):
    if paint in bpy.data.materials:
        return bpy.data.materials[paint]
    mat = bpy.data.materials.new(paint)
    mat.use_nodes = mat.use_backface_culling = True
    surface = mat.node_tree.nodes['Principled BSDF']
    surface.inputs['Base Color'].default_value = linear(paint)
    surface.inputs['Roughness'].default_value = 1
    surface.inputs['Specular'].default_value = 0
    return mat


# ------------------------------------------------------------------ maths
def clamp(x, lo=0.0, hi=1.0):
    return max(lo, min(hi, x))


def smooth(x):
    x = clamp(x)
    return x * x * (3 - 2 * x)


def wave(t, cycles=1, phase=0.0):
    """A sine that loops cleanly over t in 0..1 when cycles is whole."""
    return math.sin(2 * math.pi * (cycles * t + phase))


def keys(t, points):
    """Eased interpolation through (time, value) keys; values are numbers or tuples."""
    if t <= points[0][0]:
        return points[0][1]
    for (t0, a), (t1, b) in zip(points, points[1:]):
        if t <= t1:
            u = smooth((t - t0) / (t1 - t0)) if t1 > t0 else 1
            if isinstance(a, tuple):
                return tuple(x + (y - x) * u for x, y in zip(a, b))
            return a + (b - a) * u
    return points[-1][1]


def add(*poses):
    """Sums pose dicts of {bone: (turn, shift)} where either part may be missing."""
    out = {}
    for pose in poses:
        for bone, (turn, shift) in pose.items():
            t0, s0 = out.get(bone, ((0, 0, 0), (0, 0, 0)))
            out[bone] = (tuple(a + b for a, b in zip(t0, turn)), tuple(a + b for a, b in zip(s0, shift)))
    return out


def turn(x=0, y=0, z=0):
    return ((x, y, z), (0, 0, 0))


def shift(x=0, y=0, z=0):
    return ((0, 0, 0), (x, y, z))


# ------------------------------------------------------------------ shells
class Shell:
    def __init__(self, bone, paint, centre, radii, rot=(0, 0, 0), detail=(12, 8)):
        self.bone, self.paint, self.detail = bone, paint, detail
        self.matrix = (Matrix.Translation(Vector(centre)) @ Euler([math.radians(a) for a in rot]).to_matrix().to_4x4()
                       @ Matrix.Diagonal((*radii, 1)))
        self.centre, self.radii, self.rot = Vector(centre), Vector(radii), rot

    def surface(self, direction, lift=0.0):
        """The point of the shell's surface in a direction from its centre (in its own frame)."""
        d = Vector(direction).normalized()
        local = Vector([a * b for a, b in zip(d, self.radii)])
        rot = Euler([math.radians(a) for a in self.rot]).to_matrix()
        return tuple(self.centre + rot @ (local + local.normalized() * lift))


def ball(bone, paint, centre, radii, rot=(0, 0, 0), detail=(12, 8)):
    if not isinstance(radii, (tuple, list)):
        radii = (radii,) * 3
    return Shell(bone, paint, centre, radii, rot, detail)


def limb(bone, paint, a, b, width, depth=None, detail=(10, 6), spin=0):
    """An ellipsoid spanning from point a to point b, width thick and depth across, turned by spin about its length."""
    a, b = Vector(a), Vector(b)
    along = b - a
    q = Vector((0, 0, 1)).rotation_difference(along.normalized())
    radii = (width, depth or width, along.length / 2 + width * .35)
    s = Shell(bone, paint, tuple((a + b) / 2), radii, (0, 0, 0), detail)
    s.matrix = (Matrix.Translation((a + b) / 2) @ q.to_matrix().to_4x4() @ Matrix.Rotation(math.radians(spin), 4, 'Z')
                @ Matrix.Diagonal((*radii, 1)))
    return s


def mirror(shells):
    """The shells again on the other side (x negated), with .L bones turned into .R."""
    out = []
    for s in shells:
        m = Matrix.Diagonal((-1, 1, 1, 1)) @ s.matrix @ Matrix.Diagonal((-1, 1, 1, 1))
        c = Shell(s.bone.replace('.L', '.R'), s.paint, (0, 0, 0), (1, 1, 1), detail=s.detail)
        c.matrix = m
        out.append(c)
    return out


def sphere(u, v):
    """A unit UV sphere as plain lists, so the vertex and face order never changes between bakes."""
    points = [(0, 0, 1)]
    for i in range(1, v):
        a = math.pi * i / v
        points += [(math.sin(a) * math.cos(2 * math.pi * j / u), math.sin(a) * math.sin(2 * math.pi * j / u),
                    math.cos(a)) for j in range(u)]
    points.append((0, 0, -1))
    ring = lambda i, j: 1 + (i - 1) * u + j % u
    faces = [(0, ring(1, j), ring(1, j + 1)) for j in range(u)]
    faces += [(ring(i, j), ring(i + 1, j), ring(i + 1, j + 1), ring(i, j + 1)) for i in range(1, v - 1) for j in range(u)]
    faces += [(ring(v - 1, j), len(points) - 1, ring(v - 1, j + 1)) for j in range(u)]
    return points, faces


def build_mesh(name, shells, rig):
    verts, faces, slots, groups, paints = [], [], [], {}, []
    for s in shells:
        points, rings = sphere(*s.detail)
        base = len(verts)
        verts += [tuple(s.matrix @ Vector(p)) for p in points]
        flip = s.matrix.to_3x3().determinant() < 0
        faces += [tuple(base + i for i in (reversed(f) if flip else f)) for f in rings]
        if s.paint not in paints:
            paints.append(s.paint)
        slots += [paints.index(s.paint)] * len(rings)
        groups.setdefault(s.bone, []).extend(range(base, base + len(points)))
    mesh = bpy.data.meshes.new(name)
    mesh.from_pydata(verts, [], faces)
    mesh.polygons.foreach_set('material_index', slots)
    mesh.polygons.foreach_set('use_smooth', [True] * len(faces))
    # Coordinates for the burnt and dirty overlays, which the game lays over the paint: a projection from the
    # front, sheared a little by depth so that the sides are not streaks; the patterns repeat every OVERLAY_TILE.
    uv = mesh.uv_layers.new(name='overlay')
    corners = [0.0] * (2 * len(mesh.loops))
    for i, loop in enumerate(mesh.loops):
        x, y, z = verts[loop.vertex_index]
        corners[2 * i], corners[2 * i + 1] = (x + .5 * y) / OVERLAY_TILE, z / OVERLAY_TILE
    uv.data.foreach_set('uv', corners)
    mesh.update()
    for p in paints:
        mesh.materials.append(material(p))
    obj = bpy.data.objects.new(name, mesh)
    bpy.context.scene.collection.objects.link(obj)
    for bone, idx in groups.items():
        obj.vertex_groups.new(name=bone).add(idx, 1.0, 'REPLACE')
    obj.parent = rig
    obj.modifiers.new('rig', 'ARMATURE').object = rig
    return obj


def build_rig(name, bones):
    """bones: (name, head, tail, parent) in rest position."""
    data = bpy.data.armatures.new(name)
    rig = bpy.data.objects.new(name, data)
    bpy.context.scene.collection.objects.link(rig)
    bpy.context.view_layer.objects.active = rig
    bpy.ops.object.mode_set(mode='EDIT')
    for bname, head, tail, parent in bones:
        b = data.edit_bones.new(bname)
        b.head, b.tail = head, tail
        if parent:
            b.parent = data.edit_bones[parent]
    bpy.ops.object.mode_set(mode='OBJECT')
    for pb in rig.pose.bones:
        pb.rotation_mode = 'QUATERNION'
    return rig


def anchor(rig, name, at):
    e = bpy.data.objects.new('anchor_' + name, None)
    bpy.context.scene.collection.objects.link(e)
    e.location = at
    e.parent = rig
    return e


# ------------------------------------------------------------------ clips
class Clip:
    def __init__(self, name, seconds, loop, pose, events=()):
        self.name, self.seconds, self.loop, self.pose, self.events = name, seconds, loop, pose, dict(events)


def bake_clips(rig, clips):
    scene = bpy.context.scene
    scene.render.fps = FPS
    data = rig.animation_data_create()
    frames = {n: b.matrix_local.to_quaternion() for n, b in rig.data.bones.items()}
    for clip in clips:
        action = bpy.data.actions.new(clip.name)
        action['loop'] = clip.loop  # written into the clip's extras: the game loops it by this
        data.action = action
        count = max(2, round(clip.seconds * FPS))
        for frame in range(count + 1):
            pose = clip.pose(frame / count)
            for name, pb in rig.pose.bones.items():
                rot, loc = pose.get(name, ((0, 0, 0), (0, 0, 0)))
                q = Euler([math.radians(a) for a in rot]).to_quaternion()
                m = frames[name]
                local = m.inverted() @ q @ m
                pb.rotation_quaternion = local if local.w >= 0 else -local
                pb.location = m.inverted() @ Vector(loc)
                pb.keyframe_insert('rotation_quaternion', frame=frame)
                pb.keyframe_insert('location', frame=frame)
        track = data.nla_tracks.new()
        track.name = clip.name
        track.strips.new(clip.name, 0, action)
    data.action = None


def triangles(obj):
    return sum(len(p.vertices) - 2 for p in obj.data.polygons)


def export(name, rig, body, clips, height, anchors):
    MODELS.mkdir(parents=True, exist_ok=True)
    BUILD.mkdir(parents=True, exist_ok=True)
    path = MODELS / f'{name}.glb'
    bpy.ops.export_scene.gltf(filepath=str(path), export_format='GLB', export_animations=True,
                              export_morph=False, export_extras=True, export_apply=False)
    zs = [v.co.z for v in body.data.vertices]
    info = dict(file=f'{name}.glb', height=round(max(zs) - min(zs), 3), bottom=round(min(zs), 3),
                triangles=triangles(body),
                bones=len(rig.data.bones),
                clips=[dict(name=c.name, seconds=round(max(2, round(c.seconds * FPS)) / FPS, 3), loop=c.loop,
                            events=[dict(name=k, at=v) for k, v in c.events.items()]) for c in clips],
                anchors={k: [round(v, 3) for v in to_game(p)] for k, p in anchors.items()})
    (BUILD / f'{name}.json').write_text(json.dumps(info, indent=1))
    print(f'CAST {name}: {info["triangles"]} triangles, {len(rig.data.bones)} bones, {len(clips)} clips, '
          f'{path.stat().st_size / 1024:.0f} KiB')


def to_game(p):
    """Blender (x, y, z) with z up to the file's y-up axes: (x, z, -y)."""
    return (p[0], p[2], -p[1])


# ------------------------------------------------------------------ toon preview
# The game's look imitated in Cycles (art/common/toon.py, shared with the woman's icons and sheets).


def preview(rig, body, height):
    inks = {m.name: m.copy() for m in body.data.materials}
    hull = body.copy()
    hull.data = body.data.copy()
    bpy.context.scene.collection.objects.link(hull)
    for slot in hull.material_slots:
        slot.material = inks[slot.material.name]
    push = hull.modifiers.new('ink', 'DISPLACE')
    push.direction, push.mid_level, push.strength = 'NORMAL', 0, .012 * height
    for name, ink in inks.items():
        toon(bpy.data.materials[name])
        toon(ink, ink=True)
    camera_and_cycles(rig, transparent_bounces=24).data.type = 'ORTHO'
    scene = bpy.context.scene
    scene.render.threads_mode, scene.render.threads = 'FIXED', 3


def shoot(rig, path, clip, frame, angle, centre, span, size=260):
    scene = bpy.context.scene
    rig.animation_data.action = bpy.data.actions[clip]
    scene.frame_set(frame)
    cam = scene.camera
    cam.rotation_euler = (math.radians(78), 0, math.radians(angle))
    cam.location = Vector(centre) + cam.rotation_euler.to_matrix() @ Vector((0, 0, 20))
    cam.data.ortho_scale = span
    scene.render.resolution_x = scene.render.resolution_y = size
    scene.render.filepath = str(path)
    bpy.ops.render.render(write_still=True)


def contact_sheet(name, rig, body, clips, height, centre, span):
    """Front, three-quarter and side at rest, then every clip at five moments."""
    preview(rig, body, height)
    out = BUILD / 'shots' / name
    out.mkdir(parents=True, exist_ok=True)
    rows = []
    first = clips[0].name
    views = [(0, 'front'), (-35, 'three-quarter'), (-90, 'side'), (180, 'back')]
    row = []
    for i, (angle, label) in enumerate(views):
        p = out / f'view_{i}.png'
        shoot(rig, p, first, 0, angle, centre, span)
        row.append((p, label))
    rows.append(row)
    # clips that travel across the screen are seen side on too, as the game shows them
    shots = [(c, -30, '') for c in clips] + [(c, -90, ' side') for c in clips if c.name in ('walk', 'run', 'attack')]
    for clip, angle, label in shots:
        count = max(2, round(clip.seconds * FPS))
        row = []
        for i, u in enumerate((0, .25, .5, .75, 1)):
            frame = round(u * count)
            p = out / f'{clip.name}{label.strip()}_{i}.png'
            shoot(rig, p, clip.name, frame, angle, centre, span)
            row.append((p, f'{clip.name}{label} {u:.2f}'))
        rows.append(row)
    sheet = BUILD / f'{name}_sheet.png'
    args = ['montage']
    for row in rows:
        for p, label in row + [(None, '')] * (5 - len(row)):
            args += ['-label', label, str(p) if p else 'xc:none']
    args += ['-tile', '5x', '-geometry', '260x260+4+4', '-background', CREAM, '-fill', PLUM,
             '-font', 'DejaVu-Sans', '-pointsize', '15', str(sheet)]
    subprocess.run(args, check=True)
    print(f'CAST sheet {sheet}')


def main(name, build):
    """build() returns (rig, body, clips, height, anchors, centre, span)."""
    bpy.ops.wm.read_factory_settings(use_empty=True)
    rig, body, clips, height, anchors, centre, span = build()
    bake_clips(rig, clips)
    for k, p in anchors.items():
        anchor(rig, k, p)
    export(name, rig, body, clips, height, anchors)
    if '--sheet' in sys.argv:
        contact_sheet(name, rig, body, clips, height, centre, span)
