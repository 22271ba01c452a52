/*
 * Declares the shared event objects that connect levels, screens, sound and services without their
 * types knowing each other. Nothing is decided here: a publisher calls Raise with the payload
 * named by the template arguments, and the listeners run before Raise returns. A publisher must
 * therefore finish its own state change first, as MakeupData::SetIsUnlocked does when it saves the
 * flag before raising. The events are independent, so raising one reaches no listener of another,
 * however close the names. ChallengeObserver is a separate hub with its own start, win and lose
 * events.
 */
#pragma once
/// The game-wide event hubs. Components talk through these rather than calling each other: a publisher
/// raises an event and every listener hears it inside the call, in subscription order. A component
/// subscribes when it is enabled (or on its first frame) and unsubscribes with the same method when it is
/// disabled; long-lived services subscribe once. A listener is skipped once its owner is destroyed.
///
///     Observer::WinLevel.Subscribe(this, &TaskController::OnWinLevel);
///     Observer::WinLevel.Raise(level);
#include "engine/core/event.h"
#include "game/state/types.h"

#include <functional>
#include <string>

namespace game {

// Forward declarations are enough because the events pass these types by reference or pointer
// only, which keeps their headers out of the files that include this one. A file that reads a
// member of a payload must include the full definition itself.
class Level;
class LevelPuzzle;
class LevelSelect;
class LevelLong;
class LevelChallenge;
class Pin2D;
struct ItemIdentity;
struct MakeupIdentity;
struct AccessoryIdentity;

class Observer {
public:
    // Deleted so that no object can be made. The events are static inline, which gives the whole
    // program one copy of each without a source file to define them.
    Observer() = delete;

    // Level lifecycle: raised once the result or action they announce is decided.
    static inline engine::Event<Level&> StartLevel;
    // Each kind of level has events with its own payload type, so a listener that follows several
    // kinds subscribes to each. The puzzle and select kinds have start, replay, skip, win and lose
    // events beside those of Level; LevelLong has skip, win and lose only.
    static inline engine::Event<LevelPuzzle&> StartLevelPuzzle;
    static inline engine::Event<LevelSelect&> StartLevelSelect;
    // Passes a number where StartLevel passes the level itself. It shares its signature with the
    // two log events below, so the compiler will not notice a handler subscribed to the wrong one.
    static inline engine::Event<int> OnStartLevel;
    static inline engine::Event<int> LogEventOnFirstStartLevel;
    static inline engine::Event<int> LogEventOnFirstStartLevelFunnel;
    static inline engine::Event<Level&> ReplayLevel;
    static inline engine::Event<LevelPuzzle&> ReplayLevelPuzzle;
    static inline engine::Event<LevelSelect&> ReplayLevelSelect;
    static inline engine::Event<Level&> SkipLevel;
    static inline engine::Event<LevelPuzzle&> SkipLevelPuzzle;
    static inline engine::Event<LevelSelect&> SkipLevelSelect;
    static inline engine::Event<LevelLong&> SkipLevelLong;
    static inline engine::Event<Level&> OnSkipLevelWhenLose;
    static inline engine::Event<LevelPuzzle&> OnSkipLevelPuzzleWhenLose;
    static inline engine::Event<> WinNormalLevel;
    static inline engine::Event<> LoseNormalLevel;
    // The reference is not const, so a listener may change the level, and listeners later in the
    // order see it changed. One that keeps the level beyond the call must cope with its being
    // destroyed in the meantime.
    static inline engine::Event<Level&> WinLevel;
    static inline engine::Event<Level&> LoseLevel;
    static inline engine::Event<LevelPuzzle&> WinLevelPuzzle;
    static inline engine::Event<LevelPuzzle&> LoseLevelPuzzle;
    static inline engine::Event<LevelSelect&> WinLevelSelect;
    static inline engine::Event<LevelSelect&> LoseLevelSelect;
    static inline engine::Event<LevelLong&> WinLevelLong;
    static inline engine::Event<LevelLong&> LoseLevelLong;
    static inline engine::Event<int> LogEventCompletedLevelFunnel;
    static inline engine::Event<> WinChallenge;
    static inline engine::Event<> ClaimTaskInGamePlay;
    static inline engine::Event<> HideResultSceneNextWin;
    static inline engine::Event<CutSceneType> OnClickSkipIntro;
    // The string comes by reference and may be a temporary of the publisher, so a listener that
    // needs it after the call must copy it.
    static inline engine::Event<const std::string&> LoadingFirstScene;
    static inline engine::Event<const std::string&> LoadingFirstSceneSucceed;

