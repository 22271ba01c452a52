#pragma once
/// A snowball of a Multi pin level. Water or lava that touches it turns it into that substance for good: its
/// look shows the particles it holds and the ball itself is gone. A snowball that reaches a holder melts there,
/// uncounted.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "game/elements/substances/circle_object.h"

namespace engine {
class CircleCollider2D;
class Object;
class Rigidbody2D;
} // namespace engine

namespace game {

enum class StateBall { Ball = 0, Water = 1, LavaSeed = 2, Coal = 3, WaterDirty = 4 };

class Ball final : public Element, public IBombed, public ILavaCollision, public IWaterCollision, public ILaserTrigger {
public:
    StateBall stateBall = StateBall::Ball;
    /// The three looks; the water and lava looks hold the particles the ball turns into.
    engine::Handle<engine::Object> lava;
    engine::Handle<engine::Object> water;
    engine::Handle<engine::Object> ball;
    engine::Handle<engine::CircleCollider2D> circleColl2D;
    engine::Handle<engine::Rigidbody2D> rigid2D;

    static void Describe(engine::Type<Ball>& type);

    void SetState(StateBall state);
    /// Leaves the shown look, and what it holds, in the level; the ball itself is gone.
    void RemoveBall();
    void OffAllState();

    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    bool EnableChangeToPhysic3D() override { return true; }
    void ForceBombCompleted() override;
    void CollisionLavaSeed2D(LavaSeed2D& lava) override;
    void CollisionWaterSeed2D(WaterSeed2D& water) override;
    void ExecuteLaserTrigger() override;

private:
    void Thaw();
    engine::Tween _sequence;
};

} // namespace game
