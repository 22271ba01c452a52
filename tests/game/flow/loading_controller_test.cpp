/*
 * Runs the loading screen frame by frame from its opening to the moment the game screen replaces
 * it. The bar takes about five seconds, and the switch also waits for the analytics service to
 * answer, up to a limit. Tests check just before and just after each expected moment, so a shift
 * of a few frames either way fails them. The same run also records a first launch in the
 * preferences, announces it through two signals, and corrects one saved value.
 */
#include "engine/fixture.h"
#include "engine/scene/object.h"
#include "engine/storage/preferences.h"
#include "engine/ui/graphic.h"
#include "engine/ui/localization.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/flow/loading_controller.h"
#include "game/services/analytics/firebase_controller.h"
#include "game/state/data.h"
#include "game/state/observer.h"
#include "platform/device/device.h"
#include "platform/services/service_settings.h"

#include <memory>
#include <string>
#include <vector>

namespace game {
namespace {

// Turns the tests' seconds into frames: 2.5 seconds are 150 frames.
constexpr int kFramesPerSecond = 60;

/// A loading screen made in code: the controller, its bar and its text, and the analytics service beside it.
class LoadingControllerTest : public test::EngineTest {
protected:
    // The store is emptied so that each test begins as a first launch. The listeners are
    // subscribed with an owner that never goes away, so nothing but TearDown removes them.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Preferences::DeleteAll();
        Observer::LoadingFirstScene.Subscribe(engine::Forever(), [this](const std::string& d) { first.push_back(d); });
        Observer::LoadingFirstSceneSucceed.Subscribe(engine::Forever(),
                                                     [this](const std::string& d) { succeeded.push_back(d); });
    }
    void TearDown() override {
        // The listeners capture this fixture, so they must be gone before it is destroyed; a later
        // test raising the signal would otherwise call into a dead object.
        Observer::LoadingFirstScene.UnsubscribeAll(engine::Forever());
        Observer::LoadingFirstSceneSucceed.UnsubscribeAll(engine::Forever());
        EngineTest::TearDown();
    }
    /// Opens the loading screen; without analytics nothing ever answers the dependency check.
    void Open(bool withAnalytics = true) {
        if (withAnalytics) analytics = &engine::World::Main().Create("Services").AddComponent<FirebaseController>();
        auto& screen = engine::World::Main().Create("Loading", nullptr, std::make_unique<engine::RectTransform>());
        // Kept inactive while its parts are made, so the controller first becomes active with its
        // bar and text already assigned.
        screen.SetActive(false);
        auto& bar = engine::World::Main().Create("Bar", &screen.transform(), std::make_unique<engine::RectTransform>());
        fill = &bar.AddComponent<engine::Image>();
        auto& label =
            engine::World::Main().Create("Text", &screen.transform(), std::make_unique<engine::RectTransform>());
        text = &label.AddComponent<engine::Text>();
        label.AddComponent<engine::LocalizedText>().term = "Loading/Progress";
        loading = &screen.AddComponent<LoadingController>();
        loading->progressBar = fill;
        loading->loadingText = label.GetComponent<engine::LocalizedText>();
        screen.SetActive(true);
        Frames(1);
    }
    // Adding a half rounds to the nearest frame, so 0.2 seconds gives 12 frames even if the float
    // product falls just below 12.
    static void Seconds(float s) { Frames(static_cast<int>(s * kFramesPerSecond + 0.5f)); }
    [[nodiscard]] static bool InGame() { return engine::World::Main().FindObject("GamePlayScene") != nullptr; }
    [[nodiscard]] static bool OnLoadingScreen() { return engine::World::Main().FindObject("Loading") != nullptr; }

