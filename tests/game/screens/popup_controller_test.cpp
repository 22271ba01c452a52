/*
 * Checks how a controller turns popup templates into one screen per type, and how showing, hiding,
 * fading and waiting for pictures run on those screens. A test makes templates with Screen and
 * hands them to Make, which wakes a controller on the canvas built in SetUp; Show, Hide and
 * HideAll then drive it while Frames lets time pass. The home probe writes its hooks into one list
 * shared by the whole file, so their order and number can be compared. The picture tests add an
 * open display and a texture loaded from a file, and switch decoding ahead on for the length of a
 * test.
 */
#include "engine/content/templates.h"
#include "engine/content/type.h"
#include "engine/fixture.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/screens/popup_controller.h"
#include "game/state/observer.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

/// Screens that write down their hooks, in order.
std::vector<std::string> heard;

// The one probe that records its hooks, so an entry in the list can only have come from this
// screen, whatever else is shown beside it.
class ProbeHome : public game::Popup {
public:
    void BeforeShow() override { heard.emplace_back("BeforeShow"); }
    void AfterShown() override { heard.emplace_back("AfterShown"); }
    void BeforeHide() override { heard.emplace_back("BeforeHide"); }
    void AfterHidden() override { heard.emplace_back("AfterHidden"); }
};
// Empty types are enough here, since the controller finds a screen by its type.
class ProbeWin final : public game::Popup {};
class ProbeLose final : public game::Popup {};
// Registered but never given to a controller, so it stands for a screen that was not made.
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
        // The list belongs to the file and not to the fixture, so without this the hooks of an
        // earlier test would be counted again.
        heard.clear();
        auto& canvasObject = engine::World::Main().Create("Canvas", nullptr, std::make_unique<engine::RectTransform>());
        scaler = &canvasObject.AddComponent<engine::CanvasScaler>();
        canvasObject.AddComponent<engine::Canvas>();
        canvas = &canvasObject.transform();
    }
    /// A screen template of one probe type; `fade` turns both fades on.
    static game::Popup& Screen(const std::string& type, bool fade = false) {
        // The type name serves as object name, component type and file name at once. Each template
        // carries its own Canvas, which is where the sorting order checked below is read.
        const std::string yaml = "name: " + type + "\nrect: {}\ncomponents:\n  - type: Canvas\n  - type: " + type +
                                 "\n    useShowAnimation: " + (fade ? "true" : "false") +
                                 "\n    useHideAnimation: " + (fade ? "true" : "false") + "\n";
        // Asks for the base type, which finds whichever probe the text named.
        return *engine::Templates::FromText(yaml, type + ".yaml").GetComponent<game::Popup>();
    }
    game::PopupController& Make(const std::vector<game::Popup*>& screens) {
        auto& o = engine::World::Main().Create("PopupController");
        // Kept off until the templates, the canvas and the scaler are set. Switching it on below
        // is what makes the screens, so a field set later would come too late for that step.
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
        // The sorting order is the place in the list: 0 for the first template, 1 for the second
        // and 2 for the third, so later screens draw over earlier ones.
        EXPECT_EQ(popup->Canvas()->EffectiveSortingOrder(), order++);
    }
    EXPECT_EQ(c.Get<ProbeWin>(), c.Popups()[1]);
    EXPECT_EQ(c.Get<ProbeAbsent>(), nullptr);
    EXPECT_TRUE(c.ActivePopups().empty());
}

TEST_F(PopupControllerTest, ASecondTemplateOfOneTypeIsAContentErrorAndLeftOut) {
    // The repeated type is reported as one error and does not stop the others: three templates
    // give two screens.
    expectedErrors = 1;
    auto& c = Make({&Screen("ProbeWin"), &Screen("ProbeLose"), &Screen("ProbeWin")});
    EXPECT_EQ(c.Popups().size(), 2u);
}

TEST_F(PopupControllerTest, ShowAndHideActOnlyOnARealChangeAndOnlyThenCallBack) {
    auto& c = Make({&Screen("ProbeHome"), &Screen("ProbeWin")});
    int calls = 0;
    // Counts the calls that changed something. Hiding a hidden screen, showing one that was not
    // made and showing a shown one add nothing, so four calls leave the count at 1, and the real
    // hide makes it 2.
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
    // With no screen active there is nothing to hide, and the callback does not run even once.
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
    // No frame has run since Show, so both hooks must have come from inside the call.
    EXPECT_EQ(heard, (std::vector<std::string>{"BeforeShow", "AfterShown"}));
    c.Hide<ProbeHome>();
    EXPECT_EQ(heard, (std::vector<std::string>{"BeforeShow", "AfterShown", "BeforeHide", "AfterHidden"}));
}

