#pragma once
/// Small steps the game's screens share.
#include "engine/core/handle.h"
#include "engine/scene/object.h"
#include "game/screens/popup_controller.h"

#include <memory>

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace game {

/// The click every screen button plays first.
void PlayClickSound();
/// The top bar, above the screen that asks for it.
void ShowTopBar();
void HideTopBar();
/// The level flow's state is one in which a result is being decided: waiting, won or lost.
[[nodiscard]] bool DecidingResult();
/// Back from a screen opened over a running level: the level and its screen come back; anywhere else, home.
void ReturnToLevelOrHome();
/// Puts the picture in the image at its own size, shrunk to fit a square of `room` when it is larger.
void ShowPictureWithin(engine::Image& image, const std::shared_ptr<engine::Sprite>& sprite, float room);
/// Switches the object on or off when it exists.
void SetActive(const engine::Handle<engine::Object>& object, bool active);
/// The current level is a pin level of a dating group.
[[nodiscard]] bool InDatingGroupLevel();

} // namespace game
