#include "engine/content/templates.h"
#include "engine/content/type.h"
#include "engine/fixture.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/screens/popup_controller.h"
#include "game/state/observer.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

/// Screens that write down their hooks, in order.
std::vector<std::string> heard;

class ProbeHome : public game::Popup {
public:
    void BeforeShow() override { heard.push_back("BeforeShow"); }
    void AfterShown() override { heard.push_back("AfterShown"); }
    void BeforeHide() override { heard.push_back("BeforeHide"); }
    void AfterHidden() override { heard.push_back("AfterHidden"); }
};
class ProbeWin final : public game::Popup {};
class ProbeLose final : public game::Popup {};
class ProbeAbsent final : public game::Popup {};

ENGINE_TYPE(ProbeHome, game::Popup)
ENGINE_TYPE(ProbeWin, game::Popup)
ENGINE_TYPE(ProbeLose, game::Popup)
ENGINE_TYPE(ProbeAbsent, game::Popup)

/// A game screen's canvas and a controller made from templates of the probe screens.
class PopupControllerTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        heard.clear();
        auto& canvasObject = engine::World::Main().Create("Canvas", nullptr, std::make_unique<engine::RectTransform>());
        scaler = &canvasObject.AddComponent<engine::CanvasScaler>();
        canvasObject.AddComponent<engine::Canvas>();
        canvas = &canvasObject.transform();
    }
    /// A screen template of one probe type; `fade` turns both fades on.
    static game::Popup& Screen(const std::string& type, bool fade = false) {
        const std::string yaml = "name: " + type + "\nrect: {}\ncomponents:\n  - type: Canvas\n  - type: " + type +
                                 "\n    useShowAnimation: " + (fade ? "true" : "false") +
                                 "\n    useHideAnimation: " + (fade ? "true" : "false") + "\n";
        return *engine::Templates::FromText(yaml, type + ".yaml").GetComponent<game::Popup>();
    }
    game::PopupController& Make(std::vector<game::Popup*> screens) {
        auto& o = engine::World::Main().Create("PopupController");
        o.SetActive(false);
        auto& c = o.AddComponent<game::PopupController>();
        for (game::Popup* screen : screens)
            c.popups.emplace_back(screen);
        c.canvasTransform = canvas;
        c.canvasScaler = scaler;
        o.SetActive(true);
        return c;
    }
    engine::Transform* canvas = nullptr;
    engine::CanvasScaler* scaler = nullptr;
};

TEST_F(PopupControllerTest, MakesEveryScreenOnceInactiveUnderTheCanvasDrawnInListOrder) {
    auto& c = Make({&Screen("ProbeHome"), &Screen("ProbeWin"), &Screen("ProbeLose")});
    ASSERT_EQ(c.Popups().size(), 3u);
    EXPECT_EQ(game::PopupController::Instance(), &c);
    int order = 0;
    for (game::Popup* popup : c.Popups()) {
        EXPECT_FALSE(popup->object().ActiveSelf());
        EXPECT_EQ(popup->transform().Parent(), canvas);
        EXPECT_EQ(popup->Canvas()->EffectiveSortingOrder(), order++);
    }
    EXPECT_EQ(c.Get<ProbeWin>(), c.Popups()[1]);
    EXPECT_EQ(c.Get<ProbeAbsent>(), nullptr);
    EXPECT_TRUE(c.ActivePopups().empty());
}

TEST_F(PopupControllerTest, ASecondTemplateOfOneTypeIsAContentErrorAndLeftOut) {
    expectedErrors = 1;
    auto& c = Make({&Screen("ProbeWin"), &Screen("ProbeLose"), &Screen("ProbeWin")});
    EXPECT_EQ(c.Popups().size(), 2u);
}

TEST_F(PopupControllerTest, ShowAndHideActOnlyOnARealChangeAndOnlyThenCallBack) {
    auto& c = Make({&Screen("ProbeHome"), &Screen("ProbeWin")});
    int calls = 0;
    auto count = [&] { ++calls; };
    c.Hide<ProbeWin>(count); // already hidden
    c.Show<ProbeAbsent>(count);
    c.Show<ProbeWin>(count);
    c.Show<ProbeWin>(count); // already shown
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(c.Get<ProbeWin>()->object().ActiveSelf());
    c.Hide<ProbeWin>(count);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(c.Get<ProbeWin>()->object().ActiveSelf());
}

