#pragma once
/// A wall of a pin level drawn as a tube: one polyline gives it both its collider and its look.
#include "engine/core/math.h"
#include "engine/render/curve.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {
template <class T> class Type;
}

namespace game {

class WallTube final : public engine::Component {
public:
    /// Local points, in order.
    std::vector<engine::vec2> points;
    float width = 0.34f;
    engine::Gradient colorGradient;

    static void Describe(engine::Type<WallTube>& type);

    /// Adds the collider and the tube, or fits the ones the object has.
    void Awake() override;
};

} // namespace game
