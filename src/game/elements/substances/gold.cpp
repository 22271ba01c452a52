#include "game/elements/substances/gold.h"

#include "engine/content/type.h"

namespace game {

ENGINE_ENUM(GrayState, Normal, Gray)

void MergeElementGray::Describe(engine::Type<MergeElementGray>& type) {
    type.Field("grayState", &MergeElementGray::grayState);
}
ENGINE_TYPE(MergeElementGray, Element)

void Gold::Describe(engine::Type<Gold>&) {}
ENGINE_TYPE(Gold, MergeElementGray)

} // namespace game
