// Long levels on the cut-down game screen: balls fall into the gift box under real physics.
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/text.h"
#include "game/levels/long/color_ball.h"
#include "game/levels/long/level_long.h"
#include "game/levels/long/open_gift_accessory.h"
#include "game/screens/result/popup_lose.h"
#include "game/screens/result/popup_win.h"
#include "game/screens/rewards/popup_collect_accessory.h"
#include "levels_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace game {
namespace {

// The fixture levels (tests/game/levels/fixtures), by what they hold.
constexpr int kThreeBallsIntoTheBox = 1;
// Lost within the first few frames, with nothing done by the test.
constexpr int kOneBallRollsAway = 2;
// Neither won nor lost by itself, for tests that bring about the blast or move the ball
// themselves.
constexpr int kOneBallWaits = 3;

// Keeps the gift box of the level in play and counts the ball events. Play must run before the
// other helpers, which read the box.
class LongLevelTest : public test::LevelsTest {
protected:
    // Hides the base version, which it calls first because the box exists only once the level is
    // built. The counters are subscribed after the first frame of play, so events from that frame
    // are not in them.
    void Play(int level) {
        test::LevelsTest::Play(level);
        box = Levels().currentLevelLong->object().GetComponentInChildren<OpenGiftAccessory>(true);
        Observer::ColorBallArchived.Subscribe(*log, [this] { ++counted; });
        Observer::ColorBallExpired.Subscribe(*log, [this] { ++expired; });
    }
    [[nodiscard]] std::string Label() const { return box->percentText->text; }
    /// Runs until the label changes (or `seconds` pass) and returns what it shows then.
    std::string NextLabel(float seconds = 3) {
        // The frame limit is 60 a second, so the default of 3 seconds gives 180 frames. If nothing
        // changes by then the old label is returned and the caller's comparison fails. A full box
        // ends the wait too and is reported as "full", since its label is hidden by then.
        const std::string before = Label();
        for (int frame = 0; frame < seconds * 60 && Label() == before && !box->IsFull(); ++frame)
            Frames(1);
        return box->IsFull() ? "full" : Label();
    }
    // Counts repeats, so an expected 1 also fails when the event was sent twice.
    [[nodiscard]] int Count(const std::string& event) const {
        return static_cast<int>(std::count(log->heard.begin(), log->heard.end(), event));
    }

