#include "game/screens/rooms/popup_unlock_new_room.h"

#include "engine/content/type.h"

namespace game {

ENGINE_TYPE(PopupUnlockNewRoom, Popup)

} // namespace game
