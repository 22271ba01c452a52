#include "game/state/types.h"

#include "engine/content/codec.h"

namespace game {

// Content names these kinds by their member names.
ENGINE_ENUM(GameState, PrepareGame, PlayingGame, WaitingResult, LoseGame, WinGame, ShowingIntroduction)
ENGINE_ENUM(GameEnvironment, Introduction, Gameplay, Room, Shop)
ENGINE_ENUM(TypeLevel, Korvanel, Veskar1, Select, Long)
ENGINE_ENUM(TargetLevel, Multi, Single, KillEnemy, DatingGroup)
ENGINE_ENUM(TargetLevelPuzzle, CollectCoin, UseMirror, KillAllEnemies, CollectFood, CollectCandy, SaveTheDog,
            GotoFirePlace)
ENGINE_ENUM(StateLevel, Playing, Win, Lose)
ENGINE_ENUM(StateInLevel, On, Off)
ENGINE_ENUM(TypePlayer, Character, Dog)
ENGINE_ENUM(MultiTargetName, Lava, Water, Coal, Gold, WaterDirty, Ball)
ENGINE_ENUM(LevelLoopType, NormalLoop, RandomLoop)
ENGINE_ENUM(ChallengeLevelType, Lipstick)
ENGINE_ENUM(ItemType, Pin, Top, Bottom, Shoe)
ENGINE_ENUM(MakeupType, Hair, Cheek, Lips, Eye, EyeShadow, EyeBrows, LegHair)
ENGINE_ENUM(AccessoryType, Wing, Choker)
ENGINE_ENUM(BuyType, Default, BuyRandom, BuyMoney, DailyReward, WatchAds, Collect, Challenge, GiftCode, Task, Gacha,
            LimitedEvent)
ENGINE_ENUM(RoomName, LivingRoom, BedRoom, BathRoom, Pool, Rooftop, Gym)
ENGINE_ENUM(LoopTaskType, CompleteLevel, DragPin, CollectLava, CollectFood, DefuseBomb, CollectCoin, CollectCandy,
            CollectWater, WatchAds, CollectDrink, SaveTheDog, KillThief)
ENGINE_ENUM(CutSceneType, Intro, cs1, cs2, cs3, cs4, cs5, ShowOutFit, Dating_Result1, Dating_Result2, Dating_Result3,
            Dating_Result4, Dating_Result5, Dating_Result6, cs6, cs7, cs8, cs9)
ENGINE_ENUM(TypeElement, Food, Skin, FreeItem, Mud, Shape, Weapon, FreeHair)
ENGINE_ENUM(TypeGift, Good_Food, Bad_Food, Good_Drink, Bad_Drink)
ENGINE_ENUM(TypeDatingItem, None, GoodChoice, BadChoise)
ENGINE_ENUM(TypeHolder, Good, Bad)
ENGINE_ENUM(StateHolder, Normal, Broken)
ENGINE_ENUM(PinType, Pull, Repeat, Rotate)
ENGINE_ENUM(PinState, Idle, Moving)
ENGINE_ENUM(PinTypeMove, MovePhysic, MoveTranslate)
ENGINE_ENUM(DirtyType, Normal, Green)
ENGINE_ENUM(WomenState, Idle, Win, Lose, Eat, WinSkin, Save)

ENGINE_ENUM(RoomItemName, LivingRoomWindow, LivingRoomSofa, LivingRoomTable, LivingRoomLamp, LivingRoomCarpet,
            LivingRoomShelf, LivingRoomPlant, LivingRoomTv, BedRoomBed, BedRoomWardrobe, BedRoomMirror, BedRoomLamp,
            BedRoomCarpet, BedRoomCurtain, BedRoomDesk, BedRoomPainting, BathRoomBathtub, BathRoomSink, BathRoomMirror,
            BathRoomShower, BathRoomCabinet, BathRoomTowel, BathRoomPlant, BathRoomCarpet, PoolWater, PoolChair,
            PoolUmbrella, PoolTable, PoolFloat, PoolBar, PoolLamp, PoolPlant, RooftopFloor, RooftopSofa, RooftopLights,
            RooftopTable, RooftopGrill, RooftopPlant, RooftopSwing, RooftopFence, GymTreadmill, GymBike, GymBench,
            GymWeights, GymMirror, GymMat, GymBottle, GymSpeaker)
ENGINE_ENUM(LimitedEventType, Noel)
ENGINE_ENUM(ChallengeMode, Lipstick)
ENGINE_ENUM(DailyRewardType, Currency, Skin)
ENGINE_ENUM(WheelItemDataType, Money, Eye)
ENGINE_ENUM(LimitedEventRewardType, Accessory, Outfit)
ENGINE_ENUM(ThemeLvPuzzle, White, Red, WhiteSnow, RedSnow)
ENGINE_ENUM(FaceMaterialType, NORMAL, FIRE, DIRTY)
ENGINE_ENUM(BackgroundName, SalonBathroom1, SalonBathroom2, Salon1, Salon2, Salon3, Salon4, City1_Snow, City2_Snow,
            City3_Snow, City4_Snow, City5, City6, City7, LivingRoom, OutDise, Room1, Room2, Room3, Room4, Room5_old,
            Room6_old, noel_city_1, noel_city_2, noel_city_3, noel_house_1, noel_house_2, Background_Gym,
            Background_Eat, City5_Snow, City6_Snow)

ENGINE_ENUM(StateCharacter, Idle, Win, Lose, Eat, Run, Jump, TurnAround, FinishTurnAround, Save, Collect, WearMask,
            CleanHouse, WinToiletPaper, LoseToiletPaper, IdleToiletPaper, CollectFood, WinToiletPuzzle, Attack, Die,
            CollectDrink, DieIceFreeze, AttackWithHammer, StandMirror)
ENGINE_ENUM(CharacterDieType, Trap, EnemyHit, Fire, Freeze, DirtyGreen)

} // namespace game
