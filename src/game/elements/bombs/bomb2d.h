#pragma once
/// Bombs. A plain bomb goes off as soon as it touches anything a blast can reach; a TNT bomb ignores touches and
/// goes off with the rest of its group when the group's detonator is pressed, or when lava, a beam, a spike or a
/// rock reaches it. The blast pushes, throws or hands over to 3D physics what it can see within its radius, and
/// tells each through IBombed.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "game/elements/substances/circle_object.h"

#include <cstdint>
#include <functional>

namespace engine {
class Object;
class SpriteRenderer;
class Transform;
} // namespace engine

namespace game {

class BombTNTController;

class Bomb2D : public CircleObject, public IBombed, public ISpikeCollision, public ILaserTrigger {
public:
    /// Blast radius in world units.
    float radiusDestroy = 2;
    float force = 100;
    /// The bomb's picture: tinted dark while armed, fading to red as it goes off.
    engine::Handle<engine::SpriteRenderer> bombLook;
    /// The blast origin; the bomb's own position when unset.
    engine::Handle<engine::Transform> center;
    /// Layers that shield what lies behind them.
    std::uint32_t layerBlockBomb = 0;

    static void Describe(engine::Type<Bomb2D>& type);

    [[nodiscard]] bool IsExploded() const { return _isExploded; }
    void SetIsExploded(bool exploded) { _isExploded = exploded; }

    /// Sets the bomb off once; `callBack` runs right after the blast.
    virtual void Exploding(std::function<void()> callBack);

    bool EnableChangeToPhysic3D() override { return false; }
    void ForceBombCompleted() override { Exploding(nullptr); }
    void OnSpikeCollision() override { Exploding(nullptr); }
    void ExecuteLaserTrigger() override { Exploding(nullptr); }

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void Start() override;
    void OnDestroy() override;

protected:
    void Explode(std::function<void()> callBack, bool tint);

private:
    void Blast();
    [[nodiscard]] engine::vec3 Centre() const;

    bool _isExploded = false;
    engine::Tween _sequence;
    engine::Tween _sequence1;
    engine::Tween throw3D_;
};

class BombTNT final : public Bomb2D, public ILavaCollision {
public:
    /// The burning fuse, shown when the group is set off.
    engine::Handle<engine::Object> fireBomb;

    static void Describe(engine::Type<BombTNT>& type);

    /// Lights the fuse; the bomb goes off 150 ms later.
    void TriggerByDetonator();
    /// The group's controller hears of every TNT blast, whoever set it off.
    void Exploding(std::function<void()> callBack) override;
    void CollisionLavaSeed2D(LavaSeed2D& lava) override;

    void OnTriggerEnter2D(engine::Collider2D&) override {}
    void OnCollisionEnter2D(const engine::Collision2D&) override {}
    void Start() override;

private:
    engine::Tween fuse_;
};

} // namespace game
