#pragma once
/// A sack for gold gems: every gem that falls in is counted once. Lava burns it, and the level is lost.
#include "engine/physics/contacts2d.h"
#include "game/elements/hazards.h"
#include "game/elements/holders/holder.h"

namespace game {

class BallHolder final : public Holder, public IBombed, public IlavaTrigger, public engine::CollisionListener2D {
public:
    /// The burnt look.
    engine::Handle<engine::Object> burnt;

    static void Describe(engine::Type<BallHolder>& type);

    void SetupState(StateHolder state, bool isActiveAfterBroken) override;
    void TriggerLava(LavaSeed2D& lava) override;
    bool EnableChangeToPhysic3D() override { return false; }
    void ForceBombCompleted() override;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace game