    OpenGiftAccessory* box = nullptr;
    int counted = 0;
    int expired = 0;
};

TEST_F(LongLevelTest, EachBallIsCountedOnceAndTheThirdOfThreeWins) {
    Play(kThreeBallsIntoTheBox);
    EXPECT_EQ(Label(), "0%");
    // The box is also tagged as a holder: a ball counted twice would fill it at the second ball.
    EXPECT_EQ(NextLabel(), "33%");
    // Two of three is 66.67 percent and shows as 66: the fraction is cut off, not rounded.
    EXPECT_EQ(NextLabel(), "66%");
    EXPECT_EQ(NextLabel(), "full");
    EXPECT_EQ(counted, 3);
    // A ball that went into the box is reported as expired as well as counted, and that must not
    // turn the win into a loss.
    EXPECT_EQ(expired, 3);
    EXPECT_FALSE(box->percentText->object().ActiveSelf());
    EXPECT_TRUE(box->tick->ActiveSelf());
    EXPECT_EQ(Flow().gameState, GameState::WinGame);
    EXPECT_EQ(Count("WinLevelLong"), 1);
    EXPECT_EQ(Data::CurrentLevel(), kThreeBallsIntoTheBox + 1);
}

TEST_F(LongLevelTest, TheWonBoxFliesIntoTheRewardScreenWhichPaysAndLeadsToTheWinScreen) {
    Play(kThreeBallsIntoTheBox);
    // Time enough for all three balls to fall in; the assertion makes sure of it before the reward
    // is timed.
    Seconds(4);
    ASSERT_TRUE(box->IsFull());
    auto* screen = Popups().Get<PopupCollectAccessory>();
    Seconds(2.1f);
    EXPECT_TRUE(Shown<PopupCollectAccessory>());
    Seconds(1.1f);
    // Without an opening clip the panel comes as soon as the box has landed, and the box is gone.
    EXPECT_TRUE(screen->container->ActiveSelf());
    EXPECT_TRUE(screen->coinGift->ActiveSelf());
    EXPECT_EQ(screen->object().GetComponentInChildren<OpenGiftAccessory>(true), nullptr);
    // Read just before the claim, so the difference is what the claim alone pays.
    const int coins = Data::CurrencyTotal();
    screen->OnClickClaim();
    Frames(2);
    EXPECT_EQ(Data::CurrencyTotal(), coins + 500);
    EXPECT_TRUE(Shown<PopupWin>());
    EXPECT_FALSE(Shown<PopupCollectAccessory>());
}

TEST_F(LongLevelTest, HazardsReachingTheFullBoxChangeNothingAndTheRewardStillFollows) {
    Play(kThreeBallsIntoTheBox);
    Seconds(4);
    ASSERT_TRUE(box->IsFull());
    // The same call that loses the level on a box not yet full. Here the box must stay active and
    // no loss may be logged.
    box->ForceBombCompleted();
    EXPECT_TRUE(box->object().ActiveSelf());
    EXPECT_EQ(Count("LoseLevelLong"), 0);
    // Roughly the whole flight, as 2.1 plus 1.1 seconds in the test above.
    Seconds(3.2f);
    EXPECT_TRUE(Popups().Get<PopupCollectAccessory>()->container->ActiveSelf());
}

TEST_F(LongLevelTest, ABlastOnTheBoxBeforeItIsFullLosesAtOnceWithTheLoseScreenLater) {
    Play(kOneBallWaits);
    box->ForceBombCompleted();
    EXPECT_FALSE(box->object().ActiveSelf());
    EXPECT_EQ(Flow().gameState, GameState::LoseGame);
    EXPECT_EQ(Count("LoseLevelLong"), 1);
    // The level is lost at once, but the screen is due only between 2.4 and 2.6 seconds after the
    // blast.
    Seconds(2.4f);
    EXPECT_FALSE(Shown<PopupLose>());
    Seconds(0.2f);
    EXPECT_TRUE(Shown<PopupLose>());
    EXPECT_TRUE(Popups().Get<PopupLose>()->enableBackground);
}

TEST_F(LongLevelTest, TooFewBallsLeftLosesTheLevelOnce) {
    Play(kOneBallRollsAway);
    Frames(2);
    const auto balls = Levels().currentLevelLong->object().GetComponentsInChildren<ColorBall>(true);
    EXPECT_EQ(std::count_if(balls.begin(), balls.end(), [](const ColorBall* b) { return b->IsExpired(); }), 1);
    EXPECT_EQ(Flow().gameState, GameState::LoseGame);
    EXPECT_EQ(Count("LoseLevelLong"), 1);
    // A loss leaves the story level where it was, while a win moves it on by one.
    EXPECT_EQ(Data::CurrentLevel(), kOneBallRollsAway);
}

TEST_F(LongLevelTest, ABallIsOutOfPlayOnlyPastTheZone) {
    Play(kOneBallWaits);
    auto* ball = Levels().currentLevelLong->object().GetComponentInChildren<ColorBall>();
    auto& level = *Levels().currentLevelLong;
    // With physics off the ball stays where each case puts it, and neither gravity nor a contact
    // can carry it over a limit.
    ball->rigid2D->SetSimulated(false);
    const struct {
        float x, y;
        bool out;
    } cases[] = {{level.minX, 0, false}, {level.maxX, 0, false}, {0, level.minY, false}, {level.maxX + 0.01f, 0, true}};
    for (const auto& c : cases) {
        ball->transform().SetPosition({c.x, c.y, 0});
        Frames(1);
        EXPECT_EQ(ball->IsExpired(), c.out) << c.x << ", " << c.y;
        EXPECT_EQ(ball->object().ActiveSelf(), !c.out) << c.x << ", " << c.y;
    }
}

TEST_F(LongLevelTest, TheCameraFollowsTheHighestBallInStepsAndStopsAboveTheBox) {
    Play(kOneBallWaits);
    // The lower limit decides here: step 0 less 4 is -4, the box at -5 plus 6 is 1, and the larger
    // value, 1, is the camera's y.
    auto& level = *Levels().currentLevelLong;
    // The ball rests at about y 0: the nearest step is 0, less the offset, but never below the box plus 6.
    EXPECT_FLOAT_EQ(level.mainCamera->transform().Position().y, std::max(-4.0f, -5.0f + 6.0f));
}

} // namespace
} // namespace game
