/*
 * Follows a loading screen from the request to the new scene: the bar fills over a fixed time, the
 * scene is activated, and the screen fades and goes. The tests step through this in 60ths of a
 * second and look at the bar, the texts and the load operation on the way. Two optional conditions
 * can hold back the switch or the load itself, and the tests check what keeps running meanwhile.
 */
#include "engine/content/assets.h"
#include "engine/content/templates.h"
#include "engine/core/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "tamsel/fixture.h"
#include "tamsel/ui/loading.h"

#include <fstream>

namespace {

using Tamsel::LoadingComponent;

// The @ values point at the children by name, so renaming a child here breaks the link to its
// field.
constexpr const char* kScreen = R"(name: LoadingScreen
components:
  - type: CanvasGroup
  - type: LoadingComponent
    progressBar: "@Bar"
    txtStatus: "@Status"
    txtHints: "@Hint"
    isHints: true
    isChangeHintsWithTimer: true
    hintsLifeTime: 0.5
    hintsCollection: [Pull the pins in order, Water cools lava]
    enableRandomBackground: false
children:
  - {name: Bar, rect: {}, components: [{type: Slider}]}
  - {name: Status, rect: {}, components: [{type: Text}]}
  - {name: Hint, rect: {}, components: [{type: Text}]}
)";

class LoadingTest : public tamsel_test::FrameworkTest {
protected:
    // Writes a one-object scene to disk and makes its folder the content root. Finding that object
    // later is how Arrived knows that the switch took place.
    void SetUp() override {
        FrameworkTest::SetUp();
        previous = engine::Assets::ContentRoot();
        std::filesystem::create_directories(folder / "content/scenes");
        std::ofstream(folder / "content/scenes/next.yaml") << "objects:\n  - name: NextScene\n";
        engine::Assets::SetContentRoot(folder / "content");
        Tamsel::Runtime::AutoInitialize();
        auto& o = engine::World::Main().Create("loader");
        loader = &o.AddComponent<Tamsel::Loading>();
        loader->loadingScreen = &engine::Templates::FromText(kScreen, "loading_screen.yaml");
        loader->onFinishEvents.Subscribe(engine::Forever(), [this] { ++finished; });
        Frames(1);
    }
    // The world is cleared before the templates because the loader holds a plain pointer to one.
    // The static loading flag would otherwise carry over into the next test.
    void TearDown() override {
        engine::World::Main().Clear();
        engine::Templates::Clear();
        engine::Assets::SetContentRoot(previous);
        LoadingComponent::processLoading = false;
        FrameworkTest::TearDown();
    }
    // Usable only while a loading screen exists, since the handle is dereferenced unchecked.
    static LoadingComponent& Screen() { return *LoadingComponent::instance.Get(); }
    static float Alpha() { return Screen().canvasGroup->alpha; }
    static void Run(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
    static bool Arrived() { return engine::World::Main().FindObject("NextScene") != nullptr; }

    Tamsel::Loading* loader = nullptr;
    std::filesystem::path previous;
    int finished = 0;
};

TEST_F(LoadingTest, TheBarFillsInVirtualTimeThenTheSceneComesAndTheScreenGoes) {
    loader->LoadScene("scenes/next.yaml");
    Run(2.4f);
    EXPECT_NEAR(Screen().progressBar->Value(), 0.4f, 0.01f);
    EXPECT_EQ(Screen().txtStatus->text, "Loading 40%");
    EXPECT_EQ(Alpha(), 1);
    Run(1.1f);
    // At 3.5 s the operation exists but may not activate yet; 0.2 s later the scene is there.
    EXPECT_FALSE(Screen().LoadingOperation()->AllowActivation());
    Run(0.2f);
    EXPECT_TRUE(Arrived());
    EXPECT_EQ(finished, 1);
    // A copy of the handle, so that the screen's end can be seen through it: it turns false once
    // the screen is destroyed.
    engine::Handle<LoadingComponent> screen = LoadingComponent::instance;
    Run(0.6f);
    EXPECT_FALSE(screen);
    EXPECT_EQ(finished, 1);
}

TEST_F(LoadingTest, AHeldSwitchKeepsTheFullScreenStill) {
    bool allow = false;
    loader->LoadScene("scenes/next.yaml", [&] { return allow; });
    Run(4);
    const std::string hint = Screen().txtHints->text;
    Run(3);
    EXPECT_EQ(Alpha(), 1);
    EXPECT_EQ(Screen().txtStatus->text, "Loading 100%");
    // The hint timer is 0.5 s, so three more seconds would have changed the text had it still been
    // running.
    EXPECT_EQ(Screen().txtHints->text, hint);
    EXPECT_FALSE(Arrived());
    allow = true;
    Run(1);
    EXPECT_TRUE(Arrived());
}

TEST_F(LoadingTest, AHeldLoadStartsLateWhileTheBarKeepsItsTime) {
    bool start = false;
    loader->LoadScene("scenes/next.yaml", {}, [&] { return start; });
    Run(4);
    // No load has begun, yet the bar is full: its progress follows time, not the operation.
    EXPECT_EQ(Screen().LoadingOperation(), nullptr);
    EXPECT_EQ(Screen().txtStatus->text, "Loading 100%");
    EXPECT_EQ(Alpha(), 1);
    EXPECT_EQ(finished, 0);
    start = true;
    Run(0.5f);
    EXPECT_TRUE(Arrived());
    EXPECT_EQ(finished, 1);
}

TEST_F(LoadingTest, HintsChangeToAnotherTextOverTime) {
    // A fixed seed makes the hint picks repeatable.
    engine::Random::Main().Seed(7);
    loader->LoadScene("scenes/next.yaml", [] { return false; });
    int changes = 0;
    std::string shown = Screen().txtHints->text;
    for (int i = 0; i < 6; ++i) {
        Run(0.5f);
        changes += Screen().txtHints->text != shown;
        shown = Screen().txtHints->text;
    }
    // Six half-second looks need just three changes, which leaves room for looks that find the
    // same text.
    EXPECT_GE(changes, 3);
}

} // namespace
