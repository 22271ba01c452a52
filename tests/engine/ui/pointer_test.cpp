/*
 * Drives simulated touches through the event system and checks which widget hears what, and in
 * what order. Tests press, move and release in screen points and run a frame after a step so that
 * it is dispatched; handlers append to one shared log, which also fixes the order of events
 * between widgets. Other tests count button clicks or ask for the topmost widget directly. They
 * cover drags, pressed buttons, clicks bound in content, canvas groups, sorting and a canvas
 * standing in the world.
 */
#include "engine/content/templates.h"
#include "engine/content/type.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "ui_fixture.h"

#include <vector>

using engine::vec2;

namespace {

// Shared by the recorders on different objects, so one list shows their relative order. It
// outlives a test, which is why SetUp clears it.
std::vector<std::string> g_log;

// Logs the object's name and the event. It overrides no drag handler, so drags leave no entry of
// its own.
class Recorder : public engine::Component, public engine::PointerHandler {
public:
    void OnPointerEnter(engine::PointerEvent&) override { g_log.push_back(object().Name() + ".enter"); }
    void OnPointerExit(engine::PointerEvent&) override { g_log.push_back(object().Name() + ".exit"); }
    void OnPointerDown(engine::PointerEvent&) override { g_log.push_back(object().Name() + ".down"); }
    void OnPointerUp(engine::PointerEvent&) override { g_log.push_back(object().Name() + ".up"); }
    void OnPointerClick(engine::PointerEvent&) override { g_log.push_back(object().Name() + ".click"); }
};

/// Takes only drags, as a scroll view does.
class DragRecorder : public engine::Component, public engine::PointerHandler {
public:
    void OnBeginDrag(engine::PointerEvent&) override { g_log.push_back(object().Name() + ".begin"); }
    void OnDrag(engine::PointerEvent&) override { g_log.push_back(object().Name() + ".drag"); }
    void OnEndDrag(engine::PointerEvent&) override { g_log.push_back(object().Name() + ".end"); }
};

/// A screen that content wires a button to.
class Shop : public engine::Component {
public:
    int coins = 0;
    void Buy(int price) { coins -= price; }
    // Registers Buy under the name that the onClick string in content uses to find it.
    static void Describe(engine::Type<Shop>& type) { type.Method("Buy", &Shop::Buy); }
};
ENGINE_TYPE(Shop)

class PointerTest : public ui_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        g_log.clear();
    }
};

TEST_F(PointerTest, ATapRaisesEnterDownUpClickInOrder) {
    Widget("B", {200, 100}).object().AddComponent<Recorder>();
    Tap({0, 0});
    // Exit comes last although the finger never moved: once lifted, it no longer hovers over
    // anything.
    EXPECT_EQ(g_log, (std::vector<std::string>{"B.enter", "B.down", "B.up", "B.click", "B.exit"}));
}

TEST_F(PointerTest, UpGoesToThePressedWidgetAndReleasingElsewhereIsNoClick) {
    Widget("A", {200, 100}).object().AddComponent<Recorder>();
    auto& b = Widget("B", {200, 100});
    // A covers heights -50 to 50 and B 250 to 350, so the move to 300 leaves A and lands well
    // inside B.
    b.SetAnchoredPosition({0, 300});
    b.object().AddComponent<Recorder>();
    engine::Input::Press(0, Screen({0, 0}));
    Frame();
    engine::Input::Move(0, Screen({0, 300}));
    Frame();
    engine::Input::Release(0);
    Frame();
    // The press stays with A, so A gets the up even after its exit. B logs nothing, not even an
    // enter, because the finger was already down when it arrived.
    EXPECT_EQ(g_log, (std::vector<std::string>{"A.enter", "A.down", "A.exit", "A.up"}));
}

TEST_F(PointerTest, ADragInsideAScrollViewScrollsAndGivesTheButtonNoClick) {
    auto& view = Widget("View", {600, 600});
    view.object().AddComponent<DragRecorder>();
    auto& button = Widget("Button", {200, 100}, &view);
    auto& b = button.object().AddComponent<engine::Button>();
    int clicks = 0;
    b.clicked.Subscribe(b, [&] { ++clicks; });
    engine::Input::Press(0, Screen({0, 0}));
    Frame();
    // Moving 40 units turns the press into a drag, yet the point is still on the button, whose
    // half height is 50. The missing click is therefore due to the drag and not to leaving the
    // button.
    engine::Input::Move(0, Screen({0, 40}));
    Frame();
    engine::Input::Release(0);
    Frame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"View.begin", "View.drag", "View.end"}));
    EXPECT_EQ(clicks, 0);
    // A plain tap afterwards must click, which shows that the finished drag left no state behind.
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, APressedButtonIsFlatYetStillTakesItsRelease) {
    auto& r = Widget("Play", {300, 120});
    auto& b = r.object().AddComponent<engine::Button>();
    int clicks = 0;
    b.clicked.Subscribe(b, [&] { ++clicks; });
    engine::Input::Press(0, Screen({0, 0}));
    // Ten frames are a sixth of a second, time for the press animation to show.
    for (int i = 0; i < 10; ++i)
        Frame();
    // With a z scale of 0 the button's matrix has no inverse, so a hit test that relied on one
    // would lose the button while it is held.
    EXPECT_EQ(r.LocalScale().z, 0);
    EXPECT_LT(r.LocalScale().x, 1);
    EXPECT_TRUE(engine::Input::IsOverInterface(Screen({0, 0})));
    engine::Input::Release(0);
    for (int i = 0; i < 20; ++i)
        Frame();
    EXPECT_EQ(clicks, 1);
    // The comparison is exact: the release animation has to end on scale 1 and the starting place,
    // or repeated presses would let the button drift.
    EXPECT_EQ(r.LocalScale(), engine::vec3(1));
    EXPECT_EQ(vec2(r.LocalPosition()), vec2(0));
}

