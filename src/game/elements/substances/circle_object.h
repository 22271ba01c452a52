#pragma once
/// The round bodies of a pin level (particles, coal, gems, balls) and what they share: a teleport can carry them,
/// a holder marks the ones it has counted, and once a result screen opens only the counted ones stay in view.
#include "engine/physics/contacts2d.h"
#include "game/elements/element_level.h"
#include "game/elements/hazards.h"

namespace game {

class CircleObject : public ElementLevel, public ITeleport, public engine::CollisionListener2D {
public:
    bool isConstraintsRotateXY = false;

    static void Describe(engine::Type<CircleObject>& type);

    [[nodiscard]] bool IsOnScaling() const override { return isOnScaling_; }
    void SetIsOnScaling(bool scaling) override { isOnScaling_ = scaling; }
    void OnTriggerTeleport() override {}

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
