/*
 * Pins down the saved profile: the keys, defaults and stored forms of Data's values, the ranges
 * its setters enforce and the events they raise. One table drives the plain values through read,
 * write, reopen and read again, while smaller ones cover keys built from an id and clamped input.
 * Data is static, and its per-id accessors depend on an id field set beforehand, so order within a
 * case matters. Listeners are attached before the setter under test runs, and date checks use the
 * fixture's clock.
 */
#include "game/state/data.h"
#include "game/state/state_fixture.h"

#include <functional>

namespace game {
namespace {

using engine::Preferences;

class DataTest : public test::StateTest {};

std::string Str(int v) { return std::to_string(v); }
std::string Str(bool v) { return v ? "true" : "false"; }
// Quotes keep an empty string visible in the table. A bare string literal would pick the bool
// overload, since pointer to bool beats a conversion to std::string, so text has to arrive here as
// a std::string, as it does in the version rows.
std::string Str(const std::string& v) { return '"' + v + '"'; }

// Lets ints, bools and strings share one table by comparing them as text, so fresh and written
// must be spelled the way Str prints them.
struct SavedValue {
    const char* key;
    std::function<std::string()> read;
    std::string fresh;           // what an empty profile reads
    std::function<void()> write; // a change through the setter
    std::string written;         // what then reads back, after a reopen
};

// Name is pasted into both calls, so CurrentLevel reads Data::CurrentLevel() and writes
// Data::SetCurrentLevel(7). The lambdas capture nothing and run when the test calls them, not when
// the table is built.
#define ROW(Name, key, fresh, value, written)                                                                          \
    {                                                                                                                  \
        key, [] { return Str(Data::Name()); }, fresh, [] { Data::Set##Name(value); }, written                          \
    }

// Row order matters, because the writes run from top to bottom on one profile. Setting
// CurrencyTotal from 0 to 120 also counts 120 coins as achieved, and the AchieveCoin row below it
// then puts 5 in place. With the two swapped, achieve_coin would no longer read back as 5. Written
// values must also lie within the setters' ranges, such as 0 to 100 for CurrentWomenShapeId, or
// the clamp would change them.
const std::vector<SavedValue> kSaveFormat = {
    ROW(CurrentLevel, "INDEX_LEVEL_CURRENT", "1", 7, "7"),
    ROW(IsFirstOpenGame, "IS_FIRST_OPEN_GAME", "true", false, "false"),
    ROW(LoseNumberBeforeWin, "LOSE_NUMBER_BEFORE_WIN", "0", 3, "3"),
    ROW(HasShowRatingPopup, "HAS_SHOWED_RATING_POP", "0", 1, "1"),
    ROW(IsTesting, "IS_TESTING", "false", true, "true"),
    ROW(IsDemoPosBanner, "IS_DEMO_BANNER_TESTING", "false", true, "true"),
    ROW(CurrentIndexSceneTesting, "INDEX_SCENE_TEST", "0", 4, "4"),
    ROW(CurrencyTotal, "CURRENCY_TOTAL", "0", 120, "120"),
    ROW(AchieveCoin, "achieve_coin", "0", 5, "5"),
    ROW(SpentCoin, "spent_coin", "0", 6, "6"),
    ROW(IsFlyCoin, "IS_FLY_COIN", "true", false, "false"),
    ROW(GiftProgressAmount, "GIFT_PROGRESS_AMOUNT", "0", 30, "30"),
    ROW(IsFirstClaimProcessGift, "FIRST_CLAIM_PROCESS_GIFT", "true", false, "false"),
    ROW(HasShowedPopupShopInGame, "HAS_SHOWED_POPUP_SHOP_IN_GAME", "false", true, "true"),
    ROW(IsShowPopupLuckyWheelNotify, "IS_SHOW_POPUP_LUCKY_WHEEL_NOTIFY", "false", true, "true"),
    ROW(IsShowPopupLuckyChallengeNotify, "IS_SHOW_POPUP_CHALLENGE_NOTIFY", "false", true, "true"),
    ROW(IsShowTutorialTask, "IS_SHOW_TUTORIAL_TASK", "false", true, "true"),
    ROW(IsStartLoopingDailyReward, "IS_START_LOOPING_DAILY_REWARD", "false", true, "true"),
    ROW(DailyRewardDayIndex, "DAILY_REWARD_DAY_INDEX", "1", 9, "9"),
    ROW(TotalClaimDailyReward, "TOTAL_CLAIM_DAILY_REWARD", "0", 9, "9"),
    ROW(CurrentChallengeLipstickLevel, "CURRENT_CHALLENGE_LIPSTICK_LEVEL", "1", 4, "4"),
    ROW(CurrentChallengeLipstickProgress, "CURRENT_CHALLENGE_LIPSTICK_PROGRESS", "0", 2, "2"),
    ROW(CurrentGroupDatingIndex, "CURRENT_GROUP_DATING_INDEX", "0", 3, "3"),
    ROW(CurrentValueGroupDating, "CURRENT_VALUE_GROUP_DATING", "0", 8, "8"),
    ROW(CurrentWomenHairDatingId, "CURRENT_WOMEN_HAIR_DATING_ID", "-1", 2, "2"),
    ROW(CurrentWomenShoeDatingId, "CURRENT_WOMEN_SHOE_DATING_ID", "-1", 2, "2"),
    ROW(CurrentWomenLegHairDatingId, "CURRENT_WOMEN_LEG_HAIR_DATING_ID", "1", 0, "0"),
    ROW(CurrentWomenTopDatingId, "CURRENT_WOMEN_TOP_DATING_ID", "1", 2, "2"),
    ROW(CurrentWomenBottomDatingId, "CURRENT_WOMEN_BOTTOM_DATING_ID", "1", 2, "2"),
    ROW(CurrentWomenShapeDatingId, "CURRENT_WOMEN_SHAPE_DATING_ID", "50", 70, "70"),
    ROW(CurrentPinId, "CURRENT_PIN_ID", "1", 3, "3"),
    ROW(CurrentWomenTopId, "CURRENT_WOMEN_TOP_ID", "0", 3, "3"),
    ROW(CurrentWomenBottomId, "CURRENT_WOMEN_BOTTOM_ID", "0", 3, "3"),
    ROW(CurrentWomenShoeId, "CURRENT_WOMEN_SHOE_ID", "0", 3, "3"),
    ROW(CurrentWomenHairId, "CURRENT_WOMEN_HAIR_ID", "0", 3, "3"),
    ROW(CurrentWomenLegHairId, "CURRENT_WOMEN_LEG_HAIR_ID", "0", 1, "1"),
    ROW(CurrentWomenFaceId, "CURRENT_WOMEN_FACE_ID", "0", 3, "3"),
    ROW(CurrentWomenLipId, "CURRENT_WOMEN_LIP_ID", "0", 21, "21"),
    ROW(CurrentWomenCheekId, "CURRENT_WOMEN_CHEEK_ID", "0", 15, "15"),
    ROW(CurrentWomenEyesId, "CURRENT_WOMEN_EYES_ID", "0", 3, "3"),
    ROW(CurrentWomenEyeShadowId, "CURRENT_WOMEN_EYE_SHADOW_ID", "0", 27, "27"),
    ROW(CurrentWomenEyeBrowId, "CURRENT_WOMEN_EYE_BROW_ID", "0", 9, "9"),
    ROW(CurrentWomenChokerId, "CURRENT_WOMEN_CHOKER_ID", "0", 2, "2"),
    ROW(CurrentWomenWingId, "CURRENT_WOMEN_WING_ID", "0", 2, "2"),
    ROW(CurrentWomenShapeId, "CURRENT_WOMEN_SHAPE_ID", "100", 40, "40"),
    ROW(IsOutfitDirty, "IsOutfitDirty", "false", true, "true"),
    ROW(CurrentRoom, "SELECTED_ROOM", "\"LivingRoom\"", "Gym", "\"Gym\""),
    ROW(BgSoundState, "BACKGROUND_SOUND_STATE", "true", false, "false"),
    ROW(FxSoundState, "FX_SOUND_STATE", "true", false, "false"),
    ROW(PlayfabLoginId, "PLAYFAB_LOGIN_ID", "\"\"", "abc", "\"abc\""),
    ROW(PlayerName, "PLAYER_NAME", "\"\"", "Mia", "\"Mia\""),
    ROW(PlayerId, "PLAYER_ID", "\"\"", "p1", "\"p1\""),
    ROW(PlayerCountryCode, "PLAYER_COUNTRY_CODE", "\"\"", "FR", "\"FR\""),
    ROW(UseLevelABTesting, "USE_LEVEL_AB_TESTING", "0", 1, "1"),
    ROW(LevelTurnOnInterstitial, "LEVEL_TURN_ON_INTERSTITIAL", "5", 8, "8"),
    ROW(CounterNumbBetweenTwoInterstitial, "COUNTER_NUMBER_BETWEEN_TWO_INTERSTITIAL", "2", 3, "3"),
    ROW(TimeWinBetweenTwoInterstitial, "SPACE_TIME_WIN_BETWEEN_TWO_INTERSTITIAL", "30", 40, "40"),
    ROW(TimeWinBetweenTwoInterstitialFor2GbRam, "SPACE_TIME_WIN_BETWEEN_TWO_INTERSTITIAL_FOR_2GB_RAM", "30", 60, "60"),
    ROW(UseShowInterstitialOnLoseGame, "SHOW_INTERSTITIAL_ON_LOSE_GAME", "0", 1, "1"),
    ROW(TimeLoseBetweenTwoInterstitial, "SPACE_TIME_LOSE_BETWEEN_TWO_INTERSTITIAL", "45", 50, "50"),
    ROW(UseFirstIntroductionAbTesting, "USE_FIRST_INTRODUCTION_AB_TESTING", "1", 0, "0"),
    ROW(AndroidContentUpdate, "ANDROID_CONTENT_UPDATE", "\"New content\"", "More", "\"More\""),
    ROW(AndroidVersionUpdate, "ANDROID_VERSION_UPDATE", Str(std::string(PP_VERSION)), "9.9", "\"9.9\""),
    ROW(IosContentUpdate, "IOS_CONTENT_UPDATE", "\"New content\"", "More", "\"More\""),
    ROW(IosVersionUpdate, "IOS_VERSION_UPDATE", Str(std::string(PP_VERSION)), "9.9", "\"9.9\""),
    ROW(EnablePopupNotification, "ENABLE_POPUP_NOTIFICATION", "1", 0, "0"),
    ROW(BannerAdCount, "banner_ad_count", "0", 2, "2"),
    ROW(InterstitialAdCount, "interstitial_ad_count", "0", 2, "2"),
    ROW(RewardAdCount, "reward_ad_count", "0", 2, "2"),
};

TEST_F(DataTest, AnEmptyProfileReadsTheDefaultsAndEveryWriteLandsOnItsOwnKey) {
    for (const SavedValue& v : kSaveFormat)
        EXPECT_EQ(v.read(), v.fresh) << v.key;
    // Writing everything before reading anything back exposes two rows that share a key: the later
    // write would win and the earlier row would read the wrong value, provided their written
    // values differ.
    for (const SavedValue& v : kSaveFormat)
        v.write();
    Reopen();
    for (const SavedValue& v : kSaveFormat) {
        // The key check catches a getter and setter that agree with each other on a misspelled
        // key, which the value check alone would let through.
        EXPECT_TRUE(Preferences::HasKey(v.key)) << v.key;
        EXPECT_EQ(v.read(), v.written) << v.key;
    }
}

TEST_F(DataTest, PerIdValuesJoinTheirPrefixAndTheId) {
    struct Case {
        std::function<void()> write;
        const char* key;
    };
    // An id field is set in the same lambda as its setter, because the key is put together from
    // the id held at the time of the call. The id pull_pins serves both the progress and the
    // claim-count keys, told apart by their prefixes. A room item has no prefix, so its id is the
    // whole key.
    const std::vector<Case> cases = {
        {[] { Data::IdItemUnlocked = "Top_3", Data::SetIsItemUnlocked(true); }, "UNLOCK_ITEM_Top_3"},
        {[] { Data::IdMakeupUnlocked = "Lips_20", Data::SetIsMakeupUnlocked(true); }, "UNLOCK_MAKE_UP_Lips_20"},
        {[] { Data::IdAccessoryUnlocked = "Wing_1", Data::SetIsAccessoryUnlocked(true); }, "UNLOCK_ACCESSORY_Wing_1"},
        {[] { Data::IdMakeupPartNumber = "Hair_2", Data::SetMakeupPartNumber(2); }, "MAKE_UP_PART_NUMBER_Hair_2"},
        {[] { Data::RoomId = "Pool", Data::SetIsRoomUnlocked(true); }, "UNLOCKED_ROOM_Pool"},
        {[] { Data::RoomItemId = "PoolBar", Data::SetRoomItemLevel(2); }, "PoolBar"},
        {[] { Data::MainTaskId = "Gym", Data::SetIsClaimTaskReward(true); }, "MAIN_TASK_Gym"},
        {[] { Data::IdTask = "GymMat_3", Data::SetIsTaskCompleted(true); }, "TASK_CLAIMED_GymMat_3"},
        {[] { Data::IdTask = "pull_pins", Data::SetCurrentTaskNumber(4); }, "CURRENT_TASK_NUMBER_pull_pins"},
        {[] { Data::IdTask = "pull_pins", Data::SetClaimedTimes(1); }, "TASK_CLAIMED_TIMES_pull_pins"},
        {[] { Data::SetDoneIntro(CutSceneType::cs3, 1); }, "DONE_INTRO_cs3"},
        {[] { Data::SetLogEventFirstStartLevel(12, 1); }, "First_Start_Level_12"},
        {[] { Data::SetLogEventFirstStartLevelPrivate(12, 1); }, "First_Start_Level_Private_12"},
        {[] { Data::SetLogEventCompletedLevel(12, 1); }, "Completed_Level_Funnel_12"},
        {[] { Data::SetLogEventFirstStartLevelChallenge("Lipstick 4", 1); }, "First_Start_Level_Challenge_Lipstick 4"},
    };
    for (const Case& c : cases) {
        c.write();
        EXPECT_TRUE(Preferences::HasKey(c.key)) << c.key;
    }
    EXPECT_TRUE(Data::IsDoneIntro(CutSceneType::cs3));
    EXPECT_FALSE(Data::IsDoneIntro(CutSceneType::cs4));
}

TEST_F(DataTest, APerIdValueReadBeforeItsIdIsSetReadsTheBarePrefix) {
    Data::IdItemUnlocked = "";
    Preferences::SetInt("UNLOCK_ITEM_", 1);
    EXPECT_TRUE(Data::IsItemUnlocked());
}

TEST_F(DataTest, SettersKeepTheirValuesInRange) {
    struct Case {
        std::function<void()> write;
        std::function<int()> read;
        int expected;
    };
    // The cases share one profile and run in order. The level and the test scene stop at 1, though
    // an empty profile reads scene 0, while the other values stop at 0. Upper bounds show in the
    // part number, where 7 becomes 4, and in the shape, where 140 becomes 100. The part-number
    // getter relies on the id that its write has just set.
    const std::vector<Case> cases = {
        {[] { Data::SetCurrentLevel(0); }, &Data::CurrentLevel, 1},
        {[] { Data::SetCurrentLevel(-5); }, &Data::CurrentLevel, 1},
        {[] { Data::SetCurrentLevel(2); }, &Data::CurrentLevel, 2},
        {[] { Data::SetCurrentIndexSceneTesting(-3); }, &Data::CurrentIndexSceneTesting, 1},
        {[] { Data::SetCurrentGroupDatingIndex(-1); }, &Data::CurrentGroupDatingIndex, 0},
        {[] { Data::SetCurrentValueGroupDating(-1); }, &Data::CurrentValueGroupDating, 0},
        {[] { Data::IdMakeupPartNumber = "Hair_1", Data::SetMakeupPartNumber(7); }, &Data::MakeupPartNumber, 4},
        {[] { Data::IdMakeupPartNumber = "Hair_1", Data::SetMakeupPartNumber(-2); }, &Data::MakeupPartNumber, 0},
        {[] { Data::SetCurrentWomenShapeId(140); }, &Data::CurrentWomenShapeId, 100},
        {[] { Data::SetCurrentWomenShapeId(-10); }, &Data::CurrentWomenShapeId, 0},
        {[] { Data::SetCurrencyTotal(-30); }, &Data::CurrencyTotal, 0},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        cases[i].write();
        EXPECT_EQ(cases[i].read(), cases[i].expected) << "case " << i;
    }
}

TEST_F(DataTest, EachFlagKeepsItsOwnStrictness) {
    Preferences::SetInt("IS_TESTING", 2);             // true only at exactly 1
    Preferences::SetInt("BACKGROUND_SOUND_STATE", 2); // true above 0
    EXPECT_FALSE(Data::IsTesting());
    EXPECT_TRUE(Data::BgSoundState());
    // The key holds the opposite of the flag: false is saved as 1. Code that reads IS_FLY_COIN
    // directly must invert it.
    Data::SetIsFlyCoin(false);
    EXPECT_EQ(Preferences::GetInt("IS_FLY_COIN"), 1);
    EXPECT_TRUE(Data::GetBool("VIBRATE_STATE", true));
}

// One change of balance: the start, the requested value, and the events and counters expected. The
// stored result can differ from the requested one, because a negative balance is kept as 0.
struct CoinCase {
    int from, to;
    bool flying;
    std::vector<std::string> heard;
    int stored, achieved, spent;
};

class CoinTest : public test::StateTest, public ::testing::WithParamInterface<CoinCase> {};

TEST_P(CoinTest, AChangeOfBalanceCountsItAndAnnouncesItInOrder) {
    const CoinCase& c = GetParam();
    // The starting balance goes straight to the key; sent through the setter it would itself be
    // counted as achieved coins and spoil the totals.
    Preferences::SetInt("CURRENCY_TOTAL", c.from);
    Data::SetIsFlyCoin(c.flying);
    test::Recorder recorder;
    recorder.Listen(Observer::ArchiveCoin, "ArchiveCoin");
    recorder.Listen(Observer::SpentCoin, "SpentCoin");
    recorder.Listen(Observer::MoneyChangedOneParam, "MoneyChangedOneParam");
    recorder.Listen(Observer::MoneyChangedDone, "MoneyChangedDone");
    Data::SetCurrencyTotal(c.to);
    EXPECT_EQ(recorder.heard, c.heard);
    EXPECT_EQ(Data::CurrencyTotal(), c.stored);
    EXPECT_EQ(Data::AchieveCoin(), c.achieved);
    EXPECT_EQ(Data::SpentCoin(), c.spent);
}

// The change is worked out from the requested value, before the clamp: from 50 to -30 announces
// -80 and counts 80 spent, though the balance ends at 0. Without flying coins just
// MoneyChangedOneParam is left out. An unchanged balance counts as neither achieved nor spent and
// still announces a change of 0.
INSTANTIATE_TEST_SUITE_P(
    Balances, CoinTest,
    ::testing::Values(
        CoinCase{100, 250, true, {"ArchiveCoin", "MoneyChangedOneParam 150", "MoneyChangedDone"}, 250, 150, 0},
        CoinCase{250, 50, true, {"SpentCoin", "MoneyChangedOneParam -200", "MoneyChangedDone"}, 50, 0, 200},
        CoinCase{250, 50, false, {"SpentCoin", "MoneyChangedDone"}, 50, 0, 200},
        CoinCase{50, -30, true, {"SpentCoin", "MoneyChangedOneParam -80", "MoneyChangedDone"}, 0, 0, 80},
        CoinCase{70, 70, true, {"MoneyChangedOneParam 0", "MoneyChangedDone"}, 70, 0, 0}));

TEST_F(DataTest, TheBodyShapeAnnouncesAChangeOfSizeOnlyWhenItChanged) {
    test::Recorder recorder;
    recorder.Listen(Observer::CurrentWomenShapeChanged, "Shape");
    recorder.Listen(Observer::ChangeSizeBodyWomen, "Size");
    // An empty profile reads 100 and 140 is clamped to 100, so the size has not changed and just
    // the shape event is raised. The next steps, 100 to 60 and 60 to 80, add a size event whose
    // flag is false when shrinking and true when growing.
    Data::SetCurrentWomenShapeId(140);
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"Shape"}));
    Data::SetCurrentWomenShapeId(60);
    Data::SetCurrentWomenShapeId(80);
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"Shape", "Shape", "Size false", "Shape", "Size true"}));
}

