/*
 * Follows the game manager through whole sessions: opening at home, starting, winning, losing,
 * replaying, skipping and going back. Tests call the manager as the screens would, then compare
 * the game state, the saved numbers, the visible popups and the exact order of events. A result is
 * reported in two steps: OnWinGame or OnLoseGame settles state and saves at once, and ShowPopupWin
 * or ShowPopupLose opens the screen after a delay. That gap is why many tests step time and look
 * on both sides of it. The parameterised suites cover the steps of a dating group and the one-time
 * teasers.
 */
#include "flow_fixture.h"
#include "game/levels/pin/dating_level_data_holder.h"
#include "game/levels/pin/level.h"
#include "game/screens/home/home_screens.h"
#include "game/screens/home/popup_home.h"
#include "game/screens/in_game/popup_in_game.h"
#include "game/screens/in_game/popup_transition.h"
#include "game/screens/result/popup_lose.h"
#include "game/screens/result/popup_win.h"
#include "game/screens/rooms/popup_unlock_new_room.h"
#include "game/screens/teasers/teasers.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using test::FlowTest;
using ::testing::ElementsAre;
using GameManagerTest = FlowTest;

TEST_F(GameManagerTest, TheGameOpensAtHomeWithTheCurrentLevelBuiltAndWaiting) {
    Open(1);
    EXPECT_EQ(Flow().gameState, GameState::PrepareGame);
    EXPECT_TRUE(Shown<PopupBackground>());
    EXPECT_TRUE(Shown<PopupHome>());
    EXPECT_EQ(Flow().CurrentEnvironment(), GameEnvironment::Room);
    ASSERT_TRUE(Levels().currentLevel);
    // Built already but left inactive; StartGame is what switches it on.
    EXPECT_FALSE(Levels().currentLevel->object().ActiveSelf());
}

TEST_F(GameManagerTest, AFirstLaunchWithoutTheIntroWaitsForItBeforeLevelOne) {
    // Takes back the fixture's intro flag, and must do so before Open, where the first screen is
    // chosen.
    Data::SetDoneIntro(CutSceneType::Intro, 0);
    Open(1);
    EXPECT_EQ(Flow().gameState, GameState::ShowingIntroduction);
    EXPECT_FALSE(Shown<PopupHome>());
    ASSERT_TRUE(Levels().currentLevel);
}

TEST_F(GameManagerTest, AFirstLaunchWithTheIntroSwitchedOffOpensHome) {
    Data::SetDoneIntro(CutSceneType::Intro, 0);
    // The intro is still unseen here; the switch alone has to be enough to skip it.
    Data::SetUseFirstIntroductionAbTesting(0);
    Open(1);
    EXPECT_TRUE(Shown<PopupHome>());
}

TEST_F(GameManagerTest, ALevelStartsIsWonAndOpensTheWinScreenWithItsEventsInOrder) {
    Open(1);
    Flow().StartGame();
    EXPECT_EQ(Flow().gameState, GameState::PlayingGame);
    EXPECT_TRUE(Levels().currentLevel->object().ActiveSelf());
    EXPECT_TRUE(Shown<PopupInGame>());
    EXPECT_EQ(Flow().CurrentEnvironment(), GameEnvironment::Gameplay);

    Flow().OnWinGame("Story");
    EXPECT_EQ(Data::CurrentLevel(), 2) << "the number advances before any screen";
    EXPECT_FALSE(Shown<PopupWin>());
    // The level number is already saved at this point, so closing the game during the delay would
    // not lose the win.
    Flow().ShowPopupWin(1, true);
    Seconds(0.9f);
    EXPECT_FALSE(Shown<PopupWin>());
    // 54 frames have passed and 12 more make 66, beyond the 60 of the one-second delay.
    Seconds(0.2f);
    EXPECT_TRUE(Shown<PopupWin>());
    EXPECT_FALSE(Shown<PopupInGame>());
    EXPECT_EQ(Popups().Get<PopupWin>()->TotalMoney(), 120) << "the tuning's 100 and the level's bonus of 20";
    // The last two entries are raised when the delayed screen opens; the ones before them come
    // from the start and the result.
    EXPECT_THAT(Heard(), ElementsAre("FirstStart", "StartLevel", "OnStartLevel", "WinNormalLevel", "WinLevel",
                                     "CompletedFunnel", "DisableLoopSound", "ShowPopupWin", "OnShowPopupWin"));
}

