#pragma once
/// The in-level screen, shown while a level is played. Begun as a plain screen; its replay and skip buttons
/// and its level caption join it with the in-level screens.
#include "game/screens/popup.h"

namespace game {

class PopupInGame final : public Popup {};

} // namespace game