TEST_F(DataTest, WatchedSettersAnnounceAfterWriting) {
    test::Recorder recorder;
    int levelSeen = 0;
    // Reads the level back while the event is being raised, so it would see the default 1 instead
    // of 9 if the setter announced before it wrote. It adds nothing to the recorder's list.
    Observer::CurrentLevelChanged.Subscribe(recorder, [&] { levelSeen = Data::CurrentLevel(); });
    recorder.Listen(Observer::ChangeRoom, "ChangeRoom");
    recorder.Listen(Observer::MusicChanged, "Music");
    recorder.Listen(Observer::CurrentPinChanged, "Pin");
    recorder.Listen(Observer::CurrentWomenOutfitChanged, "Outfit");
    recorder.Listen(Observer::DebugChanged, "Debug");
    Data::SetCurrentLevel(9);
    Data::SetCurrentRoom("Pool");
    Data::SetBgSoundState(false);
    Data::SetCurrentPinId(4);
    Data::SetCurrentWomenWingId(2);
    Data::SetIsTesting(true);
    EXPECT_EQ(levelSeen, 9);
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"ChangeRoom Pool", "Music", "Pin", "Outfit", "Debug"}));
}

TEST_F(DataTest, TheGameServicesCodeStaysInMemory) {
    Data::SetGoogleToken("4/0Ad-secret");
    EXPECT_EQ(Data::GoogleToken(), "4/0Ad-secret");
    EXPECT_FALSE(Preferences::HasKey("GOOGLE_TOKEN"));
    // The code is held in static memory, so it is emptied by hand to keep it from reaching later
    // tests.
    Data::SetGoogleToken("");
}