TEST_F(GameManagerTest, OnlyTheFirstResultOfALevelCounts) {
    Open(8); // past the last template: a looped pin level
    Flow().StartGame();
    Flow().OnWinGame("Story");
    Flow().OnWinGame("Story");
    // A loss after a win is refused as well, so the number goes from 8 to 9 once and no loss event
    // is heard.
    Flow().OnLoseGame("LevelPuzzle");
    EXPECT_EQ(Data::CurrentLevel(), 9);
    EXPECT_EQ(Flow().gameState, GameState::WinGame);
    EXPECT_EQ(Flow().playMode, "LevelPuzzle") << "the mode is stored even when the call is ignored";
    EXPECT_EQ(std::count(Heard().begin(), Heard().end(), "WinLevel"), 1);
    EXPECT_EQ(std::count(Heard().begin(), Heard().end(), "LoseNormalLevel"), 0);
}

TEST_F(GameManagerTest, ALossKeepsTheLevelAndAReplayBuildsItAfresh) {
    Open(1);
    Flow().StartGame();
    Flow().OnLoseGame("Story");
    EXPECT_EQ(Data::CurrentLevel(), 1);
    Flow().ShowPopupLose(1);
    Seconds(1.1f);
    EXPECT_TRUE(Shown<PopupLose>());

    const Level* lost = Levels().currentLevel.Get();
    // Leaves only the events of the replay to compare.
    Heard().clear();
    Flow().ReplayGame();
    ASSERT_TRUE(Levels().currentLevel);
    EXPECT_NE(Levels().currentLevel.Get(), lost);
    EXPECT_FALSE(lost->IsAlive());
    EXPECT_EQ(Flow().gameState, GameState::PlayingGame);
    EXPECT_FALSE(Shown<PopupLose>());
    EXPECT_TRUE(Shown<PopupInGame>());
    // The replay is announced first, then the new level goes through the same start events as a
    // fresh one.
    EXPECT_THAT(Heard(), ElementsAre("ReplayLevel", "FirstStart", "StartLevel", "OnStartLevel"));
}

TEST_F(GameManagerTest, ASkipAnnouncesTheSkippedLevelAndStartsTheNext) {
    Open(1);
    Flow().StartGame();
    Heard().clear();
    Flow().NextLevel();
    EXPECT_EQ(Data::CurrentLevel(), 2);
    // Level 2 of the fixtures is a puzzle, so it is held in currentLevelPuzzle and starts with
    // StartLevelPuzzle where a pin level has StartLevel.
    EXPECT_EQ(Levels().TypeLevelCurrent(), TypeLevel::Veskar1);
    ASSERT_TRUE(Levels().currentLevelPuzzle);
    EXPECT_TRUE(Levels().currentLevelPuzzle->object().ActiveSelf());
    EXPECT_EQ(Flow().gameState, GameState::PlayingGame);
    EXPECT_THAT(Heard(), ElementsAre("SkipLevel", "FirstStart", "StartLevelPuzzle", "OnStartLevel"));
}

TEST_F(GameManagerTest, StepingBackFromLevelOnePlaysLevelOneAgain) {
    Open(1);
    // Level 1 is the floor: the number does not drop to 0, and the level is started again.
    Flow().BackLevel();
    EXPECT_EQ(Data::CurrentLevel(), 1);
    EXPECT_EQ(Flow().gameState, GameState::PlayingGame);
    ASSERT_TRUE(Levels().currentLevel);
}

