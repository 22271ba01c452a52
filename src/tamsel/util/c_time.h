#pragma once
/// Time helpers of the framework: its own time scales, frame counts as seconds, delayed calls and a
/// frame-rate-independent damping factor.
#include "engine/animation/tween.h"
#include "engine/core/routine.h"

#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {
class Component;
}

namespace Tamsel::C {

enum class ETimeScale { Default = 0, Unscaled = 1, GameCinematic = 2 };

inline float timeScale = 1;
inline float timeScaleCinematic = 1;
inline std::int32_t ReferenceFPS = 30;

[[nodiscard]] float GetTimeScale(ETimeScale timeType);
[[nodiscard]] float AdjustDeltaTime(float deltaTime, ETimeScale timeType = ETimeScale::Default);
/// The duration under the scale; a scale of 0 or below gives 0.
[[nodiscard]] float AdjustDuration(float duration, ETimeScale timeType = ETimeScale::Default);
[[nodiscard]] float FramesToDuration(std::int32_t frames);
/// A routine that ends once `delay` seconds of the engine's scaled time, times the framework's scale,
/// have passed; a delay of 0 or below ends without waiting a frame.
[[nodiscard]] engine::Routine ExecuteDelay(float delay, ETimeScale timeScale = ETimeScale::Default);
/// Calls action after the scaled (or real) delay, unless behaviour is deactivated or destroyed first.
engine::RoutineHandle Delay(engine::Component& behaviour, float delay, std::function<void()> action);
engine::RoutineHandle DelayRealtime(engine::Component& behaviour, float delay, std::function<void()> action);
/// A timer of the engine's timer service owned by behaviour; onUpdate hears the seconds run so far.
engine::Tween AttachTimer(engine::Component& behaviour, float duration, std::function<void()> onComplete,
                          const std::function<void(float)>& onUpdate = {}, bool isLooped = false,
                          bool useRealTime = false);
/// Calls the action held in the field once and empties the field. The action may store a new action in
/// its own field while it runs; that one is then lost. An action that throws leaves the field set.
void CallCacheCleanAction(std::function<void()>& refAction);
/// 1 - e^(-dampening * elapsed); a negative dampening gives 1.
[[nodiscard]] float DampenFactor(float dampening, float elapsed);
/// timeA - timeB as read on the local wall clock.
[[nodiscard]] std::chrono::system_clock::duration SameTimeZoneSubtract(std::chrono::system_clock::time_point timeA,
                                                                       std::chrono::system_clock::time_point timeB);

} // namespace Tamsel::C
