#pragma once
/// Answers of the stand-in services: run on the main thread on a later frame, never inside the call that asked,
/// after the services' latency (real time, so a frozen game still hears them). Answers due together run in the
/// order they were asked for. Post is safe from any thread.
#include <functional>

namespace platform {

class Later {
public:
    /// After the services settings' latency.
    static void Post(std::function<void()> answer);
    /// After the given seconds (0: the next frame).
    static void Post(double seconds, std::function<void()> answer);
    /// Answers waiting.
    [[nodiscard]] static int Pending();
    /// Drops every waiting answer (tests).
    static void Reset();
};

} // namespace platform
