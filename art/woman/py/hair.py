"""Hair: plump locks with painted shine and dark undersides, combed in degrees over the scalp."""
from body import *


SCALP, SCALP_SIZE = vec(0, .005, 1.535), vec(.147, .146, .152)
HAIR_DARK = (.01, .5)   # a dark strip in hair.svg, for roots and undersides


def on_scalp(around, down, lift):
    """Hair is combed in degrees: around (0 brow, 90 left ear, 180 nape) and down
    from the crown. Past 90 down it hangs straight. Lift is in millimetres."""
    a, d = np.radians(around), np.radians(np.minimum(down, 90))
    out = np.stack([np.sin(d) * np.sin(a), -np.sin(d) * np.cos(a), np.cos(d)], -1)
    p = SCALP + out * (SCALP_SIZE + np.asarray(lift)[..., None] / 1000)
    p[..., 2] -= np.maximum(down - 90, 0) * .003
    return p, out


def strand(paint, path, out, width, thick, shine=None):
    """A plump leaf of hair. Its normals lean outwards so that neighbours shade as one mass."""
    along = unit(np.gradient(path, axis=0))
    side = unit(np.cross(along, out))
    up = np.cross(side, along)
    section = [(-1, -.15), (-.68, .62), (0, 1), (.68, .62), (1, -.15), (0, -.9)]
    lock = loft(paint, [[p + s * a * w + u * b * w * thick for a, b in section]
                        for p, s, u, w in zip(path, side, up, np.maximum(width, .0008))])
    run = np.r_[0, np.cumsum(np.linalg.norm(np.diff(path, axis=0), axis=1))]
    shine = run[-1] * shine if shine else np.interp(-1.635, -np.minimum.accumulate(path[:, 2]), run)
    lock.uv[:, 0] = np.tile([.5 + a * .42 for a, _ in section], len(path))
    lock.uv[:, 1] = np.repeat(.75 - (run - shine) / .62, len(section))
    lock.nor[:] = unit(lock.nor + .45 * np.repeat(up, len(section), 0) * (np.arange(len(lock.rows)) % 6 < 5)[:, None])
    belly = lock.pick(np.isin(np.arange(len(lock.rows)) % 6, (4, 5, 0)))
    belly.uv[:] = HAIR_DARK
    lock = lock.pick(np.arange(len(lock.rows)) % 6 < 5)
    lock.faces += [[i + len(lock.rows) for i in f] for f in belly.faces]
    lock.rows = np.vstack([lock.rows, belly.rows])
    return lock


def comb(paint, keys, steps=14, thick=.42, shine=None):
    """keys: around, down, lift, half width in millimetres."""
    k = spline(keys, steps)
    return strand(paint, *on_scalp(*k.T[:3]), k[:, 3] / 1000, thick, shine)


def other_side(keys):
    return [(-a, *rest) for a, *rest in keys]


def hair_cap(paint):
    around = np.degrees(turn(20))
    hairline = np.interp(180 - abs(180 - around), (0, 35, 65, 85, 105, 180), (48, 56, 84, 98, 122, 134))
    rings = []
    for t in (.02, .22, .42, .62, .81, 1):
        down = hairline * t
        rings.append(on_scalp(around, down, -(np.maximum(down - 90, 0) / 42) ** 2 * 44)[0])
    cap = loft(paint, rings)
    cap.faces.append(list(range(20)))
    cap.uv[:] = HAIR_DARK
    return cap


def fall(paint, length, flare, wave=0, count=8, start=92, tuck=0, steps=15):
    """The curtain round the back. Length in degrees down; flare, wave and tuck in millimetres."""
    locks = []
    for around in np.linspace(start, 360 - start, count):
        sign, edge = np.sign(180 - around), abs(180 - around) / 90
        end = length - 8 * edge ** 2 * (length > 170)
        keys = [(around, 3, 8, 8), (around, 32, 18, 32), (around, 64, 22, 48), (around, 94, 22, 50)]
        bends = 4 if wave else 3
        for n in range(1, bends + 1):
            t, swing = n / bends, (-1) ** (n + 1)
            drift = sign * edge * 30 * t * (length > 170)   # long hair slips behind the shoulders
            keys.append((around + drift + wave * swing * .22 * sign, 94 + (end - 94) * t,
                         24 + flare * sin(t * pi * .7) + wave * swing * t ** .7 - tuck * t ** 4,
                         11 if n == bends else 50 - 8 * t ** 3))
        locks.append(comb(paint, keys, steps))
    return locks


def side_sweep(paint, end, density=3):
    """A side parting: one big wave across the brow, a small one tucked the other way. density: points of a
    strand per key."""
    return [comb(paint, k, round(density * len(k)) - 2, shine=s) for s, k in (
        (.27, [(-30, 46, 0, 6), (-10, 50, 16, 28), (22, 62, 18, 33), (50, 78, 15, 27), (68, 102, 10, 21), (76, end - 14, 8, 24), (74, end + 8, 6, 16), (80, end + 22, 14, 2)]),
        (.25, [(-34, 38, 2, 8), (-2, 33, 32, 37), (42, 50, 34, 43), (68, 76, 31, 36), (77, 102, 30, 35), (79, end - 12, 44, 38), (82, end + 10, 38, 32), (86, end + 30, 50, 4)]),
        (.42, [(-50, 24, 2, 10), (5, 12, 32, 38), (66, 34, 33, 42), (84, 64, 30, 36), (92, 98, 22, 8)]),
        (.25, [(-24, 45, 0, 6), (-41, 54, 17, 24), (-58, 73, 18, 26), (-70, 97, 13, 21), (-78, end - 16, 10, 23), (-76, end + 6, 6, 16), (-82, end + 20, 14, 2)]),
        (.25, [(-22, 30, 2, 8), (-52, 36, 28, 33), (-72, 60, 31, 37), (-79, 96, 29, 35), (-81, end - 14, 43, 38), (-84, end + 8, 37, 32), (-88, end + 28, 49, 4)]))]


