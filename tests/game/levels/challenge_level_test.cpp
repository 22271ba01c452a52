// Lipstick challenge stages on the cut-down game screen, started as the ladder starts them.
#include "engine/content/templates.h"
#include "engine/physics/physics3d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/text.h"
#include "game/levels/challenge/challenge_pieces.h"
#include "game/levels/challenge/challenge_pin.h"
#include "game/levels/challenge/level_challenge_lipstick.h"
#include "game/screens/challenge/challenge_screens.h"
#include "levels_fixture.h"

#include <algorithm>
#include <string>

namespace game {
namespace {

// Starts a challenge stage as the ladder does, then moves pins, drops lipsticks and sets off
// bombs, and checks the label, the flow's state and the reported results. Start has to come first
// in a test: it loads the scene, subscribes the two counters and fills in level, which Child
// searches and several tests use directly. won and lost count the observer's events instead of
// noting that one came, so a result reported twice fails a check for 1. Timed results are checked
// once just before and once just after the moment they are due.
class ChallengeLevelTest : public test::LevelsTest {
protected:
    void Start(const std::string& stage) {
        game::Data::SetCurrentLevel(1);
        engine::LoadScene("levels_test/scene.yaml");
        Frames(1);
        // Subscribed before the stage is played, so a result reported while it starts up is
        // counted too.
        ChallengeObserver::OnWinChallenge.Subscribe(*log, [this](LevelChallenge&) { ++won; });
        ChallengeObserver::OnLoseChallenge.Subscribe(*log, [this](LevelChallenge&) { ++lost; });
        const auto& original =
            *engine::Templates::Load("levels_test/" + stage + ".yaml").GetComponent<LevelChallenge>();
        Flow().PlayChallengeLevel(original);
        Frames(1);
        // The cast gives null for a challenge of another kind as well as for no challenge, and the
        // assertion below reports both.
        level = dynamic_cast<LevelChallengeLipstick*>(Levels().currentLevelChallenge.Get());
        ASSERT_NE(level, nullptr);
    }
    // Looks only at the direct children of the level and takes the first with that name. The child
    // must carry a T, because the component is dereferenced without a check. An unknown name
    // throws, which ends the test as a failure.
    template <class T> T& Child(const std::string& name) {
        for (engine::Transform* child : level->transform().Children())
            if (child->object().Name() == name) return *child->object().GetComponent<T>();
        throw std::runtime_error("no " + name);
    }
    /// Puts the lipstick just above the holder's mouth.
    void Drop(const std::string& name) {
        // Only the position is set; the second that follows gives the lipstick time to reach the
        // holder.
        Child<ChallengeLipstick>(name).transform().SetPosition({0, -3, 0});
        Seconds(1);
    }
    [[nodiscard]] std::string Label() { return Child<ChallengeLipstickHolder>("Holder").percentText->text; }

