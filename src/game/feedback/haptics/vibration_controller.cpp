/*
 * Readies the device on waking, then lets the three strengths through a single countdown that
 * Update lowers each frame.
 */
#include "game/feedback/haptics/vibration_controller.h"

#include "engine/content/type.h"
#include "engine/core/clock.h"
#include "game/feedback/haptics/vibration.h"

namespace game {

ENGINE_TYPE(VibrationController)

void VibrationController::Describe(engine::Type<VibrationController>& type) {
    type.Field("timeDelay", &VibrationController::timeDelay);
}

void VibrationController::OnAwake() {
    Vibration::Init();
    timeCounter = timeDelay;
}

void VibrationController::Update() { timeCounter -= engine::Clock::Main().DeltaTime(); }

bool VibrationController::Ready() {
    if (timeCounter > 0) return false;
    // Set afresh rather than added to: after a long quiet spell at -3.0 it returns to 0.2, so
    // unused time does not allow extra buzzes.
    timeCounter = timeDelay;
    return true;
}

void VibrationController::HapticLight() {
    if (Ready()) Vibration::Vibrate();
}

void VibrationController::HapticMedium() {
    if (Ready()) Vibration::VibratePop();
}

void VibrationController::HapticHeavy() {
    if (Ready()) Vibration::VibratePeek();
}

} // namespace game
