#pragma once
/// The player's save: every value the game remembers between runs, one preferences key each. The keys, their
/// kinds and their defaults are the save format, so none of them may change. Nothing is cached.
///
/// A per-id property takes its id from a static field, set immediately before the access:
///
///     Data::IdItemUnlocked = "Top_3";
///     if (!Data::IsItemUnlocked()) ...
#include "game/state/observer.h"
#include "game/state/stored.h"
#include "game/state/types.h"

#include <string>
#include <string_view>

namespace game {

class Data {
public:
    Data() = delete;
    using Int = stored::Int;
    using Real = stored::Real;
    using Text = stored::Text;
    using FlagIsOne = stored::FlagIsOne;
    using FlagAboveZero = stored::FlagAboveZero;
    using Date = stored::Date;
    using WallTime = stored::WallTime;

    // Ids of the per-id properties; see the comment at the top.
    static inline std::string IdItemUnlocked;      // "Top_3": type name, underscore, number
    static inline std::string IdMakeupUnlocked;    // "Lips_2"
    static inline std::string IdMakeupPartNumber;  // identity of a hair item
    static inline std::string IdAccessoryUnlocked; // "Wing_1"
    static inline std::string RoomId;              // a RoomName member name
    static inline std::string RoomItemId;          // a RoomItemName member name, also the bare key of its level
    static inline std::string MainTaskId;          // the RoomName member name of a room quest
    static inline std::string IdTask;              // "LivingRoomSofa_2" for a quest step, the task id for a loop task

    // Defaults of the remotely tuned values, used until the first fetch writes them.
    static inline const int DEFAULT_USE_LEVEL_AB_TESTING = 0;
    static inline const int DEFAULT_LEVEL_TURN_ON_INTERSTITIAL = 5;
    static inline const int DEFAULT_COUNTER_NUMBER_BETWEEN_TWO_INTERSTITIAL = 2;
    static inline const int DEFAULT_SPACE_TIME_WIN_BETWEEN_TWO_INTERSTITIAL = 30;
    static inline const int DEFAULT_SHOW_INTERSTITIAL_ON_LOSE_GAME = 0;
    static inline const int DEFAULT_SPACE_TIME_LOSE_BETWEEN_TWO_INTERSTITIAL = 45;
    static inline const int DEFAULT_USE_FIRST_INTRODUCTION_AB_TESTING = 1;
    static inline const std::string DEFAULT_ANDROID_CONTENT_UPDATE = "New content";
    static inline const std::string DEFAULT_ANDROID_VERSION_UPDATE = PP_VERSION;
    static inline const std::string DEFAULT_IOS_CONTENT_UPDATE = "New content";
    static inline const std::string DEFAULT_IOS_VERSION_UPDATE = PP_VERSION;
    static inline const int DEFAULT_ENABLE_POPUP_NOTIFICATION = 1;

    // Keys that other code builds itself.
    [[nodiscard]] static int GetInt(std::string_view key, int defaultValue) { return Int::Read(key, defaultValue); }
    static void SetInt(std::string_view id, int value) { Int::Write(id, value); }
    [[nodiscard]] static float GetFloat(std::string_view key, float defaultValue) {
        return Real::Read(key, defaultValue);
    }
    static void SetFloat(std::string_view id, float value) { Real::Write(id, value); }
    [[nodiscard]] static std::string GetString(std::string_view key, std::string_view defaultValue) {
        return Text::Read(key, defaultValue);
    }
    static void SetString(std::string_view id, std::string_view value) { Text::Write(id, value); }
    [[nodiscard]] static bool GetBool(std::string_view key, bool defaultValue) {
        return FlagAboveZero::Read(key, defaultValue);
    }
    static void SetBool(std::string_view id, bool value) { FlagAboveZero::Write(id, value); }

