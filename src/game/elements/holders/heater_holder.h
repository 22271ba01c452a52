#pragma once
/// A heater fed with lava. Water or stone reaching it puts it out, and the level is lost.
#include "engine/core/handle.h"
#include "engine/physics/contacts2d.h"
#include "game/elements/hazards.h"
#include "game/elements/holders/holder.h"

namespace game {

class HeaterHolder final : public Holder, public IlavaTrigger, public IBombed, public engine::CollisionListener2D {
public:
    engine::Handle<engine::Object> heater;
    engine::Handle<engine::Object> heaterBroken;
    engine::Handle<engine::Object> smoke;

    static void Describe(engine::Type<HeaterHolder>& type);

    void SetupState(StateHolder state, bool isActiveAfterBroken) override;
    void TriggerLava(LavaSeed2D& lava) override;
    bool EnableChangeToPhysic3D() override { return false; }
    void ForceBombCompleted() override;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void Start() override;
    void OnDestroy() override;

private:
    void HeaterWinLevel(Level& level);
};

} // namespace game
