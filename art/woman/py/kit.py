"""Palette, materials and the mesh kit (Piece): patches of quads carried through subdividing and cutting."""
import re
import subprocess
import sys
import tempfile
import time
from collections import defaultdict
from math import cos, pi, radians, sin
from pathlib import Path

import bpy
import numpy as np
from mathutils import Euler, Matrix, Quaternion, Vector
from mathutils.bvhtree import BVHTree

HERE = Path(__file__).resolve().parent.parent      # art/woman
SCRATCH = tempfile.TemporaryDirectory()
TMP = Path(SCRATCH.name)
# ------------------------------------------------------------------ 1 Palette

ROSE, PLUM, CREAM, GOLD = '#FF6F9C', '#5B2A57', '#FFF6EC', '#FFC53D'
MINT, SKY, LILAC = '#4CD6A8', '#5CC2FF', '#B79CFF'
SKIN = '#FBCBAA'


def linear(colour):
    c = [int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)]
    return [x / 12.92 if x < .04045 else ((x + .055) / 1.055) ** 2.4 for x in c] + [1]


MAKERS = {}   # paint name: function making a special material (skin, face layers)


def material(paint, decal=False):
    """Paint is '#RRGGBB', or 'drawing#RRGGBB' for svg/drawing.svg in that tint, or a name in MAKERS."""
    if paint in bpy.data.materials:
        return bpy.data.materials[paint]
    if paint in MAKERS:
        return MAKERS[paint](paint)
    drawing, colour = paint[:-7], paint[-7:]
    mat = bpy.data.materials.new(paint)
    mat.use_nodes = mat.use_backface_culling = True
    nodes, links = mat.node_tree.nodes, mat.node_tree.links
    surface = nodes['Principled BSDF']
    surface.inputs['Base Color'].default_value = linear(colour)
    surface.inputs['Roughness'].default_value = 1
    if drawing:
        svg = (HERE / 'svg' / f'{drawing}.svg').read_text()
        svg = re.sub(r' color="#\w+"', f' color="{colour}"', svg, count=1)
        png = TMP / f'{drawing}_{colour[1:]}.png'
        subprocess.run(['rsvg-convert', '-z', '3' if decal else '2', '-o', png], input=svg.encode(), check=True)
        tex = nodes.new('ShaderNodeTexImage')
        tex.image = bpy.data.images.load(str(png))
        tex.extension = 'REPEAT' if drawing.startswith('print') else 'EXTEND'
        links.new(tex.outputs['Color'], surface.inputs['Base Color'])
        if decal:
            links.new(tex.outputs['Alpha'], surface.inputs['Alpha'])
            mat.blend_method = 'BLEND'
    return mat


# ----------------------------------------------------------------- 2 Mesh kit

def vec(*a):
    return np.array(a, float)


def unit(v):
    return v / (np.linalg.norm(v, axis=-1, keepdims=True) + 1e-12)


def ease(a, b, x):
    t = np.clip((x - a) / (b - a), 0, 1)
    return t * t * (3 - 2 * t)


def spline(keys, at):
    """Catmull-Rom through rows of numbers; `at` is a count or a list of 0..1."""
    k = np.array(keys, float)
    k = np.vstack([2 * k[0] - k[1], k, 2 * k[-1] - k[-2]])
    t = (np.linspace(0, 1, at) if np.isscalar(at) else np.array(at)) * (len(k) - 3)
    i = np.minimum(t.astype(int), len(k) - 4)
    f = (t - i)[:, None]
    a, b, c, d = k[i], k[i + 1], k[i + 2], k[i + 3]
    return b + .5 * f * (c - a + f * (2 * a - 5 * b + 4 * c - d + f * (3 * (b - c) + d - a)))


