#pragma once
/// A lump of coal: lava sets it alight, and the lump becomes a drop of lava in its place. A holder swallows it.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "game/elements/substances/circle_object.h"

namespace engine {
class CircleCollider2D;
class Rigidbody2D;
} // namespace engine

namespace game {

enum class StateCoal { Coal = 0, LavaSeed = 1 };

class Coal final : public Element, public IBombed, public ILavaCollision {
public:
    /// The lava drop that takes the lump's place once lit.
    engine::Handle<engine::Object> lava;
    /// The lump's look.
    engine::Handle<engine::Object> coal;
    engine::Handle<engine::CircleCollider2D> circleColl2D;
    engine::Handle<engine::Rigidbody2D> rigid2D;
    engine::Handle<engine::Object> triggerGO;
    StateCoal stateCoal = StateCoal::Coal;

    static void Describe(engine::Type<Coal>& type);

    void SetupState(StateCoal state);

    bool EnableChangeToPhysic3D() override { return true; }
    void ForceBombCompleted() override;
    void CollisionLavaSeed2D(LavaSeed2D& lava) override;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnDestroy() override;

private:
    engine::Tween _sequence;
};

/// Ties a child object (a look, a sensor) to its particle.
class ChildUnit final : public engine::Component {
public:
    engine::Handle<class Unit> myUnit;

    static void Describe(engine::Type<ChildUnit>& type);
};

} // namespace game
