"""The body: one seamless quad cage, the head with its face layers, the skin zones clothes hide, and the mud."""
from rig import *

TRUNK = [   # height, half width, front, back
    (.85, .148, -.074, .096), (.92, .142, -.076, .1), (.985, .106, -.067, .072), (1.04, .077, -.058, .052),
    (1.095, .083, -.062, .054), (1.132, .099, -.101, .059), (1.182, .104, -.107, .063), (1.23, .112, -.079, .064),
    (1.277, .116, -.042, .05), (1.3, .046, -.031, .044), (1.33, .035, -.027, .04), (1.42, .038, -.028, .044)]
ARMPIT = 6   # the row the armhole starts on
ARM = [(.04, .034), (.1, .033), (.185, .028), (.215, .026), (.25, .03), (.32, .025), (.39, .018)]
LEG = [   # height, half width, front, back
    (.76, .07, -.074, .084), (.65, .061, -.068, .068), (.535, .046, -.052, .044), (.49, .044, -.052, .04),
    (.445, .043, -.04, .048), (.365, .051, -.038, .07), (.25, .034, -.026, .046), (.15, .024, -.019, .035)]
FOOT = [   # front y z, back y z, half width; she stands on a low heel
    (-.034, .1, .041, .108, .029), (-.08, .056, .05, .085, .036), (-.105, .03, .04, .07, .031)]


def foot_ring(fy, fz, by, bz, width, n=8):
    ring = oval(0, width, fy, by, turn(n), LEG_X)
    t = (ring[:, 1] - fy) / (by - fy)
    ring[:, 0] = LEG_X + (ring[:, 0] - LEG_X) * (.85 + .23 * ease(0, .25, t) - .2 * t)
    ring[:, 2] = fz + (bz - fz) * ease(.2, .95, t)
    return ring


def on_arm(s, forward, up):
    return SHOULDER + ARM_ALONG * s + FORWARD * forward + ARM_UP * up


def add_hand(cage, wrist, flip):
    """Palm down. Three fingers grow from the end of the palm, the thumb from its edge."""
    across = [(1, -1), (1, 1), (.34, 1), (-.34, 1), (-1, 1), (-1, -1), (-.34, -1), (.34, -1)]
    palm = [wrist] + [cage.add([on_arm(s, f * w, u * t) * flip for f, u in across], 1)
                      for s, w, t in ((.41, .018, .013), (.438, .028, .014), (.472, .03, .011))]
    for a, b in zip(palm, palm[1:]):
        cage.bridge(a, b)
    thumb = [palm[1][0], palm[1][1], palm[2][1], palm[2][0]]
    cage.faces.remove(thumb)
    end = palm[-1]
    digits = [(thumb, on_arm(.048, .036, -.018), .0105)]
    for corners, length, spread in (((0, 1, 2, 7), .052, .006), ((7, 2, 3, 6), .059, 0), ((6, 3, 4, 5), .048, -.008)):
        digits.append(([end[i] for i in corners], on_arm(length, spread, -.008), .0095))
    for loop, reach, radius in digits:
        root, reach = cage.pos[loop], (reach - SHOULDER) * flip
        if loop is thumb:
            reach = reach * vec(.7, 1, .8)
        spokes = root - root.mean(0)
        spokes = unit(spokes - np.outer(spokes @ unit(reach), unit(reach))) * radius * 1.4
        for t, size in ((.4, 1), (1, .85)):
            loop = cage.bridge(loop, cage.add(root.mean(0) + reach * t + spokes * size, 1))
        cage.faces.append(loop)


