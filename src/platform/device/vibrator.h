#pragma once
/// The device's vibration, played on the first rumble-capable device SDL knows (a phone's vibrator, a force
/// feedback device or a game pad). Without one every call does nothing, quietly: most desktops have none.
/// Gating by the player's setting is the game's job.
#include "engine/core/event.h"

#include <chrono>

namespace platform {

class Vibrator {
public:
    /// The device's own short buzz.
    static void Vibrate();
    /// One buzz of this length at full strength; zero or less does nothing.
    static void Vibrate(std::chrono::milliseconds length);

    /// Heard for every buzz asked for, whether or not a device plays it (tests, the headless driver).
    static engine::Event<std::chrono::milliseconds> vibrated;

    static constexpr std::chrono::milliseconds kDefaultLength{30};
    /// The default buzz is softer than a timed one.
    static constexpr float kDefaultStrength = 0.5f;
};

} // namespace platform