    // Result screens.
    static inline engine::Event<> ShowPopupWin;
    static inline engine::Event<> ShowPopupLose;
    // Distinct from ShowPopupWin despite the close name: the two have separate listeners, and
    // swapping them still compiles since neither has a payload.
    static inline engine::Event<> OnShowPopupWin;
    static inline engine::Event<> OnShowPopupLose;
    static inline engine::Event<> ClaimReward;

    // In-level rules.
    static inline engine::Event<bool> CheckWin;
    static inline engine::Event<bool> CheckLose;
    static inline engine::Event<TargetLevelPuzzle, bool> CheckWinPuzzle;
    static inline engine::Event<bool> CheckLosePuzzle;
    static inline engine::Event<> CheckTimeLoseLevelPullPinMultiTarget;
    static inline engine::Event<> CheckTimeLoseLevelKillEnemy;
    static inline engine::Event<Pin2D&> OnMovePin;
    static inline engine::Event<> OnMovePullPin;
    static inline engine::Event<> OnMoveKeyPin;
    static inline engine::Event<Pin2D&> OnInitKeyPin;
    // Passes a pointer where OnMovePin and OnInitKeyPin pass references, so the type admits
    // nullptr and a listener should test it before use.
    static inline engine::Event<Pin2D*> CutRope;
    static inline engine::Event<> PickUpGiftElement;
    static inline engine::Event<> OnWaitResult;
    static inline engine::Event<> OffBoxCheckProcessOut;
    static inline engine::Event<> BombThiefHolder;
    static inline engine::Event<> WomenFire;
    static inline engine::Event<DirtyType> WomenDirty;
    static inline engine::Event<float> WomenWaterCleanDirty;
    static inline engine::Event<LevelPuzzle&> WomenDieByIce;
    static inline engine::Event<> DrinkBadWaterDone;
    static inline engine::Event<> EatBadFoodDone;
    static inline engine::Event<> ColorBallArchived;
    static inline engine::Event<> ColorBallExpired;
    static inline engine::Event<> DisableLoopSound;
    static inline engine::Event<> ClearSoundLoopLevelPp;
    static inline engine::Event<> ClearSoundLoopLevelVk;
    static inline engine::Event<> ClearSoundLoopLevelSelect;
    static inline engine::Event<> OpenGiftAccessory;
    static inline engine::Event<> LavaTrigger;
    static inline engine::Event<> SoundLavaDestroying;
    static inline engine::Event<> SoundPoisonGas;
    static inline engine::Event<> PauseSoundFxLoop;
    static inline engine::Event<> BatIdle;
    static inline engine::Event<> RatIdle;
    static inline engine::Event<> SpiderWin;

