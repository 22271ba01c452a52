#pragma once
/// The floor below a level: water, lava and balls that fall out of the level vanish there, and the level judges
/// again when a substance was lost.
#include "engine/physics/contacts2d.h"
#include "engine/scene/component.h"

namespace engine {
template <class T> class Type;
} // namespace engine

namespace game {

class DestroyBallRegion final : public engine::Component, public engine::CollisionListener2D {
public:
    static void Describe(engine::Type<DestroyBallRegion>& type);

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

} // namespace game
