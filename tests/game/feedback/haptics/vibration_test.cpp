/*
 * Checks which haptic calls reach the device by recording the length of each buzz. Calls through
 * the controller share a cool-down, while direct calls to `Vibration` skip it; both obey the
 * stored setting.
 */
#include "engine/fixture.h"
#include "engine/storage/preferences.h"
#include "game/feedback/haptics/vibration.h"
#include "game/feedback/haptics/vibration_controller.h"
#include "game/state/observer.h"
#include "platform/device/vibrator.h"

#include <vector>

namespace game {
namespace {

using namespace std::chrono_literals;

class Haptics : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Preferences::DeleteAll();
        // This subscription has an owner that never goes away and a handler that captures the
        // fixture, so `TearDown` must remove it.
        platform::Vibrator::vibrated.Subscribe(engine::Forever(),
                                               [this](std::chrono::milliseconds ms) { buzzes.push_back(ms); });
        controller = &engine::World::Main().Create("Haptics").AddComponent<VibrationController>();
    }
    void TearDown() override {
        platform::Vibrator::vibrated.UnsubscribeAll(engine::Forever());
        engine::Preferences::DeleteAll();
        EngineTest::TearDown();
    }
    /// Runs frames for about this many seconds.
    static void Wait(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

    VibrationController* controller = nullptr;
    std::vector<std::chrono::milliseconds> buzzes;
};

TEST_F(Haptics, OneCoolDownSpacesOutEveryStrength) {
    controller->HapticMedium(); // within the first 0.2 s: dropped
    Wait(0.25f);
    controller->HapticMedium();
    Wait(0.1f);
    controller->HapticHeavy();
    Wait(0.15f);
    // 0.25 s after the last buzz but just 0.15 s after the dropped call, so a dropped call must
    // not restart the cool-down.
    controller->HapticHeavy();
    EXPECT_EQ(buzzes, (std::vector{50ms, 100ms}));
}

TEST_F(Haptics, TheSettingSilencesEverythingButStillStartsTheCoolDown) {
    int changes = 0;
    Observer::VibrationChanged.Subscribe(*controller, [&] { ++changes; });
    Vibration::SetEnableVibration(false);
    EXPECT_EQ(changes, 1);
    // The fallback of -1 tells a stored 0 from a missing entry.
    EXPECT_EQ(engine::Preferences::GetInt("VIBRATE_STATE", -1), 0);
    Wait(0.25f);
    controller->HapticHeavy();
    Vibration::VibratePop();
    Vibration::Vibrate();
    EXPECT_TRUE(buzzes.empty());

    Vibration::SetEnableVibration(true);
    // Dropped although the setting is on again, because the silent heavy call has just started the
    // cool-down.
    controller->HapticLight();
    Wait(0.25f);
    controller->HapticLight();
    EXPECT_EQ(buzzes, std::vector{platform::Vibrator::kDefaultLength});
}

TEST_F(Haptics, ALevelEndBuzzesWithoutTheCoolDown) {
    Vibration::VibratePop();
    Vibration::VibratePop();
    EXPECT_EQ(buzzes, (std::vector{50ms, 50ms}));
}

} // namespace
} // namespace game