    // Sound cues: each plays its sound through the sound service.
    static inline engine::Event<> LavaMelt;
    static inline engine::Event<> BombExplosion;
    static inline engine::Event<> BallSuccess;
    static inline engine::Event<> SoundMovePullPin;
    static inline engine::Event<> SoundCollectKey;
    static inline engine::Event<> LavaCollisionWater;
    static inline engine::Event<> SoundGemCollisionItSelf;
    static inline engine::Event<> RockMove;
    static inline engine::Event<> CleanByBroom;
    static inline engine::Event<> SoundSpikeTrap;
    static inline engine::Event<> SoundSFXMovingCoin;
    static inline engine::Event<> EatFood;
    static inline engine::Event<> WomenDrink;
    static inline engine::Event<> SFXWaterSuccess;
    static inline engine::Event<> OnPigExplosion;
    static inline engine::Event<> EnemyHitByWeapon;
    static inline engine::Event<> Teleport;
    static inline engine::Event<> OpenGiftHair;
    static inline engine::Event<> SfxFlower;
    static inline engine::Event<> SfxPhone;
    static inline engine::Event<> SfxCut;
    static inline engine::Event<> SfxPerfume;
    static inline engine::Event<> SfxMakeup;
    static inline engine::Event<> CollectHairComplete;
    static inline engine::Event<> WheelSpinning;
    static inline engine::Event<> PurchaseSucceed;
    static inline engine::Event<> DogWin;
    static inline engine::Event<> DogLose;
    static inline engine::Event<> DogDie;
    static inline engine::Event<> BitchDie;
    static inline engine::Event<> BitchWin;
    static inline engine::Event<> BitchLose;
    static inline engine::Event<> BoyExDie;
    static inline engine::Event<> BoyExLose;
    static inline engine::Event<> BoyExWin;
    static inline engine::Event<> ThinThiefWin;
    static inline engine::Event<> ThinThiefDie;
    static inline engine::Event<> FatThiefWin;
    static inline engine::Event<> FatThiefDie;
    static inline engine::Event<> ThinThiefLose;
    static inline engine::Event<> FatThiefLose;
    static inline engine::Event<> ThinThiefAttack;
    static inline engine::Event<> FatThiefAttack;
    static inline engine::Event<> SpiderAttack;
    static inline engine::Event<> SpiderDie;
    static inline engine::Event<> BatDie;
    static inline engine::Event<> GhostDie;
    static inline engine::Event<> RatDie;
    static inline engine::Event<> RatEat;

    // Settings and debug, raised by the setters of Data.
    static inline engine::Event<> MusicChanged;
    static inline engine::Event<> SoundChanged;
    static inline engine::Event<> VibrationChanged;
    static inline engine::Event<> DebugChanged;
    static inline engine::Event<> CurrentLevelChanged;

    // Economy, progress and meta.
    static inline engine::Event<int> MoneyChangedOneParam;
    static inline engine::Event<> MoneyChangedDone;
    static inline engine::Event<> ArchiveCoin;
    static inline engine::Event<> SpentCoin;
    // This and the next two are not the ShowBanner, ShowInterstitial and ShowReward events further
    // down. The names are easy to swap, and the signatures are the same.
    static inline engine::Event<> BannerAdsShow;
    static inline engine::Event<> InterstitialAdsShow;
    static inline engine::Event<> RewardAdsShow;
    static inline engine::Event<> AchieveOutfit;
    static inline engine::Event<> AchievePin;
    // Unlocking makeup raises AchieveHair for hair or AchieveMakeup for other kinds, then
    // UnlockMakeupDone, then UnlockMakeupDoneParams. A listener subscribed to more than one of
    // these runs more than once for a single item.
    static inline engine::Event<> AchieveHair;
    static inline engine::Event<> AchieveMakeup;
    static inline engine::Event<> AchieveAccessory;
    static inline engine::Event<> UnlockItemDone;
    static inline engine::Event<> UnlockMakeupDone;
    static inline engine::Event<> UnlockAccessoryDone;
    static inline engine::Event<const ItemIdentity&> UnlockItemDoneParams;
    static inline engine::Event<const MakeupIdentity&> UnlockMakeupDoneParams;
    static inline engine::Event<const AccessoryIdentity&> UnlockAccessoryDoneParams;
    static inline engine::Event<> ProcessClaimSkin;
    static inline engine::Event<> OpenPopupDailyReward;
    static inline engine::Event<int> DailyClaimed;
    static inline engine::Event<> DailyClaimedViewAds;
    static inline engine::Event<int> ClaimDailyDayX;
    static inline engine::Event<> ClaimDailyRewardDone;
    static inline engine::Event<> FirstOpenPopupTask;
    static inline engine::Event<> TaskCompleted;
    static inline engine::Event<> TaskClaimed;
    static inline engine::Event<> PrizeTaskClaimed;
    static inline engine::Event<> DebugDoTask;
    static inline engine::Event<const std::string&> ChangeRoom;
    static inline engine::Event<> UpgradeCompleted;
    static inline engine::Event<> SetupRankDone;

