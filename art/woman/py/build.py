"""Builds the woman in an empty Blender scene: rig, body, face layers, wardrobe, mud, clips.

    blender -b --factory-startup -P build.py -- OUT_DIR [--sheets DIR] [--icons]

OUT_DIR is content/. Needs content/pictures/woman/ drawn first by looks.py (the bake script does both).
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import body  # noqa: E402
from wardrobe import *  # noqa: E402,F403


def build(out):
    bpy.ops.wm.read_factory_settings(use_empty=True)
    pictures = out / 'pictures' / 'woman'
    body.SKIN_PNG['skin'] = pictures / 'skin' / '1.png'
    rig = make_armature()
    build_person()
    build_wardrobe()
    return rig


if __name__ == '__main__':
    argv = sys.argv[sys.argv.index('--') + 1:]
    out = Path(argv[0]).resolve()
    started = time.time()
    rig = build(out)
    print(f'woman: built {len(ITEMS)} meshes in {time.time() - started:.1f} s')
    import clips, export  # noqa: E401
    clips.build_clips(rig)
    print(f'woman: {len(clips.CLIPS)} clips in {time.time() - started:.1f} s')
    export.export(out)
    if '--icons' in argv:
        import icons
        icons.render_icons(rig, out)
    if '--sheets' in argv:
        import sheets
        sheets.contact_sheets(rig, Path(argv[argv.index('--sheets') + 1]))
