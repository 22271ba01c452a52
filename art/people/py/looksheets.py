"""Contact sheets of one of the cast in the woman's toon imitation (build/, never content/): front, side and back
at rest, then every clip at five moments."""
from pathlib import Path

import clips
import makeup
import preview
import sheets
from body import LAYERS
from kit import *  # noqa: F403

FACE_TEX = {}


def ink_hulls(rig):
    """Outlines: a copy of each mesh pushed out along its normals, showing only its back faces."""
    for obj in [o for o in rig.children if o.type == 'MESH']:
        hull = obj.copy()
        hull.data = obj.data.copy()
        hull.name = obj.name + '.ink'
        bpy.context.collection.objects.link(hull)
        mesh = hull.data
        solid = [p.index for p in mesh.polygons if not mesh.materials[p.material_index].name.startswith('face_')]
        keep = {v for i in solid for v in mesh.polygons[i].vertices}
        if not keep:
            bpy.data.objects.remove(hull)
            continue
        co = np.array([v.co for v in mesh.vertices])
        nor = np.array([v.normal for v in mesh.vertices])
        mesh.vertices.foreach_set('co', (co + nor * preview.OUTLINE).ravel())
        for slot in hull.material_slots:
            ink = slot.material.copy()
            preview.toon(ink, ink=True)
            slot.material = ink
        gone = [p for p in mesh.polygons if p.index not in set(solid)]
        if gone:
            import bmesh
            bm = bmesh.new()
            bm.from_mesh(mesh)
            bm.faces.ensure_lookup_table()
            bmesh.ops.delete(bm, geom=[bm.faces[p.index] for p in gone], context='FACES')
            bm.to_mesh(mesh)
            bm.free()


def set_up(rig, pictures):
    for layer in LAYERS:
        mat = bpy.data.materials.get('face_' + layer)
        if mat:
            tex = mat.node_tree.nodes.new('ShaderNodeTexImage')
            tex.image = bpy.data.images.load(str(pictures / 'face' / 'nose.png'))
            tex.extension = 'CLIP'
            FACE_TEX[layer] = tex
    solids = [m for m in bpy.data.materials]
    ink_hulls(rig)
    for mat in solids:
        preview.toon(mat)
    preview.set_up_camera(rig)
    bpy.context.scene.cycles.seed = 0


def dress_face(pictures, ids, expression):
    state = dict(zip(('eyes', 'mouth', 'brows'), expression))
    for layer, (_, _, track) in LAYERS.items():
        if layer not in FACE_TEX:
            continue
        if layer == 'nose':
            rel = 'face/nose.png'
        else:
            id = ids.get(layer, 0)
            rel = makeup.picture(id, 'normal', state[track]) if track else None
            if not rel or not (pictures / rel).exists():
                rel = makeup.picture(id, 'normal')
        FACE_TEX[layer].image = preview.image(rel) if preview.PICTURES else bpy.data.images.load(str(pictures / rel))


def shoot(rig, path, size, clip, frame, angle, ids, pictures, height, expression=None):
    scene = bpy.context.scene
    rig.animation_data.action = bpy.data.actions[clip] if clip else None
    if not clip:
        for b in rig.pose.bones:
            b.rotation_quaternion, b.location = (1, 0, 0, 0), (0, 0, 0)
    dress_face(pictures, ids, expression or (preview.expression_at(clip, frame) if clip else ('open', 'smile', 'calm')))
    scene.frame_set(frame)
    camera = scene.camera
    camera.rotation_euler = (radians(87), 0, radians(angle))
    camera.location = Vector((0, 0, height * .53)) + camera.rotation_euler.to_matrix() @ Vector((0, 0, 5))
    camera.data.sensor_fit, camera.data.lens = 'VERTICAL', camera.data.sensor_height * 5 / (height * 1.2)
    scene.render.resolution_x, scene.render.resolution_y = size
    scene.render.filepath = str(path)
    bpy.ops.render.render(write_still=True)


def contact_sheets(rig, who, pictures, out):
    preview.PICTURES = pictures
    out.mkdir(parents=True, exist_ok=True)
    set_up(rig, pictures)
    import cast
    c = cast.CAST[who]
    ids = {layer: c['face'].get(layer, 0) for layer in ('eyes', 'brows', 'blush', 'lips', 'shadow')}
    ids['lashes'] = 1
    height = max(v.co.z for o in rig.children if o.type == 'MESH' for v in o.data.vertices)
    cells, captions = [], []
    for angle, caption in ((0, 'front'), (90, 'side'), (180, 'back'), (-30, 'three quarter')):
        png = TMP / f'{who}_view_{angle}.png'
        shoot(rig, png, (300, 520), None, 0, angle, ids, pictures, height)
        cells.append(png)
        captions.append(caption)
    sheets.sheet(cells, 4, (300, 520), out / f'{who}_views.png', captions)
    cells, captions = [], []
    for name, k in clips.CLIPS.items():
        for n in range(5):
            frame = round(k['frames'] * n / 4)
            png = TMP / f'{who}_{name}_{n}.png'
            shoot(rig, png, (150, 260), name, frame, -20, ids, pictures, height)
            cells.append(png)
            captions.append(f'{name} {frame}')
    sheets.sheet(cells, 10, (150, 260), out / f'{who}_clips.png', captions)