    // Progress, start-up and debug.
    /// The story level to play next, from 1; anything below 2 is stored as 1.
    GAME_STORED(CurrentLevel, stored::LevelNumber, "INDEX_LEVEL_CURRENT", 1, Observer::CurrentLevelChanged)
    [[nodiscard]] static bool IsDoneIntro(CutSceneType cutScene);
    static void SetDoneIntro(CutSceneType cutScene, int value);
    GAME_STORED(IsFirstOpenGame, FlagIsOne, "IS_FIRST_OPEN_GAME", true)
    GAME_STORED(CreatedTimestamp, Date, "created_timestamp", stored::Now())
    GAME_STORED(LoseNumberBeforeWin, Int, "LOSE_NUMBER_BEFORE_WIN", 0)
    /// 0 while the store review was never asked for.
    GAME_STORED(HasShowRatingPopup, Int, "HAS_SHOWED_RATING_POP", 0)
    GAME_STORED(IsTesting, FlagIsOne, "IS_TESTING", false, Observer::DebugChanged)
    GAME_STORED(IsDemoPosBanner, FlagIsOne, "IS_DEMO_BANNER_TESTING", false, Observer::DebugChanged)
    GAME_STORED(CurrentIndexSceneTesting, stored::LevelNumber, "INDEX_SCENE_TEST", 0)

    // Coins and gifts.
    /// The coin balance. A change adds to the coins gained or spent and, while coins fly, raises
    /// MoneyChangedOneParam with the signed change; a negative balance is stored as 0.
    [[nodiscard]] static int CurrencyTotal() { return Int::Read("CURRENCY_TOTAL", 0); }
    static void SetCurrencyTotal(int value);
    GAME_STORED(AchieveCoin, Int, "achieve_coin", 0, Observer::ArchiveCoin)
    GAME_STORED(SpentCoin, Int, "spent_coin", 0, Observer::SpentCoin)
    GAME_STORED(IsFlyCoin, stored::FlagInverted, "IS_FLY_COIN", true)
    GAME_STORED(GiftProgressAmount, Int, "GIFT_PROGRESS_AMOUNT", 0)
    GAME_STORED(IsFirstClaimProcessGift, FlagIsOne, "FIRST_CLAIM_PROCESS_GIFT", true)

    // Once-only teasers.
    GAME_STORED(HasShowedPopupShopInGame, FlagAboveZero, "HAS_SHOWED_POPUP_SHOP_IN_GAME", false)
    GAME_STORED(IsShowPopupLuckyWheelNotify, FlagIsOne, "IS_SHOW_POPUP_LUCKY_WHEEL_NOTIFY", false)
    GAME_STORED(IsShowPopupLuckyChallengeNotify, FlagIsOne, "IS_SHOW_POPUP_CHALLENGE_NOTIFY", false)
    GAME_STORED(IsShowTutorialTask, FlagAboveZero, "IS_SHOW_TUTORIAL_TASK", false)

    // Daily reward and lucky wheel.
    GAME_STORED(LastDailyRewardClaimed, Date, "LAST_DAILY_REWARD_CLAIM", stored::YesterdayMidnight())
    GAME_STORED(IsStartLoopingDailyReward, FlagIsOne, "IS_START_LOOPING_DAILY_REWARD", false)
    GAME_STORED(DailyRewardDayIndex, Int, "DAILY_REWARD_DAY_INDEX", 1)
    GAME_STORED(TotalClaimDailyReward, Int, "TOTAL_CLAIM_DAILY_REWARD", 0)
    GAME_STORED(LastAutoShowPopupDailyReward, Date, "LAST_AUTO_SHOW_POPUP_DAILY_REWARD",
                stored::Now() - std::chrono::hours(24))
    GAME_STORED(LastLuckyWheelSpin, Date, "LAST_LUCKY_WHEEL_SPIN", stored::YesterdayMidnight())
    /// Today's local date is on or before the day of the last claim.
    [[nodiscard]] static bool IsClaimedTodayDailyReward();
    /// The daily reward was shown by itself less than a whole day ago (or a stored time lies ahead).
    [[nodiscard]] static bool IsAutoShowDailyReward();

