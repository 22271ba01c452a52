#pragma once
/// The base of the pins, the player's only tool in a pin level. A touch reaches a pin through MovePin, which
/// acts only while the game is playing and the pin is idle; every move is announced on the event hub. A pin
/// wears the player's equipped pin skin and re-skins itself when the player changes it.
#include "engine/core/handle.h"
#include "game/elements/element_level.h"

#include <vector>

namespace engine {
class BoxCollider2D;
class Object;
class Transform;
} // namespace engine

namespace game {

class PinSkin;

class Pin2D : public ElementLevel {
public:
    /// The pin that starts the puzzle walker; cleared when pulled.
    bool IsKeyPin = false;
    game::PinType PinType = PinType::Pull;
    /// The x scale of the skin's body.
    float Length = 1.0f;
    PinState pinState = PinState::Idle;
    /// The pin's solid box and its trigger box, fitted to the skin.
    engine::Handle<engine::BoxCollider2D> BoxPhysic2D;
    engine::Handle<engine::BoxCollider2D> BoxTrigger2D;
    engine::Handle<PinSkin> CurrentPinSkin;
    engine::Handle<engine::Transform> PinContainer;
    /// One skin template a pin id.
    std::vector<engine::Handle<engine::Object>> ListPinSkins;

    static void Describe(engine::Type<Pin2D>& type);

    /// The one entry point of a touch.
    void MovePin();
    /// Shows the skin of the equipped pin.
    void SetupPinSkins();
    /// Fits body, handle and colliders to Length.
    void UpdatePin();

    virtual void MovePullPin() {}
    virtual void MoveRepeatPin() {}
    virtual void MoveRotatePin() {}
    virtual void TurnOffColliders() {}

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

} // namespace game
