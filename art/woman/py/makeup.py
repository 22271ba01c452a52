"""The face-picture catalogue: one id space for every makeup kind (content.md, Wardrobe).

id 0 is her natural face and suits every kind: each face layer shows only what lies in its footprint, so the one
picture gives natural eyes on the eye layer, natural lips on the lips layer and nothing on the blush layer.
id 1 is the eyelashes. Every other id belongs to one kind. Pure Python: the bake and the Blender scripts share it.
"""
POSES = {   # pose track: poses, the first is the resting one; names are unique across tracks
    'eyes': ['open', 'closed', 'happy', 'sad'],
    'mouth': ['smile', 'laugh', 'pout', 'gasp'],
    'brows': ['calm', 'worried', 'raised'],
}
LOOKS = ['normal', 'fire', 'dirty']
KIND_TRACK = {'eyes': 'eyes', 'lashes': 'eyes', 'brows': 'brows', 'lips': 'mouth', 'shadow': None, 'blush': None}
KIND_LOOKS = {'eyes': ['normal'], 'lashes': ['normal'], 'brows': ['normal'],
              'lips': LOOKS, 'shadow': LOOKS, 'blush': LOOKS}
# The catalogue's makeup slots (MakeupType) and the face kinds they fill.
MAKEUP_TYPE = {'blush': 'Cheek', 'lips': 'Lips', 'eyes': 'Eye', 'shadow': 'EyeShadow', 'brows': 'EyeBrows'}

# kind: list of (id, name, drawing options)
EYES = [(2, 'emerald', '#2FB58F', 'round'), (3, 'sky', '#3FA2EE', 'round'), (4, 'hazel', '#9A6A2E', 'almond'),
        (5, 'violet', '#8E5BD8', 'doe'), (6, 'amber', '#E09A25', 'almond'), (7, 'grey', '#7E93A8', 'doe')]
BROWS = [(8, 'arch', '#5E2C34', 'arch'), (9, 'straight', '#4A2A22', 'straight'), (10, 'fine', '#6B3B30', 'fine'),
         (11, 'bold', '#3A1C1A', 'bold'), (12, 'soft', '#8A5A40', 'round'), (13, 'lifted', '#5E2C34', 'lifted')]
BLUSH = [(14, 'rose', '#FF6F9C', 'soft'), (15, 'peach', '#FF9A6B', 'wide'), (16, 'berry', '#D84A86', 'high'),
         (17, 'freckles', '#E88A70', 'freckles'), (18, 'sweet', '#FF5A7A', 'lines'), (19, 'sunkissed', '#F07F5A', 'bridge')]
LIPS = [(20, 'pink', '#F0457E', 'full'), (21, 'berry', '#B72B68', 'full'), (22, 'coral', '#FF6F5E', 'gloss'),
        (23, 'nude', '#D98478', 'thin'), (24, 'red', '#D61F3A', 'gloss'), (25, 'plum', '#8C2F5E', 'thin')]
SHADOW = [(26, 'lilac', '#A583F5', 'soft'), (27, 'rose', '#E9799A', 'soft'), (28, 'gold', '#E8B04A', 'glitter'),
          (29, 'teal', '#2FB5B0', 'wing'), (30, 'smoky', '#6A4C70', 'smoky'), (31, 'sky', '#6FB8F0', 'wing')]
KINDS = {'eyes': EYES, 'brows': BROWS, 'blush': BLUSH, 'lips': LIPS, 'shadow': SHADOW}
NATURAL = dict(iris='#7A5230', brows='#6B4A3A', lips='#E0867E')
LASHES = '#331735'


def picture(id, look='normal', pose=None):
    """Path of a face picture under content/pictures/woman/face/."""
    return f'face/{id}_{look}' + (f'_{pose}' if pose else '') + '.png'


def entries():
    """Every face picture: (id, kind or 'natural'/'lashes', look, pose or None)."""
    out = []
    for look in LOOKS:
        for track, poses in POSES.items():
            for pose in poses:
                out.append((0, 'natural', look, pose))
        out.append((0, 'natural', look, None))
    for pose in POSES['eyes']:
        out.append((1, 'lashes', 'normal', pose))
    out.append((1, 'lashes', 'normal', None))
    for kind, rows in KINDS.items():
        track = KIND_TRACK[kind]
        for id, *_ in rows:
            for look in KIND_LOOKS[kind]:
                out.append((id, kind, look, None))
                for pose in (POSES[track] if track else []):
                    out.append((id, kind, look, pose))
    return out