    // Lipstick challenge.
    GAME_STORED(CurrentChallengeLipstickLevel, Int, "CURRENT_CHALLENGE_LIPSTICK_LEVEL", 1)
    GAME_STORED(CurrentChallengeLipstickProgress, Int, "CURRENT_CHALLENGE_LIPSTICK_PROGRESS", 0)

    // The look worn through a group of dating levels.
    GAME_STORED(CurrentGroupDatingIndex, stored::NotNegative, "CURRENT_GROUP_DATING_INDEX", 0)
    GAME_STORED(CurrentValueGroupDating, stored::NotNegative, "CURRENT_VALUE_GROUP_DATING", 0)
    GAME_STORED(CurrentWomenHairDatingId, Int, "CURRENT_WOMEN_HAIR_DATING_ID", -1, Observer::CurrentWomenOutfitChanged)
    GAME_STORED(CurrentWomenShoeDatingId, Int, "CURRENT_WOMEN_SHOE_DATING_ID", -1, Observer::CurrentWomenOutfitChanged)
    GAME_STORED(CurrentWomenLegHairDatingId, Int, "CURRENT_WOMEN_LEG_HAIR_DATING_ID", 1,
                Observer::CurrentWomenOutfitChanged)
    GAME_STORED(CurrentWomenTopDatingId, Int, "CURRENT_WOMEN_TOP_DATING_ID", 1, Observer::CurrentWomenOutfitChanged)
    GAME_STORED(CurrentWomenBottomDatingId, Int, "CURRENT_WOMEN_BOTTOM_DATING_ID", 1,
                Observer::CurrentWomenOutfitChanged)
    GAME_STORED(CurrentWomenShapeDatingId, Int, "CURRENT_WOMEN_SHAPE_DATING_ID", 50, Observer::CurrentWomenShapeChanged)

    // The wardrobe in use.
    GAME_STORED(CurrentPinId, Int, "CURRENT_PIN_ID", 1, Observer::CurrentPinChanged)
    GAME_STORED(CurrentWomenTopId, Int, "CURRENT_WOMEN_TOP_ID", 0, Observer::CurrentWomenOutfitChanged)
    GAME_STORED(CurrentWomenBottomId, Int, "CURRENT_WOMEN_BOTTOM_ID", 0, Observer::CurrentWomenOutfitChanged)
    GAME_STORED(CurrentWomenShoeId, Int, "CURRENT_WOMEN_SHOE_ID", 0, Observer::CurrentWomenOutfitChanged)
    GAME_STORED(CurrentWomenHairId, Int, "CURRENT_WOMEN_HAIR_ID", 0, Observer::CurrentWomenOutfitChanged)
    GAME_STORED(CurrentWomenLegHairId, Int, "CURRENT_WOMEN_LEG_HAIR_ID", 0, Observer::CurrentWomenOutfitChanged)
    GAME_STORED(CurrentWomenFaceId, Int, "CURRENT_WOMEN_FACE_ID", 0, Observer::CurrentWomenOutfitChanged)
    GAME_STORED(CurrentWomenLipId, Int, "CURRENT_WOMEN_LIP_ID", 0, Observer::CurrentWomenOutfitChanged)
    GAME_STORED(CurrentWomenCheekId, Int, "CURRENT_WOMEN_CHEEK_ID", 0, Observer::CurrentWomenOutfitChanged)
    GAME_STORED(CurrentWomenEyesId, Int, "CURRENT_WOMEN_EYES_ID", 0, Observer::CurrentWomenOutfitChanged)
    GAME_STORED(CurrentWomenEyeShadowId, Int, "CURRENT_WOMEN_EYE_SHADOW_ID", 0, Observer::CurrentWomenOutfitChanged)
    GAME_STORED(CurrentWomenEyeBrowId, Int, "CURRENT_WOMEN_EYE_BROW_ID", 0, Observer::CurrentWomenOutfitChanged)
    GAME_STORED(CurrentWomenChokerId, Int, "CURRENT_WOMEN_CHOKER_ID", 0, Observer::CurrentWomenOutfitChanged)
    GAME_STORED(CurrentWomenWingId, Int, "CURRENT_WOMEN_WING_ID", 0, Observer::CurrentWomenOutfitChanged)
    /// Body shape 0 to 100. A write clamps, raises CurrentWomenShapeChanged and, when the stored shape
    /// changed, ChangeSizeBodyWomen(grew).
    [[nodiscard]] static int CurrentWomenShapeId() { return Int::Read("CURRENT_WOMEN_SHAPE_ID", 100); }
    static void SetCurrentWomenShapeId(int value);
    GAME_STORED(IsOutfitDirty, FlagAboveZero, "IsOutfitDirty", false)

