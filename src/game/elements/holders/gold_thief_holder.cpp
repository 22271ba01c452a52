#include "game/elements/holders/gold_thief_holder.h"

#include "engine/content/type.h"
#include "game/state/observer.h"

namespace game {

void GoldThiefHolder::Describe(engine::Type<GoldThiefHolder>&) {}
ENGINE_TYPE(GoldThiefHolder, GoldStackHolder)

void GoldThiefHolder::ForceBombCompleted() {
    Observer::BombThiefHolder.Raise();
    GoldStackHolder::ForceBombCompleted();
}

} // namespace game