TEST_F(GameManagerTest, AResultScreenStillWaitingIsDroppedWhenTheNextLevelIsPrepared) {
    Open(1);
    Flow().StartGame();
    Flow().OnWinGame("Story");
    Flow().ShowPopupWin(1, true);
    // Leaves for home within the one-second delay. The two seconds that follow would be enough for
    // the win screen to open over home if it were still waiting.
    Flow().ReturnHome();
    Seconds(2);
    EXPECT_FALSE(Shown<PopupWin>());
    EXPECT_TRUE(Shown<PopupHome>());
    EXPECT_EQ(std::count(Heard().begin(), Heard().end(), "ShowPopupWin"), 0);
}

TEST_F(GameManagerTest, ALongLevelRaisesNoStartOrReplayEventButItsSkipWinAndLoss) {
    Open(4);
    Flow().StartGame();
    Flow().OnLoseGame("Story");
    Flow().ReplayGame();
    Flow().OnWinGame("Story");
    // The win has moved the number on to 5, so it is set back to play the long level once more and
    // skip it.
    Data::SetCurrentLevel(4);
    Flow().PrepareLevel();
    Flow().StartGame();
    Flow().NextLevel();
    // A long level still raises FirstStart and OnStartLevel, but neither StartLevel nor
    // ReplayLevel. Results and skips use the Long variants, and the ordinary level 5 after the
    // skip brings StartLevel back.
    EXPECT_THAT(Heard(), ElementsAre("FirstStart", "OnStartLevel", "LoseNormalLevel", "LoseLevelLong",
                                     "DisableLoopSound", "FirstStart", "OnStartLevel", "WinNormalLevel", "WinLevelLong",
                                     "CompletedFunnel", "DisableLoopSound", "FirstStart", "OnStartLevel",
                                     "SkipLevelLong", "FirstStart", "StartLevel", "OnStartLevel"));
}

TEST_F(GameManagerTest, WinningALevelOfAnotherKindPutsTheDatingLookBack) {
    Open(2);
    // Each value differs from the one expected after the win, so a field that is not reset cannot
    // pass by chance. Level 2 is a puzzle, which makes this a win outside any dating group.
    Data::SetCurrentValueGroupDating(3);
    Data::SetCurrentWomenHairDatingId(4);
    Data::SetCurrentWomenShoeDatingId(2);
    Data::SetCurrentWomenTopDatingId(5);
    Data::SetCurrentWomenBottomDatingId(6);
    Data::SetCurrentWomenLegHairDatingId(0);
    Data::SetCurrentWomenShapeDatingId(80);
    Flow().StartGame();
    Flow().OnWinGame("LevelPuzzle");
    EXPECT_EQ(Data::CurrentValueGroupDating(), 0);
    EXPECT_EQ(Data::CurrentWomenHairDatingId(), -1);
    EXPECT_EQ(Data::CurrentWomenShoeDatingId(), -1);
    EXPECT_EQ(Data::CurrentWomenTopDatingId(), 1);
    EXPECT_EQ(Data::CurrentWomenBottomDatingId(), 1);
    EXPECT_EQ(Data::CurrentWomenLegHairDatingId(), 1);
    EXPECT_EQ(Data::CurrentWomenShapeDatingId(), 50);
}

TEST_F(GameManagerTest, AGroupsFirstLevelStartsAFreshGroupWithItsScoreAtZero) {
    Open(3);
    // Stale place and score, as if an earlier group had been left unfinished. Starting the group's
    // first level must clear both, with a single refresh of the progress bar.
    Data::SetCurrentGroupDatingIndex(3);
    Data::SetCurrentValueGroupDating(4);
    Flow().StartGame();
    EXPECT_EQ(Data::CurrentGroupDatingIndex(), 0);
    EXPECT_EQ(Data::CurrentValueGroupDating(), 0);
    EXPECT_EQ(std::count(Heard().begin(), Heard().end(), "RefreshDating"), 1);
    EXPECT_TRUE(Shown<PopupTransition>()) << "the dating-start curtain";
    Seconds(1);
    EXPECT_FALSE(Shown<PopupTransition>()) << "it goes once its clip has played";
}

