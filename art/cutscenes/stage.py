#!/usr/bin/env python3
"""Stages the cutscenes: writes content/cutscenes/*.yaml from the shot lists below.

Every shot is a set (a painted backdrop with its floor, light pools and props), the cast acting with their
clips, and a camera move (the set glides past the camera while the shot plays). The outfit review orbits its
stage instead. Run from anywhere: python3 art/cutscenes/stage.py
"""
import math
import pathlib
import textwrap

import yaml

ROOT = pathlib.Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"
OUT = CONTENT / "cutscenes"
WOMAN_CLIPS = yaml.safe_load((CONTENT / "models/woman.yaml").read_text())["clips"]
PEOPLE = yaml.safe_load((CONTENT / "models/people.yaml").read_text())["characters"]

# Camera: 1.25 m up, 5.6 m before the cast, a narrow lens; the backdrop stands 4 m behind the cast and fills
# the frame at every portrait aspect with room for the moves. Shots hide when their clip ends, so a cutscene has
# no end wait: the next shot, or the level, follows at once.
CAM = {"pos": [0, 1.2, -6.0], "rot": [3, 0, 0], "fov": 42}
BACKDROP_Z = 4.0
BACKDROP_SIZE = [5.9, 10.5]
BACKDROP_Y = 2.1
FACING = 180  # yaw that turns a model to the camera

MOVES = {
    # name: (start, end) of the set's local position; the clip runs longer than any shot.
    "push": ([0, 0, 0], [0, -0.05, -0.9]),
    "pull": ([0, -0.05, -0.9], [0, 0, 0]),
    "panLeft": ([0.45, 0, 0], [-0.45, 0, 0]),
    "panRight": ([-0.45, 0, 0], [0.45, 0, 0]),
    "rise": ([0, 0.35, -0.3], [0, -0.2, -0.5]),
}
MOVE_SECONDS = 4.0
# The outfit review: the suitors stand on a ring round her stage, her places just inside it, and the camera's
# orbit (4.4 m) passes well outside them all.
SUITOR_RING = 1.5
PLACE_RING = 0.85


def clip(model, name):
    return f"models/{model}.glb#{name}"


def woman(name, pos, yaw=FACING, clip_name="idle", props=()):
    return {"kind": "woman", "name": name, "pos": pos, "yaw": yaw, "clip": clip_name, "props": list(props)}


def person(model, pos, yaw=FACING, clip_name="idle", name=None):
    return {"kind": "person", "model": model, "name": name or model.capitalize(), "pos": pos, "yaw": yaw,
            "clip": clip_name}


def dog(pos, yaw=FACING, clip_name="idle"):
    return {"kind": "dog", "name": "Dog", "pos": pos, "yaw": yaw, "clip": clip_name}


def shot(backdrop, lead_clip, cast, move="push", glows=(), props=(), snow=False, extra=None, cam=None):
    return {"backdrop": backdrop, "lead": lead_clip, "cast": cast, "move": move, "glows": list(glows),
            "props": list(props), "snow": snow, "extra": extra or {}, "cam": cam or {}}


def glow(pos, size, color):
    return {"pos": pos, "size": size, "color": color}


SUN = glow([1.3, 4.3, 3.6], 3.2, "#fff3c890")
LAMP = glow([0, 3.6, 3.5], 2.6, "#ffe2a880")
WINDOW = glow([0, 2.7, 3.6], 3.0, "#fff6e070")
NEON = glow([0, 1.6, 3.4], 4.0, "#ffb3e060")

