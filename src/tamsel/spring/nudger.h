#pragma once
/// Nudgers give a spring component random periodic impulses: an idle wobble. With autoNudge on, a nudge
/// falls at a random interval within `frequency` seconds of game time after the last one.
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "tamsel/core/base_mono.h"
#include "tamsel/spring/spring_component.h"

namespace engine {
template <class T> class Type;
}

namespace Tamsel {

/// A range of seconds.
struct NudgeInterval {
    float min = 2;
    float max = 10;
    static void Describe(engine::Type<NudgeInterval>& type);
};

template <class V> class Nudger : public BaseMono {
public:
    engine::Handle<BaseSpringComponent> nudgeable;
    V value{20};
    NudgeInterval frequency;
    bool autoNudge = false;

    /// Nudges the spring when it takes impulses of this dimension, and starts a new interval either way.
    void Nudge();
    [[nodiscard]] float NextInterval() const { return nextNudgeFrequency_; }

    void Awake() override;

protected:
    void Tick() override;

private:
    float Draw() const;
    float lastNudgeTime_ = 0;
    float nextNudgeFrequency_ = 0;
};

class Vector2Nudger final : public Nudger<engine::vec2> {
public:
    static void Describe(engine::Type<Vector2Nudger>& type);
};
class Vector3Nudger final : public Nudger<engine::vec3> {
public:
    static void Describe(engine::Type<Vector3Nudger>& type);
};

} // namespace Tamsel