TEST_F(GameManagerTest, ALevelInsideADatingGroupKeepsItsPlaceAndScore) {
    Open(3);
    // Changed after the scene has loaded and before the start, where the groups are looked up.
    // With a group beginning at level 1, level 3 has index 3 - 1 = 2, the place saved below.
    Flow().datingLevelDataHolder->firstLevelOfDatingLevelGroups = {1}; // level 3 is now a group's third
    Data::SetCurrentGroupDatingIndex(2);
    Data::SetCurrentValueGroupDating(1);
    Flow().StartGame();
    EXPECT_EQ(Data::CurrentGroupDatingIndex(), 2);
    EXPECT_EQ(Data::CurrentValueGroupDating(), 1);
    EXPECT_FALSE(Shown<PopupTransition>());
}

// One win inside a group: the place before it, whether the choice was good (1) or not (0), and the
// place, score, heart and win screen expected afterwards.
struct DatingWin {
    int indexBefore;
    int goodChoice;
    int indexAfter;
    int valueAfter;
    bool heart;
    bool winScreen;
};

class DatingWinTest : public FlowTest, public ::testing::WithParamInterface<DatingWin> {};

TEST_P(DatingWinTest, AWonDatingLevelStepsTheGroup) {
    const DatingWin c = GetParam();
    Open(3);
    Flow().StartGame();
    // Set after StartGame, because starting a group's first level puts both values back to zero.
    Data::SetCurrentGroupDatingIndex(c.indexBefore);
    Data::SetCurrentValueGroupDating(1);
    Levels().currentLevel->SetValueWhenWinDating(c.goodChoice);
    Flow().OnWinGame("Story");
    Flow().ShowPopupWin(1, true);
    // Passes the one-second delay with some room, so whichever screen the win leads to is already
    // open.
    Seconds(1.3f);
    EXPECT_EQ(Data::CurrentGroupDatingIndex(), c.indexAfter);
    // The score starts at 1 and grows by the good choice: 1 + 1 = 2, or 1 + 0 = 1. It is kept even
    // when the fifth win wraps the place from 4 to 0; only the next group's start clears it.
    EXPECT_EQ(Data::CurrentValueGroupDating(), c.valueAfter);
    EXPECT_EQ(Shown<PopupHeart>(), c.heart);
    EXPECT_EQ(Shown<PopupWin>(), c.winScreen);
    // The fifth win closes the group with the outfit review instead of the win screen.
    EXPECT_EQ(Levels().currentLevel->object().ActiveSelf(), c.winScreen);
}

INSTANTIATE_TEST_SUITE_P(GroupSteps, DatingWinTest,
                         ::testing::Values(DatingWin{0, 1, 1, 2, true, true}, DatingWin{2, 0, 3, 1, false, true},
                                           DatingWin{4, 1, 0, 2, true, false}));

// A level and which of the three teasers must open when it starts; the suite also has level 11,
// where none may open.
struct Teaser {
    int level;
    bool shop;
    bool wheel;
    bool challenge;
};

class TeaserTest : public FlowTest, public ::testing::WithParamInterface<Teaser> {};

TEST_P(TeaserTest, ATeaserOpensOnlyOnTheLevelItNamesAndOnlyOnce) {
    const Teaser c = GetParam();
    Open(1);
    // The game opened on level 1, so the level has to be prepared again before the new number
    // takes effect.
    Data::SetCurrentLevel(c.level);
    Flow().PrepareLevel();
    Flow().StartGame();
    EXPECT_EQ(Shown<PopupShopItemNotify>(), c.shop);
    EXPECT_EQ(Shown<PopupLuckyWheelNotify>(), c.wheel);
    EXPECT_EQ(Shown<PopupChallengeNotify>(), c.challenge);

    // Plays the same level again: its teaser has been shown once and must stay shut now.
    Flow().ReplayGame();
    EXPECT_FALSE(Shown<PopupShopItemNotify>());
    EXPECT_FALSE(Shown<PopupLuckyWheelNotify>());
    EXPECT_FALSE(Shown<PopupChallengeNotify>());
}

