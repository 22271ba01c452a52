#pragma once
/// Chooses the length of the engine's physics step: the fixed default, one step per frame of exactly the
/// frame's length, or default-sized steps whose last one is cut short to end at the frame's time. Its two
/// steps join the frame loop at start-up (Initialize); a screen may switch the mode as it starts with a
/// VariableFrameRateEntry. The starting mode comes from the settings asset, or Fixed without one.
///
/// At a time scale of 0 the step keeps its unscaled length: it never becomes 0.
#include "tamsel/core/base_mono.h"

#include <cstdint>

namespace engine {
template <class T> class Type;
}

namespace Tamsel {

// At namespace level so that the registry can name it (an enum reached through an alias cannot be `using enum`ed).
enum class FixedDeltaTimeType : std::int32_t { Fixed = 0, Variable = 1, VariableWithSubStep = 2 };

class VariableFrameRatePhysicsSystem {
public:
    using FixedDeltaTimeType = Tamsel::FixedDeltaTimeType;

    static constexpr float CHECK_TIME_EPSILON = 1e-5f;
    static constexpr float SAFE_MARGIN_TIME_EPSILON = 1e-6f;

    /// The frame-loop step that records this frame's unscaled time.
    struct RecordCurrentDynamicUnscaledTime {
        void operator()() const;
    };
    /// The frame-loop steps that adjust the physics step, after the time update and after each physics step.
    struct AdjustFixedDeltaTime {
        bool afterFixedStep = false;
        void operator()() const;
    };

    [[nodiscard]] static FixedDeltaTimeType Type() { return type_; }
    /// Back to Fixed puts the default step back at once.
    static void SetType(FixedDeltaTimeType type);
    /// Inserts the steps, takes the engine's step as the default and reads the mode; once.
    static void Initialize();
    [[nodiscard]] static float DefaultFixedDeltaTime() { return defaultFixedDeltaTime_; }
    [[nodiscard]] static float CurrentDynamicUnscaledTime() { return currentDynamicUnscaledTime_; }

    /// The step for this much unscaled time still to simulate in the frame.
    [[nodiscard]] static float ClampedStep(float remaining, float timeScale);
    /// Takes the steps out of the frame loop and forgets the mode (tests).
    static void ResetForTests();

private:
    static float Scaled(float seconds, float timeScale);
    static void ClampedAdjustment(bool beforeSteps);
    static inline float defaultFixedDeltaTime_ = 0.02f;
    static inline FixedDeltaTimeType type_ = FixedDeltaTimeType::Fixed;
    static inline float currentDynamicUnscaledTime_ = 0;
    static inline int hooks_[3] = {0, 0, 0};
};

/// The settings asset "settings/VariableFrameRatePreset.yaml".
struct VariableFrameRatePreset {
    FixedDeltaTimeType fixedDeltaTimeType = FixedDeltaTimeType::Fixed;
    static void Describe(engine::Type<VariableFrameRatePreset>& type);
    /// The asset's mode, or Fixed when there is no asset.
    [[nodiscard]] static FixedDeltaTimeType GetFixedDeltaTimeType();
    [[nodiscard]] static float GetDefaultFixedDeltaTimeStep();
};

class VariableFrameRateEntry final : public BaseMono {
public:
    FixedDeltaTimeType type = FixedDeltaTimeType::Fixed;
    static void Describe(engine::Type<VariableFrameRateEntry>& type);
    void Start() override { VariableFrameRatePhysicsSystem::SetType(type); }
};

} // namespace Tamsel
