#pragma once
/// What a blast does to one body: pushes in the flat world, throws in the deep one, and the hand-over of an
/// element from one to the other.
#include "engine/core/math.h"

#include <functional>
#include <vector>

namespace engine {
class Collider;
class Collider2D;
class Rigidbody;
class Rigidbody2D;
} // namespace engine

namespace game {

class Element;

namespace ForceBomb {

/// Pushes the body away from the bomb with half the force, for one step.
void ForceBomb2D(engine::Rigidbody2D& rb, engine::vec2 posTarget, engine::vec2 posBomb, float force);
/// Throws the body away from the bomb, up and towards the viewer, with a random spread.
void ForceBomb3D(engine::Rigidbody& rb, engine::vec3 posTarget, engine::vec3 thisPos, float force);
/// Pushes the collider's body when it has one, then runs `forceCompleted`.
void ForceBombNormal2D(engine::Collider2D& hit, engine::vec3 bombPos, float force,
                       const std::function<void()>& forceCompleted);
/// Switches every 3D collider of the hit object off and throws its body free of constraints, then runs
/// `forceCompleted`.
void ForceBombNormal3D(engine::Collider& hit, engine::vec3 bombPos, float force,
                       const std::function<void()>& forceCompleted);
/// Hands the collider's element over to 3D physics and keeps it in `converted`.
void ChangeElementToPhysic3D(engine::Collider2D& hit, std::vector<Element*>& converted);

} // namespace ForceBomb
} // namespace game