    // Per-id keys: unlocks, rooms and tasks.
    GAME_STORED_BY_ID(IsItemUnlocked, FlagAboveZero, "UNLOCK_ITEM_", IdItemUnlocked, false)
    GAME_STORED_BY_ID(IsMakeupUnlocked, FlagAboveZero, "UNLOCK_MAKE_UP_", IdMakeupUnlocked, false)
    GAME_STORED_BY_ID(IsAccessoryUnlocked, FlagAboveZero, "UNLOCK_ACCESSORY_", IdAccessoryUnlocked, false)
    /// Hair pieces collected, 0 to 4.
    GAME_STORED_BY_ID(MakeupPartNumber, stored::HairParts, "MAKE_UP_PART_NUMBER_", IdMakeupPartNumber, 0)
    GAME_STORED_BY_ID(IsRoomUnlocked, FlagAboveZero, "UNLOCKED_ROOM_", RoomId, false)
    /// The selected room's RoomName member name; a write raises ChangeRoom with it.
    [[nodiscard]] static std::string CurrentRoom() { return Text::Read("SELECTED_ROOM", "LivingRoom"); }
    static void SetCurrentRoom(const std::string& value);
    GAME_STORED_BY_ID(RoomItemLevel, Int, "", RoomItemId, 0)
    GAME_STORED_BY_ID(IsClaimTaskReward, FlagAboveZero, "MAIN_TASK_", MainTaskId, false)
    GAME_STORED_BY_ID(IsTaskCompleted, FlagAboveZero, "TASK_CLAIMED_", IdTask, false)
    GAME_STORED_BY_ID(CurrentTaskNumber, Int, "CURRENT_TASK_NUMBER_", IdTask, 0)
    GAME_STORED_BY_ID(ClaimedTimes, Int, "TASK_CLAIMED_TIMES_", IdTask, 0)

    // Settings. Vibration is read through GetBool("VIBRATE_STATE", true).
    GAME_STORED(BgSoundState, FlagAboveZero, "BACKGROUND_SOUND_STATE", true, Observer::MusicChanged)
    GAME_STORED(FxSoundState, FlagAboveZero, "FX_SOUND_STATE", true, Observer::SoundChanged)
    /// The language the player picked; empty: none yet, so the system's.
    GAME_STORED(Language, Text, "LANGUAGE", "")

    // Account.
    GAME_STORED(PlayfabLoginId, Text, "PLAYFAB_LOGIN_ID", "")
    GAME_STORED(PlayerName, Text, "PLAYER_NAME", "")
    GAME_STORED(PlayerId, Text, "PLAYER_ID", "")
    GAME_STORED(PlayerCountryCode, Text, "PLAYER_COUNTRY_CODE", "")
    /// The game services' last access code. It is a credential, so it lives in memory only and never
    /// reaches the store.
    [[nodiscard]] static const std::string& GoogleToken() { return googleToken; }
    static void SetGoogleToken(const std::string& value) { googleToken = value; }