def figure(arm=ARM, leg=LEG, bare=False):
    """One seamless quad cage, subdivided once. Clothes are cut from the same
    cage with other sleeve and leg rows, so their edges line up with the skin."""
    cage = Piece()
    rows = [cage.add(oval(*r, turn(12), square=.85 if 1.1 < r[0] < 1.2 else 1)) for r in TRUNK]
    for a, b in zip(rows, rows[1:]):
        cage.bridge(a, b)
    crotch = cage.add([(0, .008, .805)])[0]
    for sign in (1, -1):
        flip, first = vec(sign, 1, 1), len(cage.faces)
        low, mid, high = ([r[sign * k] for k in (2, 3, 4)] for r in rows[ARMPIT:ARMPIT + 3])
        loop = [low[0], mid[0], high[0], high[1], high[2], mid[2], low[2], low[1]]
        cage.arm[loop] = (.05, .25, .25, .4, .25, .25, .05, .15)
        cage.pos[loop] = flip * [(.094, -.046, 1.19), (.098, -.04, 1.232), (.1, -.024, 1.272), (.112, .005, 1.281),
                                 (.1, .032, 1.272), (.098, .046, 1.232), (.094, .04, 1.194), (.098, 0, 1.196)]
        for s, r in arm:
            ring = [on_arm(s, r * cos(a), r * sin(a)) * flip for a in turn(8) - (pi / 4 if s < .3 else pi / 6)]
            loop = cage.bridge(loop, cage.add(ring, .92 if s < .06 else 1))
        if bare:
            add_hand(cage, loop, flip)
        loop = [rows[0][sign * k] for k in range(7)] + [crotch]
        rings = [oval(*r, turn(8) - pi / 4, max(LEG_X, r[1] + (.008 if r[0] > .6 else .024))) for r in leg]
        rings += [np.roll(foot_ring(*r), 1, 0) for r in FOOT] if bare else []
        for ring in rings:
            loop = cage.bridge(loop, cage.add(ring * flip))
        if sign > 0:
            cage.faces[first:] = [f[::-1] for f in cage.faces[first:]]
        cage.faces = [f for f in cage.faces if mid[1] not in f]   # open the armhole
    return cage.smooth()



# Skin UVs: legs unroll onto the lower half of the skin texture (leg hair lives there), everything else samples
# the plain upper half. The unrolling is mirrored front to back, so there is no seam.
def skin_uv(piece):
    x, y, z = piece.pos.T
    leg = (z < .78) & (piece.arm < .5)
    around = np.arctan2(abs(x) - LEG_X, -y)
    piece.uv[:, 0] = np.where(leg, abs(around) / pi, .5)
    piece.uv[:, 1] = np.where(leg, .04 + .4 * np.clip(z / .78, 0, 1), .8)


def skin_material(paint):
    mat = material('#FBCBAA').copy()
    mat.name = paint
    nodes, links = mat.node_tree.nodes, mat.node_tree.links
    tex = nodes.new('ShaderNodeTexImage')
    tex.image = bpy.data.images.load(str(SKIN_PNG['skin']))
    tex.interpolation = 'Linear'
    links.new(tex.outputs['Color'], nodes['Principled BSDF'].inputs['Base Color'])
    return mat


MAKERS['skin'] = skin_material
SKIN_PNG = {}   # look: path; written by looks.py before the body is built


def build_body():
    """Returns the bare pieces (neck, forearms, hands, feet) for the `body` node; the other zones are nodes of
    their own so that clothes can hide them."""
    body = figure(bare=True)
    x, y, z = body.soften(1).pos.T
    under_chin = ease(1.3, 1.345, z + .25 * abs(x))[:, None]   # normals paint the shadow of her jaw
    body.nor[:] = unit(body.nor + under_chin * vec(0, .3, -1.2))
    skin_uv(body)
    body.paint = 'skin'
    s, zones = down_arm(body), defaultdict(list)
    for f in body.faces:
        high, low = z[f].max(), z[f].min()
        if body.arm[f].max() > .1:
            zone = 'shoulders' if s[f].max() < .1 else 'arms' if s[f].max() < .29 else 'bare'
        else:
            zone = ('bare' if low > 1.17 and abs(x[f]).max() < .1 else 'feet' if high < .125 else 'bare' if high < .26 else
                    'legs' if high < .72 else 'hips' if high < 1.05 else 'trunk')
        zones[zone].append(f)
    for zone, faces in sorted(zones.items()):
        if zone != 'bare':
            item(f'skin_{zone}', [Piece('skin', body.rows, faces).tidy()], slot='skin', zone=zone)
    return Piece('skin', body.rows, zones['bare']).tidy()


# ------------------------------------------------------------ Head and face

