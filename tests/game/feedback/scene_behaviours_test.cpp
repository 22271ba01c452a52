/*
 * Builds small objects from inline YAML and watches how their behaviours move, hide or show them
 * as frames pass. One group covers the pop and slide effects, including what is put back when the
 * object is switched off halfway. The other covers objects that decide their own visibility from a
 * delay, the level number or the test mode. Those last two read saved data, so preferences are
 * wiped before and after each test.
 */
#include "engine/content/templates.h"
#include "engine/fixture.h"
#include "engine/storage/preferences.h"
#include "engine/ui/rect_transform.h"
#include "game/feedback/effects/ui_effect.h"
#include "game/feedback/scene_behaviours.h"
#include "game/state/data.h"

namespace game {
namespace {

class SceneBehaviours : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Preferences::DeleteAll();
    }
    void TearDown() override {
        engine::Preferences::DeleteAll();
        EngineTest::TearDown();
    }
    static void Wait(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
    // Returns the live instance. Anything a component does while it is being instantiated has
    // already happened when the caller looks at it.
    static engine::Object& Make(std::string_view yaml) {
        return engine::Instantiate(engine::Templates::FromText(yaml, "behaviour.yaml"));
    }
};

// The authored scale of 2 differs from the pop's end of 1, so the test can tell a restored scale
// from a finished pop.
TEST_F(SceneBehaviours, APopFromNothingEndsAtFullSizeAndACutShortOneIsPutBack) {
    auto& badge = Make(R"(name: Badge
rect: {sizeDelta: [100, 100]}
scale: [2, 2, 1]
components: [{type: UIEffect, animTime: 0.5}]
)");
    Frames(1);
    EXPECT_LT(badge.transform().LocalScale().x, 0.2f) << "it pops from nothing";
    Wait(0.25f);
    EXPECT_GT(badge.transform().LocalScale().x, 0.3f);
    // Switched off about halfway through the 0.5 s pop; the authored scale must come back, not the
    // half-grown one.
    badge.SetActive(false);
    EXPECT_EQ(badge.transform().LocalScale(), engine::vec3(2, 2, 1));
    badge.SetActive(true);
    Wait(0.6f);
    EXPECT_EQ(badge.transform().LocalScale(), engine::vec3(1)) << "the pop ends at (1, 1, 1)";
}

TEST_F(SceneBehaviours, ASlideGoesItsOffsetFromTheRememberedPlace) {
    auto& caption = Make(R"(name: Caption
rect: {sizeDelta: [100, 100], anchoredPosition: [40, 10]}
components: [{type: UIEffect, animType: Move, moveType: Direction, directionType: Left, offset: 100}]
)");
    // The template has a rect block, so the object's transform is a RectTransform and the cast
    // finds it.
    auto* rect = dynamic_cast<engine::RectTransform*>(&caption.transform());
    Wait(0.6f);
    // Starts at x = 40 and goes 100 to the left: 40 - 100 = -60.
    EXPECT_NEAR(rect->AnchoredPosition().x, -60, 1e-3);
    caption.SetActive(false);
    EXPECT_EQ(rect->AnchoredPosition(), engine::vec2(40, 10));
    caption.SetActive(true);
    Wait(0.6f);
    // Had the slide started from where the first one ended, it would now stand at -160.
    EXPECT_NEAR(rect->AnchoredPosition().x, -60, 1e-3) << "it starts again from its own place";
}

TEST_F(SceneBehaviours, ADelayedObjectIsHiddenAtOnceAndShownLater) {
    auto& hint = Make("name: Hint\ncomponents: [{type: ShowObject, DelayShowTime: 2}]\n");
    // No frame has run yet, so the object must have hidden itself during instantiation.
    EXPECT_FALSE(hint.ActiveSelf());
    Wait(1.9f);
    EXPECT_FALSE(hint.ActiveSelf());
    // 1.9 s is 114 frames and this adds 12, which passes the 120 frames of the 2 s delay. The wait
    // has to go on while the object is inactive.
    Wait(0.2f);
    EXPECT_TRUE(hint.ActiveSelf());
}

TEST_F(SceneBehaviours, AnObjectShownOnSomeLevelsFollowsTheLevelNumber) {
    Data::SetCurrentLevel(7);
    auto& arrow = Make("name: Arrow\ncomponents: [{type: ShowObject, IsShowByLevel: true, LevelsShow: [3, 7]}]\n");
    Frames(1);
    EXPECT_TRUE(arrow.ActiveSelf());
    Data::SetCurrentLevel(8);
    Frames(1);
    EXPECT_FALSE(arrow.ActiveSelf());
    // The arrow is inactive at this point, so its level check must keep running on a hidden object
    // for it to come back.
    Data::SetCurrentLevel(3);
    Frames(1);
    EXPECT_TRUE(arrow.ActiveSelf());
}

TEST_F(SceneBehaviours, DebugObjectsShowOnlyInTestMode) {
    // Two components rule the same object here, and they have to agree in both directions or the
    // object would end up in the wrong state.
    auto& cheats = Make("name: Cheats\ncomponents: [{type: GoDebug}, {type: ShowObject, IsShowByTesting: true}]\n");
    Frames(1);
    EXPECT_FALSE(cheats.ActiveSelf());
    Data::SetIsTesting(true);
    Frames(1);
    EXPECT_TRUE(cheats.ActiveSelf());
    Data::SetIsTesting(false);
    Frames(1);
    EXPECT_FALSE(cheats.ActiveSelf());
}

} // namespace
} // namespace game
