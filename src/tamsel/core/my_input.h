#pragma once
/// Relays the engine's finger notifications as three framework events, for framework code that follows
/// a finger from down to up. The frame driver keeps one on its object for the whole run.
#include "engine/input/input.h"
#include "tamsel/core/action.h"
#include "tamsel/core/base_mono.h"

namespace Tamsel {

class MyInput final : public BaseMono {
public:
    static inline ActionEvent<const engine::Finger&> FingerDownEvent, FingerUpEvent, FingerMoveEvent;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnFingerDown(const engine::Finger& finger);
    void OnFingerUp(const engine::Finger& finger);
    void OnFingerUpdate(const engine::Finger& finger);
};

} // namespace Tamsel
