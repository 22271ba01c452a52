/*
 * Keeps the engine's fixed delta time matched to the chosen mode. Initialize adds hooks to the
 * world: the two input hooks note the unscaled time and then set the step before the frame's
 * physics, and the third sets it again after each physics step. The mode, the default step and the
 * hook ids are static state shared by them all.
 */
#include "tamsel/core/physics_step.h"

#include "engine/content/type.h"
#include "engine/core/clock.h"
#include "engine/scene/world.h"
#include "tamsel/core/holders.h"

#include <limits>

namespace Tamsel {
namespace {

using System = VariableFrameRatePhysicsSystem;

engine::Clock& Clock() { return engine::Clock::Main(); }

} // namespace

// A product of 0, as at time scale 0, falls back to the unscaled seconds, so a positive length
// never yields a zero step.
float System::Scaled(float seconds, float timeScale) {
    const float scaled = seconds * timeScale;
    return scaled > 0 ? scaled : seconds;
}

float System::ClampedStep(float remaining, float timeScale) {
    // With a default of 0.02 and scale 1, 0.05 remaining gives a full 0.02 step, while 0.005 gives
    // 0.004999. A remainder within the epsilon counts as used up and gives the default step again.
    if (remaining <= CHECK_TIME_EPSILON || remaining > defaultFixedDeltaTime_)
        return Scaled(defaultFixedDeltaTime_, timeScale);
    return Scaled(remaining - SAFE_MARGIN_TIME_EPSILON, timeScale);
}

// Remaining is the unscaled time from the physics clock to this frame's time. Before the frame's steps it
// includes the frame's own length, which the steps are still to cover.
void System::ClampedAdjustment(bool beforeSteps) {
    const float scale = Clock().TimeScale();
    if (scale <= 0) {
        Clock().SetFixedDeltaTime(defaultFixedDeltaTime_);
        return;
    }
    // The lag is in scaled seconds, so the frame's length is scaled before it is added and the sum
    // is divided back. At scale 0.5 with no lag, a 0.016 frame adds 0.008, which is 0.016
    // unscaled.
    double lag = engine::World::Main().PhysicsLag();
    if (beforeSteps) lag += static_cast<double>(Clock().UnscaledDeltaTime()) * scale;
    Clock().SetFixedDeltaTime(ClampedStep(static_cast<float>(lag / scale), scale));
}

void System::RecordCurrentDynamicUnscaledTime::operator()() const {
    currentDynamicUnscaledTime_ = static_cast<float>(Clock().UnscaledTime());
}

void System::AdjustFixedDeltaTime::operator()() const {
    if (afterFixedStep) {
        if (type_ == FixedDeltaTimeType::VariableWithSubStep) ClampedAdjustment(false);
        return;
    }
    switch (type_) {
    case FixedDeltaTimeType::VariableWithSubStep:
        ClampedAdjustment(true);
        break;
    case FixedDeltaTimeType::Variable:
        // A frame of zero length keeps the previous step.
        if (const float frame = Clock().UnscaledDeltaTime(); frame > 0)
            Clock().SetFixedDeltaTime(Scaled(frame, Clock().TimeScale()));
        break;
    case FixedDeltaTimeType::Fixed:
        break;
    }
}

void System::SetType(FixedDeltaTimeType type) {
    if (type == type_) return;
    type_ = type;
    // The hooks leave Fixed mode alone, so the default has to be restored here; the other modes
    // take effect at the next hook.
    if (type == FixedDeltaTimeType::Fixed)
        Clock().SetFixedDeltaTime(Scaled(defaultFixedDeltaTime_, Clock().TimeScale()));
}

void System::Initialize() {
    if (hooks_[0] != 0) return;
    auto& world = engine::World::Main();
    constexpr int first = std::numeric_limits<int>::min(), last = std::numeric_limits<int>::max();
    hooks_[0] = world.AddHook(engine::Phase::Input, first, RecordCurrentDynamicUnscaledTime{});
    hooks_[1] = world.AddHook(engine::Phase::Input, first + 1, AdjustFixedDeltaTime{false});
    hooks_[2] = world.AddHook(engine::Phase::AfterFixedStep, last, AdjustFixedDeltaTime{true});
    // Must precede SetType, after which the hooks may replace the engine's step.
    defaultFixedDeltaTime_ = Clock().FixedDeltaTime();
    SetType(VariableFrameRatePreset::GetFixedDeltaTimeType());
}

void System::ResetForTests() {
    for (int& h : hooks_) {
        if (h != 0) engine::World::Main().RemoveHook(h);
        h = 0;
    }
    type_ = FixedDeltaTimeType::Fixed;
    // The engine gets its own step back before the stored default is overwritten.
    Clock().SetFixedDeltaTime(defaultFixedDeltaTime_);
    defaultFixedDeltaTime_ = 0.02f;
}

void VariableFrameRatePreset::Describe(engine::Type<VariableFrameRatePreset>& type) {
    type.Field("fixedDeltaTimeType", &VariableFrameRatePreset::fixedDeltaTimeType);
}

FixedDeltaTimeType VariableFrameRatePreset::GetFixedDeltaTimeType() {
    const auto preset = ScriptableSettings<VariableFrameRatePreset>::LoadSettings();
    return preset ? preset->fixedDeltaTimeType : FixedDeltaTimeType::Fixed;
}

float VariableFrameRatePreset::GetDefaultFixedDeltaTimeStep() { return Clock().FixedDeltaTime(); }

void VariableFrameRateEntry::Describe(engine::Type<VariableFrameRateEntry>& type) {
    type.Field("type", &VariableFrameRateEntry::type);
}

ENGINE_ENUM(FixedDeltaTimeType, Fixed, Variable, VariableWithSubStep)
ENGINE_TYPE(VariableFrameRatePreset)
ENGINE_TYPE(VariableFrameRateEntry)

} // namespace Tamsel
