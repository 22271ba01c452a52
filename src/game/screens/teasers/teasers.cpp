#include "game/screens/teasers/teasers.h"

#include "engine/content/type.h"

namespace game {

ENGINE_TYPE(PopupShopItemNotify, Popup)
ENGINE_TYPE(PopupLuckyWheelNotify, Popup)
ENGINE_TYPE(PopupChallengeNotify, Popup)

} // namespace game
