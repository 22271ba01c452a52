#include "game/elements/holders/gold_thief_holder.h"

#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "game/state/observer.h"

namespace game {

void GoldThiefHolder::Describe(engine::Type<GoldThiefHolder>&) {}
ENGINE_TYPE(GoldThiefHolder, GoldStackHolder)

void GoldThiefHolder::ForceBombCompleted() {
    // A blast reaches every collider of the sack: he hears of it once, when it is knocked away.
    if (!object().ActiveSelf()) return;
    Observer::BombThiefHolder.Raise();
    GoldStackHolder::ForceBombCompleted();
}

} // namespace game
