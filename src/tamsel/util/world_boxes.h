#pragma once
/// World-space boxes of what the engine draws and collides with.
#include "tamsel/util/c_values.h"

namespace engine {
class Collider;
class Collider2D;
class Renderer;
struct ModelMesh;
} // namespace engine

namespace Tamsel {

/// The box of a 3D collider's shape.
[[nodiscard]] Bounds WorldBox(const engine::Collider& collider);
/// The box of a 2D collider's shapes, flat at its object's depth.
[[nodiscard]] Bounds WorldBox(const engine::Collider2D& collider);
/// A sprite's quad or a mesh's rest box; any other renderer is the point at its object's position.
[[nodiscard]] Bounds WorldBox(const engine::Renderer& renderer);
/// The box of the points a matrix carries the box's corners to.
[[nodiscard]] Bounds Carry(const Bounds& box, const engine::mat4& matrix);

} // namespace Tamsel