    // Mirrors of the remotely tuned values.
    GAME_STORED(UseLevelABTesting, Int, "USE_LEVEL_AB_TESTING", DEFAULT_USE_LEVEL_AB_TESTING)
    GAME_STORED(LevelTurnOnInterstitial, Int, "LEVEL_TURN_ON_INTERSTITIAL", DEFAULT_LEVEL_TURN_ON_INTERSTITIAL)
    GAME_STORED(CounterNumbBetweenTwoInterstitial, Int, "COUNTER_NUMBER_BETWEEN_TWO_INTERSTITIAL",
                DEFAULT_COUNTER_NUMBER_BETWEEN_TWO_INTERSTITIAL)
    GAME_STORED(TimeWinBetweenTwoInterstitial, Int, "SPACE_TIME_WIN_BETWEEN_TWO_INTERSTITIAL",
                DEFAULT_SPACE_TIME_WIN_BETWEEN_TWO_INTERSTITIAL)
    GAME_STORED(TimeWinBetweenTwoInterstitialFor2GbRam, Int, "SPACE_TIME_WIN_BETWEEN_TWO_INTERSTITIAL_FOR_2GB_RAM",
                DEFAULT_SPACE_TIME_WIN_BETWEEN_TWO_INTERSTITIAL)
    GAME_STORED(UseShowInterstitialOnLoseGame, Int, "SHOW_INTERSTITIAL_ON_LOSE_GAME",
                DEFAULT_SHOW_INTERSTITIAL_ON_LOSE_GAME)
    GAME_STORED(TimeLoseBetweenTwoInterstitial, Int, "SPACE_TIME_LOSE_BETWEEN_TWO_INTERSTITIAL",
                DEFAULT_SPACE_TIME_LOSE_BETWEEN_TWO_INTERSTITIAL)
    GAME_STORED(UseFirstIntroductionAbTesting, Int, "USE_FIRST_INTRODUCTION_AB_TESTING",
                DEFAULT_USE_FIRST_INTRODUCTION_AB_TESTING)
    GAME_STORED(AndroidContentUpdate, Text, "ANDROID_CONTENT_UPDATE", DEFAULT_ANDROID_CONTENT_UPDATE)
    GAME_STORED(AndroidVersionUpdate, Text, "ANDROID_VERSION_UPDATE", DEFAULT_ANDROID_VERSION_UPDATE)
    GAME_STORED(IosContentUpdate, Text, "IOS_CONTENT_UPDATE", DEFAULT_IOS_CONTENT_UPDATE)
    GAME_STORED(IosVersionUpdate, Text, "IOS_VERSION_UPDATE", DEFAULT_IOS_VERSION_UPDATE)
    GAME_STORED(EnablePopupNotification, Int, "ENABLE_POPUP_NOTIFICATION", DEFAULT_ENABLE_POPUP_NOTIFICATION)

    // Counters and once-only marks of the analytics.
    GAME_STORED(BannerAdCount, Int, "banner_ad_count", 0, Observer::BannerAdsShow)
    GAME_STORED(InterstitialAdCount, Int, "interstitial_ad_count", 0, Observer::InterstitialAdsShow)
    GAME_STORED(RewardAdCount, Int, "reward_ad_count", 0, Observer::RewardAdsShow)
    [[nodiscard]] static int GetLogEventFirstStartLevel(int level);
    static void SetLogEventFirstStartLevel(int level, int isOwned);
    [[nodiscard]] static int GetLogEventFirstStartLevelPrivate(int level);
    static void SetLogEventFirstStartLevelPrivate(int level, int isOwned);
    [[nodiscard]] static int GetLogEventCompletedLevel(int level);
    static void SetLogEventCompletedLevel(int level, int isOwned);
    [[nodiscard]] static int GetLogEventFirstStartLevelChallenge(const std::string& levelName);
    static void SetLogEventFirstStartLevelChallenge(const std::string& levelName, int isOwned);

private:
    static inline std::string googleToken;
};

} // namespace game
