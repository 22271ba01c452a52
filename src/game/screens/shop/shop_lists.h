#pragma once
/// What the shop, makeup and accessory screens share: their lists are rebuilt whole, their cells show an icon
/// at its own size, and their preview model turns back to face the player.
#include "engine/core/handle.h"

#include <cstddef>
#include <memory>

namespace engine {
class Image;
class Object;
class Sprite;
class Transform;
} // namespace engine

namespace game {

/// Cells in one row of the outfit grid.
inline constexpr std::size_t kCellsPerRow = 3;

/// Destroys every child at once, last first, so that a list can be made again in the same call.
void DestroyChildren(engine::Transform& parent);
void ShowIcon(const engine::Handle<engine::Image>& image, const std::shared_ptr<engine::Sprite>& sprite);
void ResetRotation(const engine::Handle<engine::Object>& model);

} // namespace game