    LevelChallengeLipstick* level = nullptr;
    int won = 0;
    int lost = 0;
};

TEST_F(ChallengeLevelTest, AStageWithNothingToDeliverIsWonAtTheFirstPull) {
    Start("challenge_goal_zero");
    // With a goal of zero the percentage is already full before anything is delivered, and it
    // takes a pull to report the win.
    EXPECT_EQ(level->GetProgressPercent(), 100);
    Child<ChallengePin>("Pin").MovePin();
    EXPECT_EQ(won, 1);
    EXPECT_EQ(Flow().gameState, GameState::WinGame);
}

TEST_F(ChallengeLevelTest, DeliveriesFillTheLabelAndTheSecondWinsOnce) {
    Start("challenge_two_lit");
    Drop("Left");
    // One of two delivered is 50%, which must not win yet.
    EXPECT_EQ(Label(), "50%");
    EXPECT_EQ(won, 0);
    Drop("Right");
    EXPECT_EQ(Label(), "100%");
    EXPECT_EQ(level->AchievedLipsticks(), 2);
    EXPECT_EQ(won, 1);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(Data::CurrentLevel(), 1) << "a challenge leaves the story level alone";
}

TEST_F(ChallengeLevelTest, ADeliveryAfterALossReportsNoWin) {
    Start("challenge_two_lit");
    // Starting from 0, the assertion two lines down shows that this loss was counted. At the end a
    // 0 would mean that a win had reset the count, and a 2 that the loss was counted again.
    Data::SetLoseNumberBeforeWin(0);
    Flow().OnLoseChallenge(0);
    ASSERT_EQ(Data::LoseNumberBeforeWin(), 1);
    Drop("Left");
    Drop("Right");
    EXPECT_EQ(won, 0);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(Flow().gameState, GameState::LoseGame);
    // Only a win resets the count of losses before it.
    EXPECT_EQ(Data::LoseNumberBeforeWin(), 1);
}

TEST_F(ChallengeLevelTest, AGoalOutOfReachLosesHalfASecondLater) {
    Start("challenge_two_lit");
    // The goal needs both lipsticks, so losing one puts it out of reach. The loss is due between
    // 0.45 and 0.55 seconds later.
    Child<ChallengeLipstick>("Left").SetIsExpired(true);
    Seconds(0.45f);
    EXPECT_EQ(lost, 0);
    Seconds(0.1f);
    EXPECT_EQ(lost, 1);
}

TEST_F(ChallengeLevelTest, TheLastPullLeavesTimeForWhatIsFallingThenLoses) {
    Start("challenge_two_lit");
    // Sets the remaining pulls to none and asks for the result by hand, so no pin moves. The goal
    // can still be reached here, and the loss waits until between 2.9 and 3.1 seconds.
    level->numberPullPin = 0;
    level->UpdateResult();
    Seconds(2.9f);
    EXPECT_EQ(lost, 0);
    Seconds(0.2f);
    EXPECT_EQ(lost, 1);
}

TEST_F(ChallengeLevelTest, ALipstickGoesTo3DOnceHoweverOftenItIsAsked) {
    Start("challenge_two_lit");
    auto& lipstick = Child<ChallengeLipstick>("Left");
    // Both calls come before a frame runs, so the second cannot rely on work done between frames.
    // A repeated change would show as a second 3D body among the object and its children.
    lipstick.ChangeTo3D();
    lipstick.ChangeTo3D();
    Frames(2);
    EXPECT_EQ(lipstick.object().GetComponent<engine::Rigidbody2D>(), nullptr);
    EXPECT_EQ(lipstick.object().GetComponentsInChildren<engine::Rigidbody>().size(), 1u);
}

TEST_F(ChallengeLevelTest, ASlidePinStartsAtItsFirstEndThenShuttlesBetweenBothOnePullAtATime) {
    Start("challenge_moving_pins");
    auto& slide = Child<ChallengeMovingPin>("Slide");
    EXPECT_FLOAT_EQ(slide.transform().Position().x, -2) << "placed at its first end when it is made";
    int pulls = 0;
    // Counts pulls from here on. The two calls below fall in the same frame, and the second finds
    // the pin already moving.
    ChallengeObserver::OnPullPin.Subscribe(*log, [&pulls] { ++pulls; });
    slide.MovePin();
    slide.MovePin();
    EXPECT_EQ(pulls, 1) << "a moving pin is not pulled again";
    Seconds(1.2f);
    EXPECT_NEAR(slide.transform().Position().x, 2, 0.01f);
    EXPECT_EQ(slide.pinState, PinState::Idle);
    // The pin is idle again, so this pull is accepted and takes it from x 2 back to x -2.
    slide.MovePin();
    Seconds(1.2f);
    EXPECT_NEAR(slide.transform().Position().x, -2, 0.01f);
    EXPECT_TRUE(slide.object().ActiveSelf()) << "a slide pin stays in play";
}

TEST_F(ChallengeLevelTest, ASlidePinBetweenItsEndsGoesToTheFirstEndFirst) {
    Start("challenge_moving_pins");
    auto& between = Child<ChallengeMovingPin>("Between");
    // At x 0 the pin stands at neither end, so it has to choose one, and x -2 is expected.
    between.transform().SetPosition({0, 4, 0});
    between.MovePin();
    Seconds(1.2f);
    EXPECT_NEAR(between.transform().Position().x, -2, 0.01f);
}

TEST_F(ChallengeLevelTest, ATurnPinTurnsAlmostHalfATurnAndBackAndItsBodyAlwaysTurnsThePositiveWay) {
    Start("challenge_moving_pins");
    // One pin is read through its 2D body and the other through its transform, because the two
    // turn in different directions.
    auto& byBody = Child<ChallengeRotatePin>("TurnBody");
    auto& byTransform = Child<ChallengeRotatePin>("TurnTransform");
    byBody.MovePin();
    byTransform.MovePin();
    Seconds(0.7f);
    EXPECT_NEAR(byBody.object().GetComponent<engine::Rigidbody2D>()->Rotation(), 179.9f, 0.05f);
    // A clockwise turn of 179.9 degrees is -179.9, which reads as 180.1 in the range from 0 to
    // 360.
    EXPECT_NEAR(byTransform.transform().EulerAngles().z, 360 - 179.9f, 0.05f) << "the transform turn honours clockwise";
    EXPECT_TRUE(byBody.Turned());
    byBody.MovePin();
    byTransform.MovePin();
    Seconds(0.7f);
    EXPECT_NEAR(byBody.object().GetComponent<engine::Rigidbody2D>()->Rotation(), 0, 0.05f);
    // An angle near zero can read from either side: 359.98 gives min(359.98, 0.02) = 0.02, so both
    // readings pass.
    const float back = byTransform.transform().EulerAngles().z;
    EXPECT_NEAR(std::min(back, 360 - back), 0, 0.05f);
    EXPECT_FALSE(byTransform.Turned());
    EXPECT_EQ(byTransform.pinState, PinState::Idle);
}

// A stage and whether the blast is expected to break its holder; the same flag decides the
// expected loss and lose popup.
struct BombCase {
    const char* stage;
    bool holderBreaks;
};

class ChallengeBombTest : public ChallengeLevelTest, public ::testing::WithParamInterface<BombCase> {};

TEST_P(ChallengeBombTest, ABlastBreaksTheHolderItReachesUnlessAWallShieldsIt) {
    const BombCase c = GetParam();
    Start(c.stage);
    auto& bomb = Child<ChallengeBomb>("Bomb");
    // Exploding twice in a row must still give one loss at most.
    bomb.Explode();
    bomb.Explode();
    Seconds(0.2f);
    EXPECT_FALSE(bomb.object().ActiveSelf());
    EXPECT_EQ(Child<ChallengeLipstickHolder>("Holder").object().ActiveSelf(), !c.holderBreaks);
    EXPECT_EQ(lost, c.holderBreaks ? 1 : 0);
    // This makes 1.1 seconds since the blast, too early for the popup even when the holder broke.
    // The next wait brings it to 1.3, when it must be up for a broken holder and still absent for
    // a shielded one.
    Seconds(0.9f);
    EXPECT_FALSE(Shown<PopupChallengeLose>());
    Seconds(0.2f);
    EXPECT_EQ(Shown<PopupChallengeLose>(), c.holderBreaks);
}

INSTANTIATE_TEST_SUITE_P(Bombs, ChallengeBombTest,
                         ::testing::Values(BombCase{"challenge_bomb_open", true},
                                           BombCase{"challenge_bomb_shielded", false}));

} // namespace
} // namespace game
