// Moving props and teleport gates on their own.
#include "elements_fixture.h"
#include "engine/scene/transform.h"
#include "game/elements/props/moving_props.h"
#include "game/elements/substances/circle_object.h"
#include "game/elements/teleports/teleport.h"

#include <cmath>

namespace {

// Mover starts at (5, 5), away from the three way-points, so finding it on a way-point shows that
// the walk put it there. The list has indices 0 to 2, which makes 3 the value for a walk that has
// run out of points.
constexpr const char* kPath = R"(
name: Path
components:
  - type: GoMove
    movingObject: "@Mover"
    points: ["@P0", "@P1", "@P2"]
    speed: 10
    loop: false
children:
  - {name: P0, position: [0, 0, 0]}
  - {name: P1, position: [1, 0, 0]}
  - {name: P2, position: [1, 1, 0]}
  - {name: Mover, position: [5, 5, 0]}
)";

class PropsTest : public ElementsTest {};

TEST_F(PropsTest, AWalkWithoutLoopStopsAtItsEndAndReversedAtItsStart) {
    auto& path = Make(kPath);
    auto& move = *path.GetComponent<game::GoMove>();
    engine::Transform& mover = *path.transform().Find("Mover");
    Frames(1);
    EXPECT_NEAR(glm::length(mover.Position() - engine::vec3(0)), 0, 1e-4f) << "the walk starts on way-point 0";
    Frames(60);
    EXPECT_NEAR(glm::length(mover.Position() - engine::vec3(1, 1, 0)), 0, 1e-4f);
    EXPECT_EQ(move.CurrentPoint(), 3) << "past the end of the list, so it stays";

    move.ReverseMoving();
    // The walk has ended with index 3, which is neither the first nor the last way-point, so
    // reversing leaves it alone. The frame after that checks that the mover doesn't set off again
    // either.
    EXPECT_EQ(move.CurrentPoint(), 3) << "only the ends flip over";
    Frames(1);
    EXPECT_NEAR(glm::length(mover.Position() - engine::vec3(1, 1, 0)), 0, 1e-4f);
}

TEST_F(PropsTest, ReversingWhileHeadingForTheFirstPointHeadsForTheLast) {
    auto& path = Make(kPath);
    auto& move = *path.GetComponent<game::GoMove>();
    // Overrides the template's `loop: false` before the first frame, so the walk loops from its
    // start.
    move.loop = true;
    engine::Transform& mover = *path.transform().Find("Mover");
    Frames(1);
    ASSERT_EQ(move.CurrentPoint(), 1);
    Frames(60);
    // The exact heading after 60 frames depends on speed and frame length, so the test checks the
    // range and then steps one frame at a time until the heading is 0.
    const int heading = move.CurrentPoint();
    ASSERT_TRUE(heading >= 0 && heading <= 2) << "a looping walk never leaves the list";
    // Back to the first way-point and heading for it: reversing turns the walk to the last one.
    while (move.CurrentPoint() != 0)
        Frames(1);
    // Heading for index 0 is the end case: reversing wraps it to the last index, 2, instead of
    // going to -1.
    move.ReverseMoving();
    EXPECT_EQ(move.CurrentPoint(), 2);
    Frames(60);
    EXPECT_TRUE(move.CurrentPoint() >= 0 && move.CurrentPoint() <= 2);
    move.StopMoving();
    // A copy taken right after the stop. The later comparison has no tolerance, because a stopped
    // walk must not touch the mover at all.
    const engine::vec3 stopped = mover.Position();
    Frames(10);
    EXPECT_EQ(mover.Position(), stopped);
}

TEST_F(PropsTest, ABounceSpansItsAmplitudeOnceEveryTwoSecondsOverFrequency) {
    auto& bob = Make("name: Bob\nposition: [0, 3, 0]\ncomponents:\n  - type: GoBounce\n");
    Frames(1);
    // Both start outside the reach of the bounce, so the first sample replaces them.
    float low = 100, high = -100;
    for (int frame = 0; frame < 150; ++frame) {
        Frames(1);
        low = std::min(low, bob.transform().Position().y);
        high = std::max(high, bob.transform().Position().y);
    }
    // The bounce is centred on the starting height: 3 - 0.5 and 3 + 0.5, a span of 1 in total. The
    // 150 frames, 2.5 s at 60 a second, are there to take in both extremes.
    EXPECT_NEAR(low, 2.5f, 0.02f);
    EXPECT_NEAR(high, 3.5f, 0.02f);
}

TEST_F(PropsTest, ASpinTurnsNinetyDegreesASecondAboutTheWorldAxis) {
    auto& spin = Make("name: Spin\ncomponents:\n  - type: GoRotate\n    rotateZ: true\n");
    Frames(60);
    const float z = spin.transform().EulerAngles().z;
    // Sixty frames make one second. At 1.5 degrees a frame, the tolerance of 3 allows for two
    // frames more or less.
    EXPECT_NEAR(z, 90, 3);
}

constexpr const char* kGates = R"(
name: Pair
components:
  - type: TeleportController
children:
  - name: In
    components:
      - type: Teleport
        duration: 0.2
        centerPoint: "@In"
      - type: CircleCollider2D
        isTrigger: true
        radius: 0.5
  - name: Out
    position: [10, 0, 0]
    components:
      - type: Teleport
        canSuckObject: false
        duration: 0.2
        centerPoint: "@Out"
      - type: CircleCollider2D
        isTrigger: true
        radius: 0.5
)";

// Without gravity the ball stays where a test puts it, so a change of x comes from a gate and not
// from a fall.
constexpr const char* kBall = R"(
name: Ball
components:
  - type: Element
  - type: Rigidbody2D
    gravityScale: 0
  - type: CircleCollider2D
    radius: 0.2
)";

TEST_F(PropsTest, TwoBodiesInTransitEachComeOutAtTheirOwnSize) {
    Make(kGates);
    auto& big = Make(kBall);
    auto& small = Make(kBall);
    // The sizes differ by a factor of four. If the gate kept one remembered size for both bodies,
    // one of them would come out at the other's scale and fail the checks below.
    big.transform().SetLocalScale(engine::vec3(2));
    small.transform().SetLocalScale(engine::vec3(0.5f));
    big.transform().SetPosition({0, 0.2f, 0});
    Frames(3);
    small.transform().SetPosition({0, -0.2f, 0});
    // Three frames are 0.05 s, well inside the gate's 0.2 s, so the body is still being scaled.
    EXPECT_TRUE(big.GetComponent<game::Element>()->IsOnScaling());
    Frames(60);
    EXPECT_NEAR(big.transform().Position().x, 10, 0.5f);
    EXPECT_NEAR(small.transform().Position().x, 10, 0.5f);
    EXPECT_NEAR(big.transform().LocalScale().x, 2, 1e-3f);
    EXPECT_NEAR(small.transform().LocalScale().x, 0.5f, 1e-3f);
    EXPECT_FALSE(big.GetComponent<game::Element>()->IsOnScaling());
}

TEST_F(PropsTest, AnExitOnlyGateLetsABodyPass) {
    Make(kGates);
    auto& ball = Make(kBall);
    ball.transform().SetPosition({10, 0, 0});
    // Half a second is longer than the gate's 0.2 s duration, so a transit would have had time to
    // move the ball away.
    Frames(30);
    EXPECT_NEAR(ball.transform().Position().x, 10, 1e-3f);
    EXPECT_FALSE(ball.GetComponent<game::Element>()->IsOnScaling());
}

} // namespace