SCENES = {
    # Her fresh start: the old flat after the break-up, a deep breath, the bright city outside.
    "Intro": [
        shot("Room5_old", "idleStandSad", [woman("Woman", [-0.35, 0, 0], 200, "idleStandSad"),
                                             person("ex", [0.7, 0, 1.2], 20, "lose")],
             "push", [glow([0, 3.9, 3.5], 2.0, "#e8e0ff50")]),
        shot("Room5_old", "idleRelax", [woman("Woman", [0, 0, 0], 170, "idleRelax")], "rise",
             [WINDOW], cam={"pos": [0, 1.35, -4.6], "fov": 40}),
        shot("City5", "winStandSway", [woman("Woman", [0.1, 0, 0], 180, "winStandSway")], "panRight", [SUN]),
    ],
    # Her new home: sweeping up, flowers on the sill.
    "cs1": [
        shot("LivingRoom", "cleanHouse", [woman("Woman", [-0.4, 0, 0], 160, "cleanHouse")], "push",
             [WINDOW]),
        shot("LivingRoom", "smellFlower", [woman("Woman", [0, 0, 0], 190, "smellFlower")],
             "panLeft", [WINDOW], cam={"pos": [0, 1.4, -4.6], "fov": 40}),
        shot("LivingRoom", "winStandSway", [woman("Woman", [0, 0, 0], 180, "winStandSway")], "pull", [WINDOW]),
    ],
    # The park with the dog.
    "cs2": [
        shot("OutDise", "idleStandHappy", [woman("Woman", [-0.5, 0, 0], 160, "idleStandHappy"),
                                             dog([0.7, 0, 0.2], 220, "playWithToy")], "panRight", [SUN]),
        shot("OutDise", "takePhoto", [woman("Woman", [-0.3, 0, 0], 150, "takePhoto"),
                                        dog([0.8, 0, 0.4], 200, "win")], "push", [SUN]),
        shot("OutDise", "winIdleVK", [woman("Woman", [0, 0, 0], 180, "winIdleVK"),
                                        dog([0.75, 0, -0.2], 200, "idle")], "pull", [SUN]),
    ],
    # The gym: she gets strong.
    "cs3": [
        shot("Background_Gym", "dumbellAnim", [woman("Woman", [0, 0, 0], 180, "dumbellAnim")],
             "push", [LAMP]),
        shot("Background_Gym", "winStandStart", [woman("Woman", [0.2, 0, 0], 170, "winStandStart")], "rise",
             [LAMP], cam={"pos": [0, 1.4, -4.6], "fov": 40}),
        shot("Background_Gym", "idleStandWin", [woman("Woman", [0, 0, 0], 180, "idleStandWin")], "pull", [LAMP]),
    ],
    # The rival splashes her in the street; she laughs it off.
    "cs4": [
        shot("City6", "idleStandHappy", [woman("Woman", [-0.6, 0, 0], 150, "idleStandHappy"),
                                           person("rival", [0.65, 0, 0.6], 230, "walk")], "panLeft", [SUN]),
        shot("City6", "startStandLose", [woman("Woman", [-0.4, 0, 0], 160, "startStandLose"),
                                           person("rival", [0.7, 0, 0.3], 240, "attack")], "push", [SUN],
             extra={"dirty": 0.75}),
        shot("City6", "winStandSway", [woman("Woman", [0, 0, 0], 180, "winStandSway"),
                                         person("rival", [0.75, 0, 1.0], 220, "lose")], "pull", [SUN],
             extra={"dirty": 0.25, "splash": False}),
    ],
    # The salon: a new look in the mirror.
    "cs5": [
        shot("Salon1", "standMirror", [woman("Woman", [0, 0, 0], 180, "standMirror")], "push", [LAMP]),
        shot("Salon1", "wearMask", [woman("Woman", [-0.2, 0, 0], 170, "wearMask")], "panRight", [LAMP],
             cam={"pos": [0, 1.45, -4.6], "fov": 40}),
        shot("Salon1", "idleStandWin", [woman("Woman", [0, 0, 0], 180, "idleStandWin")], "pull", [LAMP]),
    ],
    # The cafe: treating herself.
    "cs6": [
        shot("Background_Eat", "standDrinkRight", [woman("Woman", [-0.2, 0, 0], 180, "standDrinkRight")],
             "push", [LAMP]),
        shot("Background_Eat", "standEatLeft", [woman("Woman", [0, 0, 0], 180, "standEatLeft")],
             "panLeft", [LAMP], cam={"pos": [0, 1.45, -4.6], "fov": 40}),
        shot("Background_Eat", "winCollectFood", [woman("Woman", [0, 0, 0], 180, "winCollectFood")], "pull",
             [LAMP]),
    ],
    # A choice gone wrong: home alone in tears, the dog comes to comfort her.
    "cs7": [
        shot("Room1", "startStandLose", [woman("Woman", [-0.3, 0, 0], 170, "startStandLose")], "push", [WINDOW]),
        shot("Room1", "idleStandSad", [woman("Woman", [-0.2, 0, 0], 175, "idleStandSad"),
                                         dog([0.7, 0, 0.3], 220, "lose")], "panRight", [WINDOW],
             cam={"pos": [0, 1.35, -4.8], "fov": 40}),
        shot("Room1", "loseStandLoop", [woman("Woman", [0, 0, 0], 180, "loseStandLoop"),
                                          dog([0.65, 0, 0.1], 210, "idleRelax")], "pull", [WINDOW]),
    ],
    # Shopping in town.
    "cs8": [
        shot("City7", "startWinBag", [woman("Woman", [0, 0, 0], 180, "startWinBag")], "panLeft", [SUN]),
        shot("City7", "idleWinBag", [woman("Woman", [0.2, 0, 0], 170, "idleWinBag")], "push", [SUN]),
        shot("City7", "takePhoto", [woman("Woman", [0, 0, 0], 180, "takePhoto")], "pull", [SUN],
             cam={"pos": [0, 1.4, -4.8], "fov": 40}),
    ],
    # A snowy evening in the old town, chimneys smoking, her dog beside her.
    "cs9": [
        shot("noel_city_1", "coldLeft", [woman("Woman", [0, 0, 0], 180, "coldLeft")], "push", [NEON], snow=True,
             extra={"smoke": 1.0}),
        shot("noel_city_1", "winIdleVK", [woman("Woman", [-0.3, 0, 0], 170, "winIdleVK"),
                                            dog([0.7, 0, 0.2], 200, "win")], "panRight", [NEON], snow=True,
             extra={"smoke": 1.2}),
        shot("noel_city_1", "winStandSway", [woman("Woman", [0, 0, 0], 180, "winStandSway"),
                                               dog([0.7, 0, 0.1], 200, "idle")], "pull", [NEON], snow=True),
    ],
}

