#pragma once
/// Frames a puzzle house whole on every phone. The house is drawn for a flat camera of a set height; on a phone
/// too narrow for the house's width at that height, the cameras that draw the house and film the woman open up
/// until the outer walls fit, and on wider phones they keep the height the house was drawn for. It acts once, when
/// the level is first switched on, before the level's cameras take their sizes from each other.
#include "engine/core/handle.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {
class Camera;
template <class T> class Type;
} // namespace engine

namespace game {

class HouseFraming final : public engine::Component {
public:
    /// The flat cameras that must show the same view: the house's backdrop camera and the level's player camera,
    /// whose size the level's own camera copies.
    std::vector<engine::Handle<engine::Camera>> cameras;
    /// Half the width that must show, outer walls and a margin included, in world units.
    float halfWidth = 6.1f;

    static void Describe(engine::Type<HouseFraming>& type);

    /// The camera height that shows `halfWidth` either side at this aspect, and never less than `drawnFor`.
    [[nodiscard]] static float FittedSize(float drawnFor, float halfWidth, float aspect);

    void Awake() override;
};

} // namespace game