TEST_F(PopupControllerTest, AFadeInReachesAfterShownWhenItEnds) {
    auto& c = Make({&Screen("ProbeHome", true)});
    auto* home = c.Get<ProbeHome>();
    c.Show<ProbeHome>();
    // With a fade, Show runs the first hook at once and leaves the screen fully transparent; the
    // second hook waits for the end of the fade.
    EXPECT_EQ(heard, std::vector<std::string>{"BeforeShow"});
    EXPECT_EQ(home->CanvasGroup()->alpha, 0.0f);
    Frames(27); // 0.45 s of the 0.5 s fade
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_GT(home->CanvasGroup()->alpha, 0.5f);
    // 27 and 6 frames make 33, or 0.55 s at 60 frames a second, just past the end of the 0.5 s
    // fade.
    Frames(6);
    EXPECT_EQ(heard.back(), "AfterShown");
    EXPECT_EQ(home->CanvasGroup()->alpha, 1.0f);
}

TEST_F(PopupControllerTest, AScreenFadingOutIgnoresShowAndEndsHiddenAtFullAlpha) {
    auto& c = Make({&Screen("ProbeHome", true)});
    auto* home = c.Get<ProbeHome>();
    c.Show<ProbeHome>();
    // 40 frames are about 0.67 s, so the fade in is over. The 10 frames after Hide are about 0.17
    // s, which leaves the screen in the middle of its fade out when Show is called again.
    Frames(40);
    c.Hide<ProbeHome>();
    Frames(10);
    bool called = false;
    c.Show<ProbeHome>([&] { called = true; });
    EXPECT_FALSE(called);
    EXPECT_EQ(c.ActivePopups().size(), 1u); // still fading
    Frames(30);
    EXPECT_FALSE(home->object().ActiveSelf());
    // The fade out took the alpha down, yet the hidden screen has it back at 1.
    EXPECT_EQ(home->CanvasGroup()->alpha, 1.0f);
    EXPECT_EQ(heard.back(), "AfterHidden");
    // The refused Show must leave no trace: no callback and no second BeforeShow.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "BeforeShow"), 1);
}

TEST_F(PopupControllerTest, HidingDuringTheFadeInNeverReachesAfterShown) {
    auto& c = Make({&Screen("ProbeHome", true)});
    c.Show<ProbeHome>();
    Frames(10);
    c.Hide<ProbeHome>();
    // A whole second, longer than both fades together need from here, so an AfterShown still
    // pending from the broken-off fade in would have had time to arrive.
    Frames(60);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "AfterShown"), 0);
    EXPECT_EQ(heard.back(), "AfterHidden");
}

TEST_F(PopupControllerTest, ACompletedTaskPutsItsToastOnTheCanvasUntilTheControllerIsGone) {
    auto& toast = engine::Templates::FromText("name: TaskToast\nrect: {}\n", "task_toast.yaml");
    // No templates, so the canvas has no children and each one counted below is a toast.
    auto& c = Make({});
    c.taskCompleteNotifyPrefab = toast;
    game::Observer::TaskCompleted.Raise();
    ASSERT_EQ(canvas->Children().size(), 1u);
    EXPECT_EQ(canvas->Children()[0]->object().Name(), "TaskToast");
    // The event is not owned by the controller and can still be raised once the controller is
    // gone. The count staying at 1 shows that the controller no longer answers, and that the toast
    // already made stays on the canvas.
    c.object().DestroyImmediate();
    game::Observer::TaskCompleted.Raise();
    EXPECT_EQ(canvas->Children().size(), 1u);
}

// The viewport is given as fractions of the window. A match of 1 scales the canvas by height and 0
// by width.
struct AspectCase {
    float viewportWidth, viewportHeight, match;
};
class PopupControllerAspect : public PopupControllerTest, public ::testing::WithParamInterface<AspectCase> {};

// The window is 1080 by 1920 without a display; the camera's viewport gives the aspect wanted.
TEST_P(PopupControllerAspect, WideScreensMatchHeightAndNarrowOnesWidth) {
    // The camera and its viewport have to be in place before Make, because the controller chooses
    // the match while it wakes.
    auto& cam = engine::World::Main().Create("MainCamera").AddComponent<engine::Camera>();
    cam.object().SetTag("MainCamera");
    cam.viewport = {0, 0, GetParam().viewportWidth, GetParam().viewportHeight};
    Make({});
    EXPECT_EQ(scaler->matchWidthOrHeight, GetParam().match);
}
// The first viewport is 1080 by 0.75 * 1920 = 1440 pixels, and 1080 / 1440 = 0.75. The second is
// 0.889 * 1080 = 960 pixels wide by 1920 high, and 960 / 1920 = 0.5.
INSTANTIATE_TEST_SUITE_P(TabletAndPhone, PopupControllerAspect,
                         ::testing::Values(AspectCase{1, 0.75f, 1},    // 0.75, a tablet in portrait
                                           AspectCase{0.889f, 1, 0})); // 0.5, a phone