EYE_LINE = 1.49
HEAD = [   # height, half width, front, back
    (1.356, .004, -.094, -.082), (1.361, .029, -.116, -.046), (1.377, .061, -.126, -.003), (1.399, .091, -.132, .042),
    (1.426, .116, -.135, .08), (1.455, .132, -.135, .115), (1.49, .139, -.131, .135), (1.535, .141, -.133, .145),
    (1.6, .125, -.118, .132), (1.655, .076, -.07, .084), (1.68, .004, 0, .008)]


def build_head():
    """The profile is carved into the front of the lofted head: brow, eye sockets, nose, lips, chin and cheeks."""
    t = np.linspace(-1, 1, 33)[:-1]
    angles = pi * (.4 * t + .6 * t * abs(t) ** 1.3)   # columns crowd towards the face
    rows = spline(HEAD, vec(0, .5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.33, 4.66, 5, 5.33, 5.66, 6, 6.5, 7, 7.5, 8, 9, 10) / 10)
    head = loft(SKIN, [oval(*r, angles) for r in rows], caps=True)
    x, y, z = head.pos.T
    front = ease(.02, -.08, y)
    nose = np.exp(-(x / .014) ** 2 - ((z - 1.444) / np.where(z > 1.444, .03, .01)) ** 2)
    bridge = np.exp(-(x / .012) ** 2 - ((z - 1.47) / .02) ** 2)
    lips = np.exp(-(x / .026) ** 2 - ((z - 1.404) / .012) ** 2)
    chin = np.exp(-(x / .03) ** 2 - ((z - 1.376) / .012) ** 2)
    under_lip = np.exp(-(x / .02) ** 2 - ((z - 1.391) / .005) ** 2)
    sockets = np.exp(-((abs(x) - .064) / .03) ** 2 - ((z - 1.488) / .018) ** 2)
    brow = np.exp(-((abs(x) - .06) / .05) ** 2 - ((z - 1.522) / .012) ** 2)
    cheeks = np.exp(-((abs(x) - .08) / .035) ** 2 - ((z - 1.438) / .03) ** 2)
    head.pos[:, 1] -= (.02 * nose + .004 * bridge + .006 * lips + .005 * chin - .002 * under_lip
                       - .004 * sockets + .003 * brow + .005 * cheeks) * front
    head.shade()
    head.nor[:] = unit(head.nor + front[:, None] * vec(0, -.35, .25))   # keeps the face in clean light
    ear = bead(SKIN, (.139, .004, 1.472), (.012, .021, .031), (0, 14, -28), sides=10, rows=6)
    for p in [head, ear]:
        p.paint = 'skin'
        p.uv[:] = (.5, .8)
    return head, pair(ear)


# Face layers. Every face picture is drawn on one canvas, in millimetres from the point between her eyes (x right,
# y down): FACE_BOX. Each layer is a copy of the head's front faces lifted a little more than the one below it,
# trimmed to its footprint, so one picture can serve any layer: it shows only what lies in that layer's footprint.
FACE_BOX = (-130, -90, 260, 220)   # left, top, width, height in mm
FACE_PX = 2   # pixels a millimetre
LAYERS = {   # name: order from the skin out, footprint (x from, x to, y from, y to) on each half, pose track it follows
    'blush': (0, (48, 128, 28, 84), None),
    'shadow': (1, (20, 120, -58, 16), 'eyes'),
    'nose': (2, (0, 26, 14, 68), None),
    'lips': (3, (0, 50, 54, 114), 'mouth'),
    'eyes': (4, (20, 122, -44, 27), 'eyes'),
    'lashes': (5, (20, 126, -48, 27), 'eyes'),
    'brows': (6, (20, 116, -80, -28), 'brows'),
}
BODY_LAYERS = ['blush', 'lips', 'shadow']   # material slots 1, 2, 3 of the body, after the skin


