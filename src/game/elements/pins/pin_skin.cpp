#include "game/elements/pins/pin_skin.h"

#include "engine/content/type.h"

namespace game {

void PinSkin::Describe(engine::Type<PinSkin>& type) {
    type.Field("pinId", &PinSkin::pinId)
        .Field("Pin_body", &PinSkin::Pin_body)
        .Field("Pin_tail", &PinSkin::Pin_tail)
        .Field("Pin_archor_tail", &PinSkin::Pin_archor_tail)
        .Field("Pin_archor_right", &PinSkin::Pin_archor_right)
        .Field("Pin_archor_left", &PinSkin::Pin_archor_left);
}
ENGINE_TYPE(PinSkin)

} // namespace game
