/*
 * Registers the list of group-starting level numbers as a named field of the content type.
 */
#include "game/levels/pin/dating_level_data_holder.h"

#include "engine/content/type.h"

namespace game {

void DatingLevelDataHolder::Describe(engine::Type<DatingLevelDataHolder>& type) {
    type.Field("firstLevelOfDatingLevelGroups", &DatingLevelDataHolder::firstLevelOfDatingLevelGroups);
}
ENGINE_TYPE(DatingLevelDataHolder)

} // namespace game