# The dating results, worst score first: she parts friends with the first and glows with the last.
RESULTS = [
    ("Background_Eat", "suitor_1", "disappointed", "winDatingBad", LAMP),
    ("OutDise", "suitor_2", "pleased", "idleStandHappy", SUN),
    ("City5", "suitor_3", "wave", "winIdleVK", SUN),
    ("Salon1", "suitor_4", "pleased", "standDrinkLeft", LAMP),
    ("City6", "suitor_5", "cheer", "winStandSway", SUN),
    ("noel_city_2", "suitor_6", "cheer", "winStandSway", NEON),
]
for i, (bg, suitor, his, hers, light) in enumerate(RESULTS):
    SCENES[f"Dating_Result{i + 1}"] = [
        shot(bg, hers, [woman("Woman", [-0.42, 0, 0], 150, hers),
                        person(suitor, [0.45, 0, 0.05], 210, his, "Suitor")], "push", [light],
             extra={"hearts": i >= 3}),
    ]

# A dating result is one shot that lingers after its clip, until the win screen comes over it.
RESULT_LINGER = 1.5
ORDER = ["Intro", "cs1", "cs2", "cs3", "cs4", "cs5", "ShowOutFit"] + [f"Dating_Result{i}" for i in range(1, 7)] + \
        ["cs6", "cs7", "cs8", "cs9"]
PROP_ANCHOR = {"broom": [0.32, 0.9, -0.1], "flower": [0.25, 1.15, -0.2], "phone": [0.2, 1.35, -0.25],
               "dumbbell": [0.32, 0.95, -0.1], "cup": [0.28, 1.1, -0.2], "apple": [-0.28, 1.1, -0.2],
               "bag": [0.36, 0.85, -0.05]}


def vec(v):
    return "[" + ", ".join(f"{x:g}" for x in v) + "]"


def woman_model_block():
    """The dressed model of the level's woman, without her level logic."""
    lines = (CONTENT / "prefabs/cast/woman_level.yaml").read_text().splitlines()
    start = next(i for i, l in enumerate(lines) if l.startswith("  - name: Model"))
    end = next(i for i, l in enumerate(lines) if l.startswith("  - name: Points"))
    # Mud only comes in the levels.
    block = [l for l in lines[start:end] if not l.strip().startswith("#") and "MudOutFit" not in l]
    out = []
    for l in block:
        if l.strip() in ("position: [0, 0, -1.5]", "rotation: [0, 180, 0]", "scale: 3.7"):
            continue
        out.append(l)
    return "\n".join(out)


