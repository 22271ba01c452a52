"""Shared kit for the rooms: parts written in the game's room coordinates, built as bevelled low-poly meshes.

Room coordinates are the game's: metres, x to the right as the room camera sees it, y up, z away from the
camera; the woman stands at the origin and the back wall is at z = WALL_Z. A look is a list of parts; each part
is a box or a cylinder in one flat paint. Blender's axes differ (the glTF export and the game's mirror on x
turn them back), so every point goes through to_blender.
"""
import math

import bmesh
import bpy
from mathutils import Matrix, Vector

WALL_Z = 2.2
FLOOR_W = 6.0


def to_blender(p):
    x, y, z = p
    return Vector((-x, -z, y))


def linear(colour):
    c = [int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)]
    return [x / 12.92 if x < .04045 else ((x + .055) / 1.055) ** 2.4 for x in c] + [1]


def mix(a, b, t):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return '#' + ''.join('%02X' % round(x + (y - x) * t) for x, y in zip(ca, cb))


def worn(colour, amount=.55):
    """The shabby version of a paint: faded toward a dusty brown-grey."""
    return mix(colour, '#8C8179', amount)


def material(paint):
    paint = paint.upper()
    if paint in bpy.data.materials:
        return bpy.data.materials[paint]
    mat = bpy.data.materials.new(paint)
    mat.use_nodes = mat.use_backface_culling = True
    surface = mat.node_tree.nodes['Principled BSDF']
    surface.inputs['Base Color'].default_value = linear(paint)
    surface.inputs['Roughness'].default_value = 1
    surface.inputs['Specular'].default_value = 0
    return mat


class Part:
    def __init__(self, kind, paint, centre, size, yaw=0.0, tilt=(0.0, 0.0), bevel=0.02, segments=12, axis='y'):
        self.kind, self.paint, self.centre, self.size = kind, paint, centre, size
        self.yaw, self.tilt, self.bevel, self.segments, self.axis = yaw, tilt, bevel, segments, axis


def box(paint, centre, size, yaw=0.0, tilt=(0.0, 0.0), bevel=0.02):
    """A box of size (width, height, depth) in room axes, turned by yaw degrees about the vertical."""
    return Part('box', paint, centre, size, yaw, tilt, bevel)


def cyl(paint, centre, radius, height, axis='y', segments=12, yaw=0.0, tilt=(0.0, 0.0), top=None):
    """A cylinder (or a cone when top differs) standing along a room axis."""
    p = Part('cyl', paint, centre, (radius, height, radius if top is None else top), yaw, tilt, 0, segments, axis)
    return p


def ball(paint, centre, radius, squash=1.0):
    return Part('ball', paint, centre, (radius, radius * squash, radius), 0, (0, 0), 0, 10)


def _matrix(part, scale):
    c = to_blender(part.centre)
    rot = (Matrix.Rotation(math.radians(part.yaw), 4, 'Z') @ Matrix.Rotation(math.radians(part.tilt[0]), 4, 'X')
           @ Matrix.Rotation(math.radians(part.tilt[1]), 4, 'Y'))
    return Matrix.Translation(c) @ rot @ Matrix.Diagonal((*scale, 1))


def _add(bm, part, slot):
    before = set(bm.faces)
    if part.kind == 'box':
        w, h, d = part.size
        geom = bmesh.ops.create_cube(bm, size=1, matrix=_matrix(part, (w, d, h)))
        verts = geom['verts']
        if part.bevel > 0:
            bm.edges.index_update()
            edges = sorted({e for v in verts for e in v.link_edges}, key=lambda e: e.index)
            b = min(part.bevel, .45 * min(w, h, d))
            bmesh.ops.bevel(bm, geom=edges + verts, offset=b, segments=1, affect='EDGES', clamp_overlap=True)
    elif part.kind == 'cyl':
        r, h, top = part.size
        axis = {'y': Matrix.Identity(4), 'x': Matrix.Rotation(math.radians(90), 4, 'Y'),
                'z': Matrix.Rotation(math.radians(90), 4, 'X')}[part.axis]
        m = _matrix(part, (1, 1, 1)) @ axis
        bmesh.ops.create_cone(bm, cap_ends=True, cap_tris=False, segments=part.segments, radius1=r, radius2=top,
                              depth=h, matrix=m)
    else:
        r, ry, _ = part.size
        bmesh.ops.create_uvsphere(bm, u_segments=part.segments, v_segments=7, radius=1,
                                  matrix=_matrix(part, (r, r, ry)))
    axis = (_matrix(part, (1, 1, 1)).to_3x3() @ _axis_dir(part)).normalized()
    for f in set(bm.faces) - before:
        f.material_index = slot
        if part.kind == 'ball':
            f.smooth = True
        elif part.kind == 'cyl':
            f.smooth = abs(f.normal.dot(axis)) < .5


def _axis_dir(part):
    return {'y': Vector((0, 0, 1)), 'x': Vector((1, 0, 0)), 'z': Vector((0, 1, 0))}[part.axis]


def build_look(name, parts):
    """One mesh object for a look, its origin at the middle of its bounds. Answers the object and that middle in
    room coordinates."""
    bm = bmesh.new()
    paints = []
    for part in parts:
        paint = part.paint.upper()
        if paint not in paints:
            paints.append(paint)
        _add(bm, part, paints.index(paint))
    lo = Vector([min(v.co[i] for v in bm.verts) for i in range(3)])
    hi = Vector([max(v.co[i] for v in bm.verts) for i in range(3)])
    mid = (lo + hi) / 2
    for v in bm.verts:
        v.co -= mid
    mesh = bpy.data.meshes.new(name)
    bm.to_mesh(mesh)
    bm.free()
    for paint in paints:
        mesh.materials.append(material(paint))
    obj = bpy.data.objects.new(name, mesh)
    bpy.context.scene.collection.objects.link(obj)
    return obj, (-mid.x, mid.z, -mid.y)


def export(path, objects):
    bpy.ops.object.select_all(action='DESELECT')
    for o in objects:
        o.select_set(True)
    bpy.ops.export_scene.gltf(filepath=str(path), export_format='GLB', use_selection=True, export_apply=False,
                              export_animations=False, export_extras=False, export_yup=True)
    for o in objects:
        bpy.data.objects.remove(o)
