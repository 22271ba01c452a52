#pragma once
/// The screens of the home hub that the level flow opens. Begun as plain screens; their panels, buttons and
/// rewards join them with the home screens.
#include "game/screens/daily/popup_daily_reward.h"
#include "game/screens/popup.h"

namespace game {

/// The backdrop behind the home hub.
class PopupBackground final : public Popup {};
/// Covers the screen and takes every touch while the game waits on the game backend.
class PopupBlock final : public Popup {};

} // namespace game
