/*
 * Water that touches the dog on a Multi level goes through Holder's shared count, and the new
 * count is passed on to the dog as a share of the level's target.
 */
#include "game/elements/holders/dog_holder.h"

#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "game/cast/dog/dog_pull_pin.h"
#include "game/elements/substances/water_seed2d.h"
#include "game/levels/pin/level.h"
#include "game/state/observer.h"

namespace game {

void DogHolder::Describe(engine::Type<DogHolder>& type) { type.Field("pullPin", &DogHolder::pullPin); }
ENGINE_TYPE(DogHolder, Holder)

void DogHolder::Awake() { _level = object().GetComponentInParent<Level>(true); }

void DogHolder::TriggerWater(WaterSeed2D& water) {
    const Level* level = _level.Get();
    if (!level || level->targetLevel != TargetLevel::Multi || water.triggerCharacter || water.activeChangeStone) return;
    // The drop is marked only inside the callback, so one that arrives while no game is running
    // stays countable.
    TriggerMultiElement([&water] { water.triggerCharacter = true; });
    // The count is already raised here: the 3rd drop of 60 gives 0.05.
    if (DogPullPin* dog = pullPin.Get(); dog && level->targetMultiNumber > 0)
        dog->ChangeDirtyFollowPercent(static_cast<float>(countMultiElement) /
                                      static_cast<float>(level->targetMultiNumber));
    Observer::SFXWaterSuccess.Raise();
}

} // namespace game