def hair_loose(name, colour, length, flare, wave=0, tuck=0, **meta):
    paint = 'hair' + colour
    pieces = fall(paint, length, flare, wave, tuck=tuck, steps=18 if wave else 14)
    item(name, [hair_cap(paint)] + pieces + side_sweep(paint, 140), 'hair', **meta)


def hair_fringe(name, colour, length, flare, tuck, **meta):
    paint = 'hair' + colour
    pieces = fall(paint, length, flare, count=10, start=72, tuck=tuck, steps=16)
    for around, tip, end, width in ((-44, -62, 92, 24), (-30, -45, 78, 22), (-20, 8, 77, 30), (2, 36, 79, 34), (28, 62, 94, 34)):
        keys = [(around - 20, 5, 8, 6), (around - 6, 25, 23, width * .8), (around, 46, 24, width * 1.1),
                (around + (tip - around) * .35, 48 + (end - 48) * .62, 16, width * .9), (tip, end, 3, 2)]
        pieces.append(comb(paint, keys, 14, .36))
    item(name, [hair_cap(paint)] + pieces, 'hair', **meta)


def twist(paint, path, radius, lobes, depth, spin, shine):
    """A fluted rope of hair, for buns and ponytails."""
    a, along = turn(lobes * 4), unit(np.gradient(path, axis=0))
    across = unit(np.cross(along, vec(1, 0, 0)))
    flute, t = 1 - depth * (1 - abs(np.sin(a * lobes / 2))), np.linspace(0, 1, len(path))
    rope = loft(paint, [p + (r * flute)[:, None] * (np.outer(np.cos(a + s), np.cross(c, d)) + np.outer(np.sin(a + s), c))
                        for p, r, c, d, s in zip(path, radius, across, along, t * spin)], caps=True)
    rope.uv[:, 0] = np.tile(.08 + .42 * abs(np.arcsin(np.sin(a * lobes / 2))) / (pi / 2), len(path))
    rope.uv[:, 1] = np.repeat(.75 - (t - shine) * .8, len(a))
    return rope


def hair_up(name, colour, band, tail=0, **meta):
    """Swept up to a bun, or to a ponytail `tail` metres long."""
    paint = 'hair' + colour
    knot, axis = on_scalp(np.array(180.), np.array(28.), 12)
    around = np.degrees(turn(40))
    hairline = np.interp(180 - abs(180 - around), (0, 35, 65, 85, 105, 135, 180), (46, 54, 80, 98, 118, 132, 136))
    roots = on_scalp(around, hairline, -(np.maximum(hairline - 90, 0) / 42) ** 2 * 62)[0] - SCALP
    flute, rings = abs(np.sin(np.radians(around) * 5)), []
    for t in (0, .06, .17, .32, .48, .64, .8, .95):
        lift = -.014 + (.028 + .007 * flute) * ease(-.08, .26, t) * (1 - .25 * t)
        rings.append(SCALP + unit(unit(roots) * (1 - t) + axis * t) * (SCALP_SIZE + lift[:, None]))
    swept = loft(paint, rings)
    swept.uv[:, 0] = np.tile(.08 + .42 * flute ** 2, 8)
    swept.uv[:, 1] = np.repeat(np.linspace(1.1, .5, 8), 40)
    pieces = [swept]
    for keys, shine in (
            ([(-24, 42, 0, 6), (-4, 48, 19, 28), (26, 61, 20, 33), (54, 78, 16, 27), (78, 92, 13, 17), (100, 96, 6, 3)], .3),
            ([(-28, 34, 4, 8), (2, 30, 30, 33), (44, 46, 30, 38), (74, 66, 26, 31), (100, 78, 19, 20), (124, 76, 8, 3)], .3),
            ([(-18, 42, 0, 6), (-37, 51, 19, 25), (-58, 70, 20, 29), (-78, 88, 15, 20), (-102, 95, 6, 3)], .3),
            ([(-18, 30, 4, 8), (-50, 36, 27, 29), (-76, 56, 26, 32), (-98, 72, 20, 22), (-124, 76, 8, 3)], .3)):
        pieces.append(comb(paint, keys, 18, shine=shine))
    pieces += pair(comb(paint, [(62, 76, 0, 6), (70, 96, 5, 12), (69, 110, 3, 12), (64, 123, -8, 9), (64, 136, -8, 1)], 12, .6, -1))
    u, v = vec(1, 0, 0), np.cross(axis, vec(1, 0, 0))
    pieces.append(piping(band, np.array([knot + axis * .012 + (.038 if tail else .068) * (u * cos(a) + v * sin(a))
                                         for a in turn(16)]), .015, 16, 6))
    if tail:
        k = spline([(0, 0, 0, .026), (.005, .03, .062, .046), (.045, .1, .066, .066), (.1, .15, -tail * .12, .074),
                    (.125, .135, -tail * .48, .066), (.14, .1, -tail * .8, .044), (.2, .09, -tail * 1.08, .002)], 24)
        pieces.append(twist(paint, knot + k[:, :3], k[:, 3], 6, .16, 1.6, .26))
        pieces[-1].rig = 'tail'
    else:
        t = np.linspace(pi - .06, .5, 14)
        pieces.append(twist(paint, knot + np.outer(.066 - .062 * np.cos(t), axis), .09 * np.sin(t), 8, .06, 1.3, .45))
    item(name, pieces, 'head', **meta)


