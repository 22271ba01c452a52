#pragma once
/// Routines: C++20 coroutines that wait on frames, time and conditions.
///
///     engine::Routine Blink() {
///         while (true) {
///             co_await engine::Seconds(0.5f);
///             Toggle();
///         }
///     }
///     StartRoutine(Blink());   // from a component: runs to its first wait inside this call
///
/// A routine belongs to an owner and ends, with its frames destroyed, when the owner is destroyed; a
/// component's routines also end when its object is deactivated. Awaiting another Routine runs it inline.
///
/// g++ 12 double-frees by-value lambda captures and aggregate temporaries that appear inside a co_await
/// expression: name them in a local first (`auto wait = engine::Until(pred); co_await wait;`).
#include "engine/core/handle.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

namespace detail {
struct RoutineState;
}

class Routine {
public:
    struct promise_type {
        detail::RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto c = h.promise().continuation;
                return c ? c : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() { Destroy(); }

    [[nodiscard]] bool Valid() const { return static_cast<bool>(h_); }
    [[nodiscard]] bool Done() const { return !h_ || h_.done(); }
    [[nodiscard]] Handle Raw() const { return h_; }

    // Awaiting a routine runs it inline; the awaiting routine goes on when it ends.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent);
    void await_resume() const {
        if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
    }

private:
    void Destroy() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

/// Names a started routine. Reads as not running once it ended or was stopped. Awaitable.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}
    [[nodiscard]] bool IsRunning() const;
    void Stop() const;
    [[nodiscard]] std::uint64_t Id() const { return id_; }

    bool await_ready() const noexcept { return !IsRunning(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}

private:
    std::uint64_t id_ = 0;
};

enum class WaitKind { None, NextFrame, ScaledTime, UnscaledTime, FixedStep, EndOfFrame, Condition, Routine };

namespace detail {
struct Wait {
    WaitKind kind = WaitKind::None;
    double until = 0;
    std::int64_t frame = 0;
    std::uint64_t routine = 0;
    std::function<bool()> condition; // true when the wait is over
};
void SetWait(Routine::Handle h, Wait wait);
} // namespace detail

/// Resume on the next frame, after the components' updates.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
/// Resume once this many scaled seconds have passed (at an update).
struct Seconds {
    float seconds;
    explicit Seconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
/// The same in unscaled (real or virtual) seconds.
struct RealSeconds {
    float seconds;
    explicit RealSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
/// Resume right after the next physics step.
struct AfterFixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
/// Resume at the end of this frame, after drawing.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
/// Resume at the first update at which the condition holds (checked once per frame).
struct Until {
    std::function<bool()> condition;
    explicit Until(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// The scheduler of every routine. The frame loop calls the Tick functions; everyone else only starts and stops.
class Routines {
public:
    /// Starts r under owner, running it to its first wait now.
    static RoutineHandle Start(const Tracked& owner, Routine r);
    static void Stop(RoutineHandle h);
    static void StopAll(const Tracked& owner);
    static std::size_t RunningCount();

    static void TickUpdate();
    static void TickFixed();
    static void TickEndOfFrame();
    /// Ends every routine (a test or the world shutting down).
    static void Reset();
};

} // namespace engine
