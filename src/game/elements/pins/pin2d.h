#pragma once
/// The base of the pins, the player's only tool in a pin level. A touch reaches a pin through MovePin, which
/// acts only while the game is playing and the pin is idle; every move is announced on the event hub.
///
/// Begun with the touch entry and the pull kind; skins, slide and rotate pins join it with the pin-level runtime.
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "game/state/types.h"

namespace engine {
class BoxCollider2D;
template <class T> class Type;
} // namespace engine

namespace game {

class Pin2D : public engine::Component {
public:
    /// The pin that starts the puzzle walker; cleared when pulled.
    bool IsKeyPin = false;
    game::PinType PinType = PinType::Pull;
    PinState pinState = PinState::Idle;
    /// The pin's solid box and its trigger box.
    engine::Handle<engine::BoxCollider2D> BoxPhysic2D;
    engine::Handle<engine::BoxCollider2D> BoxTrigger2D;

    static void Describe(engine::Type<Pin2D>& type);

    /// The one entry point of a touch.
    void MovePin();

    virtual void MovePullPin() {}
    virtual void MoveRepeatPin() {}
    virtual void MoveRotatePin() {}
    virtual void TurnOffColliders() {}
};

} // namespace game
