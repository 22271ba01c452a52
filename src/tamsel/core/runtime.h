#pragma once
/// The framework's frame driver. One hidden persistent object, "Runtime", turns the engine's frame into
/// five phases (every frame, late, each physics step, after each physics step, end of frame). In each it
/// calls the registered tick objects, then the phase's listeners, then the phase's one-shot listeners.
/// Once per frame it also runs what other threads posted with RunOnMainThread, the one entry of the
/// framework that is safe from any thread (with ToMainThread and the event add/remove calls).
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "tamsel/core/action.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string_view>

namespace Tamsel {

enum class UpdateMode { Update = 0, LateUpdate = 1, FixedUpdate = 2, WaitForFixedUpdate = 3, WaitForEndOfFrame = 4 };
enum class TimeMode { Normal = 0, Unscaled = 1 };

class ITickSystem {
public:
    virtual ~ITickSystem() = default;
    virtual void OnTick() = 0;
};
class IFixedTickSystem {
public:
    virtual ~IFixedTickSystem() = default;
    virtual void OnFixedTick() = 0;
};
class ILateTickSystem {
public:
    virtual ~ILateTickSystem() = default;
    virtual void OnLateTick() = 0;
};

class Runtime {
public:
    using DateTime = std::chrono::system_clock::time_point;
    static constexpr std::string_view APP_INSTALLATION_TIMESTAMP_PPKEY = "APP_INSTALLATION_TIMESTAMP";
    static constexpr DateTime UnixEpoch{};

    static inline ActionEvent<> fixedUpdate, waitForFixedUpdate, update, lateUpdate, waitForEndOfFrame;
    static inline ActionEvent<> fixedUpdateOnceTime, waitForFixedUpdateOnceTime, updateOnceTime, lateUpdateOnceTime,
        waitForEndOfFrameOnceTime;
    static inline ActionEvent<> editorUpdate, editorUpdateOnceTime;
    static inline ActionEvent<bool> onGamePause, onGameFocus;
    static inline ActionEvent<> onGameQuit;

    /// The hidden driver behaviour; created by AutoInitialize.
    class GlobalComponent;

    /// Tick lists do not own their entries: an entry removes itself before it is destroyed.
    static void AddTick(ITickSystem* tick);
    static void AddFixedTick(IFixedTickSystem* tick);
    static void AddLateTick(ILateTickSystem* tick);
    static void RemoveTick(ITickSystem* tick);
    static void RemoveFixedTick(IFixedTickSystem* tick);
    static void RemoveLateTick(ILateTickSystem* tick);

    /// A listener of the phase that the mode names; a mode outside 0..4 is std::out_of_range ("mode").
    static void Add(UpdateMode mode, const Action<>& action);
    static void Remove(UpdateMode mode, const Action<>& action);

    /// These add the callback after removing it, so it is never registered twice.
    static void AddPauseCallback(const Action<bool>& callback);
    static void AddFocusCallback(const Action<bool>& callback);
    static void AddQuitCallback(const Action<>& callback);
    static void RemovePauseCallback(const Action<bool>& callback);
    static void RemoveFocusCallback(const Action<bool>& callback);
    static void RemoveQuitCallback(const Action<>& callback);

    /// Normal gives the frame's scaled delta, every other mode the unscaled one.
    [[nodiscard]] static float GetDeltaTime(TimeMode mode);
    [[nodiscard]] static DateTime GetAppInstallTimestamp();
    [[nodiscard]] static bool IsRuntimeInitialized() { return initialized_; }
    [[nodiscard]] static std::int32_t FixedFrameCount() { return fixedFrameCount_; }

    /// Starts a routine on the driver object; an empty routine, or no driver, gives an empty handle.
    static engine::RoutineHandle RunCoroutine(engine::Routine routine);
    static void EndCoroutine(engine::RoutineHandle routine);

    /// Queues the action for the main thread's next drain; dropped while no driver exists. Any thread.
    /// An empty action is std::invalid_argument ("action").
    static void RunOnMainThread(Action<> action);
    /// A wrapper that posts each call (with its arguments) to the main thread. Any thread.
    template <class... Args> static std::function<void(Args...)> ToMainThread(std::function<void(Args...)> action) {
        if (!action) return [](Args...) {};
        return [action = std::move(action)](Args... args) {
            RunOnMainThread(MakeAction([action, args...] { action(args...); }));
        };
    }

    static void EnableDebugLog(bool enabled);

    /// Creates the driver once the first screen's objects exist: opens the framework save file, adds the
    /// touch relay, records the first launch. Later calls do nothing.
    static void AutoInitialize();

    /// The application's focus, pause and quit notifications, as the platform reports them.
    static void NotifyFocus(bool focused);
    static void NotifyPause(bool paused);
    static void NotifyQuit();

    /// Forgets the driver and every registration (tests and shutdown).
    static void ResetForTests();

private:
    friend class GlobalComponent;
    static void DrainMainThreadQueue();

    static inline bool initialized_ = false;
    static inline std::int32_t fixedFrameCount_ = 0;
};

class Runtime::GlobalComponent final : public engine::Component {
public:
    static inline GlobalComponent* global = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Runtime;
    engine::Routine AfterFixedStepLoop();
    engine::Routine EndOfFrameLoop();
    bool registered_ = false;
};

} // namespace Tamsel
