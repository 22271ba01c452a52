/*
 * Checks two scale effects on a badge by switching it on and off and reading its scale after a set
 * number of frames. Each effect starts when the badge becomes active and has to return to the
 * badge's own size, even after being interrupted.
 */
#include "engine/fixture.h"
#include "engine/scene/transform.h"
#include "game/feedback/effects/interface_effects.h"

namespace game {
namespace {

class InterfaceEffects : public test::EngineTest {
protected:
    // Created inactive, so a test can set the effect's fields before it first starts. The z scale
    // differs from x and y to show that z is left alone.
    engine::Object& Badge() {
        auto& badge = engine::World::Main().Create("Badge");
        badge.SetActive(false);
        badge.transform().SetLocalScale({2, 2, 1});
        return badge;
    }
    static float X(engine::Object& o) { return o.transform().LocalScale().x; }
};

TEST_F(InterfaceEffects, APopInThatIsCutShortStartsAgainFromATenth) {
    auto& badge = Badge();
    auto& appear = badge.AddComponent<EffectAppear>();
    appear.EaseType = engine::Ease::Linear;
    appear.TimeScale = 1;
    badge.SetActive(true);
    EXPECT_FLOAT_EQ(X(badge), 0.2f);
    Frames(30);
    badge.SetActive(false);
    const float halfway = X(badge);
    // Halfway from 0.2 to 2: 0.2 + 1.8 / 2 = 1.1.
    EXPECT_NEAR(halfway, 1.1f, 0.05f);
    Frames(30);
    EXPECT_FLOAT_EQ(X(badge), halfway);
    badge.SetActive(true);
    EXPECT_FLOAT_EQ(X(badge), 0.2f);
    Frames(61);
    EXPECT_FLOAT_EQ(X(badge), 2.0f);
    EXPECT_FLOAT_EQ(badge.transform().LocalScale().z, 1.0f);
}

TEST_F(InterfaceEffects, APulseGrowsRestsAndShrinksForAsLongAsItIsOn) {
    auto& badge = Badge();
    auto& pulse = badge.AddComponent<EffectZoomInOut>();
    pulse.timeScale = 0.5f;
    pulse.timeDelay = 0.5f;
    pulse.sizeScale = 0.5f;
    badge.SetActive(true);
    // Growing takes 30 frames, resting lasts to 60 and shrinking to 90. The checks fall at frames
    // 31, 51, 91 and 106.
    Frames(31);
    EXPECT_FLOAT_EQ(X(badge), 2.5f) << "grown";
    Frames(20);
    EXPECT_FLOAT_EQ(X(badge), 2.5f) << "resting";
    Frames(40);
    EXPECT_NEAR(X(badge), 2.0f, 0.02f) << "shrunk";
    Frames(15);
    EXPECT_GT(X(badge), 2.1f) << "and growing again at once";
    EXPECT_FLOAT_EQ(badge.transform().LocalScale().z, 1.0f);

    badge.SetActive(false);
    badge.SetActive(true);
    EXPECT_FLOAT_EQ(X(badge), 2.0f);
}

} // namespace
} // namespace game
