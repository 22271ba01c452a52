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
class Collider2D;
class Rigidbody2D;
class Object;
class Transform;
template <class T> class Type;
} // namespace engine

namespace game {

class MoldingPin;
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

protected:
    /// What a slide or a turn pin does on a pull; a plain pin of those kinds stays moving.
    virtual void MoveRepeatPin() {}
    virtual void MoveRotatePin() {}

private:
    static constexpr float kPullDistance = 50;
    void Pull();
    engine::Tween move_;
};

/// A challenge pin that slides along its rail to the other end on each pull, and can be slid back.
class ChallengeMovingPin final : public ChallengePin {
public:
    PinTypeMove pinTypeMove = PinTypeMove::MovePhysic;
    bool isStartPos1 = true;
    engine::Handle<engine::Transform> pos1;
    engine::Handle<engine::Transform> pos2;
    engine::Handle<MoldingPin> moldingPin;
    engine::Handle<engine::Rigidbody2D> rb2D;
    engine::Handle<engine::Collider2D> MCollider;
    /// Nearer than this to pos1 counts as being at pos1.
    float maxDistance = 0.4f;

    static void Describe(engine::Type<ChallengeMovingPin>& type);

    void Awake() override;
    void OnDisable() override;

private:
    void MoveRepeatPin() override;
    engine::Tween _sequence;
};

/// A challenge pin that turns almost half a turn on a pull, and back on the next.
class ChallengeRotatePin final : public ChallengePin {
public:
    /// Only a transform-driven turn honours it; a body-driven one always turns the positive way.
    bool clockwise = false;
    PinTypeMove pinTypeMove = PinTypeMove::MovePhysic;
    float timeRotate = 1;

    static void Describe(engine::Type<ChallengeRotatePin>& type);

    /// False at the start angle, true once turned.
    [[nodiscard]] bool Turned() const { return state; }

    void Start() override;
    void OnDisable() override;

private:
    /// Short of 180, so that every turn goes the intended way.
    static constexpr float kTurn = 179.9f;
    void MoveRotatePin() override;
    bool state = false;
    float currentAngleZ = 0;
    engine::Handle<engine::Rigidbody2D> rb2D;
    engine::Tween sequence;
};

} // namespace game
