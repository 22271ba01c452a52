#pragma once
/// The device's vibration as the game asks for it, behind the player's setting "VIBRATE_STATE" (on by default).
/// The level objects call it directly when a level ends; gameplay goes through VibrationController, which
/// spaces the buzzes out.
#include <cstdint>

namespace game {

class Vibration {
public:
    Vibration() = delete;

    [[nodiscard]] static bool EnableVibration();
    /// Stores the setting and tells the settings screen through Observer::VibrationChanged.
    static void SetEnableVibration(bool enable);

    /// Readies the device once; every vibration before it does nothing.
    static void Init();
    /// The device's own short buzz.
    static void Vibrate();
    static void VibratePop() { VibrateAndroid(kPopMilliseconds); }
    static void VibratePeek() { VibrateAndroid(kPeekMilliseconds); }
    static void VibrateAndroid(std::int64_t milliseconds);

    static constexpr std::int64_t kPopMilliseconds = 50;
    static constexpr std::int64_t kPeekMilliseconds = 100;
    static constexpr const char* kSettingKey = "VIBRATE_STATE";

private:
    [[nodiscard]] static bool MayVibrate();
    static inline bool initialized = false;
};

} // namespace game
