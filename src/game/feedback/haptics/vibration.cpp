/*
 * Passes vibration requests to the device once Init has run and while the stored setting allows
 * them.
 */
#include "game/feedback/haptics/vibration.h"

#include "game/state/data.h"
#include "platform/device/vibrator.h"

namespace game {

bool Vibration::EnableVibration() { return Data::GetBool(kSettingKey, true); }

void Vibration::SetEnableVibration(bool enable) {
    // Stored before the event is raised, so a listener that reads the setting back gets the new
    // value.
    Data::SetBool(kSettingKey, enable);
    Observer::VibrationChanged.Raise();
}

void Vibration::Init() { initialized = true; }

bool Vibration::MayVibrate() { return initialized && EnableVibration(); }

void Vibration::Vibrate() {
    if (MayVibrate()) platform::Vibrator::Vibrate();
}

void Vibration::VibrateAndroid(std::int64_t milliseconds) {
    if (MayVibrate()) platform::Vibrator::Vibrate(std::chrono::milliseconds(milliseconds));
}

} // namespace game
