/*
 * Drives the framework from one component on a persistent object. Its engine callbacks and two
 * endless routines raise the static phase events, and the Update, LateUpdate and FixedUpdate
 * callbacks first walk their tick lists. Work posted from other threads goes through a locked
 * queue that the main thread empties at the end of Update. The static pointer to the live driver
 * decides whether posts and coroutines are accepted, so it is changed under the queue's lock.
 */
#include "tamsel/core/runtime.h"

#include "engine/content/type.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/owner.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "tamsel/ads/advertising.h"
#include "tamsel/core/data.h"
#include "tamsel/core/my_input.h"
#include "tamsel/core/storage.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace Tamsel {
namespace {

// Each entry type gets its own function-local list, built on first use, so registration works
// during static initialization too. The capacity counts only on that first call; it is a
// reservation and not a limit.
template <class T> std::vector<T*>& TickList(std::size_t capacity) {
    static std::vector<T*> list = [capacity] {
        std::vector<T*> l;
        l.reserve(capacity);
        return l;
    }();
    return list;
}
std::vector<ITickSystem*>& Ticks() { return TickList<ITickSystem>(1024); }
std::vector<IFixedTickSystem*>& FixedTicks() { return TickList<IFixedTickSystem>(512); }
std::vector<ILateTickSystem*>& LateTicks() { return TickList<ILateTickSystem>(256); }

// Erases one match and keeps the order of the rest. An entry added twice still ticks once per pass
// after one removal, and an unknown entry is ignored.
template <class T> void RemoveFirst(std::vector<T*>& list, T* entry) {
    if (auto it = std::find(list.begin(), list.end(), entry); it != list.end()) list.erase(it);
}

// The list's length is read again before each entry: an entry that removes itself makes the pass skip
// the one after it, and entries added during the pass tick in the same pass.
template <class T, class M> void TickAll(std::vector<T*>& list, M method) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (T* entry = list[i]) (entry->*method)();
}

// The shared queue and its one lock. `queueEmpty` lets the main thread skip the lock on quiet frames.
std::mutex queueLock;
std::vector<Action<>> toMainThreads;
std::atomic<bool> queueEmpty{true};
// Drained actions not yet run: what an action that threw left behind runs at the next drain.
std::deque<Action<>> localToMainThreads;

ActionEvent<>* PhaseEvent(UpdateMode mode) {
    switch (mode) {
    case UpdateMode::Update:
        return &Runtime::update;
    case UpdateMode::LateUpdate:
        return &Runtime::lateUpdate;
    case UpdateMode::FixedUpdate:
        return &Runtime::fixedUpdate;
    case UpdateMode::WaitForFixedUpdate:
        return &Runtime::waitForFixedUpdate;
    case UpdateMode::WaitForEndOfFrame:
        return &Runtime::waitForEndOfFrame;
    }
    // Reached only by a value cast from outside the enumerators. Add and Remove dereference the
    // result at once, so this throws rather than returning null.
    throw std::out_of_range(fmt::format("mode: {} is not an update mode", static_cast<int>(mode)));
}

bool DriverAlive() {
    auto* g = Runtime::GlobalComponent::global;
    return g != nullptr;
}

} // namespace

void Runtime::AddTick(ITickSystem* tick) { Ticks().push_back(tick); }
void Runtime::AddFixedTick(IFixedTickSystem* tick) { FixedTicks().push_back(tick); }
void Runtime::AddLateTick(ILateTickSystem* tick) { LateTicks().push_back(tick); }
void Runtime::RemoveTick(ITickSystem* tick) { RemoveFirst(Ticks(), tick); }
void Runtime::RemoveFixedTick(IFixedTickSystem* tick) { RemoveFirst(FixedTicks(), tick); }
void Runtime::RemoveLateTick(ILateTickSystem* tick) { RemoveFirst(LateTicks(), tick); }

void Runtime::Add(UpdateMode mode, const Action<>& action) { PhaseEvent(mode)->Add(action); }
void Runtime::Remove(UpdateMode mode, const Action<>& action) { PhaseEvent(mode)->Remove(action); }

