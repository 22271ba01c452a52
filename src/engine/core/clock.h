#pragma once
/// The one clock: frame count, scaled and unscaled frame time, the fixed physics step, and wall time.
/// Wall time comes from a source that tests and the playtest driver replace.
#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {

class Clock {
public:
    using WallTime = std::chrono::system_clock::time_point;

    static Clock& Main();

    [[nodiscard]] std::int64_t FrameCount() const { return frame_; }
    /// Scaled seconds of this frame; inside a physics step, the fixed step.
    [[nodiscard]] float DeltaTime() const { return inFixed_ ? fixedDelta_ * timeScale_ : delta_ * timeScale_; }
    [[nodiscard]] float UnscaledDeltaTime() const { return inFixed_ ? fixedDelta_ : delta_; }
    [[nodiscard]] double Time() const { return time_; }
    [[nodiscard]] double UnscaledTime() const { return unscaledTime_; }
    [[nodiscard]] double FixedTime() const { return fixedTime_; }
    [[nodiscard]] float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    [[nodiscard]] float FixedDeltaTime() const { return fixedDelta_; }
    void SetFixedDeltaTime(float step) { fixedDelta_ = step > 1e-5f ? step : 1e-5f; }
    /// Seconds since start-up on the real (or virtual) clock, unaffected by the time scale.
    [[nodiscard]] double RealtimeSinceStartup() const { return unscaledTime_; }
    [[nodiscard]] bool InFixedStep() const { return inFixed_; }

    [[nodiscard]] WallTime Now() const;
    /// Replaces the wall clock, e.g. with a virtual one that the frame loop advances.
    void SetWallSource(std::function<WallTime()> source) { wall_ = std::move(source); }
    /// Moves a virtual wall clock forward without running frames (the device slept).
    void AdvanceWall(std::chrono::seconds by) { wallOffset_ += by; }

    // Driven by the frame loop.
    void BeginFrame(float unscaledDelta);
    void BeginFixedStep();
    void EndFixedStep();

private:
    std::int64_t frame_ = 0;
    float delta_ = 0;
    float timeScale_ = 1;
    float fixedDelta_ = 0.02f;
    double time_ = 0, unscaledTime_ = 0, fixedTime_ = 0;
    bool inFixed_ = false;
    std::function<WallTime()> wall_;
    std::chrono::seconds wallOffset_{0};
};

} // namespace engine
