"""A toon preview in Cycles for icons and contact sheets: unlit materials doing the game's shader sums.

  colour = paint * mix(SHADE, 1, smoothstep(RAMP, dot(N, LIGHT))), then paint * RIM where N grazes the view
  outline = back faces of a copy pushed out along its normals, in paint * INK
"""
import clips
import makeup
from body import LAYERS
from export import worn
from wardrobe import *


LIGHT, RAMP = (-.5, .5, .7), (.26, .5)
SHADE, SKIN_SHADE, INK = (.66, .52, .74), (.84, .6, .6), (.26, .13, .22)
RIM, RIM_EDGE, OUTLINE = 1.25, (.25, .5), .0036


def toon(mat, ink=False):
    nodes, links = mat.node_tree.nodes, mat.node_tree.links

    def node(kind, *inputs, out=0, **settings):
        n = nodes.new('ShaderNode' + kind)
        for key, value in settings.items():
            setattr(n, key, value)
        for socket, value in zip(n.inputs, inputs):
            if isinstance(value, bpy.types.NodeSocket):
                links.new(value, socket)
            else:
                socket.default_value = value
        return n.outputs[out]

    def step(normal, direction, edge):
        dot = node('VectorMath', normal, Vector(direction).normalized(), operation='DOT_PRODUCT', out=1)
        return node('MapRange', dot, *edge, interpolation_type='SMOOTHSTEP')

    tex = nodes.get('Image Texture')
    paint = tex.outputs['Color'] if tex else nodes['Principled BSDF'].inputs['Base Color'].default_value[:]
    alpha = tex.outputs['Alpha'] if mat.blend_method == 'BLEND' else 1
    if ink:
        colour = node('MixRGB', 1, paint, (*INK, 1), blend_type='MULTIPLY')
        alpha = node('NewGeometry', out='Backfacing')
    else:
        normal = node('VectorTransform', node('NewGeometry', out='Normal'), vector_type='NORMAL', convert_to='CAMERA')
        normal = node('VectorMath', normal, (1, 1, -1), operation='MULTIPLY')
        shade = SKIN_SHADE if mat.name in (SKIN, 'skin') or mat.blend_method == 'BLEND' else SHADE
        tone = node('MixRGB', step(normal, LIGHT, RAMP), (*shade, 1), (1, 1, 1, 1))
        colour = node('MixRGB', 1, paint, tone, blend_type='MULTIPLY')
        rim = node('Math', node('Math', 1, step(normal, (0, 0, 1), RIM_EDGE), operation='SUBTRACT'),
                   step(normal, (.8, .6, 0), (.1, .7)), operation='MULTIPLY')
        colour = node('MixRGB', rim, colour, node('VectorMath', paint if tex else paint[:3], (RIM,) * 3, (.05, .02, .02), operation='MULTIPLY_ADD'))
        alpha = node('Math', alpha, node('NewGeometry', out='Backfacing'), operation='SUBTRACT', use_clamp=True)
    links.new(node('MixShader', alpha, node('BsdfTransparent'), node('Emission', colour)), nodes['Material Output'].inputs[0])
    mat.cycles.sample_as_light = False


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
    for track in rig.animation_data.nla_tracks:
        track.mute = True
    scene = bpy.context.scene
    scene.camera = bpy.data.objects.new('Camera', bpy.data.cameras.new('Camera'))
    scene.collection.objects.link(scene.camera)
    scene.render.engine, scene.render.film_transparent = 'CYCLES', True
    scene.cycles.samples, scene.cycles.use_denoising, scene.cycles.filter_width = 16, False, 1.2
    scene.cycles.max_bounces, scene.cycles.transparent_max_bounces = 0, 48
    scene.view_settings.view_transform = 'Standard'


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
