/*
 * Tests how a button turns raw pointer calls and elapsed time into click, double-click, long-click
 * and hold events. The tests call the pointer handlers directly and step frames of 1/60 s, so the
 * time between press, release and tap is fixed. The listeners that Make attaches add to counters
 * in the fixture, which the tests then compare.
 */
#include "engine/core/owner.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "tamsel/fixture.h"
#include "tamsel/ui/ui_button.h"

namespace {

using Tamsel::EButtonClickType;
using Tamsel::UIButton;

class ButtonTest : public tamsel_test::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Tamsel::Runtime::AutoInitialize();
        Frames(1, kFrame);
    }
    // The counters belong to the fixture, not to the button, so a test that makes several buttons
    // has to zero them in between.
    UIButton& Make(EButtonClickType type) {
        auto& b = engine::World::Main().Create("button").AddComponent<UIButton>();
        b.clickType = type;
        b.clicked.Subscribe(engine::Forever(), [this] { ++clicks; });
        b.onDoubleClick.Subscribe(engine::Forever(), [this] { ++doubles; });
        b.onLongClick.Subscribe(engine::Forever(), [this] { ++longs; });
        b.onHold.Subscribe(engine::Forever(), [this](float) { ++holds; });
        return b;
    }
    void Press(UIButton& b) { b.OnPointerDown(e); }
    void Release(UIButton& b) { b.OnPointerUp(e); }
    // A full tap is down, up and click in that order. Press and Release alone stand for a finger
    // that leaves the button, where no click follows.
    void Tap(UIButton& b) {
        Press(b);
        Release(b);
        b.OnPointerClick(e);
    }
    static constexpr float kFrame = 1 / 60.f;
    engine::PointerEvent e;
    int clicks = 0, doubles = 0, longs = 0, holds = 0;
};

TEST_F(ButtonTest, ClickTypesAnswerOneAndTwoTaps) {
    // On two taps, Instant reports both clicks and the double click, while Delayed reports the
    // double click alone, because it holds a single click back until no second tap can follow.
    const struct {
        EButtonClickType type;
        int taps, clicks, doubles;
    } cases[] = {
        {EButtonClickType::OnlySingleClick, 1, 1, 0}, {EButtonClickType::OnlyDoubleClick, 1, 0, 0},
        {EButtonClickType::Instant, 1, 1, 0},         {EButtonClickType::Delayed, 1, 1, 0},
        {EButtonClickType::OnlyDoubleClick, 2, 0, 1}, {EButtonClickType::Instant, 2, 2, 1},
        {EButtonClickType::Delayed, 2, 0, 1},
    };
    for (const auto& c : cases) {
        clicks = doubles = 0;
        auto& b = Make(c.type);
        for (int i = 0; i < c.taps; ++i) {
            Tap(b);
            // Three frames put the taps 0.05 s apart, close enough for a double click. The 30
            // frames after the loop give a held-back single click time to arrive.
            Frames(3, kFrame);
        }
        Frames(30, kFrame);
        EXPECT_EQ(clicks, c.clicks) << static_cast<int>(c.type) << " x" << c.taps;
        EXPECT_EQ(doubles, c.doubles) << static_cast<int>(c.type) << " x" << c.taps;
        b.object().DestroyImmediate();
    }
}

TEST_F(ButtonTest, ALongPressFiresOnceAndSwallowsItsClickButNotTheNextTap) {
    auto& b = Make(EButtonClickType::LongClick);
    Press(b);
    // The finger stays down for 0.75 s, past the long-click time, and the event must still come
    // once.
    Frames(45, kFrame);
    EXPECT_EQ(longs, 1);
    Release(b); // the finger slid off into a drag: no click follows this release
    EXPECT_EQ(clicks, 0);
    // The long press set its next click to be swallowed, but none came. That must not carry over,
    // or this tap would be lost.
    Tap(b);
    Frames(1, kFrame);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(longs, 1);
}

TEST_F(ButtonTest, HoldStopsAtReleaseEvenWithoutAClick) {
    auto& b = Make(EButtonClickType::Hold);
    Press(b);
    Frames(30, kFrame);
    const int held = holds;
    EXPECT_GT(held, 5);
    Release(b);
    Frames(30, kFrame);
    // Release alone must end the hold, since a drag off the button brings no click to end it.
    EXPECT_EQ(holds, held);
    Tap(b); // a quick tap after it is a plain click
    Frames(1, kFrame);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, AHoldReleasedOverTheButtonGivesNoClick) {
    auto& b = Make(EButtonClickType::Hold);
    Press(b);
    Frames(30, kFrame);
    Release(b);
    // Here the click does follow the release, and the hold that came before suppresses it.
    b.OnPointerClick(e);
    Frames(2, kFrame);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, TheRepeatGuardLocksTheButtonAndDisablingUnlocksIt) {
    auto& b = Make(EButtonClickType::OnlySingleClick);
    b.allowMultipleClick = false;
    Tap(b);
    Frames(1, kFrame);
    EXPECT_FALSE(b.interactable);
    // The button is locked by the first tap, so this one adds no click. Disabling must lift the
    // lock, or the button would come back unusable.
    Tap(b);
    EXPECT_EQ(clicks, 1);
    b.SetEnabled(false);
    EXPECT_TRUE(b.interactable);
}

TEST_F(ButtonTest, PressMotionDipsAndComesBack) {
    auto& b = Make(EButtonClickType::OnlySingleClick);
    b.isMotion = true;
    Press(b);
    Frames(6, kFrame);
    // The scale is down to 0.92 after 0.1 s and back at 1 after 14 frames, with no release in
    // between: the motion plays through by itself.
    EXPECT_NEAR(b.transform().LocalScale().x, 0.92f, 0.01f);
    Frames(8, kFrame);
    EXPECT_NEAR(b.transform().LocalScale().x, 1, 1e-4f);
}

} // namespace
