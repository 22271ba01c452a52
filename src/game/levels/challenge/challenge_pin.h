#pragma once
/// A pin of a lipstick challenge level. The level decides whether a touch may pull it (the pull budget); the pin
/// announces the pull on the challenge hub and slides out along its own axis at a steady speed, then is gone.
/// It wears the equipped pin skin like the story pins do.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "game/state/types.h"

#include <vector>

namespace engine {
class BoxCollider2D;
class Object;
class Transform;
template <class T> class Type;
} // namespace engine

namespace game {

class PinSkin;

class ChallengePin : public engine::Component {
public:
    PinType pinType = PinType::Pull;
    /// The body's length, in the skin body's scale.
    float length = 1;
    /// Units a second of the pull.
    float speed = 10;
    engine::Handle<engine::BoxCollider2D> boxPhysic2D;
    engine::Handle<engine::BoxCollider2D> boxTrigger2D;
    engine::Handle<PinSkin> currentPinSkin;
    engine::Handle<engine::Transform> pinContainer;
    std::vector<engine::Handle<engine::Object>> listPinSkins;
    PinState pinState = PinState::Idle;

    static void Describe(engine::Type<ChallengePin>& type);

    /// A pull of an idle pin; a moving one ignores it.
    void MovePin();
    void SetupPinSkins();
    void UpdatePin();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static constexpr float kPullDistance = 50;
    void Pull();
    engine::Tween move_;
};

} // namespace game