/// Screens showing a picture from a file whose pixels are not on the device, while pictures decode ahead.
class PopupPicturesTest : public PopupControllerTest {
protected:
    // Opens one display for the whole suite, unless one is open already. The flag is set only
    // after a successful opening, so the teardown closes nothing that this suite did not open.
    static void SetUpTestSuite() {
        if (engine::Display::IsOpen()) return;
        engine::DisplaySettings settings;
        settings.vsync = false;
        ASSERT_TRUE(engine::Display::Open(settings).ok);
        opened = true;
    }
    static void TearDownTestSuite() {
        if (opened) engine::Display::Close();
        opened = false;
    }
    void SetUp() override {
        PopupControllerTest::SetUp();
        // The process id keeps test runs that go on at the same time out of each other's folder,
        // which TearDown deletes.
        root = std::filesystem::temp_directory_path() / ("popup_pictures_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root);
        const engine::PixelImage image{64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 200)};
        ASSERT_TRUE(image.SavePng((root / "panel.png").string()));
        // Loaded before decoding ahead starts: nothing has decoded it, as with a picture given back.
        picture = engine::Texture::LoadFile((root / "panel.png").string(), "pictures/panel.png");
        // The budget is shared by all textures, and one test sets it to 0. It is saved here and
        // put back in TearDown so that later tests have room on the device again.
        budget = engine::Texture::FileBudget();
        engine::Texture::SetDecodeAhead(true);
    }
    // Decoding ahead stops first, then the world with its sprites goes, then the fixture's own
    // hold on the texture, and the folder the texture was loaded from goes last.
    void TearDown() override {
        engine::Texture::SetDecodeAhead(false);
        engine::Texture::SetFileBudget(budget);
        PopupControllerTest::TearDown();
        picture.reset();
        std::filesystem::remove_all(root);
    }
    /// The controller's screen of that probe type, with the picture in an image of a child.
    game::Popup& WithPicture(game::PopupController& c) {
        // Takes the first screen, so it suits controllers made from a single template. It has to
        // run before Show, which looks for the pictures to wait for.
        game::Popup& popup = *c.Popups().front();
        auto& panel =
            engine::World::Main().Create("Panel", &popup.transform(), std::make_unique<engine::RectTransform>());
        panel.AddComponent<engine::Image>().sprite = std::make_shared<engine::Sprite>(picture);
        return popup;
    }
    /// Frames until the screen no longer waits, with time for the decoders between them; the frames run.
    static int FramesWhileWaiting(const game::Popup& popup) {
        int frames = 0;
        // The bound is ten times the longest wait expected, so a screen that never stops waiting
        // fails its check instead of hanging the run.
        while (popup.IsWaitingForPictures() && frames < 10 * game::Popup::kHoldFrames) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            Frames(1);
            ++frames;
        }
        return frames;
    }
    static inline bool opened = false;
    std::filesystem::path root;
    std::shared_ptr<engine::Texture> picture;
    std::size_t budget = 0;
};

TEST_F(PopupPicturesTest, AScreenWaitsUndrawnForItsPicturesThenFadesInWithThemOnTheDevice) {
    auto& c = Make({&Screen("ProbeHome", true)});
    game::Popup& home = WithPicture(c);
    bool called = false;
    c.Show<ProbeHome>([&] { called = true; });
    // Being called back does not mean that the screen can be seen: the callback comes inside Show,
    // while the pictures are still awaited.
    EXPECT_TRUE(called) << "the caller goes on at once";
    EXPECT_TRUE(home.object().ActiveSelf());
    ASSERT_TRUE(home.IsWaitingForPictures());
    EXPECT_FALSE(home.CanvasGroup()->interactable) << "nothing unseen takes a touch";
    EXPECT_FALSE(picture->OnDevice());
    const int waited = FramesWhileWaiting(home);
    EXPECT_LT(waited, game::Popup::kHoldFrames) << "the decoders sent it before the wait ran out";
    EXPECT_TRUE(picture->OnDevice());
    EXPECT_TRUE(home.CanvasGroup()->interactable);
    EXPECT_TRUE(home.IsFading());
    EXPECT_EQ(heard, std::vector<std::string>{"BeforeShow"});
    // The fade starts only when the wait is over, so these 35 frames, about 0.58 s, are counted
    // from there and outlast its 0.5 s.
    Frames(35);
    EXPECT_EQ(heard.back(), "AfterShown");
    EXPECT_EQ(home.CanvasGroup()->alpha, 1.0f);
}

