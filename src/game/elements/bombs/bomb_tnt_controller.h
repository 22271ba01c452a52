#pragma once
/// A group of TNT bombs and the detonator that sets them all off together. Once every bomb of the group has
/// gone off the group is cleared away.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "engine/physics/contacts2d.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {
class Transform;
template <class T> class Type;
} // namespace engine

namespace game {

class BombTNT;
class DetonatorTNT;

class BombTNTController final : public engine::Component {
public:
    std::vector<engine::Handle<BombTNT>> listBombDetonator;
    engine::Handle<DetonatorTNT> bombTrigger;

    static void Describe(engine::Type<BombTNTController>& type);

    /// Gathers the group's bombs and its detonator from the children.
    void Initialize();
    /// Lights every bomb of the group that has not gone off yet.
    void TriggerAllBomb();
    /// After each blast: once all have gone off, the group leaves a moment later.
    void CheckForDestroy();

    void Start() override { Initialize(); }

private:
    engine::Tween clear_;
};

/// Pressed by the first character that steps on it; the plunger goes down and the group goes off.
class DetonatorTNT final : public engine::Component, public engine::CollisionListener2D {
public:
    /// The part that sinks when pressed.
    engine::Handle<engine::Transform> plunger;
    float pressDepth = 0.25f;

    static void Describe(engine::Type<DetonatorTNT>& type);

    [[nodiscard]] bool IsTrigger() const { return _isTrigger; }
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    bool _isTrigger = false;
};

} // namespace game
