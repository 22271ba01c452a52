#pragma once
/// The 2D world as the physics components reach it. Internal to the physics module.
#include <cstdint>

class b2World;
class b2Body;

namespace engine {
class Rigidbody2D;
class Collider2D;
class Joint2D;
} // namespace engine

namespace engine::detail {

/// Made on first use, with its step hooked into the frame.
b2World& World2D();
bool World2DExists();
/// A static body at the origin that world-anchored joints hold on to.
b2Body* Ground2D();
std::uint32_t NewColliderId();
void RegisterBody(Rigidbody2D& body);
void UnregisterBody(Rigidbody2D& body);
void RegisterCollider(Collider2D& collider);
void UnregisterCollider(Collider2D& collider);
/// Joints whose bodies do not exist yet; tried again before each step.
void AddPendingJoint(Joint2D& joint);
void RemovePendingJoint(Joint2D& joint);
/// The layer matrix and ignored pairs.
bool Collide2D(const Collider2D& a, const Collider2D& b);
bool TouchingPair(const Collider2D& a, const Collider2D& b);

} // namespace engine::detail
