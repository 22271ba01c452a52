/*
 * Gives the game's shared kinds and states scoped enumerations with explicit numbers, covering
 * levels, items, rooms, tasks, pins, scenes and characters. There is no logic here; other code
 * stores the numbers or uses the member names, which are registered separately in a matching list.
 * A new member therefore needs an unused number and an entry in that list, and renaming one is as
 * risky as renumbering it. Several enumerations repeat a name with a different number, so a value
 * must not be cast from one to another.
 */
#pragma once
/// The game-wide kinds that content, the save format and every subsystem share. The numbers are stored
/// (preferences, level templates, catalogs), so a member never changes its value.

namespace game {

// Zero is PrepareGame, so a value-initialised state starts before play.
enum class GameState {
    PrepareGame = 0,
    PlayingGame = 1,
    WaitingResult = 2,
    LoseGame = 3,
    WinGame = 4,
    ShowingIntroduction = 5
};
enum class GameEnvironment { Introduction = 0, Gameplay = 1, Room = 2, Shop = 3 };

/// Level kinds: pin levels, puzzle levels, story-choice levels and long levels.
enum class TypeLevel { Korvanel = 0, Veskar1 = 1, Select = 2, Long = 3 };
enum class TargetLevel { Multi = 0, Single = 1, KillEnemy = 2, DatingGroup = 3 };
// Shares names with LoopTaskType but not its numbers: CollectFood is 3 in both, yet CollectCandy
// is 4 here and 6 there, and SaveTheDog 5 here and 10 there.
enum class TargetLevelPuzzle {
    CollectCoin = 0,
    UseMirror = 1,
    KillAllEnemies = 2,
    CollectFood = 3,
    CollectCandy = 4,
    SaveTheDog = 5,
    GotoFirePlace = 6
};
enum class StateLevel { Playing = 0, Win = 1, Lose = 2 };
// On is 0 and Off is 1, the reverse of a bool, so compare with the members and never convert from
// a flag.
enum class StateInLevel { On = 0, Off = 1 };
enum class TypePlayer { Character = 0, Dog = 1 };
enum class MultiTargetName { Lava = 0, Water = 1, Coal = 2, Gold = 3, WaterDirty = 4, Ball = 5 };
enum class LevelLoopType { NormalLoop = 0, RandomLoop = 1 };
enum class ChallengeLevelType { Lipstick = 0 };

enum class ItemType { Pin = 0, Top = 1, Bottom = 2, Shoe = 3 };
enum class MakeupType { Hair = 0, Cheek = 1, Lips = 2, Eye = 3, EyeShadow = 4, EyeBrows = 5, LegHair = 6 };
enum class AccessoryType { Wing = 0, Choker = 1 };
enum class BuyType {
    Default = 0,
    BuyRandom = 1,
    BuyMoney = 2,
    DailyReward = 3,
    WatchAds = 4,
    Collect = 5,
    Challenge = 6,
    GiftCode = 7,
    Task = 8,
    Gacha = 9,
    LimitedEvent = 10
};

// The member name is the id under which a quest's reward claim is saved, through
// MainTask::Identity.
enum class RoomName { LivingRoom = 0, BedRoom = 1, BathRoom = 2, Pool = 3, Rooftop = 4, Gym = 5 };

// Loop progress is saved under the task's own idTask and not under this kind, so two tasks of one
// kind count separately.
enum class LoopTaskType {
    CompleteLevel = 0,
    DragPin = 1,
    CollectLava = 2,
    CollectFood = 3,
    DefuseBomb = 4,
    CollectCoin = 5,
    CollectCandy = 6,
    CollectWater = 7,
    WatchAds = 8,
    CollectDrink = 9,
    SaveTheDog = 10,
    KillThief = 11
};

// The cs scenes are not one run: cs5 is 5 but cs6 is 13. A scene number cannot be added to a base
// value; name the member instead.
enum class CutSceneType {
    Intro = 0,
    cs1 = 1,
    cs2 = 2,
    cs3 = 3,
    cs4 = 4,
    cs5 = 5,
    ShowOutFit = 6,
    Dating_Result1 = 7,
    Dating_Result2 = 8,
    Dating_Result3 = 9,
    Dating_Result4 = 10,
    Dating_Result5 = 11,
    Dating_Result6 = 12,
    cs6 = 13,
    cs7 = 14,
    cs8 = 15,
    cs9 = 16
};

/// What a gift is and how the receiving character takes it.
enum class TypeElement { Food = 0, Skin = 1, FreeItem = 2, Mud = 3, Shape = 4, Weapon = 5, FreeHair = 6 };
// Even numbers are the good gifts and odd ones the bad, with food before drink.
enum class TypeGift { Good_Food = 0, Bad_Food = 1, Good_Drink = 2, Bad_Drink = 3 };
// None takes 0, so an item that was never set up counts as neither choice. The member spellings
// are the registered names and must stay as they are.
enum class TypeDatingItem { None = 0, GoodChoice = 1, BadChoise = 2 };

enum class TypeHolder { Good = 0, Bad = 1 };
// Separate from TypeHolder: a holder's kind and whether it is broken are two independent values.
enum class StateHolder { Normal = 0, Broken = 1 };

enum class PinType { Pull = 0, Repeat = 1, Rotate = 2 };
enum class PinState { Idle = 0, Moving = 1 };
enum class PinTypeMove { MovePhysic = 0, MoveTranslate = 1 };

enum class DirtyType { Normal = 0, Green = 1 };
// Agrees with StateCharacter only for 0 to 3. Save is 5 here but 8 there, where 5 means Jump.
enum class WomenState { Idle = 0, Win = 1, Lose = 2, Eat = 3, WinSkin = 4, Save = 5 };

/// The decor items, eight a room in room order. Member names are the save keys of their levels.
enum class RoomItemName {
    // With eight items a room, dividing the number by 8 gives the RoomName: RooftopGrill is 36,
    // and 36 / 8 = 4 is Rooftop. A ninth item for a room would not fit its block and would break
    // this. The names also begin the claim ids of quest steps.
    LivingRoomWindow = 0,
    LivingRoomSofa = 1,
    LivingRoomTable = 2,
    LivingRoomLamp = 3,
    LivingRoomCarpet = 4,
    LivingRoomShelf = 5,
    LivingRoomPlant = 6,
    LivingRoomTv = 7,
    BedRoomBed = 8,
    BedRoomWardrobe = 9,
    BedRoomMirror = 10,
    BedRoomLamp = 11,
    BedRoomCarpet = 12,
    BedRoomCurtain = 13,
    BedRoomDesk = 14,
    BedRoomPainting = 15,
    BathRoomBathtub = 16,
    BathRoomSink = 17,
    BathRoomMirror = 18,
    BathRoomShower = 19,
    BathRoomCabinet = 20,
    BathRoomTowel = 21,
    BathRoomPlant = 22,
    BathRoomCarpet = 23,
    PoolWater = 24,
    PoolChair = 25,
    PoolUmbrella = 26,
    PoolTable = 27,
    PoolFloat = 28,
    PoolBar = 29,
    PoolLamp = 30,
    PoolPlant = 31,
    RooftopFloor = 32,
    RooftopSofa = 33,
    RooftopLights = 34,
    RooftopTable = 35,
    RooftopGrill = 36,
    RooftopPlant = 37,
    RooftopSwing = 38,
    RooftopFence = 39,
    GymTreadmill = 40,
    GymBike = 41,
    GymBench = 42,
    GymWeights = 43,
    GymMirror = 44,
    GymMat = 45,
    GymBottle = 46,
    GymSpeaker = 47
};

enum class LimitedEventType { Noel = 0 };
// Has the same single member as ChallengeLevelType but is a distinct type, so the compiler rejects
// mixing the two.
enum class ChallengeMode { Lipstick = 0 };
enum class DailyRewardType { Currency = 0, Skin = 1 };
enum class WheelItemDataType { Money = 0, Eye = 1 };
// Each snow theme is its plain theme plus 2: Red is 1 and RedSnow is 3.
enum class ThemeLvPuzzle { White = 0, Red = 1, WhiteSnow = 2, RedSnow = 3 };
enum class FaceMaterialType { NORMAL = 0, FIRE = 1, DIRTY = 2 };
// Numbers do not group the places: City1_Snow to City4_Snow are 6 to 9, but City5_Snow and
// City6_Snow are 28 and 29. A range test for snow scenes would miss the last two.
enum class BackgroundName {
    SalonBathroom1 = 0,
    SalonBathroom2 = 1,
    Salon1 = 2,
    Salon2 = 3,
    Salon3 = 4,
    Salon4 = 5,
    City1_Snow = 6,
    City2_Snow = 7,
    City3_Snow = 8,
    City4_Snow = 9,
    City5 = 10,
    City6 = 11,
    City7 = 12,
    LivingRoom = 13,
    OutDise = 14,
    Room1 = 15,
    Room2 = 16,
    Room3 = 17,
    Room4 = 18,
    Room5_old = 19,
    Room6_old = 20,
    noel_city_1 = 21,
    noel_city_2 = 22,
    noel_city_3 = 23,
    noel_house_1 = 24,
    noel_house_2 = 25,
    Background_Gym = 26,
    Background_Eat = 27,
    City5_Snow = 28,
    City6_Snow = 29
};

/// The puzzle walker's states and what killed her.
enum class StateCharacter {
    // Outcomes are spread out: winning states are 1, 12 and 16, and dying ones 18 and 20. Code
    // that asks whether she has won or died must test each member, not a range.
    Idle = 0,
    Win = 1,
    Lose = 2,
    Eat = 3,
    Run = 4,
    Jump = 5,
    TurnAround = 6,
    FinishTurnAround = 7,
    Save = 8,
    Collect = 9,
    WearMask = 10,
    CleanHouse = 11,
    WinToiletPaper = 12,
    LoseToiletPaper = 13,
    IdleToiletPaper = 14,
    CollectFood = 15,
    WinToiletPuzzle = 16,
    Attack = 17,
    Die = 18,
    CollectDrink = 19,
    DieIceFreeze = 20,
    AttackWithHammer = 21,
    StandMirror = 22
};
// There is no member for "not dead": a zero value reads as Trap, so the cause means something only
// once a death has happened.
enum class CharacterDieType { Trap = 0, EnemyHit = 1, Fire = 2, Freeze = 3, DirtyGreen = 4 };
// The limited-time event.
enum class LimitedEventRewardType { Accessory = 0, Outfit = 1 };

} // namespace game