TEST_F(PointerTest, ContentBindsAButtonsClickToAMethod) {
    // The button sits on a child while the Shop component is on the root, so the binding must look
    // beyond the button's own object. Coins start at 0, and the price of 250 leaves -250.
    auto& tmpl = engine::Templates::FromText(R"yaml(
name: Shop
rect: {sizeDelta: [1080, 1920]}
components:
  - type: Shop
children:
  - name: Buy
    rect: {sizeDelta: [300, 120]}
    components:
      - type: Image
      - type: Button
        onClick: "@:Shop.Buy(250)"
)yaml",
                                             "shop.yaml");
    auto& shop = engine::Instantiate(tmpl, &canvasObject->transform());
    Tap({0, 0});
    EXPECT_EQ(shop.GetComponent<Shop>()->coins, -250);
}

TEST_F(PointerTest, LockedOrNonBlockingGroupsStopTouches) {
    struct Case {
        bool interactable, blocks;
        int clicks;
        bool over;
    };
    // A locked group still stops the touch, so the pointer counts as over the interface but
    // nothing is clicked. A non-blocking group lets it through, and then neither the panel's image
    // nor the button's counts.
    const Case cases[] = {{true, true, 1, true}, {false, true, 0, true}, {true, false, 0, false}};
    for (const Case& c : cases) {
        auto& panel = Widget("Panel", {600, 600});
        auto& group = panel.object().AddComponent<engine::CanvasGroup>();
        group.interactable = c.interactable;
        group.blocksRaycasts = c.blocks;
        auto& b = Widget("Button", {200, 100}, &panel).object().AddComponent<engine::Button>();
        int clicks = 0;
        b.clicked.Subscribe(b, [&] { ++clicks; });
        EXPECT_EQ(engine::Input::IsOverInterface(Screen({0, 0})), c.over);
        Tap({0, 0});
        EXPECT_EQ(clicks, c.clicks);
        // A panel left over from an earlier case would still lie under the pointer and make the
        // last case report true. Its callback also refers to this iteration's clicks.
        panel.object().DestroyImmediate();
    }
}

TEST_F(PointerTest, HigherCanvasesAndLaterSiblingsAreOnTop) {
    auto& under = Widget("Under", {200, 200});
    auto& over = Widget("Over", {200, 200});
    EXPECT_EQ(&engine::EventSystem::HitTest(Screen({0, 0}))->object(), &over.object());
    // A nested canvas with its own order lifts the earlier sibling above.
    auto& lifted = under.object().AddComponent<engine::Canvas>();
    // The order takes effect through overrideSorting, which detaches this canvas from its parent's
    // order.
    lifted.overrideSorting = true;
    lifted.sortingOrder = 5;
    EXPECT_EQ(&engine::EventSystem::HitTest(Screen({0, 0}))->object(), &under.object());
    // The widgets reach 100 units to either side of the centre, and the canvas has no image of its
    // own to hit at 300.
    EXPECT_EQ(engine::EventSystem::HitTest(Screen({300, 0})), nullptr);
}

// A canvas standing in the world, away from the middle of the screen, takes touches where the camera that draws
// it shows its widgets, in perspective too.
TEST_F(PointerTest, ACanvasInTheWorldIsTouchedWhereItsCameraShowsIt) {
    auto& camera = engine::World::Main().Create("Camera").AddComponent<engine::Camera>();
    camera.projection = engine::Projection::Perspective;
    camera.transform().SetPosition({0, 0, -10});
    // Off the camera's axis on purpose: on the axis, perspective would leave the centre in place
    // and a wrong projection could still pass.
    canvasObject->transform().SetPosition({4, 3, 5});
    auto& target = Widget("Target", {200, 100});
    target.object().AddComponent<Recorder>();
    const vec2 shown = vec2(camera.WorldToScreenPoint(target.Position()));
    EXPECT_EQ(canvas->DrawingCamera(), &camera);
    EXPECT_NEAR(glm::distance(canvas->WorldToScreen(vec2(target.Position())), shown), 0, 0.01f);
    engine::Input::Press(0, shown);
    Frame();
    engine::Input::Release(0);
    Frame();
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"Target.enter", "Target.down", "Target.up", "Target.click", "Target.exit"}));
    // When the camera backs away, touches follow what it draws.
    camera.transform().SetPosition({0, 0, -40});
    EXPECT_EQ(engine::EventSystem::HitTest(shown + vec2(0, 40)), nullptr);
    EXPECT_EQ(&engine::EventSystem::HitTest(vec2(camera.WorldToScreenPoint(target.Position())))->object(),
              &target.object());
    // A canvas turned away from the camera is touched in its own plane: just inside its right edge takes the
    // touch, just outside does not.
    canvasObject->transform().SetEulerAngles({0, 50, 0});
    // Takes a point in the target's own units, turned with the canvas, to the screen. The half
    // width is 100, so 90 is inside and 110 outside.
    const auto at = [&](float x) { return vec2(camera.WorldToScreenPoint(target.TransformPoint({x, 0, 0}))); };
    ASSERT_NE(engine::EventSystem::HitTest(at(90)), nullptr);
    EXPECT_EQ(&engine::EventSystem::HitTest(at(90))->object(), &target.object());
    EXPECT_EQ(engine::EventSystem::HitTest(at(110)), nullptr);
}

} // namespace
