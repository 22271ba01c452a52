#pragma once
/// Gameplay's haptics in three strengths behind one shared cool-down, so that a burst of bombs or burning coal
/// gives one buzz rather than a hum. A request inside the cool-down is dropped, and one made with vibration
/// switched off still starts it.
#include "game/state/singleton.h"

namespace engine {
template <class T> class Type;
}

namespace game {

class VibrationController final : public SingletonDontDestroy<VibrationController> {
public:
    /// Seconds after each haptic, and after the controller is made, in which no other plays.
    float timeDelay = 0.2f;

    static void Describe(engine::Type<VibrationController>& type);

    void HapticLight();
    void HapticMedium();
    void HapticHeavy();

    void Update() override;

private:
    void OnAwake() override;
    /// Counts down by scaled time; a haptic may play once it is at or below zero.
    bool Ready();
    float timeCounter = 0;
};

} // namespace game
