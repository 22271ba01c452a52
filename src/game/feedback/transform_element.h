#pragma once
/// One stored placement: where gifts settle at a character, where a makeover tool or the tutorial hand stands,
/// a cutscene camera preset. Level layouts capture it from scene objects.
#include "engine/core/math.h"

namespace engine {
class Transform;
template <class T> class Type;
} // namespace engine

namespace game {

struct TransformElement {
    engine::vec3 Position{0.0f};
    /// Euler degrees, applied z, then x, then y.
    engine::vec3 Rotation{0.0f};
    engine::vec3 Scale{1.0f};

    virtual ~TransformElement() = default;
    static void Describe(engine::Type<TransformElement>& type);

    /// Places the target in its parent: local position, rotation and scale.
    virtual void SetupTransformElement(engine::Transform& target) const;
};

} // namespace game
