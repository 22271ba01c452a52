#pragma once
/// Announces a room that has just opened. Begun as a plain screen; its picture and button join it with the
/// room screens.
#include "game/screens/popup.h"

namespace game {

class PopupUnlockNewRoom final : public Popup {};

} // namespace game
