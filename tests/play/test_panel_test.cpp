// The testers' panel on the debug screen in the whole game: it shows only while test mode is on, and its buttons
// act through real taps. The interface camera that draws it is the one the game keeps for the screens.
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/flow/camera_ui_controller.h"
#include "game/screens/debug/popup_debug.h"
#include "game/screens/popup_controller.h"
#include "game/state/data.h"
#include "level_play.h"

#include <gtest/gtest.h>
#include <string>

namespace test {
namespace {

// What one tap on BuyCoin must add. The first test compares the total before and after the tap, so
// this has to equal the button's grant exactly.
constexpr int kTestCoins = 10000;

class TestPanel : public LevelPlay {
protected:
    bool TapButton(const std::string& name) { return host->TapTarget("button", name); }
    // A missing "Tests" object counts as hidden, so a false result alone would also come from a
    // renamed panel; the true result in test mode is what proves the name. Asking for the whole
    // hierarchy makes a closed screen count as hidden too.
    static bool PanelShown() {
        const auto* panel = game::PopupController::Instance()->Get<game::PopupDebug>()->transform().Find("Tests");
        return panel && panel->object().ActiveInHierarchy();
    }
};

TEST_F(TestPanel, ShowsOnlyInTestModeAndItsButtonsAct) {
    // The host's calls give a true value on failure, hence ASSERT_FALSE. The preference is stored
    // before the launch so that the game already finds it when it starts.
    ASSERT_FALSE(host->SetPreference("DONE_INTRO_Intro", "1"));
    ASSERT_FALSE(host->Launch());
    Seconds(8);
    host->CloseHomeOffers();
    game::PopupController::Instance()->Show<game::PopupDebug>();
    Seconds(1);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(TapButton("BuyCoin"));

    // As the screen's own test-mode toggle does.
    game::Data::SetIsTesting(true);
    Seconds(0.5f);
    EXPECT_TRUE(PanelShown());
    // Read just before the tap, so the check does not depend on the balance the game starts with.
    const int coins = game::Data::CurrencyTotal();
    ASSERT_TRUE(TapButton("BuyCoin"));
    EXPECT_EQ(game::Data::CurrencyTotal(), coins + kTestCoins);
    for (const char* button : {"HapticLight", "HapticMedium", "HapticHeavy"})
        EXPECT_TRUE(TapButton(button)) << button;

    game::Data::SetIsTesting(false);
    Seconds(0.5f);
    EXPECT_FALSE(PanelShown());
}

TEST_F(TestPanel, TheFlagTogglesAreLabelledAndFollowTheFlagsWhereverTheyChange) {
    ASSERT_FALSE(host->SetPreference("DONE_INTRO_Intro", "1"));
    ASSERT_FALSE(host->SetPreference("IS_TESTING", "1"));
    ASSERT_FALSE(host->Launch());
    Seconds(8);
    host->CloseHomeOffers();
    // This pointer is taken before the screen opens and used again after it is closed and
    // reopened, so the test relies on the controller keeping one instance.
    auto* debug = game::PopupController::Instance()->Get<game::PopupDebug>();
    game::PopupController::Instance()->Show<game::PopupDebug>();
    Seconds(1);
    for (const engine::Handle<engine::Toggle>& toggle : {debug->toggleTesting, debug->toggleTestingBanner}) {
        ASSERT_TRUE(toggle);
        const engine::Transform* label = toggle->transform().Find("Label");
        ASSERT_NE(label, nullptr) << toggle->object().Name();
        const auto* text = label->object().GetComponent<engine::Text>();
        ASSERT_NE(text, nullptr);
        EXPECT_FALSE(text->text.empty()) << toggle->object().Name();
        EXPECT_TRUE(label->object().ActiveInHierarchy());
    }
    EXPECT_TRUE(debug->toggleTesting->isOn) << "test mode was on before the screen opened";
    EXPECT_FALSE(debug->toggleTestingBanner->isOn);

    // The two flags move in opposite directions, so a toggle that is stuck, or follows the other
    // flag, fails one of the checks below.
    game::Data::SetIsTesting(false);
    game::Data::SetIsDemoPosBanner(true);
    Seconds(0.5f);
    EXPECT_FALSE(debug->toggleTesting->isOn) << "switched off elsewhere while the screen is open";
    EXPECT_TRUE(debug->toggleTestingBanner->isOn);

    // With the screen closed, the change that follows can only become visible if the toggles are
    // up to date by the next opening.
    ASSERT_TRUE(host->TapTarget("button", "Close"));
    Seconds(1);
    game::Data::SetIsTesting(true);
    game::PopupController::Instance()->Show<game::PopupDebug>();
    Seconds(1);
    EXPECT_TRUE(debug->toggleTesting->isOn) << "switched on while the screen was closed";
}

TEST_F(TestPanel, TheScreensAreDrawnByTheInterfaceCameraTheGameKeeps) {
    ASSERT_FALSE(host->SetPreference("DONE_INTRO_Intro", "1"));
    ASSERT_FALSE(host->Launch());
    Seconds(8);
    const game::CameraUIController* keeper = game::CameraUIController::Instance();
    ASSERT_NE(keeper, nullptr);
    const engine::Camera* camera = keeper->camera.Get();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->object().Persistent());
    const engine::Transform* canvas = game::PopupController::Instance()->canvasTransform.Get();
    ASSERT_NE(canvas, nullptr);
    // A layer is a bit index in the mask: layer 5 would test 1u << 5 = 32, and a non-zero result
    // means the camera draws that layer.
    EXPECT_NE(camera->cullingMask & (1u << canvas->object().Layer()), 0u) << "it draws the interface layer";
}

} // namespace
} // namespace test
