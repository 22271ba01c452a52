"""Bakes the home rooms: the starter set and the six decorated rooms, each item with its three looks.

Run inside Blender (art/rooms/bake). Writes content/models/rooms/<part>.glb, one file a room shell and one a decor
item holding its looks as the nodes look_0, look_1 and look_2, each centred on its own origin; and
content/prefabs/rooms/<room>.yaml, which places the shell and the looks where they stand in the room.
"""
import re
import sys
from pathlib import Path

import bpy

sys.path.insert(0, str(Path(__file__).resolve().parent))
import items as it  # noqa: E402
from kit import FLOOR_W, WALL_Z, box, build_look, cyl, export  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
MODELS = ROOT / 'content' / 'models' / 'rooms'
PREFABS = ROOT / 'content' / 'prefabs' / 'rooms'
LOOKS = 3

# main, second, accent, wood, metal; then floor, wall, trim
ROOMS = [
    ('LivingRoom', dict(main='#5FC9B0', second='#FFB3C9', accent='#B79CFF', wood='#C98B5E', metal='#9A8FB0'),
     ('#E8B98A', '#FFE4EE', '#F6A5C0'), [
         ('LivingRoomWindow', it.window, {}), ('LivingRoomSofa', it.sofa, dict(x=-.95, w=1.3)), ('LivingRoomTable', it.table, {}),
         ('LivingRoomLamp', it.lamp, {}), ('LivingRoomCarpet', it.carpet, {}), ('LivingRoomShelf', it.shelf, {}),
         ('LivingRoomPlant', it.plant, {}), ('LivingRoomTv', it.tv, {})]),
    ('BedRoom', dict(main='#B79CFF', second='#FFD6E4', accent='#FF8FB8', wood='#E0B48C', metal='#C7B7D9'),
     ('#D9A77E', '#EFE4FF', '#C9B2F2'), [
         ('BedRoomBed', it.bed, {}), ('BedRoomWardrobe', it.wardrobe, dict(x=1.55, z=1.2, w=.7, h=1.8)),
         ('BedRoomMirror', it.mirror, dict(x=.85, y=1.5, w=.5, h=.7)), ('BedRoomLamp', it.lamp, dict(x=-.95, z=-.45, h=1.2)),
         ('BedRoomCarpet', it.carpet, dict(z=.0, w=1.8, round_rug=True)), ('BedRoomCurtain', it.curtain, {}),
         ('BedRoomDesk', it.desk, dict(x=.85, z=1.8)), ('BedRoomPainting', it.painting, dict(x=0.0, y=2.6))]),
    ('BathRoom', dict(main='#5CC2FF', second='#FFFFFF', accent='#FF8FB8', wood='#8FD3C7', metal='#B8C4CC'),
     ('#BFE3EA', '#E4F6FA', '#9BD7E6'), [
         ('BathRoomBathtub', it.bathtub, dict(z=1.25)), ('BathRoomSink', it.sink, {}),
         ('BathRoomMirror', it.mirror, dict(x=1.2, y=1.75, w=.6, h=.7)), ('BathRoomShower', it.shower, dict(x=-1.45, z=1.8)),
         ('BathRoomCabinet', it.cabinet, dict(x=0.0, y=2.45)), ('BathRoomTowel', it.towel, dict(x=.0, y=1.35)),
         ('BathRoomPlant', it.plant, dict(x=1.1, z=-.3)), ('BathRoomCarpet', it.carpet, dict(z=.1, w=1.5, d=.9))]),
    ('Pool', dict(main='#FF8FB8', second='#FFD86E', accent='#4CD6A8', wood='#D9A877', metal='#E4E0EC'),
     ('#F3E6D2', '#BFE9FF', '#FFFFFF'), [
         ('PoolWater', it.pool_water, {}), ('PoolChair', it.lounger, dict(x=-.95, z=-.3)), ('PoolUmbrella', it.umbrella, dict(x=1.1, z=1.5)),
         ('PoolTable', it.table, dict(x=.75, z=-.6, w=.6, h=.5, round_top=True)), ('PoolFloat', it.float_ring, {}),
         ('PoolBar', it.bar, {}), ('PoolLamp', it.garden_lamp, dict(x=1.3, z=.4)), ('PoolPlant', it.plant, dict(x=.2, z=1.95, h=1.0))]),
    ('Rooftop', dict(main='#FF8FB8', second='#C98B5E', accent='#FFC53D', wood='#B9835A', metal='#7D7390'),
     ('#B7AFC2', '#FFD9C7', '#E79BB5'), [
         ('RooftopFloor', it.deck, {}), ('RooftopSofa', it.sofa, dict(x=.9, z=1.2, w=1.3)),
         ('RooftopLights', it.string_lights, {}), ('RooftopTable', it.table, dict(x=.75, z=-.2, w=.7, round_top=True)),
         ('RooftopGrill', it.grill, dict(x=-1.3, z=1.85)), ('RooftopPlant', it.plant, dict(x=-.95, z=-.5, h=.9)),
         ('RooftopSwing', it.swing, dict(x=-.85, z=.9)), ('RooftopFence', it.fence, {})]),
    ('Gym', dict(main='#FF6F9C', second='#5CC2FF', accent='#FFC53D', wood='#C9A27E', metal='#8D8AA6'),
     ('#9FA7C7', '#E9E6FF', '#7F87B8'), [
         ('GymTreadmill', it.treadmill, {}), ('GymBike', it.bike, dict(x=1.1, z=.6)), ('GymBench', it.bench, dict(x=-1.0, z=-.2)),
         ('GymWeights', it.weights, dict(x=1.35, z=1.95)), ('GymMirror', it.mirror, dict(x=0.0, y=1.9, w=1.6, h=1.2)),
         ('GymMat', it.mat, {}), ('GymBottle', it.cooler, dict(x=.95, z=-.5)), ('GymSpeaker', it.speaker, dict(x=-1.6))]),
]


