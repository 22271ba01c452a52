"""The sound table: every sound id with its value, where its sound comes from, and whether it loops."""
from . import effects, music

# (value, member name); the names are the ids the game's code and sound table use.
SOUND_TYPES = [
    (0, "BG_Ingame"), (1, "BG_Home"), (2, "SFX_Click_Button"), (3, "Win_PP"), (4, "Lose_PP"),
    (5, "SFX_Coin_Move"), (6, "BG_Scene_1"), (7, "SFX_Moving_Rock"), (8, "BG_Scene_2"), (9, "BG_Scene_3"),
    (10, "BG_Scene_4"), (11, "Win_VK"), (12, "Lose_VK"), (13, "SFX_Popup_Win"), (14, "SFX_Popup_Lose"),
    (15, "SFX_Bomb"), (16, "SFX_Pin_Move"), (17, "SFX_Ball_Success"), (18, "SFX_Collect_Item"),
    (19, "SFX_Spike_Trap"), (20, "SFX_Broom"), (21, "SFX_LavaMelt"), (22, "SFX_Moving_Coin"),
    (23, "Enemy_Rat_Eating"), (24, "Enemy_Rat_Die"), (25, "Enemy_Spider_Attack"), (26, "Enemy_Spider_Die"),
    (27, "Bad_Drink"), (28, "Bad_Food"), (29, "Women_Eat"), (30, "BG_Intro"), (31, "PurchaseSucceed"),
    (32, "ReviewResult"), (33, "Result_1"), (34, "Result_2"), (35, "Result_3"), (36, "Result_4"),
    (37, "Result_5"), (38, "Result_6"), (39, "Women_Drink"), (40, "SFX_Water_Success"), (41, "SFX_Cut"),
    (42, "SFX_Perfume"), (43, "SFX_Makeup"), (44, "SFX_Flower"), (45, "SFX_Phone"), (46, "Enemy_Bat_Attack"),
    (47, "Enemy_Ghost_Attack"), (48, "Ex_Win"), (49, "Bitch_Win"), (50, "BG_Ingame_Puzzle"), (51, "SFX_Hammer"),
    (52, "BG_Home_After"), (53, "Fatthief_Attack"), (54, "Fatthief_Die"), (55, "Fatthief_Win"),
    (56, "Fatthieft_Lose"), (57, "Thinthief_Attack"), (58, "Thinthief_Die"), (59, "Thinthief_Win"),
    (60, "Thinthief_Lose"), (61, "Win_DatingBad"), (62, "SFX_Dating_Result"), (63, "Dog_Win"), (64, "Dog_Lose"),
    (65, "Dog_Die"), (66, "BG_Scene_5"), (67, "Bitch_Lose"), (68, "Bitch_Die"), (69, "Ex_Lose"), (70, "Ex_Die"),
    (71, "SFX_Weapon_Hit_Enemy"), (72, "Teleport"), (73, "CollectKey"), (74, "BG_Scene_6"), (75, "PigExplosion"),
    (76, "OpenHairGift"), (77, "CollectHairComplete"), (78, "WheelSpinning"), (79, "BG_Scene_7"),
    (80, "SFX_Stack"), (81, "BG_Level_Challenge"), (82, "TriggerSpring"), (83, "BrokenRottenEgg"),
    (84, "BG_Scene_8"), (85, "BG_Scene_9"),
]


def check():
    """Every id has exactly one source, and nothing is made that no id asks for."""
    names = [n for _, n in SOUND_TYPES]
    pieces = {p.name for p in music.PIECES}
    made = pieces | set(effects.EFFECTS)
    missing = [n for n in names if n not in made]
    extra = sorted(made - set(names))
    both = sorted(pieces & set(effects.EFFECTS))
    if missing or extra or both or len(set(names)) != len(names):
        raise SystemExit(f"sound table mismatch: missing {missing}, unknown {extra}, twice {both}")
