/*
 * Passes what happens to a gem sack on to the shared Holder logic. Triggers go to TakeGemOrBomb
 * and lava to BreakByLava, while a bomb blast takes a shorter way of its own.
 */
#include "game/elements/holders/ball_holder.h"

#include "engine/content/type.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/elements/substances/gold.h"
#include "game/feedback/effects/visual_effects_controller.h"
#include "game/flow/game_manager.h"
#include "game/state/observer.h"

namespace game {

void BallHolder::Describe(engine::Type<BallHolder>& type) { type.Field("burnt", &BallHolder::burnt); }
ENGINE_TYPE(BallHolder, Holder)

void BallHolder::SetupState(StateHolder state, bool isActiveAfterBroken) {
    Holder::SetupState(state, isActiveAfterBroken);
    // Other states need only the base handling above.
    if (state == StateHolder::Broken) BreakGemHolder(isActiveAfterBroken);
}

void BallHolder::OnTriggerEnter2D(engine::Collider2D& other) { TakeGemOrBomb(other); }

// Does not go through SetupState: the sack is hidden and the lose check raised directly.
void BallHolder::ForceBombCompleted() {
    object().SetActive(false);
    Observer::CheckLose.Raise(true);
}

void BallHolder::TriggerLava(LavaSeed2D&) {
    if (auto* look = burnt.Get()) look->SetActive(true);
    BreakByLava(true);
}

} // namespace game
