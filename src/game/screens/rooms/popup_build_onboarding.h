#pragma once
/// Shown once the build tutorial's hammer is done: it says the room can be decorated, then hands back to the
/// level a few seconds later.
#include "engine/animation/tween.h"
#include "game/screens/popup.h"

namespace game {

class PopupBuildOnboarding final : public Popup {
public:
    void BeforeShow() override;

private:
    static constexpr float kSecondsShown = 3.0f;
    engine::Tween back_;
};

} // namespace game