def write_woman_prefab():
    text = textwrap.dedent("""\
        # Made by art/cutscenes/stage.py; do not edit. The woman as the cutscenes cast her: dressed in her saved
        # choices like the woman of the levels, with her clip player and none of her level logic. Her model faces
        # +z; the cutscene turns her.
        name: WomanCutscene
        components:
          - type: PlayAnimByAnimancer
            mixer: "@Model"
        children:
        """) + woman_model_block() + "\n" + woman_springs_block()
    (CONTENT / "prefabs/cast/woman_cutscene.yaml").write_text(text)


# Her swinging chains in the cutscenes (the levels keep them still): hair and ponytail, and the skirt a little stiffer.
SPRING_CHAINS = [("HairC", "spring.hair.C.1", None), ("HairL", "spring.hair.L.1", None),
                 ("HairR", "spring.hair.R.1", None), ("Tail", "spring.tail.C.1", None),
                 ("SkirtF", "spring.skirt.F.1", 0.3), ("SkirtB", "spring.skirt.B.1", 0.3),
                 ("SkirtL", "spring.skirt.L.1", 0.3), ("SkirtR", "spring.skirt.R.1", 0.3)]


def woman_springs_block():
    lines = ["  # Her hair and skirt swing in the cutscenes, held still for a moment as each shot opens.",
             "  - name: Springs", "    children:"]
    for name, chain, stiffness in SPRING_CHAINS:
        extra = f", stiffness: {stiffness:g}" if stiffness else ""
        lines.append(f"      - {{name: {name}, components: [{{type: DelayEnableDynamicBone, model: \"@Model\", "
                     f"chain: {chain}{extra}}}]}}")
    return "\n".join(lines) + "\n"


class Writer:
    def __init__(self):
        self.lines = []

    def add(self, indent, text):
        for l in text.splitlines():
            self.lines.append(" " * indent + l)


def cast_yaml(w, member, indent, lead):
    name = member["name"]
    pos, yaw = member["pos"], member["yaw"]
    if member["kind"] == "woman":
        w.add(indent, f"- template: prefabs/cast/woman_cutscene.yaml\n  name: {name}\n  position: {vec(pos)}\n"
                      f"  rotation: [0, {yaw}, 0]")
        if not lead:
            w.add(indent, f"  patch:\n    Model: {{AnimationPlayer: {{clips: [\"{clip('woman', member['clip'])}\"], "
                          f"playOnStart: {member['clip']}}}}}")
        if member["props"]:
            w.add(indent, "  children:")
            for p in member["props"]:
                w.add(indent + 4, f"- template: prefabs/props/{p}.yaml\n  position: {vec(PROP_ANCHOR[p])}\n"
                                  f"  scale: 0.35")
        return
    model, scale = (member.get("model"), 1.0)
    if member["kind"] == "dog":
        model, scale = "dog", 0.42
    w.add(indent, f"- name: {name}\n  position: {vec(pos)}\n  rotation: [0, {yaw}, 0]")
    if member.get("boy") is not None:
        w.add(indent, f"  components:\n    - type: PlayAnimByAnimancer\n      mixer: \"@{member['path']}/Model\"\n"
                      f"    - type: BoyReviewScene\n      valueDating: {member['boy']}\n"
                      f"      anim: \"@{member['path']}\"\n"
                      f"      idleAnim: {{clip: \"{clip(model, 'idle')}\"}}\n"
                      f"      cheerAnim: {{clip: \"{clip(model, 'cheer')}\"}}")
    w.add(indent, "  children:")
    w.add(indent + 4, f"- name: Model\n  scale: {scale:g}\n  components:\n    - type: ModelInstance\n"
                      f"      model: models/{model}.glb")
    face_materials(w, indent + 4, model)
    w.add(indent + 4, "    - type: AnimationPlayer")
    if member.get("boy") is None:
        w.add(indent + 4, f"      clips: [\"{clip(model, member['clip'])}\"]\n      playOnStart: {member['clip']}")
    shadow(w, indent + 4, 0.9 * scale + 0.3)


def face_picture(number, pose):
    """Her face picture of that id in that pose, or its plain picture when it has none for the pose."""
    posed = f"pictures/woman/face/{number}_normal_{pose}.png"
    return posed if (CONTENT / posed).exists() else f"pictures/woman/face/{number}_normal.png"


