/*
 * Counts clean water on a Multi level and breaks the machine on contact with a bomb, dirty water
 * or lava. The break paths meet in SetupState, which shows one of the two looks and raises the
 * loss, so breaking the machine any other way would miss both.
 */
#include "game/elements/holders/washing_holder.h"

#include "engine/content/type.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/elements/bombs/bomb2d.h"
#include "game/elements/substances/water_dirty.h"
#include "game/elements/substances/water_seed2d.h"
#include "game/feedback/effects/visual_effects_controller.h"
#include "game/flow/game_manager.h"
#include "game/state/observer.h"

namespace game {

void WashingHolder::Describe(engine::Type<WashingHolder>& type) {
    type.Field("washingM", &WashingHolder::washingM).Field("washingMFail", &WashingHolder::washingMFail);
}
ENGINE_TYPE(WashingHolder, Holder)

void WashingHolder::Start() {
    Holder::Start();
    // Sets the looks to a known state whatever the scene had active; Normal returns before the
    // loss is raised.
    SetupState(StateHolder::Normal, true);
}

void WashingHolder::SetupState(StateHolder state, bool isActiveAfterBroken) {
    Holder::SetupState(state, isActiveAfterBroken);
    // Both looks go off first, so the two never stay visible together after a change.
    if (auto* look = washingM.Get()) look->SetActive(false);
    if (auto* look = washingMFail.Get()) look->SetActive(false);
    if (state == StateHolder::Normal) {
        if (auto* look = washingM.Get()) look->SetActive(true);
        return;
    }
    Observer::CheckLose.Raise(true);
    if (auto* look = washingMFail.Get()) look->SetActive(true);
}

void WashingHolder::TriggerWater(WaterSeed2D& water) {
    if (!IsMultiLevel() || water.isTriggerHolder) return;
    // The mark lives on the drop, so a second contact with the drum adds nothing.
    water.isTriggerHolder = true;
    TriggerMultiElement({});
    Observer::SFXWaterSuccess.Raise();
}

void WashingHolder::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Rigidbody2D* body = other.AttachedRigidbody();
    // The components are searched on the rigidbody's object, which may be a parent of the collider
    // that entered.
    engine::Object& entering = body ? body->object() : other.object();
    if (auto* bomb = entering.GetComponent<Bomb2D>()) {
        SetupState(StateHolder::Broken, true);
        bomb->Exploding(nullptr);
    } else if (entering.GetComponent<WaterDirty>()) {
        SetupState(StateHolder::Broken, true);
    }
}

void WashingHolder::ForceBombCompleted() {
    const GameManager* game = GameManager::Instance();
    // A blast after the win leaves the machine whole. With no game manager the break still goes
    // ahead.
    if (game && game->gameState == GameState::WinGame) return;
    SetupState(StateHolder::Broken, true);
}

void WashingHolder::TriggerLava(LavaSeed2D&) { BreakByLava(true); }

} // namespace game
