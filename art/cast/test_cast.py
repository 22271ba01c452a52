"""Checks that the baked creatures and their manifest agree. Run after a bake:
/usr/bin/python3 -m unittest discover -s art/cast"""
import json
import struct
import unittest
from pathlib import Path

import yaml

MODELS = Path(__file__).resolve().parents[2] / 'content' / 'models'
WALKERS = {'dog', 'rat', 'spider'}
BUDGET = 4000


def read_glb(path):
    data = path.read_bytes()
    magic, _, _ = struct.unpack('<4sII', data[:12])
    length, kind = struct.unpack('<I4s', data[12:20])
    assert magic == b'glTF' and kind == b'JSON', path
    return json.loads(data[20:20 + length])


class Manifest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.cast = yaml.safe_load((MODELS / 'cast.yaml').read_text())['creatures']
        cls.files = {name: read_glb(MODELS / info['file']) for name, info in cls.cast.items()}

    def test_every_creature_is_there(self):
        self.assertEqual(set(self.cast), {'dog', 'rat', 'spider', 'bat', 'ghost', 'fish'})

    def test_clips_in_the_file_match_the_manifest_in_name_and_length(self):
        for name, info in self.cast.items():
            gltf = self.files[name]
            lengths = {}
            for anim in gltf['animations']:
                inputs = {gltf['accessors'][s['input']]['max'][0] for s in anim['samplers']}
                lengths[anim['name']] = max(inputs)
            with self.subTest(creature=name):
                self.assertEqual(set(lengths), {c['name'] for c in info['clips']})
                for clip in info['clips']:
                    self.assertAlmostEqual(lengths[clip['name']], clip['seconds'], places=2, msg=clip['name'])

    def test_events_fall_inside_their_clip(self):
        for name, info in self.cast.items():
            for clip in info['clips']:
                for event in clip['events']:
                    with self.subTest(creature=name, clip=clip['name'], event=event['name']):
                        self.assertTrue(0 < event['at'] < 1)
        attack = {c['name']: c for c in self.cast['spider']['clips']}['attack']
        self.assertEqual([e['name'] for e in attack['events']], ['attack'])

    def test_triangles_are_within_budget_and_as_reported(self):
        for name, info in self.cast.items():
            gltf = self.files[name]
            count = sum(gltf['accessors'][p['indices']]['count'] // 3
                        for mesh in gltf['meshes'] for p in mesh['primitives'])
            with self.subTest(creature=name):
                self.assertEqual(count, info['triangles'])
                self.assertLess(count, BUDGET)

    def test_walkers_stand_on_the_floor_and_anchors_exist(self):
        for name, info in self.cast.items():
            nodes = {n.get('name') for n in self.files[name]['nodes']}
            with self.subTest(creature=name):
                if name in WALKERS:
                    self.assertAlmostEqual(info['bottom'], 0, places=2)
                for anchor in info.get('anchors', {}):
                    self.assertIn(f'anchor_{anchor}', nodes)
                self.assertEqual(len(self.files[name]['skins']), 1)


if __name__ == '__main__':
    unittest.main()