def face_materials(w, indent, model):
    """The face pictures a person of the manifest wears (its face_ids): without them the face layers are bare."""
    ids = PEOPLE.get(model, {}).get("face_ids")
    if not ids:
        return
    layers = [("eyes", 0, ids["eyes"], "open"), ("brows", 0, ids["brows"], "raised"),
              ("body", 1, ids["blush"], None), ("body", 2, ids["lips"], "smile"), ("body", 3, ids["shadow"], "open")]
    if "lashes" in ids:
        layers.append(("lashes", 0, ids["lashes"], "open"))
    w.add(indent, "      materials:")
    for node, slot, number, pose in layers:
        w.add(indent, f"        - {{node: {node}, slot: {slot}, material: "
                      f"{{texture: {face_picture(number, pose)}, blend: true}}}}")


def shadow(w, indent, size):
    """A soft dark pool on the floor under a character, so that nobody floats."""
    w.add(indent, f"- name: Shadow\n  position: [0, 0.01, 0]\n  rotation: [90, 0, 0]\n  components:\n"
                  f"    - type: SpriteRenderer\n      sprite: pictures/effects/glow_white.png\n"
                  f"      color: \"#3a1d4a55\"\n      drawMode: Sliced\n      size: [{size:g}, {size * 0.55:g}]\n"
                  f"      sortingOrder: -5\n      renderQueue: 1000")


def set_yaml(w, s, indent, woman_shadows):
    w.add(indent, f"- name: Backdrop\n  position: [0, {BACKDROP_Y:g}, {BACKDROP_Z:g}]\n  components:\n"
                  f"    - type: SpriteRenderer\n      sprite: pictures/backgrounds/{s['backdrop']}.jpg\n"
                  f"      drawMode: Sliced\n      size: {vec(BACKDROP_SIZE)}\n      sortingOrder: -100\n      renderQueue: 1000")
    for i, g in enumerate(s["glows"]):
        w.add(indent, f"- name: Light{i}\n  position: {vec(g['pos'])}\n  components:\n    - type: SpriteRenderer\n"
                      f"      sprite: pictures/effects/glow_white.png\n      color: \"{g['color']}\"\n"
                      f"      drawMode: Sliced\n      size: [{g['size']:g}, {g['size']:g}]\n      sortingOrder: -90\n      renderQueue: 1000")
    for x, z in woman_shadows:
        w.add(indent, f"- name: Shadow\n  position: [{x:g}, 0.01, {z:g}]\n  rotation: [90, 0, 0]\n  components:\n"
                      f"    - type: SpriteRenderer\n      sprite: pictures/effects/glow_white.png\n"
                      f"      color: \"#3a1d4a55\"\n      drawMode: Sliced\n      size: [1.1, 0.6]\n"
                      f"      sortingOrder: -5\n      renderQueue: 1000")


def move_clip(name):
    start, end = MOVES[name]
    path = OUT / "moves" / f"{name}.yaml"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(f"# Made by art/cutscenes/stage.py; do not edit. The set glides past the camera.\nname: {name}\n"
                    f"length: {MOVE_SECONDS:g}\ntracks:\n  - path: \"\"\n    property: Position\n"
                    f"    keys: [[0, {vec(start)}], [{MOVE_SECONDS:g}, {vec(end)}]]\n")
    return f"cutscenes/moves/{name}.yaml"


