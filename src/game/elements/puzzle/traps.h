#pragma once
/// The traps of the puzzle house and the one wall with a rule. Bats and ghosts patrol a line and kill the woman
/// they touch; spikes kill her; a spider web loses the level unless she carries the broom, which clears it. A
/// horizontal wall may send the walker one way, once. Bats and ghosts also patrol pin levels, whose player is
/// no walker: there a touch of the player does nothing.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/physics/contacts2d.h"
#include "engine/scene/component.h"
#include "game/elements/hazards.h"
#include "game/elements/puzzle/puzzle_props.h"

#include <cstdint>

namespace engine {
class Transform;
template <class T> class Type;
} // namespace engine

namespace game {

class Level;

enum class TypeMoveBat { Horizontal = 0, Vertical = 1 };
enum class StateBat { Idle = 0, Attack = 1, Die = 2, TurnAround = 3, Move = 4 };
enum class ForceDirectionWall { None = 0, Left = 1, Right = 2 };

class HorizontalWall final : public engine::Component {
public:
    game::ForceDirectionWall forceDirectionWall = game::ForceDirectionWall::None;
    bool isForceDone = false;
    static void Describe(engine::Type<HorizontalWall>& type);
};

/// What bats and ghosts share: a patrol along one axis that reverses at walls and pins.
class PatrolTrap : public engine::Component,
                   public engine::CollisionListener2D,
                   public IBombed,
                   public IIceCollision,
                   public IIceTrigger {
public:
    TypeMoveBat typeMove = TypeMoveBat::Horizontal;
    float speed = 4;
    engine::Handle<engine::Transform> posRaycast;
    std::uint32_t layerCheckTurnAround = 0;
    int directionVariable = 1;
    engine::vec3 directionMove{1, 0, 0};

    static void Describe(engine::Type<PatrolTrap>& type);

    /// Vertical patrols go up first; horizontal ones along their right axis, or against it from a height of 90.
    void SetupDirectionMove();
    /// The puff of its end under the running level, and gone.
    virtual void Die();

    bool EnableChangeToPhysic3D() override { return false; }
    void ForceBombCompleted() override { Die(); }
    void CollisionIce(IceSeed2D& /*ice*/) override { Die(); }
    void TriggerIce(IceSeed2D& /*ice*/) override { Die(); }

protected:
    /// True when the way ahead, `distance` long, meets a wall or a pin.
    [[nodiscard]] bool Blocked(float distance) const;
    void Step();
};

class BatTrap final : public PatrolTrap, public IlavaTrigger {
public:
    bool isSoundIdle = true;
    float raycastObstacleDistance = 0.4f;
    engine::Handle<engine::Transform> model;
    StateBat stateBat = StateBat::Idle;

    static void Describe(engine::Type<BatTrap>& type);

    void ChangeDirection();
    void Die() override;
    void WinLevel(Level& level);
    void TriggerLava(LavaSeed2D& lava) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

class GhostTrap final : public PatrolTrap {
public:
    static void Describe(engine::Type<GhostTrap>& type);
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void Start() override;
    void Update() override;
};

/// The spider web; the level lists its webs so that the broom knows when the last is gone.
class SpiderTrap final : public StaticElement,
                         public engine::CollisionListener2D,
                         public IIceTrigger,
                         public IIceCollision {
public:
    void TriggerIce(IceSeed2D& /*ice*/) override {}
    void CollisionIce(IceSeed2D& /*ice*/) override {}
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

class SpikeTrap final : public engine::Component, public engine::CollisionListener2D, public IBombed {
public:
    bool EnableChangeToPhysic3D() override { return false; }
    void ForceBombCompleted() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace game