class Piece:
    """A patch of one paint. Each vertex row is x y z, u v, armness, normal;
    the whole row is carried through subdividing and cutting."""

    def __init__(self, paint=SKIN, rows=(), faces=()):
        self.paint, self.faces, self.ink = paint, [list(f) for f in faces], 1.0
        self.rows = np.array(rows, float).reshape(-1, 9)

    pos = property(lambda self: self.rows[:, :3])
    uv = property(lambda self: self.rows[:, 3:5])
    arm = property(lambda self: self.rows[:, 5])
    nor = property(lambda self: self.rows[:, 6:])

    def add(self, points, arm=0):
        rows = np.zeros((len(points), 9))
        rows[:, :3], rows[:, 5] = points, arm
        self.rows = np.vstack([self.rows, rows])
        return list(range(len(self.rows) - len(rows), len(self.rows)))

    def bridge(self, a, b):
        self.faces += [[a[i - 1], a[i], b[i], b[i - 1]] for i in range(len(a))]
        return b

    def edges(self):
        table = defaultdict(list)
        for n, f in enumerate(self.faces):
            for i in range(len(f)):
                table[frozenset((f[i - 1], f[i]))].append(n)
        return table

    def tidy(self):
        used = sorted({i for f in self.faces for i in f})
        new = {old: n for n, old in enumerate(used)}
        self.rows, self.faces = self.rows[used], [[new[i] for i in f] for f in self.faces]
        return self

    def shade(self):
        """Smooth normals; turns the piece right side out if it needs it."""
        tri = np.array([(f[0], f[i], f[i + 1]) for f in self.faces for i in range(1, len(f) - 1)])
        a, b, c = (self.pos[tri[:, i]] - self.pos.mean(0) for i in range(3))
        if (np.cross(b, c) * a).sum() < 0:
            self.faces = [f[::-1] for f in self.faces]
        total = np.zeros_like(self.pos)
        for f in self.faces:
            p = self.pos[f]
            total[f] += unit(np.cross(p - p[0], np.roll(p, -1, 0) - p[0]).sum(0)) * (1 if len(f) > 3 else .6)
        self.nor[:] = unit(total)
        return self

    def soften(self, passes):
        """Blur the normals. A two-tone ramp turns every small dent into a blotch."""
        ends = np.array([list(e) for e in self.edges()])
        for _ in range(passes):
            total = self.nor.copy()
            np.add.at(total, ends.ravel(), self.nor[ends[:, ::-1].ravel()])
            self.nor[:] = unit(total)
        return self

    def smooth(self):
        """One Catmull-Clark step."""
        old, edges = self.tidy().rows, self.edges()
        mids = np.array([old[f].mean(0) for f in self.faces])
        ring, fan, rim = defaultdict(list), defaultdict(set), defaultdict(list)
        index, splits = {}, []
        for e, fs in edges.items():
            a, b = e
            index[e] = len(old) + len(mids) + len(splits)
            splits.append((old[a] + old[b] + mids[fs].sum(0)) / 4 if len(fs) == 2 else (old[a] + old[b]) / 2)
            for p, q in ((a, b), (b, a)):
                (ring if len(fs) == 2 else rim)[p].append(q)
                fan[p].update(fs)
        moved = [.75 * v + .25 * old[rim[i]].mean(0) if rim[i] else
                 v + (old[ring[i]].mean(0) + mids[list(fan[i])].mean(0) - 2 * v) / len(ring[i])
                 for i, v in enumerate(old)]
        faces = [[v, index[frozenset((v, f[(i + 1) % len(f)]))], len(old) + n, index[frozenset((f[i - 1], v))]]
                 for n, f in enumerate(self.faces) for i, v in enumerate(f)]
        return Piece(self.paint, np.vstack([moved, mids, splits]), faces).shade()

    def cut(self, field):
        """Scissors: a copy of the part where field(piece) is positive."""
        d, rows, made, faces = field(self), list(self.rows), {}, []
        for f in self.faces:
            kept = []
            for a, b in zip(f, f[1:] + f[:1]):
                if d[a] > 0:
                    kept.append(a)
                if (d[a] > 0) != (d[b] > 0):
                    if frozenset((a, b)) not in made:
                        made[frozenset((a, b))] = len(rows)
                        rows.append(rows[a] + (rows[b] - rows[a]) * np.clip(d[a] / (d[a] - d[b]), .01, .99))
                    kept.append(made[frozenset((a, b))])
            if len(kept) > 2:
                faces.append(kept)
        return Piece(self.paint, rows, faces).tidy()

    def pick(self, mask, rule=all):
        """A copy of the whole faces whose corners pass the mask."""
        return Piece(self.paint, self.rows, [f for f in self.faces if rule(mask[f])]).tidy()

    def lifted(self, by, paint=None):
        out = Piece(paint or self.paint, self.rows, self.faces)
        if hasattr(self, 'rig'):
            out.rig = self.rig
        out.pos[:] += unit(out.nor) * np.reshape(by, (-1, 1))
        return out

    def mirrored(self):
        out = Piece(self.paint, self.rows * vec(-1, 1, 1, 1, 1, 1, -1, 1, 1), [f[::-1] for f in self.faces])
        out.ink = self.ink
        if hasattr(self, 'rig'):
            out.rig = self.rig
        return out

    def hems(self):
        """Open edges as loops of vertex rows."""
        edges = self.edges()
        step = {f[i - 1]: f[i] for f in self.faces for i in range(len(f))
                if len(edges[frozenset((f[i - 1], f[i]))]) == 1}
        while step:
            loop, at = [], next(iter(step))
            while at in step:
                loop.append(at)
                at = step.pop(at)
            yield self.rows[loop]