TEST_F(PopupControllerTest, HideAllCallsBackOnceForEachScreenItHides) {
    auto& c = Make({&Screen("ProbeHome"), &Screen("ProbeWin"), &Screen("ProbeLose")});
    int calls = 0;
    c.HideAll([&] { ++calls; });
    EXPECT_EQ(calls, 0);
    c.Show<ProbeHome>();
    c.Show<ProbeWin>();
    c.Show<ProbeLose>();
    c.HideAll([&] { ++calls; });
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(c.ActivePopups().empty());
}

TEST_F(PopupControllerTest, WithoutAFadeTheHooksRunInsideTheCall) {
    auto& c = Make({&Screen("ProbeHome")});
    c.Show<ProbeHome>();
    EXPECT_EQ(heard, (std::vector<std::string>{"BeforeShow", "AfterShown"}));
    c.Hide<ProbeHome>();
    EXPECT_EQ(heard, (std::vector<std::string>{"BeforeShow", "AfterShown", "BeforeHide", "AfterHidden"}));
}

TEST_F(PopupControllerTest, AFadeInReachesAfterShownWhenItEnds) {
    auto& c = Make({&Screen("ProbeHome", true)});
    auto* home = c.Get<ProbeHome>();
    c.Show<ProbeHome>();
    EXPECT_EQ(heard, std::vector<std::string>{"BeforeShow"});
    EXPECT_EQ(home->CanvasGroup()->alpha, 0.0f);
    Frames(27); // 0.45 s of the 0.5 s fade
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_GT(home->CanvasGroup()->alpha, 0.5f);
    Frames(6);
    EXPECT_EQ(heard.back(), "AfterShown");
    EXPECT_EQ(home->CanvasGroup()->alpha, 1.0f);
}

TEST_F(PopupControllerTest, AScreenFadingOutIgnoresShowAndEndsHiddenAtFullAlpha) {
    auto& c = Make({&Screen("ProbeHome", true)});
    auto* home = c.Get<ProbeHome>();
    c.Show<ProbeHome>();
    Frames(40);
    c.Hide<ProbeHome>();
    Frames(10);
    bool called = false;
    c.Show<ProbeHome>([&] { called = true; });
    EXPECT_FALSE(called);
    EXPECT_EQ(c.ActivePopups().size(), 1u); // still fading
    Frames(30);
    EXPECT_FALSE(home->object().ActiveSelf());
    EXPECT_EQ(home->CanvasGroup()->alpha, 1.0f);
    EXPECT_EQ(heard.back(), "AfterHidden");
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "BeforeShow"), 1);
}

TEST_F(PopupControllerTest, HidingDuringTheFadeInNeverReachesAfterShown) {
    auto& c = Make({&Screen("ProbeHome", true)});
    c.Show<ProbeHome>();
    Frames(10);
    c.Hide<ProbeHome>();
    Frames(60);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "AfterShown"), 0);
    EXPECT_EQ(heard.back(), "AfterHidden");
}

TEST_F(PopupControllerTest, ACompletedTaskPutsItsToastOnTheCanvasUntilTheControllerIsGone) {
    auto& toast = engine::Templates::FromText("name: TaskToast\nrect: {}\n", "task_toast.yaml");
    auto& c = Make({});
    c.taskCompleteNotifyPrefab = toast;
    game::Observer::TaskCompleted.Raise();
    ASSERT_EQ(canvas->Children().size(), 1u);
    EXPECT_EQ(canvas->Children()[0]->object().Name(), "TaskToast");
    c.object().DestroyImmediate();
    game::Observer::TaskCompleted.Raise();
    EXPECT_EQ(canvas->Children().size(), 1u);
}

struct AspectCase {
    float viewportWidth, viewportHeight, match;
};
class PopupControllerAspect : public PopupControllerTest, public ::testing::WithParamInterface<AspectCase> {};

// The window is 1080 by 1920 without a display; the camera's viewport gives the aspect wanted.
TEST_P(PopupControllerAspect, WideScreensMatchHeightAndNarrowOnesWidth) {
    auto& cam = engine::World::Main().Create("MainCamera").AddComponent<engine::Camera>();
    cam.object().SetTag("MainCamera");
    cam.viewport = {0, 0, GetParam().viewportWidth, GetParam().viewportHeight};
    Make({});
    EXPECT_EQ(scaler->matchWidthOrHeight, GetParam().match);
}
INSTANTIATE_TEST_SUITE_P(TabletAndPhone, PopupControllerAspect,
                         ::testing::Values(AspectCase{1, 0.75f, 1},    // 0.75, a tablet in portrait
                                           AspectCase{0.889f, 1, 0})); // 0.5, a phone

} // namespace
