/*
 * Drives on-screen joysticks through simulated touches and checks what they report and how a
 * walker responds, then checks how a canvas picks its reference resolution from the screen's
 * shape. A touch set on the input takes effect when a frame runs, so the stick tests follow each
 * press, move or release with one or more frames before looking. Input and screen size are global
 * state, which both the fixture and the separate canvas test put back.
 */
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tamsel/fixture.h"
#include "tamsel/ui/canvas_resizer.h"
#include "tamsel/ui/joystick.h"

namespace {

using engine::vec2;
using engine::vec3;

class StickTest : public tamsel_test::FrameworkTest {
protected:
    // The old screen size must be read before the new one is set, or TearDown would restore the
    // test's own. The fixed 1080 by 1920 is what the expected positions rely on.
    void SetUp() override {
        FrameworkTest::SetUp();
        engine::Input::Reset();
        screen = engine::Input::ScreenSize();
        engine::Input::SetScreenSize({1080, 1920});
        engine::Input::SetMultiTouch(true);
        Tamsel::Runtime::AutoInitialize();
        Frames(1);
    }
    void TearDown() override {
        engine::Input::Reset();
        engine::Input::SetMultiTouch(false);
        engine::Input::SetScreenSize(screen);
        FrameworkTest::TearDown();
    }
    static engine::Object& Rect(const char* name, engine::Transform* parent = nullptr) {
        return engine::World::Main().Create(name, parent, std::make_unique<engine::RectTransform>());
    }
    // Builds a stick with its knob as a child, and a walker that listens to it. The links are set
    // before the frame at the end, so the first update already finds them. Remembers the walker
    // for the test.
    template <class Stick> Stick& MakeStick() {
        auto& o = Rect("stick");
        auto& knob = Rect("knob", &o.transform());
        auto& stick = o.AddComponent<Stick>();
        stick.knob = &dynamic_cast<engine::RectTransform&>(knob.transform());
        auto& mover = engine::World::Main().Create("walker").AddComponent<Tamsel::MovementInfluencedByJoystick>();
        mover.joystick = &stick;
        mover.speed = 6;
        walker = &mover;
        Frames(1);
        return stick;
    }
    static engine::RectTransform& RectOf(engine::Component& c) {
        return dynamic_cast<engine::RectTransform&>(c.transform());
    }
    Tamsel::MovementInfluencedByJoystick* walker = nullptr;
    vec2 screen{0};
};

TEST_F(StickTest, TheStickFollowsOneFingerWithinItsRadius) {
    auto& stick = MakeStick<Tamsel::FixedJoystick>();
    RectOf(stick).SetAnchoredPosition({300, 300});
    engine::Input::Press(0, {300, 300});
    Frames(1);
    engine::Input::Move(0, {1300, 300}); // far outside the stick
    Frames(1);
    // The finger is 1000 to the right, but the knob stops at the radius of 100 and the reported
    // movement at length 1.
    EXPECT_EQ(stick.knob->AnchoredPosition(), vec2(100, 0));
    EXPECT_FLOAT_EQ(glm::length(stick.MovementDelta()), 1);

    engine::Input::Press(1, {700, 900}); // a second finger changes nothing
    Frames(1);
    engine::Input::Move(1, {800, 1000});
    Frames(1);
    engine::Input::Release(1);
    Frames(1);
    // The second finger was pressed, moved and lifted without taking over the stick or letting it
    // go.
    EXPECT_EQ(stick.Finger()->index, 0);
    EXPECT_EQ(stick.MovementDelta(), vec2(1, 0));

    engine::Input::Release(0);
    Frames(1);
    EXPECT_FALSE(stick.Finger());
    EXPECT_EQ(stick.knob->AnchoredPosition(), vec2(0));
    EXPECT_EQ(stick.MovementDelta(), vec2(0));
}

TEST_F(StickTest, TheWalkerMovesOverTheGroundAsTheStickPoints) {
    auto& stick = MakeStick<Tamsel::FixedJoystick>();
    RectOf(stick).SetAnchoredPosition({300, 300});
    engine::Input::Press(0, {300, 300});
    Frames(1);
    engine::Input::Move(0, {300, 500}); // straight up the screen
    Frames(60);
    const vec3 at = walker->transform().Position();
    EXPECT_NEAR(at.x, 0, 1e-4f);
    EXPECT_NEAR(at.y, 0, 1e-4f);
    // Up on the screen becomes forward on the ground, with no height gained. Sixty frames are one
    // second, so speed 6 covers about 6 units; the tolerance allows for a frame or two lost at the
    // start, at 0.1 each.
    EXPECT_NEAR(at.z, 6, 0.2f);
    EXPECT_NEAR(glm::distance(walker->transform().Forward(), vec3(0, 0, 1)), 0, 1e-4f);
}

TEST_F(StickTest, AFloatingStickAppearsOnScreenWhereTheFingerGoesDown) {
    auto& stick = MakeStick<Tamsel::FloatingJoystick>();
    EXPECT_FALSE(stick.object().ActiveSelf());
    const struct {
        vec2 touch, shown;
    } cases[] = {{{0, 0}, {100, 100}}, {{50, 1900}, {100, 1820}}, {{1070, 500}, {1070, 500}}};
    for (const auto& c : cases) {
        engine::Input::Press(0, c.touch);
        Frames(1);
        EXPECT_TRUE(stick.object().ActiveSelf());
        EXPECT_EQ(RectOf(stick).AnchoredPosition(), c.shown);
        engine::Input::Release(0);
        Frames(1);
        EXPECT_FALSE(stick.object().ActiveSelf());
    }
}

TEST(CanvasResizer, TheScreensShapeChoosesTheReference) {
    const struct {
        vec2 screen, reference;
        float match;
    } cases[] = {
        {{2272, 1536}, {2272, 1536}, 0}, // the standard shape
        {{2048, 1536}, {2272, 1536}, 1}, // a little taller
        {{1080, 1920}, {2768, 1536}, 1}, // a phone held upright
        {{2560, 1080}, {2768, 1536}, 0}, // very wide
    };
    const vec2 before = engine::Input::ScreenSize();
    for (const auto& c : cases) {
        engine::Input::SetScreenSize(c.screen);
        auto& o = engine::World::Main().Create("canvas");
        auto& scaler = o.AddComponent<engine::CanvasScaler>();
        o.AddComponent<Tamsel::CanvasResizer>().Resize();
        EXPECT_EQ(scaler.referenceResolution, c.reference) << c.screen.x << "x" << c.screen.y;
        EXPECT_EQ(scaler.matchWidthOrHeight, c.match) << c.screen.x << "x" << c.screen.y;
        o.DestroyImmediate();
    }
    engine::Input::SetScreenSize(before);
    // This test has no fixture to tidy up after it, so it empties the world itself.
    engine::World::Main().Clear();
}

} // namespace