void Runtime::AddPauseCallback(const Action<bool>& callback) {
    onGamePause.Remove(callback);
    onGamePause.Add(callback);
}
void Runtime::AddFocusCallback(const Action<bool>& callback) {
    onGameFocus.Remove(callback);
    onGameFocus.Add(callback);
}
void Runtime::AddQuitCallback(const Action<>& callback) {
    onGameQuit.Remove(callback);
    onGameQuit.Add(callback);
}
void Runtime::RemovePauseCallback(const Action<bool>& callback) { onGamePause.Remove(callback); }
void Runtime::RemoveFocusCallback(const Action<bool>& callback) { onGameFocus.Remove(callback); }
void Runtime::RemoveQuitCallback(const Action<>& callback) { onGameQuit.Remove(callback); }

float Runtime::GetDeltaTime(TimeMode mode) {
    const auto& clock = engine::Clock::Main();
    return mode == TimeMode::Normal ? clock.DeltaTime() : clock.UnscaledDeltaTime();
}

Runtime::DateTime Runtime::GetAppInstallTimestamp() {
    // Until the first launch has been recorded this returns the Unix epoch, the same default that
    // AutoInitialize uses to detect a first launch.
    return Storage::GetTime(std::string(APP_INSTALLATION_TIMESTAMP_PPKEY), DateTimeValue::Utc(UnixEpoch)).time;
}

engine::RoutineHandle Runtime::RunCoroutine(engine::Routine routine) {
    if (!routine.Valid() || !DriverAlive()) return {};
    return GlobalComponent::global->StartRoutine(std::move(routine));
}

void Runtime::EndCoroutine(engine::RoutineHandle routine) {
    // Id 0 marks an empty handle, such as RunCoroutine returns when there is no driver, so its
    // result can be passed here unchecked.
    if (routine.Id() == 0 || !DriverAlive()) return;
    GlobalComponent::global->StopRoutine(routine);
}

void Runtime::RunOnMainThread(Action<> action) {
    // Both the holder and the function inside it may be empty. Checking here makes the error
    // appear at the poster's call and not later in the drain.
    if (!action || !*action) throw std::invalid_argument("action");
    std::lock_guard lock(queueLock);
    // The driver pointer is written only on the main thread; reading it under the lock keeps a post that
    // races the driver's creation either queued or dropped, never half done.
    if (!DriverAlive()) return;
    toMainThreads.push_back(std::move(action));
    // Set after the push and under the same lock, so a drain that sees the flag cleared also finds
    // the action.
    queueEmpty.store(false, std::memory_order_seq_cst);
}

// Takes the shared queue in one go under the lock, then runs the actions with the lock released.
// An action may therefore call RunOnMainThread itself, which would otherwise lock the same mutex
// twice. What it posts waits for the next drain: if A posts B, A runs now and B on the next call.
void Runtime::DrainMainThreadQueue() {
    if (!queueEmpty.load(std::memory_order_seq_cst)) {
        std::lock_guard lock(queueLock);
        for (auto& a : toMainThreads)
            localToMainThreads.push_back(std::move(a));
        toMainThreads.clear();
        // Reset while the lock is still held; done after unlocking, it could overwrite the flag of
        // a post made in between and leave that action waiting.
        queueEmpty.store(true, std::memory_order_seq_cst);
    }
    // Each action leaves the list before it runs, so one that throws costs only itself this frame.
    while (!localToMainThreads.empty()) {
        Action<> next = std::move(localToMainThreads.front());
        localToMainThreads.pop_front();
        (*next)();
    }
}

void Runtime::EnableDebugLog(bool enabled) { engine::Log::SetConsoleEnabled(enabled); }

void Runtime::AutoInitialize() {
    if (initialized_) return;
    auto& object = engine::World::Main().Create("Runtime");
    object.SetPersistent(true);
    // The driver is added first, because posts and coroutines are refused until its pointer is
    // set.
    object.AddComponent<GlobalComponent>();
    Data::Init();
    Monetization::Advertising::AutoAttach(object);
    object.AddComponent<MyInput>();
    const DateTimeValue stored =
        Storage::GetTime(std::string(APP_INSTALLATION_TIMESTAMP_PPKEY), DateTimeValue::Utc(UnixEpoch));
    // Ticks equal to the epoch default mean that no launch time is stored yet. Later launches read
    // the stored value and leave it alone, so the first time is kept.
    if (stored.Ticks() == DateTimeValue::Utc(UnixEpoch).Ticks())
        Storage::SetTime(std::string(APP_INSTALLATION_TIMESTAMP_PPKEY),
                         DateTimeValue::Local(engine::Clock::Main().Now()));
    initialized_ = true;
    engine::Log::Info("Runtime has been initialized!");
}

