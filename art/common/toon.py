"""The game's toon look imitated in Cycles, for icons and contact sheets: unlit materials doing the shader's sums.

  colour = paint * mix(SHADE, 1, smoothstep(RAMP, dot(N, LIGHT))), then paint * RIM where N grazes the view
  outline = back faces of a copy pushed out along its normals, in paint * INK

The woman's icons and sheets, the people's and the animals' sheets all use it. Needs bpy (run inside Blender).
"""
import bpy
from mathutils import Vector

LIGHT, RAMP = (-.5, .5, .7), (.26, .5)
SHADE, SKIN_SHADE, INK = (.66, .52, .74), (.84, .6, .6), (.26, .13, .22)
RIM, RIM_EDGE = 1.25, (.25, .5)


def toon(mat, ink=False, skin=False):
    """Rebuilds a material's nodes as the toon paint, or as its ink when ink is set. Skin and blended layers take
    the warmer shade. The paint is the material's picture when it has one, else its base colour."""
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
        shade = SKIN_SHADE if skin or mat.blend_method == 'BLEND' else SHADE
        tone = node('MixRGB', step(normal, LIGHT, RAMP), (*shade, 1), (1, 1, 1, 1))
        colour = node('MixRGB', 1, paint, tone, blend_type='MULTIPLY')
        rim = node('Math', node('Math', 1, step(normal, (0, 0, 1), RIM_EDGE), operation='SUBTRACT'),
                   step(normal, (.8, .6, 0), (.1, .7)), operation='MULTIPLY')
        colour = node('MixRGB', rim, colour, node('VectorMath', paint if tex else paint[:3], (RIM,) * 3, (.05, .02, .02), operation='MULTIPLY_ADD'))
        alpha = node('Math', alpha, node('NewGeometry', out='Backfacing'), operation='SUBTRACT', use_clamp=True)
    links.new(node('MixShader', alpha, node('BsdfTransparent'), node('Emission', colour)), nodes['Material Output'].inputs[0])
    mat.cycles.sample_as_light = False


def camera_and_cycles(rig, transparent_bounces=48):
    """Mutes the clips' NLA tracks (a shot picks its action), adds the scene's camera and sets Cycles up for
    flat, seeded, noise-free toon renders on a transparent film. Returns the camera."""
    for track in rig.animation_data.nla_tracks:
        track.mute = True
    scene = bpy.context.scene
    scene.camera = bpy.data.objects.new('Camera', bpy.data.cameras.new('Camera'))
    scene.collection.objects.link(scene.camera)
    scene.render.engine, scene.render.film_transparent = 'CYCLES', True
    scene.cycles.samples, scene.cycles.use_denoising, scene.cycles.filter_width = 16, False, 1.2
    scene.cycles.max_bounces, scene.cycles.transparent_max_bounces = 0, transparent_bounces
    scene.view_settings.view_transform = 'Standard'
    return scene.camera
