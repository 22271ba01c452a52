#pragma once
/// The simple traps of a pin level: a falling rock that crushes what answers the stone interface, a spike and a
/// poison-gas cloud that call the spike and poison interfaces of what touches them.
#include "engine/physics/contacts2d.h"
#include "engine/scene/component.h"
#include "game/elements/substances/circle_object.h"

namespace engine {
template <class T> class Type;
}

namespace game {

class RockPullPin final : public CircleObject, public IBombed {
public:
    static void Describe(engine::Type<RockPullPin>&) {}

    void Destroy();
    /// A blast removes the rock; it never becomes a 3D body.
    bool EnableChangeToPhysic3D() override { return false; }
    void ForceBombCompleted() override { Destroy(); }
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

class Spike final : public engine::Component, public engine::CollisionListener2D {
public:
    static void Describe(engine::Type<Spike>&) {}
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

/// Its hiss plays while it exists; what walks into the cloud is ignored, what touches its body is poisoned.
class PoisonGas final : public engine::Component, public engine::CollisionListener2D {
public:
    static void Describe(engine::Type<PoisonGas>&) {}
    void Start() override;
    void OnDestroy() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

} // namespace game
