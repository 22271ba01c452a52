/*
 * Plays lipstick challenge stages through the game's flow and checks how they differ from story
 * levels: their own start, win and lose events, their own saved progress and their own result
 * screens. StartStage brings the game to a running stage; tests then report results and let time
 * pass until a delayed screen is due. Several tests cross between challenge and story, because
 * both share one game state and a pending result must not leak from one into the other.
 */
#include "engine/content/templates.h"
#include "flow_fixture.h"
#include "game/levels/challenge/level_challenge.h"
#include "game/screens/challenge/challenge_screens.h"
#include "game/screens/home/popup_home.h"
#include "game/screens/result/popup_win.h"

namespace game {
namespace {

/// A lipstick stage started from the challenge list, with the player at stage 3.
class ChallengeTest : public test::FlowTest {
protected:
    void StartStage(int index) {
        Open(1);
        // Set after the game has opened, and the same for all tests, so the stage index alone
        // decides whether a win is a new one.
        Data::SetCurrentChallengeLipstickLevel(3);
        Data::SetCurrentChallengeLipstickProgress(2);
        // The stage's cell on the ladder, as the ladder leaves it when the player taps it.
        auto& cell = engine::Instantiate(
            engine::Templates::FromText("name: Cell\ncomponents: [{type: ChallengeItem}]\n", "cell.yaml"));
        cell.GetComponent<ChallengeItem>()->index = index;
        Popups().Get<PopupChallenge>()->currentChallengeItem = cell.GetComponent<ChallengeItem>();
        const auto& stage =
            *engine::Templates::FromText("name: Lipstick\ncomponents: [{type: LevelChallenge}]\n", "lipstick.yaml")
                 .GetComponent<LevelChallenge>();
        // Subscribed before the stage is started so that the start itself is counted. The
        // subscriptions hang on the log, which TearDown drops while the counters still exist.
        ChallengeObserver::OnStartLevelChallenge.Subscribe(*log, [this](LevelChallenge&) { ++started; });
        ChallengeObserver::OnWinChallenge.Subscribe(*log, [this](LevelChallenge&) { ++won; });
        ChallengeObserver::OnLoseChallenge.Subscribe(*log, [this](LevelChallenge&) { ++lost; });
        Flow().PlayChallengeLevel(stage);
    }
    int started = 0, won = 0, lost = 0;
};

TEST_F(ChallengeTest, AStartedStageIsBuiltAndPlayedWithoutTheStoryStartEvents) {
    StartStage(3);
    EXPECT_EQ(Flow().gameState, GameState::PlayingGame);
    EXPECT_EQ(Flow().CurrentEnvironment(), GameEnvironment::Gameplay);
    ASSERT_TRUE(Levels().currentLevelChallenge);
    EXPECT_FALSE(Levels().currentLevel);
    EXPECT_EQ(started, 1);
    // The shared log listens to the story's level events, and a challenge must raise none of them.
    EXPECT_TRUE(Heard().empty());
    EXPECT_FALSE(Shown<PopupHome>());
}

// The stage played, and the saved stage and progress expected after its win, starting from stage 3
// with progress 2.
struct StageWin {
    int index;
    int levelAfter;
    int progressAfter;
};

class ChallengeWinTest : public ChallengeTest, public ::testing::WithParamInterface<StageWin> {};

TEST_P(ChallengeWinTest, WinningTheNewestStageAdvancesAndAnEarlierOneDoesNot) {
    const StageWin c = GetParam();
    StartStage(c.index);
    Flow().OnWinChallenge(ChallengeLevelType::Lipstick, 1);
    // The second report must change nothing; otherwise the event would be counted twice and the
    // newest stage would advance by two.
    Flow().OnWinChallenge(ChallengeLevelType::Lipstick, 1);
    EXPECT_EQ(won, 1);
    EXPECT_EQ(Data::CurrentChallengeLipstickLevel(), c.levelAfter);
    EXPECT_EQ(Data::CurrentChallengeLipstickProgress(), c.progressAfter);
    EXPECT_FALSE(Shown<PopupChallengeWin>());
    Seconds(1.1f);
    EXPECT_TRUE(Shown<PopupChallengeWin>());
}

// Stage 3 is the newest and moves the save to 4 and 3. Stage 4, beyond it, moves it on by one as
// well. Stage 2 was passed before, so 3 and 2 stay.
INSTANTIATE_TEST_SUITE_P(Stages, ChallengeWinTest,
                         ::testing::Values(StageWin{3, 4, 3}, StageWin{4, 4, 3}, StageWin{2, 3, 2}));

TEST_F(ChallengeTest, ALossCountsTowardTheNextWinAndOpensTheLoseScreenLater) {
    StartStage(3);
    Data::SetLoseNumberBeforeWin(1);
    Flow().OnLoseChallenge(0.5f);
    // Comes after the loss and asks for its screen without delay, yet the first result stands: no
    // win event and no win screen.
    Flow().OnWinChallenge(ChallengeLevelType::Lipstick, 0);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(won, 0);
    EXPECT_EQ(Data::LoseNumberBeforeWin(), 2);
    Seconds(0.6f);
    EXPECT_TRUE(Shown<PopupChallengeLose>());
    EXPECT_FALSE(Shown<PopupChallengeWin>());
}

TEST_F(ChallengeTest, WhileADeliveredGiftDecidesAChallengeResultIsRefusedButAStoryOneIsNot) {
    StartStage(3);
    // Set by hand to stand for a gift whose outcome is still open. Both challenge results must
    // then leave the state as it is.
    Flow().gameState = GameState::WaitingResult;
    Flow().OnWinChallenge(ChallengeLevelType::Lipstick, 0);
    Flow().OnLoseChallenge(0);
    EXPECT_EQ(won + lost, 0);
    EXPECT_EQ(Flow().gameState, GameState::WaitingResult);

    // Moves the same flow to story level 1 and sets the same state again. Here the win is
    // accepted, and the saved level goes from 1 to 2.
    Flow().PrepareLevel();
    Flow().StartGame();
    Flow().gameState = GameState::WaitingResult;
    Flow().OnWinGame("Story");
    EXPECT_EQ(Flow().gameState, GameState::WinGame);
    EXPECT_EQ(Data::CurrentLevel(), 2);
}

TEST_F(ChallengeTest, StartingAChallengeDropsAStoryResultStillWaiting) {
    Open(1);
    Flow().StartGame();
    Flow().OnWinGame("Story");
    Flow().ShowPopupWin(1, false);
    const auto& stage =
        *engine::Templates::FromText("name: Lipstick\ncomponents: [{type: LevelChallenge}]\n", "lipstick.yaml")
             .GetComponent<LevelChallenge>();
    Flow().StartChallenge(stage);
    // The win screen was due after 1 s, so by now it would have opened if starting the challenge
    // had not cancelled it.
    Seconds(1.5f);
    EXPECT_FALSE(Shown<PopupWin>());
}

TEST_F(ChallengeTest, BackFromAChallengeOpensTheChallengeListAtHome) {
    StartStage(3);
    Flow().ReturnChallenge();
    EXPECT_TRUE(Shown<PopupHome>());
    EXPECT_TRUE(Shown<PopupChallenge>());
    // Going back swaps the levels: the challenge is let go and the story level stands ready again.
    EXPECT_FALSE(Levels().currentLevelChallenge);
    EXPECT_TRUE(Levels().currentLevel);
}

} // namespace
} // namespace game
