/*
 * Counts lava as the heater's fuel and swaps between its working and broken looks. Lava goes
 * through Holder's count, while water, small rocks and blasts lead to SetupState, which also
 * raises the loss. Smoke stays hidden until the win event arrives.
 */
#include "game/elements/holders/heater_holder.h"

#include "engine/content/type.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/object.h"
#include "game/elements/substances/lava_seed2d.h"
#include "game/state/observer.h"

namespace game {

void HeaterHolder::Describe(engine::Type<HeaterHolder>& type) {
    type.Field("heater", &HeaterHolder::heater)
        .Field("heaterBroken", &HeaterHolder::heaterBroken)
        .Field("smoke", &HeaterHolder::smoke);
}
ENGINE_TYPE(HeaterHolder, Holder)

void HeaterHolder::Start() {
    // The base start must run first: it fetches the level that IsMultiLevel needs before any lava
    // can count.
    Holder::Start();
    Observer::WinLevel.Subscribe(this, &HeaterHolder::HeaterWinLevel);
    if (auto* s = smoke.Get()) s->SetActive(false);
    SetupState(StateHolder::Normal, true);
}

void HeaterHolder::OnDestroy() {
    Holder::OnDestroy();
    // Pairs with the subscription in Start, so the event does not keep calling a destroyed heater.
    Observer::WinLevel.Unsubscribe(this, &HeaterHolder::HeaterWinLevel);
}

void HeaterHolder::HeaterWinLevel(Level&) {
    if (auto* s = smoke.Get()) s->SetActive(true);
}

void HeaterHolder::SetupState(StateHolder state, bool isActiveAfterBroken) {
    Holder::SetupState(state, isActiveAfterBroken);
    if (auto* look = heater.Get()) look->SetActive(state == StateHolder::Normal);
    if (auto* look = heaterBroken.Get()) look->SetActive(state == StateHolder::Broken);
    // Raised only for Broken, so the Normal setup in Start cannot lose the level.
    if (state == StateHolder::Broken) Observer::CheckLose.Raise(true);
}

void HeaterHolder::TriggerLava(LavaSeed2D& lava) {
    if (!IsMultiLevel() || lava.isTriggerHolder) return;
    // Marks the drop itself, so touching the heater again does not count it twice.
    lava.isTriggerHolder = true;
    TriggerMultiElement({});
    Observer::BallSuccess.Raise();
}

void HeaterHolder::OnTriggerEnter2D(engine::Collider2D& other) {
    const engine::Object& entering = other.object();
    if (entering.CompareTag("Water") || entering.CompareTag(element_tags::kSmallRock))
        SetupState(StateHolder::Broken, true);
}

void HeaterHolder::ForceBombCompleted() {
    SetupState(StateHolder::Broken, false);
    if (typeHolder == TypeHolder::Good) Observer::CheckLose.Raise(false);
}

} // namespace game