def snake(name):
    return re.sub(r'(?<!^)(?=[A-Z])', '_', name).lower()


def shell_parts(name, floor, wall, trim):
    """Floor, back wall and its trims; the outdoor rooms get a low wall and a skyline in place of the wall."""
    parts = [box(floor, (0, -.05, -.3), (FLOOR_W, .1, 5.0), bevel=0)]
    if name in ('Pool', 'Rooftop'):
        parts += [box('#BFE9FF' if name == 'Pool' else '#FFD9C7', (0, 2.5, WALL_Z + 1.5), (9, 6, .1), bevel=0),
                  box(trim, (0, .45, WALL_Z + .05), (FLOOR_W, .9, .2), bevel=.03)]
        sky = [(-2.6, 1.6, .9), (-1.7, 2.4, .7), (-.9, 1.3, .8), (.2, 2.9, .6), (1.0, 1.8, .9), (2.1, 2.6, .8)]
        tone = '#A7D8F0' if name == 'Pool' else '#D7A3B9'
        parts += [box(tone, (x, h / 2 + .8, WALL_Z + 1.3), (w, h, .1), bevel=0) for x, h, w in sky]
        if name == 'Pool':
            parts += [cyl('#FFFFFF', (x, 3.2, WALL_Z + 1.2), .35, .1, axis='z') for x in (-1.8, 1.6)]
        return parts
    parts += [box(wall, (0, 2.1, WALL_Z + .05), (FLOOR_W, 4.2, .1), bevel=0),
              box(trim, (0, .08, WALL_Z - .02), (FLOOR_W, .16, .06), bevel=.01),
              box(trim, (0, 1.0, WALL_Z - .01), (FLOOR_W, .05, .04), bevel=0)]
    return parts


def begin_parts():
    """The starter set: a bare room with a mattress, a box and a bulb, before the decorating starts."""
    parts = shell_parts('Begin', '#B8A996', '#E6DDD3', '#B2A496')
    parts += [box('#CFC4B4', (-1.1, .12, 1.1), (1.1, .24, 1.8), bevel=.06), box('#E8DFD2', (-1.1, .28, 1.75), (.6, .1, .35), bevel=.04),
              box('#C99F6E', (1.15, .3, 1.5), (.7, .6, .6), yaw=12, bevel=.02), box('#B88E5E', (1.15, .61, 1.5), (.72, .03, .62), yaw=12, bevel=0),
              box('#C99F6E', (1.3, .2, .7), (.45, .4, .45), yaw=-8, bevel=.02),
              cyl('#6A5A66', (0, 3.4, .6), .01, 1.0), cyl('#FFF2B8', (0, 2.85, .6), .07, .12)]
    return parts


def main():
    MODELS.mkdir(parents=True, exist_ok=True)
    PREFABS.mkdir(parents=True, exist_ok=True)
    for obj in list(bpy.data.objects):
        bpy.data.objects.remove(obj)

    shell, (x, y, z) = build_look('begin', begin_parts())
    export(MODELS / 'begin.glb', [shell])
    (PREFABS / 'begin.yaml').write_text(
        '# Made by art/rooms/bake from art/rooms/rooms.py; do not edit.\n'
        '# The starter set, before the rooms open.\nname: Begin\nchildren:\n  - name: Shell\n'
        f'    position: [{x:.3f}, {y:.3f}, {z:.3f}]\n    components:\n'
        '      - {type: ModelInstance, model: models/rooms/begin.glb}\n')

    for room, palette, (floor, wall, trim), decor in ROOMS:
        shell, (x, y, z) = build_look('shell', shell_parts(room, floor, wall, trim))
        export(MODELS / f'{snake(room)}.glb', [shell])
        lines = ['# Made by art/rooms/bake from art/rooms/rooms.py; do not edit.',
                 f'# The {room} room: its shell and its eight decor items, each with its three looks.',
                 f'name: {room}', 'components:', '  - type: Room', f'    roomName: {room}',
                 '    roomItems: [' + ', '.join(f'"@{name}"' for name, _, _ in decor) + ']', 'children:',
                 '  - name: Shell', f'    position: [{x:.3f}, {y:.3f}, {z:.3f}]', '    components:', f'      - {{type: ModelInstance, model: models/rooms/{snake(room)}.glb}}']
        for name, make, args in decor:
            objects, centres = [], []
            for lv in range(LOOKS):
                obj, centre = build_look(f'look_{lv}', make(lv, palette, **args))
                objects.append(obj)
                centres.append(centre)
            export(MODELS / f'{snake(name)}.glb', objects)
            lines += [f'  - name: {name}', '    components:', '      - type: RoomItem', f'        nameRoomItem: {name}',
                      '        roomItemLevels: [' + ', '.join(f'"@{name}/Look{lv}"' for lv in range(LOOKS)) + ']',
                      '    children:']
            for lv, (x, y, z) in enumerate(centres):
                lines += [f'      - name: Look{lv}', f'        position: [{x:.3f}, {y:.3f}, {z:.3f}]', '        components:',
                          f'          - {{type: RoomItemLevel, level: {lv}}}',
                          f'          - {{type: ModelInstance, model: models/rooms/{snake(name)}.glb, visibleNodes: [look_{lv}]}}']
        (PREFABS / f'{snake(room)}.yaml').write_text('\n'.join(lines) + '\n')
        print('ROOMS', room)
    for mesh in list(bpy.data.meshes):
        bpy.data.meshes.remove(mesh)


main()
