/*
 * Sends impulses to a spring at random intervals of game time. Awake draws the first interval,
 * Tick compares the clock with the last nudge plus that interval, and Nudge fires and draws the
 * next.
 */
#include "tamsel/spring/nudger.h"

#include "engine/content/type.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"

namespace Tamsel {
namespace {

float GameTime() { return static_cast<float>(engine::Clock::Main().Time()); }

template <class N> void DescribeNudger(engine::Type<N>& type) {
    // The fields live in the shared base; name them as the concrete nudger's.
    using V = decltype(N::value);
    type.Field("nudgeable", static_cast<engine::Handle<BaseSpringComponent> N::*>(&N::nudgeable))
        .Field("value", static_cast<V N::*>(&N::value))
        .Field("frequency", static_cast<NudgeInterval N::*>(&N::frequency))
        .Field("autoNudge", static_cast<bool N::*>(&N::autoNudge));
}

} // namespace

void NudgeInterval::Describe(engine::Type<NudgeInterval>& type) {
    type.Field("min", &NudgeInterval::min).Field("max", &NudgeInterval::max);
}

template <class V> float Nudger<V>::Draw() const { return engine::Random::Main().Range(frequency.min, frequency.max); }

template <class V> void Nudger<V>::Awake() { nextNudgeFrequency_ = Draw(); }

template <class V> void Nudger<V>::Tick() {
    // With the last nudge at 12 and an interval of 3.5, the first tick later than 15.5 nudges.
    if (autoNudge && GameTime() > lastNudgeTime_ + nextNudgeFrequency_) Nudge();
}

template <class V> void Nudger<V>::Nudge() {
    // The cast gives null for an empty handle or a spring of another dimension, and the impulse is
    // skipped. The interval restarts regardless, also after a call from outside Tick.
    if (auto* target = dynamic_cast<INudgeable<V>*>(nudgeable.Get())) target->Nudge(value);
    lastNudgeTime_ = GameTime();
    nextNudgeFrequency_ = Draw();
}

// The member bodies are visible only here, so another vector type needs its own instantiation to
// link.
template class Nudger<engine::vec2>;
template class Nudger<engine::vec3>;

void Vector2Nudger::Describe(engine::Type<Vector2Nudger>& type) { DescribeNudger(type); }
void Vector3Nudger::Describe(engine::Type<Vector3Nudger>& type) { DescribeNudger(type); }

ENGINE_TYPE(NudgeInterval)
ENGINE_TYPE(Vector2Nudger)
ENGINE_TYPE(Vector3Nudger)

} // namespace Tamsel