    // Look and wardrobe.
    static inline engine::Event<> CurrentPinChanged;
    static inline engine::Event<> CurrentWomenOutfitChanged;
    static inline engine::Event<> CurrentWomenShapeChanged;
    static inline engine::Event<bool> ChangeSizeBodyWomen;
    static inline engine::Event<> RefreshShop;
    // The int does not say what kind of item it belongs to; the choice of event does. A 3 raised
    // on PreviewHairSkin and a 3 raised on PreviewLipSkin reach separate listeners, and a mix-up
    // still compiles.
    static inline engine::Event<int> PreviewPinSkin;
    static inline engine::Event<int> PreviewTopSkin;
    static inline engine::Event<int> PreviewBottomSkin;
    static inline engine::Event<int> PreviewShoesSkin;
    static inline engine::Event<int> PreviewHairSkin;
    static inline engine::Event<int> PreviewCheekSkin;
    static inline engine::Event<int> PreviewLipSkin;
    static inline engine::Event<int> PreviewEyesSkin;
    static inline engine::Event<int> PreviewEyeShadowSkin;
    static inline engine::Event<int> PreviewEyeBrowSkin;
    static inline engine::Event<int> PreviewChokerAccessory;
    static inline engine::Event<int> PreviewWingAccessory;

    // Cutscenes and the dating review.
    static inline engine::Event<std::function<void()>> StartMoveSceneReview;
    static inline engine::Event<> StopRotateCam;
    static inline engine::Event<> WomenReviewSceneMoveDone;
    static inline engine::Event<> SelectDating;

    // Ads and services.
    static inline engine::Event<> ShowBanner;
    static inline engine::Event<> RequestInterstitial;
    static inline engine::Event<> ShowInterstitial;
    static inline engine::Event<> RequestReward;
    static inline engine::Event<> ShowReward;
    static inline engine::Event<> ClickReplay;
    static inline engine::Event<> SetPlacementForNativeAds;
    static inline engine::Event<> ShowCollapsibleBanner;
    static inline engine::Event<> HideCollapsibleBanner;
    static inline engine::Event<const std::string&> ActionLoginAccountSuccess;
    static inline engine::Event<> ActionLoginAccountFail;
    static inline engine::Event<bool> ActionLoginDone;
    // Despite the name it carries a bool, so a listener must read the argument.
    // ActionImportDataSuccess works the same way, while ImportDataSucceed below is a separate
    // event without a payload.
    static inline engine::Event<bool> ActionExportDataSuccess;
    static inline engine::Event<bool> ActionImportDataSuccess;
    static inline engine::Event<> ImportDataSucceed;
};

/// The lipstick challenge's own hub.
class ChallengeObserver {
public:
    ChallengeObserver() = delete;

    static inline engine::Event<> OnPullPin;
    static inline engine::Event<> OnBombExplode;
    static inline engine::Event<> OnLipstickAchieved;
    static inline engine::Event<> OnLipstickExpired;
    static inline engine::Event<> OnTriggerGrayLipstick;
    // The start, win and lose events here pass the LevelChallenge. Observer::WinChallenge passes
    // nothing and has its own listeners, so raising one does not reach the other.
    static inline engine::Event<LevelChallenge&> OnStartLevelChallenge;
    static inline engine::Event<LevelChallenge&> OnWinChallenge;
    static inline engine::Event<LevelChallenge&> OnLoseChallenge;
};

} // namespace game