INSTANTIATE_TEST_SUITE_P(UnlockLevels, TeaserTest,
                         ::testing::Values(Teaser{10, true, false, false}, Teaser{11, false, false, false},
                                           Teaser{32, false, true, false}, Teaser{60, false, false, true}));

TEST_F(GameManagerTest, TeasersStayShutWhileTheRemoteSwitchIsOff) {
    Data::SetEnablePopupNotification(0);
    Open(10);
    Flow().StartGame();
    EXPECT_FALSE(Shown<PopupShopItemNotify>());
    // The teaser is not marked as shown, so holding it back does not use up its one showing.
    EXPECT_FALSE(Data::HasShowedPopupShopInGame());
}

TEST_F(GameManagerTest, HomesPlayButtonStartsTheLevelWhenTheCurtainCloses) {
    Open(1);
    Popups().Get<PopupHome>()->OnClickStart();
    EXPECT_EQ(Flow().gameState, GameState::PrepareGame);
    EXPECT_FALSE(Shown<PopupHome>());
    // Home closes at the tap, but the level waits for the curtain. After 0.2 s it has not started,
    // by 0.4 s it has started behind the curtain, and by 0.7 s the curtain is gone.
    Seconds(0.2f);
    EXPECT_EQ(Flow().gameState, GameState::PrepareGame);
    Seconds(0.2f);
    EXPECT_EQ(Flow().gameState, GameState::PlayingGame);
    EXPECT_TRUE(Shown<PopupTransition>());
    Seconds(0.3f);
    EXPECT_FALSE(Shown<PopupTransition>());
    EXPECT_TRUE(Shown<PopupInGame>());
}

TEST_F(GameManagerTest, TheDailyRewardOpensByItselfOnceADay) {
    Open(1);
    Seconds(0.3f); // the probe's answer
    EXPECT_TRUE(Shown<PopupDailyReward>());
    // A second arrival at home on the same day, with the same wait for an answer; the reward has
    // had its turn.
    Flow().ReturnHome();
    Seconds(0.3f);
    EXPECT_FALSE(Shown<PopupDailyReward>());
}

TEST_F(GameManagerTest, AllRoomTasksDoneOpensTheNextRoomAndThenNothingMore) {
    Open(1);
    std::vector<std::string> rooms;
    // Subscribed before the unlock, so the list shows how often a room change is announced and for
    // which room.
    Observer::ChangeRoom.Subscribe(*log, [&rooms](const std::string& room) { rooms.push_back(room); });
    Flow().UnlockNewRoom();
    EXPECT_EQ(Data::CurrentRoom(), "BedRoom");
    EXPECT_EQ(rooms, std::vector<std::string>{"BedRoom"});
    // Names the room that IsRoomUnlocked asks about, so it has to be set before the check.
    Data::RoomId = "BedRoom";
    EXPECT_TRUE(Data::IsRoomUnlocked());
    EXPECT_TRUE(Shown<PopupUnlockNewRoom>());
    EXPECT_FALSE(Shown<PopupHome>());
    EXPECT_EQ(Flow().CurrentEnvironment(), GameEnvironment::Room);

    ConfigController::RoomConfig()->UnlockAllRooms();
    // Clears the popup left by the first unlock, which could otherwise be taken for a new one in
    // the last check.
    Popups().HideAll();
    Flow().UnlockNewRoom();
    // With every room unlocked there is no next one, so the second call announces no room change.
    EXPECT_EQ(rooms.size(), 1u);
    EXPECT_FALSE(Shown<PopupUnlockNewRoom>());
}

} // namespace
} // namespace game