TEST_F(DataTest, DatesAreWrittenInOneFormWhateverTheRegion) {
    SetNow("2026-12-24T18:30:05");
    Data::SetLastLuckyWheelSpin(now);
    EXPECT_EQ(Preferences::GetString("LAST_LUCKY_WHEEL_SPIN"), "2026-12-24T18:30:05");
    Reopen();
    EXPECT_EQ(Data::LastLuckyWheelSpin(), now);
}

TEST_F(DataTest, AStoredDateThatDoesNotReadAsADateReadsAsItsDefault) {
    // Regional forms are refused instead of guessed at, and 31 February is refused instead of
    // rolling over into March.
    for (const char* text : {"24/12/2026 18:30:05", "12/24/2026 6:30:05 PM", "2026-02-31T10:00:00", "", "soon"}) {
        Preferences::SetString("LAST_DAILY_REWARD_CLAIM", text);
        Preferences::SetString("created_timestamp", text);
        // The two dates fall back differently: the last claim to the midnight of 30 November, the
        // creation time to the current clock.
        EXPECT_EQ(Data::LastDailyRewardClaimed(), *stored::Date::Parse("2026-11-30T00:00:00")) << text;
        EXPECT_EQ(Data::CreatedTimestamp(), now) << text;
    }
}

TEST_F(DataTest, AFreshProfileHasNeitherClaimedTodayNorShownTheDailyRewardToday) {
    EXPECT_FALSE(Data::IsClaimedTodayDailyReward());
    EXPECT_FALSE(Data::IsAutoShowDailyReward());
}

TEST_F(DataTest, TheDailyRewardCountsLocalDays) {
    Data::SetLastDailyRewardClaimed(*stored::Date::Parse("2026-12-01T00:05:00"));
    // The two stamps lie on different dates and both still count at the fixture's time, so the
    // automatic showing cannot be following the same-date rule that claims do.
    Data::SetLastAutoShowPopupDailyReward(*stored::Date::Parse("2026-11-30T10:00:01"));
    EXPECT_TRUE(Data::IsClaimedTodayDailyReward());
    EXPECT_TRUE(Data::IsAutoShowDailyReward());
    // At this midnight the claim is 23 hours and 55 minutes old and no longer counts, so claims go
    // by calendar date and not by elapsed time.
    SetNow("2026-12-02T00:00:00");
    EXPECT_FALSE(Data::IsClaimedTodayDailyReward());
    EXPECT_FALSE(Data::IsAutoShowDailyReward());
}

} // namespace
} // namespace game