def scene_file(type_name, shots):
    w = Writer()
    shot_refs = ", ".join(f'"@Shot{i + 1}"' for i in range(len(shots)))
    w.add(0, f"# Made by art/cutscenes/stage.py; do not edit.\nname: {type_name}\nactive: false\ncomponents:\n"
             f"  - type: CutScene\n    cutSceneType: {type_name}\n"
             f"    listScenes: [{shot_refs}]\n"
             f"    timeWaitBonusEnd: {RESULT_LINGER if type_name.startswith('Dating') else 0:g}\n"
                          f"    transformCamCutSceneChange:")
    for s in shots:
        cam = dict(CAM, **s["cam"])
        w.add(4, f"- {{Position: {vec(cam['pos'])}, Rotation: {vec(cam.get('rot', CAM['rot']))}, typeCam: perspec, "
                 f"valueFieldOfViewCam: {cam['fov']:g}}}")
    w.add(0, "children:")
    for i, s in enumerate(shots):
        path = f"Shot{i + 1}"
        lead = next(m for m in s["cast"] if m["kind"] == "woman")
        w.add(2, f"- name: {path}\n  active: false\n  components:\n    - type: SmallCutScene\n"
                 f"      cutScene: \"@\"\n      animacer: \"@{path}/Set/{lead['name']}\"\n      isSnow: {str(s['snow']).lower()}\n"
                 f"      anim: {{clip: \"{clip('woman', s['lead'])}\", fadeDuration: 0.2}}")
        extra = s["extra"]
        if "dirty" in extra:
            splash = f"\n  splashDirty: \"@{path}/Set/Splash\"" if extra.get("splash", True) else ""
            w.add(6, f"- type: UpdateMatMainCutScene\n  topSkin: \"@{path}/Set/{lead['name']}/Model/Tops\"\n"
                     f"  botSkin: \"@{path}/Set/{lead['name']}/Model/Bottoms\"\n"
                     f"  shoeSkin: \"@{path}/Set/{lead['name']}/Model/Shoes\"\n"
                     f"  timeChangeToDirty: {extra['dirty']:g}{splash}")
        if "smoke" in extra:
            w.add(6, f"- type: MainCutscene9\n  timeRestartSmoke: {extra['smoke']:g}\n"
                     f"  smokes: [\"@{path}/Set/Smoke1\", \"@{path}/Set/Smoke2\"]")
        w.add(2, f"  children:\n    - name: Set\n      components:\n        - type: AnimationPlayer\n"
                 f"          clips: [{move_clip(s['move'])}]\n          playOnStart: {s['move']}\n      children:")
        shadows = [(m["pos"][0], m["pos"][2]) for m in s["cast"] if m["kind"] == "woman"]
        set_yaml(w, s, 8, shadows)
        for m in s["cast"]:
            cast_yaml(w, m, 8, m is lead)
        if "dirty" in extra and extra.get("splash", True):
            w.add(8, textwrap.dedent(f"""\
                - template: prefabs/effects/parts/burst.yaml
                  name: Splash
                  active: false
                  position: [{lead['pos'][0] + 0.3:g}, 1.1, {lead['pos'][2] - 0.3:g}]
                  ParticleSystem:
                    playOnAwake: false
                    sprite: pictures/effects/splat_white.png
                    bursts: [{{time: 0, count: 14}}]
                    startLifetime: {{min: 0.6, max: 0.9}}
                    startSize: {{min: 0.15, max: 0.35}}
                    startSpeed: {{min: 1.5, max: 3}}
                    startColorA: "#7a5a3a"
                    startColorB: "#5d8a3a"
                    gravityModifier: 0.6
                    shape: Cone
                    angle: 60"""))
        if "smoke" in extra:
            for k, x in ((1, -1.3), (2, 1.2)):
                w.add(8, textwrap.dedent(f"""\
                    - template: prefabs/effects/parts/burst.yaml
                      name: Smoke{k}
                      position: [{x:g}, 3.2, 3.6]
                      ParticleSystem:
                        duration: 3
                        looping: true
                        rateOverTime: 5
                        bursts: []
                        sprite: pictures/effects/smoke_puff_1_white.png
                        startLifetime: {{min: 1.6, max: 2.2}}
                        startSize: {{min: 0.35, max: 0.6}}
                        startSpeed: {{min: 0.3, max: 0.6}}
                        startColorA: "#f0ecffb0"
                        startColorB: "#d8d2f0a0"
                        shape: Cone
                        angle: 12
                        sizeOverLifetime: {{keys: [{{time: 0, value: 0.6}}, {{time: 1, value: 1.8}}]}}
                        sortingOrder: -80"""))
        if extra.get("hearts"):
            w.add(8, textwrap.dedent("""\
                - template: prefabs/effects/parts/burst.yaml
                  name: Hearts
                  position: [0, 2.1, -0.2]
                  ParticleSystem:
                    duration: 2
                    looping: true
                    rateOverTime: 4
                    bursts: []
                    sprite: pictures/effects/heart.png
                    startLifetime: {min: 1.2, max: 1.6}
                    startSize: {min: 0.12, max: 0.22}
                    startSpeed: {min: 0.3, max: 0.6}
                    shape: Cone
                    angle: 35
                    radius: 0.4"""))
    (OUT / f"{type_name.lower()}.yaml").write_text("\n".join(w.lines) + "\n")


