"""The toon preview of the woman for icons and contact sheets: her face pictures, outfits and clips in the shared
toon look (art/common/toon.py)."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / 'common'))
import clips  # noqa: E402
import makeup  # noqa: E402
from body import LAYERS  # noqa: E402
from export import worn  # noqa: E402
from wardrobe import *  # noqa: E402,F403
import toon as shared  # noqa: E402
from toon import INK, LIGHT, RAMP, RIM, RIM_EDGE, SHADE, SKIN_SHADE  # noqa: E402,F401

OUTLINE = .0036


def toon(mat, ink=False):
    shared.toon(mat, ink, skin=mat.name in (SKIN, 'skin'))


PICTURES = None   # content/pictures/woman
FACE_TEX = {}   # layer: image texture node of its material


def set_up_preview(rig, pictures):
    global PICTURES
    PICTURES = pictures
    for layer in LAYERS:
        mat = bpy.data.materials['face_' + layer]
        tex = mat.node_tree.nodes.new('ShaderNodeTexImage')
        tex.image = bpy.data.images.load(str(pictures / 'face' / 'nose.png'))
        tex.extension = 'CLIP'
        FACE_TEX[layer] = tex
    inks = {m.name: m.copy() for m in list(bpy.data.materials)}
    for name, (pieces, kind) in ITEMS.items():
        if pieces[0].ink:
            hull = make_object(name + '.ink', [p.lifted(OUTLINE * p.ink) for p in pieces if p.ink], kind)
            for slot in hull.material_slots:
                slot.material = inks[slot.material.name]
    for name, ink in inks.items():
        toon(bpy.data.materials[name])
        toon(ink, ink=True)
    set_up_camera(rig)


def set_up_camera(rig):
    """Mutes the clips' NLA tracks (a shot picks its action) and sets up the camera and Cycles."""
    shared.camera_and_cycles(rig)


IMAGES = {}


def image(rel):
    if rel not in IMAGES:
        IMAGES[rel] = bpy.data.images.load(str(PICTURES / rel))
    return IMAGES[rel]


FACE = dict(eyes=2, brows=8, blush=14, lips=20, shadow=26)
NATURAL = dict(eyes=0, brows=0, blush=0, lips=0, shadow=0)


def dress_face(face, expression, look='normal'):
    """face: makeup id per kind; expression: (eyes, mouth, brows) poses."""
    state = dict(zip(('eyes', 'mouth', 'brows'), expression))
    for layer, (_, _, track) in LAYERS.items():
        if layer == 'nose':
            rel = 'face/nose.png'
        else:
            id = 1 if layer == 'lashes' else face[layer]
            lk = look if layer in ('blush', 'lips', 'shadow') else 'normal'
            rel = makeup.picture(id, lk, state[track]) if track else None
            if not rel or not (PICTURES / rel).exists():
                rel = makeup.picture(id, lk)
        FACE_TEX[layer].image = image(rel)


def expression_at(clip, frame):
    c = clips.CLIPS[clip]
    t = frame / max(c['frames'], 1)
    state = dict(eyes='open', mouth='smile', brows='calm')
    for k in clips.face_track(c):
        if k['t'] <= t + 1e-6:
            state.update({key: v for key, v in k.items() if key != 't'})
    return state['eyes'], state['mouth'], state['brows']


def shoot(rig, path, size, names, clip, frame, angle, shape=100, face=FACE, legs=1, centre=.93, span=2.04,
          expression=None, elevation=87):
    scene = bpy.context.scene
    for obj in rig.children:
        if obj.type != 'MESH':
            continue
        obj.hide_render = obj.name.replace('.ink', '') not in names
        obj.data.shape_keys.key_blocks['shape'].value = shape / 100
    bpy.data.materials['skin'].node_tree.nodes['Image Texture'].image = image(f'skin/{legs}.png')
    rig.animation_data.action = bpy.data.actions[clip] if clip else None
    if not clip:
        for b in rig.pose.bones:
            b.rotation_quaternion, b.location = (1, 0, 0, 0), (0, 0, 0)
    dress_face(face, expression or (expression_at(clip, frame) if clip else ('open', 'smile', 'calm')))
    scene.frame_set(frame)
    camera = scene.camera
    camera.rotation_euler = (radians(elevation), 0, radians(angle))
    camera.location = Vector((0, 0, centre)) + camera.rotation_euler.to_matrix() @ Vector((0, 0, 5))
    camera.data.sensor_fit, camera.data.lens = 'VERTICAL', camera.data.sensor_height * 5 / span
    scene.render.resolution_x, scene.render.resolution_y = size
    scene.render.filepath = str(path)
    bpy.ops.render.render(write_still=True)
