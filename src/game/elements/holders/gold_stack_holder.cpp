/*
 * Puts the shared gem-holder break behind the Holder state change, so breaking the tray also loses
 * the level unless it is already won.
 */
#include "game/elements/holders/gold_stack_holder.h"

#include "engine/content/type.h"
#include "engine/scene/object.h"

namespace game {

void GoldStackHolder::Describe(engine::Type<GoldStackHolder>&) {}
ENGINE_TYPE(GoldStackHolder, Holder)

void GoldStackHolder::SetupState(StateHolder state, bool isActiveAfterBroken) {
    Holder::SetupState(state, isActiveAfterBroken);
    if (state == StateHolder::Broken) BreakGemHolder(isActiveAfterBroken);
}

// A blast hides the tray without going through SetupState, so no loss is raised here.
void GoldStackHolder::ForceBombCompleted() { object().SetActive(false); }

} // namespace game
