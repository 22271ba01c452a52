/*
 * Turns coal into a lava drop when lava touches it, and removes it at a holder or some time after
 * a blast. Lighting frees the drop from the coal and then destroys the coal's collider, body and
 * component. The other two ways only deactivate the object, and the holder also asks for a new
 * lose check.
 */
#include "game/elements/substances/coal.h"

#include "engine/content/type.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/elements/substances/unit.h"
#include "game/feedback/effects/visual_effects_controller.h"
#include "game/feedback/haptics/vibration_controller.h"

namespace game {

ENGINE_ENUM(StateCoal, Coal, LavaSeed)

void Coal::Describe(engine::Type<Coal>& type) {
    type.Field("lava", &Coal::lava)
        .Field("coal", &Coal::coal)
        .Field("circleColl2D", &Coal::circleColl2D)
        .Field("rigid2D", &Coal::rigid2D)
        .Field("triggerGO", &Coal::triggerGO)
        .Field("stateCoal", &Coal::stateCoal);
}
ENGINE_TYPE(Coal, Element)

void ChildUnit::Describe(engine::Type<ChildUnit>& type) { type.Field("myUnit", &ChildUnit::myUnit); }
ENGINE_TYPE(ChildUnit)

void Coal::CollisionLavaSeed2D(LavaSeed2D&) {
    if (!IsOn()) return;
    SetupState(StateCoal::LavaSeed);
    if (VibrationController* haptics = VibrationController::Instance()) haptics->HapticMedium();
    OffFunction();
}

void Coal::SetupState(StateCoal state) {
    stateCoal = state;
    for (auto* form : {lava.Get(), coal.Get(), triggerGO.Get()})
        if (form) form->SetActive(false);
    if (state == StateCoal::Coal) {
        if (auto* look = coal.Get()) look->SetActive(true);
        return;
    }
    // The lit lump hands over to its lava drop, which has its own body and reactions.
    if (auto* drop = lava.Get()) {
        // Moved out first, so the drop no longer follows the coal's transform when it wakes with
        // its own body.
        drop->transform().SetParent(transform().Parent(), true);
        drop->SetActive(true);
    }
    if (auto* c = circleColl2D.Get()) c->Destroy();
    if (auto* body = rigid2D.Get()) body->Destroy();
    Destroy();
}

void Coal::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.object().CompareTag(element_tags::kHolder)) return;
    constexpr float kDisappearSeconds = 0.7f;
    SpawnEffectInLevel(VisualEffectType::Disappear, transform().Position(), kDisappearSeconds);
    object().SetActive(false);
    // Still works after the coal is switched off, because the timer runs on the level.
    CheckLoseWhenTouchZoneLose();
}

void Coal::ForceBombCompleted() {
    constexpr float kBlastLifetime = 3.0f;
    // Each blast restarts the wait: blasts at 0 s and 2 s remove the coal at 5 s.
    _sequence.Kill();
    _sequence = Timers().After(kBlastLifetime, [this] { object().SetActive(false); });
}

void Coal::OnDestroy() {
    Element::OnDestroy();
    // The pending callback uses this coal, so it must not outlive it.
    _sequence.Kill();
}

} // namespace game
