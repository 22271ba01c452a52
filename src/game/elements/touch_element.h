#pragma once
/// A finger on a level's elements: the first collider on `layers` that a ray from the camera through the touch
/// meets is pulled, when it is a pin's, or cut there, when it is a rope's. Anything else stops the ray.
#include <cstdint>

namespace engine {
class Camera;
struct Finger;
} // namespace engine

namespace game {

void TouchElement(const engine::Camera& camera, const engine::Finger& finger, std::uint32_t layers);

} // namespace game
