/*
 * Runs the spring of one transform property as a per-frame routine: evaluate the vector spring,
 * write the result, wait a frame, until the value read back stands at the goal. SpringTo and Nudge
 * first copy the damping and stiffness fields into the spring, so changed fields count from the
 * next call. Both routines end with a Reset, and a velocity of zero is how a later call knows that
 * nothing is moving.
 */
#include "tamsel/spring/spring_component.h"

#include "engine/content/type.h"
#include "engine/core/clock.h"
#include "engine/scene/transform.h"
#include "tamsel/tween/interpolator.h"

namespace Tamsel {
namespace {

float FrameDelta() { return engine::Clock::Main().DeltaTime(); }

// Tests the squared length against 0, where Approximately leaves just its tiny floor. The motion
// therefore runs on until rounding hides the rest: with the defaults, one axis going from 1 to 0
// takes about 4.2 seconds.
template <class V> bool NearZero(V v) { return Approximately(glm::dot(v, v), 0); }

} // namespace

void BaseSpringComponent::Describe(engine::Type<BaseSpringComponent>& type) {
    type.Field("damping", &BaseSpringComponent::damping).Field("stiffness", &BaseSpringComponent::stiffness);
}

template <class V> void SpringComponent<V>::Awake() {
    const V now = Read();
    spring_.SetStartValue(now);
    spring_.SetEndValue(now);
    ApplySettings();
}

template <class V> void SpringComponent<V>::ApplySettings() {
    spring_.SetDamping(damping);
    spring_.SetStiffness(stiffness);
}

template <class V> bool SpringComponent<V>::AtRest(V velocity) { return NearZero(velocity); }

template <class V> bool SpringComponent<V>::At(V value) const { return NearZero(Read() - value); }

template <class V> void SpringComponent<V>::SpringTo(V target) {
    // Ends the earlier routine so that two loops don't write the same property.
    StopAllRoutines();
    ApplySettings();
    StartRoutine(SpringRoutine(target));
}

template <class V> void SpringComponent<V>::Nudge(V value) {
    ApplySettings();
    if (!AtRest(spring_.CurrentVelocity())) {
        // The impulse adds to the present velocity and the end stays, so the routine already
        // running carries the motion on and no second one is started.
        spring_.UpdateEndValue(spring_.EndValue(), value + spring_.CurrentVelocity());
        return;
    }
    StartRoutine(NudgeRoutine(value));
}

template <class V> engine::Routine SpringComponent<V>::SpringRoutine(V target) {
    if (AtRest(spring_.CurrentVelocity())) {
        // Reset puts the spring's own value at 0, so the start has to come from the property. A
        // moving spring instead goes on from the value it last computed.
        spring_.Reset();
        spring_.SetStartValue(Read());
        spring_.SetEndValue(target);
    } else {
        spring_.UpdateEndValue(target, spring_.CurrentVelocity());
    }
    while (!At(target)) {
        Write(spring_.Evaluate(FrameDelta()));
        co_await engine::NextFrame();
    }
    spring_.Reset();
}

template <class V> engine::Routine SpringComponent<V>::NudgeRoutine(V impulse) {
    // Must come before SetInitialVelocity, because Reset clears the initial velocity too.
    spring_.Reset();
    const V rest = Read();
    spring_.SetStartValue(rest);
    spring_.SetEndValue(rest);
    spring_.SetInitialVelocity(impulse);
    // One step ahead of the loop: the property still stands at rest here, and At(rest) would end
    // the loop before the impulse moved anything.
    Write(spring_.Evaluate(FrameDelta()));
    while (!At(rest)) {
        Write(spring_.Evaluate(FrameDelta()));
        co_await engine::NextFrame();
    }
    spring_.Reset();
}

// The member templates are defined in this source file, so other sources can link only to the
// vector types instantiated here.
template class SpringComponent<engine::vec2>;
template class SpringComponent<engine::vec3>;

using engine::vec2;
using engine::vec3;

vec2 SpringLocalPosition2DComponent::Read() const { return vec2(transform().LocalPosition()); }
// Writing a 2D value sets z to 0, whatever depth the object had.
void SpringLocalPosition2DComponent::Write(vec2 v) { transform().SetLocalPosition(vec3(v, 0)); }
vec3 SpringLocalPosition3DComponent::Read() const { return transform().LocalPosition(); }
void SpringLocalPosition3DComponent::Write(vec3 v) { transform().SetLocalPosition(v); }
vec2 SpringPosition2DComponent::Read() const { return vec2(transform().Position()); }
void SpringPosition2DComponent::Write(vec2 v) { transform().SetPosition(vec3(v, 0)); }
vec3 SpringPosition3DComponent::Read() const { return transform().Position(); }
void SpringPosition3DComponent::Write(vec3 v) { transform().SetPosition(v); }
vec3 SpringLocalScaleComponent::Read() const { return transform().LocalScale(); }
void SpringLocalScaleComponent::Write(vec3 v) { transform().SetLocalScale(v); }

vec3 SpringRotationComponent::Read() const { return AngleUtils::Clamp360(transform().EulerAngles()); }
void SpringRotationComponent::Write(vec3 v) { transform().SetRotation(engine::EulerToQuat(v)); }
bool SpringRotationComponent::At(vec3 euler) const {
    return Approximately(1 - glm::dot(transform().Rotation(), engine::EulerToQuat(euler)), 0);
}
// The way through a quaternion drops whole turns: a target of 370 degrees about one axis is sprung
// to as 10.
void SpringRotationComponent::SpringTo(vec3 eulerTarget) { SpringTo(engine::EulerToQuat(eulerTarget)); }
void SpringRotationComponent::SpringTo(engine::quat target) {
    SpringComponent<vec3>::SpringTo(AngleUtils::Clamp360(engine::QuatToEuler(target)));
}
void SpringRotationComponent::Nudge(engine::quat impulse) {
    SpringComponent<vec3>::Nudge(AngleUtils::Clamp360(engine::QuatToEuler(impulse)));
}

ENGINE_TYPE(BaseSpringComponent)
ENGINE_TYPE(SpringLocalPosition2DComponent, BaseSpringComponent)
ENGINE_TYPE(SpringLocalPosition3DComponent, BaseSpringComponent)
ENGINE_TYPE(SpringPosition2DComponent, BaseSpringComponent)
ENGINE_TYPE(SpringPosition3DComponent, BaseSpringComponent)
ENGINE_TYPE(SpringLocalScaleComponent, BaseSpringComponent)
ENGINE_TYPE(SpringRotationComponent, BaseSpringComponent)

} // namespace Tamsel
