/*
 * Accumulates frame, scaled, unscaled and fixed-step time from the deltas and steps its caller
 * reports.
 */
#include "engine/core/clock.h"

namespace engine {

Clock& Clock::Main() {
    static Clock clock;
    return clock;
}

// The offset is added to a replaced source as well.
Clock::WallTime Clock::Now() const { return (wall_ ? wall_() : std::chrono::system_clock::now()) + wallOffset_; }

void Clock::BeginFrame(float unscaledDelta) {
    ++frame_;
    delta_ = unscaledDelta;
    unscaledTime_ += unscaledDelta;
    time_ += unscaledDelta * timeScale_;
}

void Clock::BeginFixedStep() { inFixed_ = true; }

void Clock::EndFixedStep() {
    inFixed_ = false;
    fixedTime_ += fixedDelta_ * timeScale_;
}

} // namespace engine