// A picture whose smaller copy is on the device, laid out so large on a screen that it would show blurred: the
// screen waits for its whole copy rather than drawing from the smaller one and changing it in its first frames.
TEST_F(PopupPicturesTest, AScreenWaitsForTheWholeOfAPictureItsLayoutStretches) {
    engine::World::Main().Create("Camera").AddComponent<engine::Camera>();
    // This setting is shared by all textures too, so the old value is kept and put back at the
    // end.
    const int levels = engine::Texture::LevelsLeftOut();
    // Leaving out one level halves each side, so the 64 by 64 picture reaches the device as 32 by
    // 32.
    engine::Texture::SetLevelsLeftOut(1);
    auto& c = Make({&Screen("ProbeHome")});
    game::Popup& home = WithPicture(c);
    // The panel was added last, so it is the last child of the screen.
    auto& panel = *engine::RectOf(home.transform().Children().back()->object());
    panel.SetSizeDelta({32, 32}); // its smaller copy's size or less, in window pixels
    c.Show<ProbeHome>();
    FramesWhileWaiting(home);
    ASSERT_TRUE(picture->OnDevice());
    EXPECT_EQ(picture->DeviceSize(), engine::ivec2(32, 32));
    c.Hide<ProbeHome>();
    // 1000 pixels are far more than the 32 on the device, so the second Show has to wait again,
    // although the picture is on the device, until the full 64 by 64 copy has replaced the small
    // one.
    panel.SetSizeDelta({1000, 1000});
    c.Show<ProbeHome>();
    EXPECT_TRUE(home.IsWaitingForPictures());
    EXPECT_LT(FramesWhileWaiting(home), game::Popup::kHoldFrames) << "the decoders sent it before the wait ran out";
    EXPECT_EQ(picture->DeviceSize(), engine::ivec2(64, 64));
    engine::Texture::SetLevelsLeftOut(levels);
}

TEST_F(PopupPicturesTest, AScreenWhosePicturesNeverComeOpensWhenTheWaitRunsOut) {
    engine::Texture::SetFileBudget(0); // no room: what the decoders make is never sent
    auto& c = Make({&Screen("ProbeHome")});
    game::Popup& home = WithPicture(c);
    c.Show<ProbeHome>();
    EXPECT_EQ(heard, (std::vector<std::string>{"BeforeShow", "AfterShown"})) << "without a fade, inside the call";
    // The hooks have run, but the screen stays transparent until the wait ends.
    EXPECT_EQ(home.CanvasGroup()->alpha, 0.0f);
    const int waited = FramesWhileWaiting(home);
    // One frame of slack on either side, since the count depends on where in a frame the wait
    // starts and ends.
    EXPECT_GE(waited, game::Popup::kHoldFrames - 1);
    EXPECT_LE(waited, game::Popup::kHoldFrames + 1);
    EXPECT_EQ(home.CanvasGroup()->alpha, 1.0f);
    EXPECT_TRUE(home.CanvasGroup()->interactable);
    EXPECT_FALSE(picture->OnDevice()) << "it decodes when first drawn";
}

TEST_F(PopupPicturesTest, HiddenWhileWaitingItNeverShowsAndOpensWholeNextTime) {
    auto& c = Make({&Screen("ProbeHome")});
    game::Popup& home = WithPicture(c);
    c.Show<ProbeHome>();
    ASSERT_TRUE(home.IsWaitingForPictures());
    c.Hide<ProbeHome>();
    // Hide ends the wait itself and gives back the alpha and the touch input that waiting had
    // taken away; otherwise the next Show could open a screen that is unseen or deaf to touches.
    EXPECT_FALSE(home.IsWaitingForPictures());
    EXPECT_EQ(home.CanvasGroup()->alpha, 1.0f);
    EXPECT_TRUE(home.CanvasGroup()->interactable);
    // Runs past the point where the wait would have run out, to show that its end does not bring
    // the hidden screen back.
    Frames(game::Popup::kHoldFrames + 2);
    EXPECT_FALSE(home.object().ActiveSelf());
}

} // namespace
