#pragma once
/// Doors and their key, and the spring pad. The first body that can take keys and touches the key opens every
/// door of its group; a spring bounces spring-aware bodies upward, one per cooldown.
#include "engine/core/handle.h"
#include "engine/physics/contacts2d.h"
#include "engine/scene/component.h"
#include "game/cast/clip_transition.h"
#include "game/elements/hazards.h"

#include <vector>

namespace engine {
class Object;
class Transform;
template <class T> class Type;
} // namespace engine

namespace game {

class PlayAnimByAnimancer;

class Door final : public engine::Component {
public:
    /// The picture that slides away.
    engine::Handle<engine::Transform> doorImage;
    /// What blocks the way; it narrows to nothing as the door opens.
    engine::Handle<engine::Transform> doorCollider;
    engine::Handle<engine::Transform> endPos;
    float duration = 0.5f;

    static void Describe(engine::Type<Door>& type);

    [[nodiscard]] bool IsOpened() const { return isOpened_; }
    void OpenTheDoor();

private:
    bool isOpened_ = false;
};

class DoorKeyController final : public engine::Component {
public:
    static void Describe(engine::Type<DoorKeyController>& type);

    /// Opens every door of the group that is still closed.
    void OpenAllDoor();
};

class Key final : public engine::Component,
                  public IBombed,
                  public IlavaTrigger,
                  public IAttractPayer,
                  public ILaserTrigger,
                  public engine::CollisionListener2D {
public:
    static void Describe(engine::Type<Key>& type);

    bool EnableChangeToPhysic3D() override { return false; }
    void ForceBombCompleted() override;
    void TriggerLava(LavaSeed2D& lava) override;
    void ExecuteLaserTrigger() override;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

class Spring final : public engine::Component, public IBombed, public engine::CollisionListener2D {
public:
    /// The upward impulse.
    float force = 200;
    float cooldown = 0.5f;
    engine::Handle<PlayAnimByAnimancer> animancer;
    ClipTransition action;

    static void Describe(engine::Type<Spring>& type);

    bool EnableChangeToPhysic3D() override { return false; }
    void ForceBombCompleted() override;

    void Update() override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

private:
    float _cooldownTimeCounter = 0;
};

} // namespace game