    FirebaseController* analytics = nullptr;
    LoadingController* loading = nullptr;
    engine::Image* fill = nullptr;
    engine::Text* text = nullptr;
    std::vector<std::string> first, succeeded;
};

// The checks fall at about 2.5, 4.9 and 5.1 seconds, the last two on either side of the bar's
// five.
TEST_F(LoadingControllerTest, TheBarCountsUpOverItsTimeThenTheGameScreenComesIn) {
    Open();
    EXPECT_EQ(text->text, "Loading 0%");
    EXPECT_EQ(loading->Operation(), nullptr) << "the game screen is read only once this screen has had a frame";
    Seconds(2.5f);
    ASSERT_NE(loading->Operation(), nullptr);
    EXPECT_FLOAT_EQ(loading->Operation()->Progress(), 0.9f) << "built within the first seconds, waiting for the bar";
    EXPECT_GT(fill->fillAmount, 0.5f);
    EXPECT_LT(fill->fillAmount, 1.0f);
    Seconds(2.4f);
    EXPECT_TRUE(OnLoadingScreen());
    EXPECT_FALSE(loading->flagDoneProgress);
    Seconds(0.2f);
    EXPECT_TRUE(InGame());
    EXPECT_FALSE(OnLoadingScreen());
}

TEST_F(LoadingControllerTest, TheFirstLaunchIsRecordedOnceAndTheNextLaunchRaisesNothing) {
    Open();
    EXPECT_EQ(first, std::vector<std::string>{platform::Device::Name()});
    EXPECT_FALSE(engine::Preferences::HasKey("created_timestamp"));
    Seconds(5.5f);
    ASSERT_TRUE(InGame());
    EXPECT_EQ(succeeded, std::vector<std::string>{platform::Device::Name()});
    EXPECT_TRUE(engine::Preferences::HasKey("created_timestamp"));
    EXPECT_EQ(engine::Preferences::GetInt("IS_FIRST_OPEN_GAME", -1), 0);

    // Stands in for closing the game: the world goes, but IS_FIRST_OPEN_GAME stays at 0 in the
    // store. The timestamp is deleted so that a second launch wrongly taken for a first one would
    // be seen writing it again.
    engine::World::Main().Clear();
    engine::Preferences::DeleteKey("created_timestamp");
    first.clear();
    succeeded.clear();
    Open();
    Seconds(5.5f);
    EXPECT_TRUE(InGame());
    EXPECT_TRUE(first.empty());
    EXPECT_TRUE(succeeded.empty());
    EXPECT_FALSE(engine::Preferences::HasKey("created_timestamp"));
}

TEST_F(LoadingControllerTest, ALateAnalyticsAnswerKeepsTheFullBarOnScreenUntilItComes) {
    platform::ServiceSettings slow;
    // Longer than the bar's five seconds, so from the fifth to the eighth the bar is full and only
    // the answer is awaited.
    slow.latency = 8;
    platform::Services::Use(slow);
    Open();
    Seconds(7.9f);
    EXPECT_FALSE(analytics->isDependenciesInitialized);
    EXPECT_TRUE(OnLoadingScreen());
    EXPECT_EQ(fill->fillAmount, 1.0f);
    EXPECT_EQ(text->text, "Loading 100%");
    Seconds(0.2f);
    EXPECT_TRUE(analytics->isDependenciesInitialized);
    EXPECT_TRUE(InGame());
    // The settings are shared by the whole process, so a slow service would carry over into later
    // tests. The checks above do not return early, so this is reached even when one fails.
    platform::Services::Reset();
}

TEST_F(LoadingControllerTest, WithoutAnyAnswerTheGameGoesOnAfterTheWait) {
    Open(false);
    // Five seconds for the bar and just under ten of waiting; 0.2 seconds later the total is 15.1
    // and the wait has run out.
    Seconds(5 + 9.9f);
    EXPECT_TRUE(OnLoadingScreen());
    Seconds(0.2f);
    EXPECT_TRUE(InGame());
}

TEST_F(LoadingControllerTest, ALegHairAboveOneIsPutBackToOne) {
    struct Case {
        int saved, after;
    };
    // A saved 3 comes back as 1, while 1 and 0 stay as they are, so the value is capped and not
    // simply overwritten.
    for (const Case c : {Case{3, 1}, Case{1, 1}, Case{0, 0}}) {
        engine::Preferences::SetInt("CURRENT_WOMEN_LEG_HAIR_ID", c.saved);
        Open();
        Seconds(5.5f);
        EXPECT_EQ(Data::CurrentWomenLegHairId(), c.after) << "saved " << c.saved;
        // Removes this round's game screen before the next Open builds another loading screen in
        // the same world.
        engine::World::Main().Clear();
    }
}

} // namespace
} // namespace game
