#pragma once
/// A laser emitter: every physics step its beam runs from the muzzle, away from the emitter, until something
/// solid on the block layers stops it, and everything it crosses on the way that reacts to a beam is hit.
#include "engine/core/handle.h"
#include "engine/scene/component.h"

#include <cstdint>

namespace engine {
class LineRenderer;
class Object;
class Transform;
template <class T> class Type;
} // namespace engine

namespace game {

class Laser final : public engine::Component {
public:
    /// Layers the beam sees.
    std::uint32_t targetLayer = ~0u;
    /// Layers that stop the beam (triggers never do).
    std::uint32_t blockLayer = 0;
    engine::Handle<engine::Transform> firePos;
    /// Two points in world space: the muzzle and where the beam ends.
    engine::Handle<engine::LineRenderer> laserLine;
    /// Shown where something stops the beam.
    engine::Handle<engine::Object> laserFx;

    static void Describe(engine::Type<Laser>& type);

    /// Casts the beam once: hits what it crosses and draws it to where it stops.
    void UpdateBeam();

    void Start() override;
    void FixedUpdate() override;

private:
    /// The beam's reach, well past any level's size.
    static constexpr float kReach = 100.0f;
    static constexpr float kBeamWidth = 0.2f;
};

} // namespace game