void Runtime::NotifyFocus(bool focused) {
    if (!onGameFocus.Empty()) onGameFocus.Raise(focused);
}
void Runtime::NotifyPause(bool paused) {
    if (!onGamePause.Empty()) onGamePause.Raise(paused);
}
void Runtime::NotifyQuit() {
    if (!onGameQuit.Empty()) onGameQuit.Raise();
}

void Runtime::ResetForTests() {
    for (ActionEvent<>* e : {&fixedUpdate, &waitForFixedUpdate, &update, &lateUpdate, &waitForEndOfFrame,
                             &fixedUpdateOnceTime, &waitForFixedUpdateOnceTime, &updateOnceTime, &lateUpdateOnceTime,
                             &waitForEndOfFrameOnceTime, &editorUpdate, &editorUpdateOnceTime, &onGameQuit})
        e->Clear();
    onGamePause.Clear();
    MyInput::FingerDownEvent.Clear();
    MyInput::FingerUpEvent.Clear();
    MyInput::FingerMoveEvent.Clear();
    onGameFocus.Clear();
    Ticks().clear();
    FixedTicks().clear();
    LateTicks().clear();
    {
        std::lock_guard lock(queueLock);
        toMainThreads.clear();
        queueEmpty = true;
        GlobalComponent::global = nullptr;
    }
    // Touched outside the lock because only the main thread uses this list.
    localToMainThreads.clear();
    initialized_ = false;
    fixedFrameCount_ = 0;
}

// ---- the driver behaviour

void Runtime::GlobalComponent::Awake() {
    object().SetPersistent(true);
    std::lock_guard lock(queueLock);
    if (global != nullptr) {
        Destroy();
        return;
    }
    global = this;
    registered_ = true;
}

// These two phases have no callback override in this class, so each gets a routine that waits for
// its point in the frame.
void Runtime::GlobalComponent::Start() {
    StartRoutine(AfterFixedStepLoop());
    StartRoutine(EndOfFrameLoop());
}

void Runtime::GlobalComponent::Update() {
    TickAll(Ticks(), &ITickSystem::OnTick);
    update.Raise();
    editorUpdate.Raise();
    updateOnceTime.RaiseOnce();
    editorUpdateOnceTime.RaiseOnce();
    // Runs last, so whatever the ticks and listeners above post is carried out in the same frame.
    DrainMainThreadQueue();
}

void Runtime::GlobalComponent::LateUpdate() {
    TickAll(LateTicks(), &ILateTickSystem::OnLateTick);
    lateUpdate.Raise();
    lateUpdateOnceTime.RaiseOnce();
}

void Runtime::GlobalComponent::FixedUpdate() {
    TickAll(FixedTicks(), &IFixedTickSystem::OnFixedTick);
    fixedUpdate.Raise();
    fixedUpdateOnceTime.RaiseOnce();
}

engine::Routine Runtime::GlobalComponent::AfterFixedStepLoop() {
    while (true) {
        co_await engine::AfterFixedStep{};
        // Counted before the listeners run, so they read a number that includes the step just
        // finished: 1 during the first one.
        ++fixedFrameCount_;
        // A throwing listener ends this step only; the routine itself must live on.
        engine::Guarded("Runtime after physics step", [] {
            waitForFixedUpdate.Raise();
            waitForFixedUpdateOnceTime.RaiseOnce();
        });
    }
}

engine::Routine Runtime::GlobalComponent::EndOfFrameLoop() {
    while (true) {
        co_await engine::EndOfFrame{};
        engine::Guarded("Runtime end of frame", [] {
            waitForEndOfFrame.Raise();
            waitForEndOfFrameOnceTime.RaiseOnce();
        });
    }
}

// A disabled driver stops accepting work at once: from here on RunOnMainThread drops posts and
// RunCoroutine returns an empty handle. OnDestroy repeats the check, which does nothing if the
// pointer is already cleared.
void Runtime::GlobalComponent::OnDisable() {
    std::lock_guard lock(queueLock);
    if (global == this) global = nullptr;
}

void Runtime::GlobalComponent::OnDestroy() {
    std::lock_guard lock(queueLock);
    if (global == this) global = nullptr;
}

ENGINE_TYPE(Runtime::GlobalComponent)

} // namespace Tamsel
