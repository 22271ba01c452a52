#pragma once
/// Small steps the game's screens share.
#include "engine/core/handle.h"
#include "engine/scene/object.h"
#include "game/screens/popup_controller.h"

namespace game {

/// The click every screen button plays first.
void PlayClickSound();
/// The top bar, above the screen that asks for it.
void ShowTopBar();
void HideTopBar();
/// The level flow's state is one in which a result is being decided: waiting, won or lost.
[[nodiscard]] bool DecidingResult();
/// Switches the object on or off when it exists.
void SetActive(const engine::Handle<engine::Object>& object, bool active);
/// The current level is a pin level of a dating group.
[[nodiscard]] bool InDatingGroupLevel();

} // namespace game
