"""Clothes cut from the body cage, skirts lofted round the hips, shoes round the feet; wings and chokers."""
from body import *


WAIST = 1.04   # tops tuck in here and every bottom has a band over it, so any two go together


def bow(paint, at, size):
    loop = loft(paint, [[at + size * vec(x, d * cos(a), x * .18 + h * sin(a)) for a in turn(6)] for x, d, h in
                        ((.05, .08, .1), (.5, .2, .34), (.88, .2, .48), (1.04, .08, .32))], caps=True)
    tail = loft(paint, [[at + size * vec(x + w * cos(a), y + .06 * sin(a), z + w * cos(a) * .5) for a in turn(4)] for x, y, z, w in
                        ((.05, 0, 0, .08), (.3, -.35, -.6, .2), (.46, -.6, -1.1, .24))], caps=True)
    return pair(loop, tail) + [bead(paint, at - (0, size * .1, 0), vec(.22, .2, .24) * size, sides=6, rows=4)]


def top(name, paint, trim, sleeve=.13, puff=0, bell=0, scoop=0, vee=0, roll=False, collar=0, tie=None, buttons=0,
        crop=0, peplum=0, patches=(), **meta):
    """sleeve: length down the arm. puff, bell: fullness at shoulder and forearm.
    scoop or vee: depth of the neckline. collar: its width."""
    rows = [(s, r + puff * np.interp(s, (.04, .1, sleeve - .012), (.55, 1, 0)) + bell * np.interp(s, (.1, .32, .39), (0, 1, 0)))
            for s, r in sorted(ARM + [(sleeve - .012, np.interp(sleeve, *zip(*ARM)))] * (sleeve < .18))]
    cloth = figure(arm=rows).lifted(.005, paint)
    arm = cloth.arm
    cloth.uv[:, 0] = cloth.pos[:, 0] / .042
    cloth.uv[:, 1] = (cloth.pos[:, 2] * (1 - arm) + (1.265 - down_arm(cloth)) * arm) / .042

    def neckline(p):
        x, y, z = p.pos.T
        dip = scoop * np.sqrt(np.clip(1 - (x / .075) ** 2, 0, 1)) + vee * np.clip(1 - abs(x) / .066, 0, 1)
        return 1.307 - dip * ease(.02, -.02, y) - z

    cloth.soften(4)
    body = cloth.cut(lambda p: p.pos[:, 2] + p.arm - WAIST + .012 - crop).cut(lambda p: sleeve - down_arm(p) * (p.arm > .5)).cut(neckline)
    pieces = [body]
    for hem in body.hems():
        if hem[:, 5].mean() > .5:
            pieces.append(piping(trim, hem, .008, 12, 5))
        elif hem[:, 2].mean() > 1.2 and not (roll or collar):
            hem[:, :3] += .002 * hem[:, 6:]
            pieces.append(piping(trim, hem, .006, 32, 5))
    if roll:
        pieces.append(loft(trim, [oval(z, r, .006 - r, .006 + r, turn(14)) + np.outer(np.cos(turn(14)), (0, 0, -.007))
                                  for z, r in ((1.296, .05), (1.303, .056), (1.322, .053), (1.342, .049), (1.347, .036))]))
    if collar:
        tree = BVHTree.FromPolygons(cloth.pos.tolist(), cloth.faces)
        inner = spline([(.002, -.056, 1.306 - scoop), (.03, -.047, 1.311 - scoop * .8), (.05, -.015, 1.31), (.045, .035, 1.311), (0, .052, 1.311)], 7)
        outer = spline([(.02, -.08, 1.3 - scoop - collar), (.035 + collar, -.07, 1.315 - scoop - collar), (.052 + collar, -.02, 1.29),
                        (.04 + collar, .055, 1.28), (0, .066, 1.305 - collar)], 7)

        def rest(p, lift):
            at, normal = tree.find_nearest(p)[:2]
            return np.array(at + normal * lift)
        leaf = loft(trim, [[rest(a + (b - a) * t, h) for t, h in ((-.2, .012), (.6, .017), (1.2, .009), (.5, .001))]
                           for a, b in zip(inner, outer)], caps=True).smooth()
        leaf.ink = .7
        pieces += pair(leaf)
    if tie:
        pieces += bow(tie, front_of(cloth, 0, 1.296 - scoop - vee) - (0, .016, 0), .04)
    for z in np.linspace(1.095, 1.275 - vee - scoop - collar - .06 * bool(tie), buttons):
        pieces.append(bead(trim, front_of(cloth, 0, z), (.008, .008, .005), (90, 0, 0), rows=3))
        pieces[-1].ink = .5
    for s, colour in patches:   # darned patches on the elbows of an old jumper
        for flip in (1, -1):
            patch = bead(colour, on_arm(s, -.004, .03) * vec(flip, 1, 1), (.03, .026, .012), (0, 55 * flip, 0), sides=8, rows=3)
            patch.arm[:] = 1
            pieces.append(patch)
    if peplum:   # a frill round the waist, over the band of any bottom
        a = turn(48)
        rings = [oval(z, w, -d, d, a) for z, w, d in ((1.06, .1, .075), (1.02, .12 + peplum, .09 + peplum),
                                                       (.98, .13 + peplum * 1.6, .1 + peplum * 1.6))]
        for i, r in enumerate(rings):
            r[:, :2] *= (1 + .06 * i * np.cos(a * 8))[:, None]
        pieces.append(loft(paint, rings))
    hides = ('shoulders' if sleeve > .03 else '') + (' trunk' if not crop else '') + ' arms' * (sleeve > .3)
    item(name, pieces, hides=hides.strip(), **meta)


