#pragma once
/// The round bodies of a pin level (particles, coal, gems, balls) and what they share: a teleport can carry them,
/// a holder marks the ones it has counted, and once a result screen opens only the counted ones stay in view.
#include "engine/physics/contacts2d.h"
#include "game/elements/element_level.h"
#include "game/elements/hazards.h"

#include <functional>

namespace game {

class CircleObject : public ElementLevel, public ITeleport, public engine::CollisionListener2D {
public:
    bool isConstraintsRotateXY = false;

    static void Describe(engine::Type<CircleObject>& type);

    [[nodiscard]] bool IsOnScaling() const override { return isOnScaling_; }
    void SetIsOnScaling(bool scaling) override { isOnScaling_ = scaling; }
    void OnTriggerTeleport() override {}

    /// Leaves the flat world for the deep one: the circle and its 2D body go now, and a solid sphere, a trigger
    /// sphere a hair larger and a 3D body carrying the 2D velocity come a moment later, once the 2D parts are
    /// gone. `completed` runs when the body is made; nothing happens without a circle collider.
    void ChangeTo3DPhysics(std::function<void()> completed);

    /// Entering a holder hands the body over to 3D physics, so it settles among the holder's 3D walls.
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    bool isOnScaling_ = false;
};

class Element : public CircleObject {
public:
    /// Set by the holder that counted this element; no holder counts it again.
    bool isTriggerHolder = false;

    static void Describe(engine::Type<Element>& type);

    /// In a Multi pin level, asks the level to judge again 1.5 s later, when what fell has settled. The timer
    /// belongs to the level, so a replay or a trip home drops it.
    void CheckLoseWhenTouchZoneLose();

    void Start() override;
    void OnDestroy() override;

private:
    void ShowOnlyWhenCounted();
};

} // namespace game
