#pragma once
/// A tapping hand that walks the player through pins in a set order: it shows on one pin, moves on when that
/// pin is moved, hides after the last, and gives up at the first pin moved out of turn. Past the last authored
/// level it never shows.
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "game/feedback/transform_element.h"

#include <string>
#include <vector>

namespace engine {
class AnimationPlayer;
class Renderer;
template <class T> class Type;
} // namespace engine

namespace game {

class Pin2D;

class FlowTutorial final : public engine::Component {
public:
    /// The pins to move, in order.
    std::vector<engine::Handle<Pin2D>> ListPin;
    /// The hand's animation and its picture.
    engine::Handle<engine::AnimationPlayer> ske;
    engine::Handle<engine::Renderer> meshSke;
    /// The looping tap.
    std::string anim;
    int currentPinTutorial = 0;
    /// One pose of the hand for each pin, local to the tutorial, in the order of ListPin.
    std::vector<TransformElement> listTransform;

    static void Describe(engine::Type<FlowTutorial>& type);

    void PlayLoopAnim();
    void MovePullPin(Pin2D& pin);

    void Start() override;
    void OnDisable() override;

private:
    /// In front of the level.
    static constexpr float kHandDepth = -0.5f;
};

} // namespace game
