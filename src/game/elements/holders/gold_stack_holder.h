#pragma once
/// A tray where gold gems pile up: every coloured gem that falls in is counted once. Lava melts it and the level
/// is lost; a blast only knocks it away.
#include "engine/physics/contacts2d.h"
#include "game/elements/hazards.h"
#include "game/elements/holders/holder.h"

namespace game {

class GoldStackHolder : public Holder, public IBombed, public IlavaTrigger, public engine::CollisionListener2D {
public:
    static void Describe(engine::Type<GoldStackHolder>& type);

    void SetupState(StateHolder state, bool isActiveAfterBroken) override;
    void TriggerLava(LavaSeed2D& /*lava*/) override { BreakByLava(false); }
    bool EnableChangeToPhysic3D() override { return false; }
    void ForceBombCompleted() override;

    void OnTriggerEnter2D(engine::Collider2D& other) override { TakeGemOrBomb(other); }
};

} // namespace game
