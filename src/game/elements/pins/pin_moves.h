#pragma once
/// The slide and the turn that the story pins and the challenge pins share: each pin kind decides when to move and
/// what happens after, these say how it gets there. Both run linearly over the given seconds and are owned by
/// `owner`.
#include "engine/animation/tween.h"
#include "game/state/types.h"

namespace engine {
class Component;
class Rigidbody2D;
class Transform;
} // namespace engine

namespace game {

/// Moves the pin to `pos1`, or to `pos2` when it already stands within `maxDistance` of `pos1`. A physics move
/// drives the body, so that it pushes and carries; a translate move sets the transform.
engine::Tween SlideToOtherEnd(const engine::Component& owner, engine::Rigidbody2D* body, PinTypeMove how,
                              const engine::Transform& pos1, const engine::Transform& pos2, float maxDistance,
                              float seconds);

/// Turns the pin to the angle `to` about the depth axis. A physics turn drives the body; a translate turn
/// rotates the transform the shortest way, keeping its other angles.
engine::Tween TurnTo(const engine::Component& owner, engine::Rigidbody2D* body, PinTypeMove how, float to,
                     float seconds);

} // namespace game
