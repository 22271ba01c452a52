/*
 * Scales deltas and durations, waits out delays and converts between time units. AdjustDeltaTime,
 * AdjustDuration and ExecuteDelay go through GetTimeScale, which reads the mutable globals on each
 * call, so a changed scale counts from the next call. Delay, DelayRealtime and AttachTimer instead
 * hand their seconds to the engine and ignore those globals.
 */
#include "tamsel/util/c_time.h"

#include "engine/core/clock.h"
#include "engine/scene/component.h"
#include "tamsel/core/storage.h"

#include <cmath>

namespace Tamsel::C {

float GetTimeScale(ETimeScale timeType) {
    switch (timeType) {
    case ETimeScale::GameCinematic:
        return timeScaleCinematic;
    case ETimeScale::Default:
        return timeScale;
    // Unscaled and any value outside the enum land here.
    default:
        return 1;
    }
}

float AdjustDeltaTime(float deltaTime, ETimeScale timeType) { return GetTimeScale(timeType) * deltaTime; }

float AdjustDuration(float duration, ETimeScale timeType) {
    const float scale = GetTimeScale(timeType);
    // Dividing makes a faster scale shorten the wait: 10 s at scale 2 gives 5 s. The guard keeps a
    // paused scale from dividing by zero.
    return scale <= 0 ? 0.f : duration / scale;
}

// Both casts keep the fraction: at 30 FPS, 45 frames give 1.5 s, where integer division would give
// 1.
float FramesToDuration(std::int32_t frames) { return static_cast<float>(frames) / static_cast<float>(ReferenceFPS); }

engine::Routine ExecuteDelay(float delay, ETimeScale scale) {
    float elapsed = 0;
    while (elapsed < delay) {
        co_await engine::NextFrame{};
        // The scale is read anew each frame, so a scale of 0 holds the wait until it is raised.
        elapsed += engine::Clock::Main().DeltaTime() * GetTimeScale(scale);
    }
}

namespace {
// Parameters are taken by value because the coroutine outlives the call that made it; references
// could dangle across the wait.
engine::Routine WaitThenCall(float delay, bool realtime, std::function<void()> action) {
    if (realtime) {
        engine::RealSeconds wait(delay);
        co_await wait;
    } else {
        engine::Seconds wait(delay);
        co_await wait;
    }
    if (action) action();
}
} // namespace

engine::RoutineHandle Delay(engine::Component& behaviour, float delay, std::function<void()> action) {
    return behaviour.StartRoutine(WaitThenCall(delay, false, std::move(action)));
}

engine::RoutineHandle DelayRealtime(engine::Component& behaviour, float delay, std::function<void()> action) {
    return behaviour.StartRoutine(WaitThenCall(delay, true, std::move(action)));
}

engine::Tween AttachTimer(engine::Component& behaviour, float duration, std::function<void()> onComplete,
                          const std::function<void(float)>& onUpdate, bool isLooped, bool useRealTime) {
    auto timers = behaviour.Timers();
    engine::Tween timer =
        isLooped ? timers.Every(duration, std::move(onComplete)) : timers.After(duration, std::move(onComplete));
    timer.SetUnscaled(useRealTime);
    // onUpdate arrives by reference, so the lambda keeps its own copy for the later calls.
    if (onUpdate) timer.OnUpdate([timer, onUpdate] { onUpdate(timer.Elapsed()); });
    return timer;
}

void CallCacheCleanAction(std::function<void()>& refAction) {
    if (!refAction) return;
    // Call a copy: the action may assign its own field, which would destroy the callable mid-call.
    const std::function<void()> action = refAction;
    action();
    refAction = nullptr;
}

float DampenFactor(float dampening, float elapsed) {
    if (dampening < 0) return 1;
    // Remaining fractions multiply, so two steps of 0.25 s leave as much as one of 0.5 s. With
    // dampening 2 and 0.5 s the factor is about 0.632.
    return 1 - std::exp(-dampening * elapsed);
}

std::chrono::system_clock::duration SameTimeZoneSubtract(std::chrono::system_clock::time_point timeA,
                                                         std::chrono::system_clock::time_point timeB) {
    // Local wall-clock readings: across a daylight-saving change they differ from the plain difference.
    const std::int64_t ticks = DateTimeValue::Local(timeA).Ticks() - DateTimeValue::Local(timeB).Ticks();
    // A tick is 100 ns, so 10,000,000 ticks make one second.
    return std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>(ticks));
}

} // namespace Tamsel::C