def belt(paint, buckle):
    band = loft(paint, [oval(z, w, -d - .004, d, turn(20)) for z, w, d in (
        (1.012, .096, .064), (1.016, .104, .074), (1.038, .095, .069), (1.058, .092, .067), (1.062, .078, .055))])
    clasp = np.array([(.018 * sin(a), -.078, WAIST - .003 + .014 * cos(a)) for a in turn(12)])
    return [band, piping(buckle, clasp, .0045, 12)]


def skirt(name, paint, band, hem=.55, flare=.27, folds=9, trim=None, **meta):
    a = turn(folds * 6)
    rows = spline([(1.025, .096, -.07, .066), (.97, .138, -.092, .1), (.88, .125 + flare * .22, -.07 - flare * .19, .09 + flare * .19),
                   ((.88 + hem) / 2, .1 + flare * .48, -.045 - flare * .48, .06 + flare * .48), (hem, flare, -flare * .86, flare * .9)], 9)
    rings = []
    for row in rows:
        drop = (1.025 - row[0]) / (1.025 - hem)
        ring = oval(*row, a)
        ring[:, :2] *= 1 + .12 * drop ** .8 * np.cos(a * folds)[:, None]
        ring[:, 2] += .006 * drop * np.cos(a * folds)
        rings.append(ring)
    cloth = loft(paint, rings)
    valley = np.outer(ease(0, .8, np.linspace(0, 1, len(rings))), ease(-.3, -1, np.cos(a * folds))).ravel()
    cloth.nor[:] = unit(cloth.nor - np.outer(valley, (0, 0, 1.25)))   # tipped down, the folds fall into shade
    # The print is laid out like a real circle skirt: flat, and spreading from the waist.
    reach = .28 + np.repeat(np.r_[0, np.cumsum(np.linalg.norm(np.diff(rows[:, :2], axis=0), axis=1))], len(a))
    fan = np.tile(np.arcsin(np.sin(a)), len(rings)) * .33
    cloth.uv[:] = np.stack([reach * np.sin(fan), reach * np.cos(fan)], 1) / .085
    edge = rings[-1]
    low = edge * (1.035, 1.035, 1) - (0, 0, .026)
    border = loft(trim or paint[-7:], [edge, low])
    border.nor[:] = np.tile(cloth.nor[-len(a):], (2, 1))
    lining = loft(trim or paint[-7:], [low, edge * (.96, .96, 1), rings[-3] * (.94, .94, 1)])
    lining.faces, lining.nor[:] = [f[::-1] for f in lining.faces], (0, 0, -1)
    lining.nor[len(a):] = unit(lining.pos[len(a):] * (-1, -1, 0))
    border.nor[len(a):, 2] = -.5
    lining.nor[:len(a)] = border.nor[len(a):] - (0, 0, 1)
    item(name, [cloth, border, lining] + belt(band, GOLD), 'skirt', hides='hips', **meta)