def pair(*pieces):
    return [p for piece in pieces for p in (piece, piece.mirrored())]


def loft(paint, rings, caps=False, closed=False):
    piece = Piece(paint)
    loops = [piece.add(r) for r in rings]
    for a, b in zip(loops, loops[1:] + loops[:closed]):
        piece.bridge(a, b)
    if caps:
        piece.faces += [loops[0][::-1], loops[-1]]
    return piece.shade()


def turn(n):
    return np.arange(n) * 2 * pi / n


def oval(z, width, front, back, angles, x=0, square=1):
    """A level ring that starts at the front and runs towards her left."""
    s, c = np.sin(angles), np.cos(angles)
    s, c = np.sign(s) * abs(s) ** square, np.sign(c) * abs(c) ** square
    return np.stack([x + width * s, (front + back) / 2 - (back - front) / 2 * c, z + 0 * s], 1)


def bead(paint, centre, size, tilt=(0, 0, 0), sides=8, rows=5):
    spin = np.array(Euler([radians(a) for a in tilt]).to_matrix())
    rings = [oval(-cos(t), sin(t), -sin(t), sin(t), turn(sides)) for t in np.linspace(.3, pi - .3, rows)]
    return loft(paint, [(r * size) @ spin.T + centre for r in rings], caps=True)


def piping(paint, loop, radius, steps=20, sides=4):
    """A cord round a closed loop of points, or round a hem."""
    loop = np.vstack([loop, loop[:1]])
    run = np.r_[0, np.cumsum(np.linalg.norm(np.diff(loop[:, :3], axis=0), axis=1))]
    rows = np.stack([np.interp(np.arange(steps) * run[-1] / steps, run, c) for c in loop.T], 1)
    p = rows[:, :3]
    along = unit(np.roll(p, -1, 0) - np.roll(p, 1, 0))
    up = unit(np.cross(p - p.mean(0), along))
    out = np.cross(along, up)
    cord = loft(paint, [[p[i] + radius * (out[i] * cos(a) + up[i] * sin(a)) for a in turn(sides)]
                        for i in range(steps)], closed=True)
    if rows.shape[1] > 3:
        cord.arm[:] = np.repeat(rows[:, 5], sides)
    cord.ink = .6
    return cord


def front_of(piece, x, z):
    tree = BVHTree.FromPolygons(piece.pos.tolist(), piece.faces)
    return np.array(tree.ray_cast((x, -1, z), (0, 1, 0))[0])