def show_outfit_file():
    """The outfit review: the woman on a round stage with six suitors behind her; the camera widens, orbits her
    and, when the overlay has shown her score, she walks to the suitor the score chose."""
    w = Writer()
    stage_z = 0.0
    suitors = []
    for k in range(6):
        angle = math.radians(-70 + 28 * k)
        suitors.append((k, SUITOR_RING * math.sin(angle), SUITOR_RING * math.cos(angle), math.degrees(angle)))
    w.add(0, "# Made by art/cutscenes/stage.py; do not edit.\nname: ShowOutFit\nactive: false\ncomponents:\n"
             "  - type: CutScene\n    cutSceneType: ShowOutFit\n    listScenes: [\"@Shot1\"]\n"
             "    transformCamCutSceneChange:\n"
             "      - {Position: [0, 1.7, -4.4], Rotation: [8, 0, 0], typeCam: perspecSkyBox, valueFieldOfViewCam: 120,"
             " isRotateCam: true, centerRotate: \"@Shot1/Center\"}\nchildren:")
    w.add(2, textwrap.dedent("""\
        - name: Shot1
          active: false
          components:
            - type: SmallCutScene
              cutScene: "@"
              animacer: "@Shot1/Woman"
              anim: {clip: "models/woman.glb#winStandStart", fadeDuration: 0.2}
              anim2: {clip: "models/woman.glb#idleStandWin", fadeDuration: 0.2}
          children:
            - name: Center
              position: [0, 1.0, 0]"""))
    # The stage: a soft pink floor, a rosy ring, a back curtain of light and sparkles.
    w.add(6, textwrap.dedent("""\
        - name: Floor
          rotation: [90, 0, 0]
          components:
            - type: SpriteRenderer
              sprite: pictures/effects/glow_white.png
              color: "#ffc4e0"
              drawMode: Sliced
              size: [16, 16]
              sortingOrder: -100
              renderQueue: 1000
        - name: Stage
          position: [0, 0.02, 0]
          rotation: [90, 0, 0]
          components:
            - type: SpriteRenderer
              sprite: pictures/effects/ring_white.png
              color: "#ff7fb8"
              drawMode: Sliced
              size: [2.4, 2.4]
              sortingOrder: -90
              renderQueue: 1000
        - name: Spot
          position: [0, 0.03, 0]
          rotation: [90, 0, 0]
          components:
            - type: SpriteRenderer
              sprite: pictures/effects/glow_white.png
              color: "#fff3f8c0"
              drawMode: Sliced
              size: [2.2, 2.2]
              sortingOrder: -85
              renderQueue: 1000
        - template: prefabs/effects/parts/burst.yaml
          name: Sparkles
          position: [0, 2.4, 0.5]
          ParticleSystem:
            duration: 2
            looping: true
            rateOverTime: 6
            bursts: []
            sprite: pictures/effects/sparkle_white.png
            startLifetime: {min: 1, max: 1.6}
            startSize: {min: 0.08, max: 0.18}
            startSpeed: {min: 0.1, max: 0.3}
            startColorA: "#fff1a8"
            startColorB: "#ffc0e8"
            shape: Box
            boxSize: [4, 1.5, 3]"""))
    for k, x, z, angle in suitors:
        inner = PLACE_RING / SUITOR_RING
        w.add(6, f"- name: Place{k}\n  position: [{x * inner:.3f}, 0, {z * inner:.3f}]")
        w.add(6, f"- name: Ring{k}\n  position: [{x:g}, 0.02, {z:g}]\n  rotation: [90, 0, 0]\n  components:\n"
                 f"    - type: SpriteRenderer\n      sprite: pictures/effects/glow_white.png\n"
                 f"      color: \"#3a1d4a55\"\n      drawMode: Sliced\n      size: [1.0, 0.6]\n      sortingOrder: -80\n      renderQueue: 1000")
        member = person(f"suitor_{k + 1}", [round(x, 3), 0, round(z, 3)], round(angle + 180), "idle", f"Suitor{k + 1}")
        member["boy"] = k
        member["path"] = f"Shot1/Suitor{k + 1}"
        cast_yaml(w, member, 6, False)
    places = ", ".join(f'"@Shot1/Place{k}"' for k in range(6))
    # At her place, facing us, the camera 2.4 m before her: given for the first place, shifted for the others.
    first = suitors[0]
    end = [first[1] * PLACE_RING / SUITOR_RING, 0, first[2] * PLACE_RING / SUITOR_RING - 2.4]
    w.add(6, textwrap.dedent(f"""\
        - template: prefabs/cast/woman_cutscene.yaml
          name: Woman
          position: [0, 0, {stage_z:g}]
          components:
            - type: WomenSceneReview
              transformCamMove: {{Position: [0, 1.9, -3.2], Rotation: [14, 0, 0]}}
              transformCamEnd: {{Position: [{end[0]:.3f}, 1.3, {end[2]:.3f}], Rotation: [6, 0, 0]}}
              speedMove: 1.2
              timeChangeViewCam: 0.6
              playAnimByAnimancer: "@Shot1/Woman"
              walkAnim: {{clip: "models/woman.glb#walk", fadeDuration: 0.2}}
              idleAnim: {{clip: "models/woman.glb#idleStandHappy", fadeDuration: 0.2}}
              datingDanceAnim: {{clip: "models/woman.glb#winIdleVK", fadeDuration: 0.2}}
              listPosEnd: [{places}]
              listHideWhenMove: ["@Shot1/Stage", "@Shot1/Spot"]
              listParticleShow: ["@Shot1/Woman/Confetti"]
          children:
            - template: prefabs/effects/parts/burst.yaml
              name: Confetti
              active: false
              position: [0, 2.4, 0]
              ParticleSystem:
                duration: 1
                looping: true
                rateOverTime: 18
                bursts: []
                sprite: pictures/effects/confetti_square_white.png
                startLifetime: {{min: 1, max: 1.4}}
                startSize: {{min: 0.06, max: 0.12}}
                startSpeed: {{min: 0.8, max: 1.6}}
                startColorA: "#ff7fb8"
                startColorB: "#ffd54a"
                gravityModifier: 0.3
                shape: Cone
                angle: 40"""))
    (OUT / "showoutfit.yaml").write_text("\n".join(w.lines) + "\n")