def trousers(name, paint, band, hem=.11, flare=.062, cuff=None, patches=None, buckle=GOLD, **meta):
    rows = LEG[:2] + [(z, r, -r - .002, r + .008) for z, r in
                      ((.54, .05), (.49, .049), (.43, .05), (.3, .03 + flare * .42), (hem, flare))]
    cloth = figure(leg=rows).lifted(.008, paint).soften(2).cut(lambda p: WAIST - p.pos[:, 2] - p.arm)
    cuffs = [piping(cuff or paint, h, .007, 16) for h in cloth.hems() if h[:, 2].mean() < .8]
    knees = [bead(patches, (sx * LEG_X, -.06, .5), (.03, .01, .036), sides=10, rows=4) for sx in (1, -1)] if patches else []
    item(name, [cloth] + cuffs + knees + belt(band, buckle), hides='hips legs', **meta)


def shoes(name, paint, trim, shaft=0, heel=.012, style='pump', **meta):
    """Pumps with an ankle strap, boots when the shaft has a height, and flats, sneakers, sandals and slippers:
    the same last with another sole, heel and upper."""
    rows = [(-.078, .061, .05, .104, .035), (-.11, .044, .054, .085, .039), (-.138, .022, .051, .066, .039), (-.14, .004, .045, .052, .036)]
    if shaft:
        rows = [(-.033, shaft, .052, shaft, .038), (-.028, .15, .044, .15, .032), (-.044, .102, .05, .11, .035), (-.085, .066, .055, .095, .04)] + rows[1:]
    if style in ('sneaker', 'slipper'):   # a rounder, higher toe box
        rows = [(-.04, .095, .06, .11, .04)] + [(fy, fz * 1.12 + .004, by, bz, w * 1.06) for fy, fz, by, bz, w in rows[1:]]
    rows = spline(rows, len(rows) + 3)
    upper = loft(paint, [foot_ring(*r, 18) for r in rows])
    if style == 'sandal':   # only a toe band and a heel cup are left of the upper
        upper = upper.cut(lambda p: np.maximum(.045 - abs(p.pos[:, 1] + .085), p.pos[:, 1] - .02))
    sole_depth = {'sneaker': .014, 'slipper': .012}.get(style, .005)
    sole = loft(trim, [foot_ring(fy - .003, fz + dz, by + .002, bz + dz, w + .002, 20)
                       for fy, fz, by, bz, w in rows[-1:] for dz in (sole_depth, -.004)], caps=True)
    pieces = [upper, sole]
    if style in ('pump', 'boot', 'sandal'):
        pieces.append(loft(trim, [oval(z, r, .028 - r, .028 + r, turn(10), LEG_X) for z, r in
                                  ((.056, .021), (.03, heel + .002), (0, heel))], caps=True))
    if shaft:
        pieces.append(piping(trim, foot_ring(*rows[0], 14), .006, 12))
    elif style in ('pump', 'sandal'):
        pieces.append(piping(paint, oval(.132, .028, -.026, .04, turn(12), LEG_X), .005, 12))
    elif style == 'sneaker':   # a toe cap in the sole's colour
        pieces.append(upper.cut(lambda p: -.118 - p.pos[:, 1]).lifted(.002, trim))
    elif style == 'slipper':   # a pompom on the toe
        pieces.append(bead(trim, (LEG_X, -.115, .07), (.022, .02, .02), sides=8, rows=5))
    item(name, pair(*pieces), hides='feet' if shaft or style in ('sneaker', 'slipper') else '', **meta)   # closed shoes


def shorts(name, paint, band, hem=.62, cuff=None, **meta):
    rows = [LEG[0], (hem, .072, -.078, .084)]
    cloth = figure(leg=rows).lifted(.008, paint).soften(2).cut(lambda p: WAIST - p.pos[:, 2] - p.arm)
    cloth.uv[:, 0] = cloth.pos[:, 0] / .042   # a print's tile a few centimetres wide, as on the tops
    cloth.uv[:, 1] = cloth.pos[:, 2] / .042
    cuffs = [piping(cuff or paint, h, .007, 16) for h in cloth.hems() if h[:, 2].mean() < .8]
    item(name, [cloth] + cuffs + belt(band, GOLD), hides='hips', **meta)