def face_layer(head, name):
    order, (x0, x1, y0, y1), _ = LAYERS[name]
    left, top, width, height = (v / 1000 for v in FACE_BOX)
    decal = head.lifted(0, 'face_' + name)
    decal.uv[:, 0] = (decal.pos[:, 0] - left) / width
    decal.uv[:, 1] = 1 - (EYE_LINE - decal.pos[:, 2] - top) / height
    mx, my = abs(decal.pos[:, 0]) * 1000, (EYE_LINE - decal.pos[:, 2]) * 1000
    keep = []
    for f in decal.faces:
        if decal.pos[f, 1].max() < -.02 and mx[f].max() > x0 - 4 and mx[f].min() < x1 + 4 \
                and my[f].max() > y0 - 4 and my[f].min() < y1 + 4:
            keep.append(f)
    decal.faces = keep
    decal = decal.tidy().lifted(.0005 + .0002 * order)
    decal.ink, decal.rig = 0, 'head'
    return decal


def decal_material(paint):
    mat = bpy.data.materials.new(paint)
    mat.use_nodes = mat.use_backface_culling = True
    mat.blend_method, mat.shadow_method = 'BLEND', 'NONE'
    surface = mat.node_tree.nodes['Principled BSDF']
    surface.inputs['Base Color'].default_value = (1, 1, 1, 1)
    surface.inputs['Roughness'].default_value = 1
    surface.inputs['Alpha'].default_value = 0   # the game binds the picture; until then it shows nothing
    return mat


for _name in LAYERS:
    MAKERS['face_' + _name] = decal_material


def build_person():
    """The `body` node (skin, then the blush, lips and shadow layers) and the face nodes eyes, lashes, brows, nose."""
    bare = build_body()
    head, ears = build_head()
    for p in [head] + ears:
        p.rig = 'head'
    layers = {name: face_layer(head, name) for name in LAYERS}
    item('body', [bare, head] + ears + [layers[n] for n in BODY_LAYERS], slot='body',
         materials=['skin'] + ['face_' + n for n in BODY_LAYERS])
    for name in ('nose', 'eyes', 'lashes', 'brows'):
        item(name, [layers[name]], 'head', decal=True, slot='face', layer=name)
    return head


# ------------------------------------------------------------ Mud and foam

def mud_layer(stage, paint):
    """Mud1 and Mud2: splashes on her skin and clothes, more at 2. Mud3: she stands in a bath of mud up to her
    chest, its top crowned with foam (the foam is its own node, mudType None, shown with Mud3)."""
    rng = np.random.default_rng(stage)
    if stage < 3:
        shell = figure(bare=True).lifted(.02, paint)
        blobs = rng.uniform((-.22, -.2, .05), (.22, .2, 1.25), (40 * stage, 3))

        def field(p):
            d = np.min([np.linalg.norm((p.pos - b) * (1, 1, .7), axis=1) for b in blobs], 0)
            return (.03 + .01 * stage) - d
        piece = shell.cut(field)
        piece.ink = .6
        item(f'mud_{stage}', [piece], slot='mud', id=stage - 1)
        return
    a = turn(40)
    rings = []
    for z, r in ((0, .4), (.12, .39), (.35, .35), (.7, .32), (.98, .305), (1.1, .3), (1.14, .27)):
        ring = oval(z, r, -r, r, a)
        ring[:, :2] *= (1 + .035 * np.sin(a * 7 + z * 9) * (z < 1.1))[:, None]   # lumps that slide down
        ring[:, 2] += (.012 * np.sin(a * 5) + .008 * np.cos(a * 3)) * (z > 1)
        rings.append(ring)
    bath = loft(paint, rings)
    top = loft(paint, [rings[-1], oval(1.15, .12, -.12, .12, a), oval(1.155, .02, -.02, .02, a)])
    bath.uv[:] = top.uv[:] = .5
    item('mud_3', [bath, top], 'bath', slot='mud', id=2)
    foam = []
    for i, t in enumerate(turn(22)):
        r = .3 + .015 * sin(3 * t)
        foam.append(bead('#FFFDF8', (r * sin(t), -r * cos(t), 1.13 + .012 * cos(5 * t)),
                         vec(.05, .045, .035) * (1 + .2 * sin(7 * t)), sides=8, rows=4))
    for x, y0 in ((-.18, -.2), (.15, -.22), (.0, -.26)):
        foam.append(bead('#FFFDF8', (x, y0, 1.16), (.05, .04, .03), sides=8, rows=4))
    item('mud_foam', foam, 'bath', slot='mud', id=3)