def director_file():
    w = Writer()
    w.add(0, textwrap.dedent("""\
        # Made by art/cutscenes/stage.py; do not edit. The cutscene director: its camera, the snow and every
        # cutscene of the game.
        name: IntroGame
        active: false
        components:
          - type: IntroGame
            snow: "@Snow"
            cam: "@Camera"
        """))
    w.add(4, "listCutScenes: [" + ", ".join(f'"@{t}"' for t in ORDER) + "]")
    w.add(0, textwrap.dedent("""\
        children:
          - name: Camera
            position: [0, 1.25, -5.6]
            components:
              - type: Camera
                projection: Perspective
                fieldOfView: 40
                nearClip: 0.1
                farClip: 60
                depth: 0
                clear: SolidColor
                backgroundColor: "#f7dbe9"
                skyTop: "#c9b6ff"
                skyBottom: "#ffe0ef"
                cullingMask: 4294967263
              - type: RotateCam
          - template: prefabs/effects/parts/burst.yaml
            name: Snow
            active: false
            position: [0, 5, 1]
            ParticleSystem:
              duration: 4
              looping: true
              rateOverTime: 40
              bursts: []
              maxParticles: 300
              sprite: pictures/effects/snowflake_white.png
              startLifetime: {min: 4, max: 6}
              startSize: {min: 0.05, max: 0.12}
              startSpeed: {min: 0.2, max: 0.5}
              startRotation: {min: 0, max: 360}
              angularVelocity: {min: -40, max: 40}
              gravityModifier: 0.04
              shape: Box
              boxSize: [7, 0.2, 6]
              sortingOrder: 20"""))
    for t in ORDER:
        w.add(2, f"- template: cutscenes/{t.lower()}.yaml\n  CutScene: {{cam: \"@Camera\"}}")
        if t == "ShowOutFit":
            # The review's walk moves the director's camera too.
            w.add(2, "  patch:\n    Shot1/Woman: {WomenSceneReview: {cam: \"@Camera\"}}")
    (OUT / "director.yaml").write_text("\n".join(w.lines) + "\n")


def main():
    OUT.mkdir(exist_ok=True)
    write_woman_prefab()
    for t, shots in SCENES.items():
        scene_file(t, shots)
    show_outfit_file()
    director_file()


if __name__ == "__main__":
    main()