# ------------------------------------------------------------ Accessories

def sheet(paint, outline, root, thick=.004):
    """A flat shape in the plane behind her back, given as a closed outline (x, z); two faces, rim between."""
    outline = np.asarray(outline, float)
    rings = [np.stack([root[0] + (outline[:, 0] - root[0]) * s, root[1] + 0 * outline[:, 0] + y,
                       root[2] + (outline[:, 1] - root[2]) * s], 1)
             for s, y in ((.02, 0), (1, .006), (1, .006 + thick), (.02, .012 + thick))]
    piece = loft(paint, rings)
    piece.pos[:, 1] += .3 * (piece.pos[:, 0] - root[0])   # swept back as they spread
    piece.uv[:] = .5
    return piece


WING_SHAPES = {   # left wing outlines (x out, z up), closed; rounded by corner cutting
    'butterfly': [(.04, 1.27), (.12, 1.43), (.25, 1.52), (.34, 1.47), (.32, 1.34), (.21, 1.26), (.29, 1.17), (.27, 1.06),
                  (.17, 1.03), (.07, 1.17)],
    'angel': [(.04, 1.28), (.14, 1.42), (.3, 1.52), (.44, 1.5), (.41, 1.42), (.43, 1.36), (.37, 1.3), (.38, 1.22),
              (.3, 1.18), (.29, 1.1), (.2, 1.1), (.16, 1.04), (.08, 1.16)],
    'fairy': [(.04, 1.27), (.1, 1.48), (.19, 1.63), (.24, 1.6), (.21, 1.43), (.12, 1.28), (.21, 1.15), (.2, 1.06),
              (.11, 1.1), (.05, 1.22)],
    'heart': [(.04, 1.24), (.07, 1.37), (.15, 1.44), (.25, 1.43), (.3, 1.34), (.25, 1.21), (.11, 1.1)],
}


def wing_outline(kind, cuts=1):
    p = np.array(WING_SHAPES[kind], float)
    for _ in range(cuts):
        q = np.roll(p, -1, 0)
        p = np.stack([.75 * p + .25 * q, .25 * p + .75 * q], 1).reshape(-1, 2)
    return p


def wings(name, kind, paint, trim, **meta):
    root = vec(.03, .085, 1.24)
    left = sheet(paint, wing_outline(kind), root)
    rim = wing_outline(kind)
    vein = piping(trim, np.stack([rim[:, 0], .094 + .3 * (rim[:, 0] - root[0]), rim[:, 1]], 1), .004, 24)
    for p in (left, vein):
        p.rig = 'chest'
    pieces = pair(left, vein)
    for p in pieces:
        p.rig = 'chest'
    item(name, pieces, 'chest', **meta)


def choker(name, kind, paint, trim, **meta):
    ring = oval(1.318, .046, -.039, .047, turn(24))
    band = piping(paint, ring, .0045 if kind != 'ribbon' else .006, 24, 6)
    pieces = [band]
    front = vec(0, -.047, 1.31)
    if kind == 'cameo':
        pieces.append(bead(trim, front - (0, .004, .012), (.013, .005, .016), (0, 0, 0), sides=10, rows=5))
    elif kind == 'pearls':
        pieces = [bead(paint, p + unit(p - vec(0, .004, 1.318)) * .004, (.0065, .0065, .0065), sides=5, rows=3)
                  for p in oval(1.316, .048, -.041, .049, turn(16))]
    elif kind == 'heart':
        for sx in (-1, 1):
            pieces.append(bead(trim, front - (sx * .005, .004, .012), (.007, .004, .008), (0, sx * 30, 0), sides=8, rows=4))
        pieces.append(bead(trim, front - (0, .004, .019), (.005, .004, .006), sides=8, rows=4))
    else:   # ribbon with a bow
        pieces += bow(trim, front - (0, .005, .002), .026)
    item(name, pieces, **meta)
