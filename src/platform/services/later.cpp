/*
 * Holds callbacks until their delay has passed and a later frame has begun, then runs them from a
 * hook in the world's update. Post may be called from several threads as far as the queue goes,
 * since a mutex guards it; the callbacks run wherever the hook does.
 */
#include "platform/services/later.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "platform/services/service_settings.h"

#include <exception>
#include <mutex>
#include <vector>

namespace platform {
namespace {

struct Answer {
    double due;
    std::int64_t frame; // the frame it was asked in; it runs in a later one
    std::function<void()> run;
};

struct Queue {
    std::mutex lock;
    std::vector<Answer> waiting;
    bool hooked = false;
};

Queue& Shared() {
    static Queue queue;
    return queue;
}

void RunDue() {
    auto& clock = engine::Clock::Main();
    const double now = clock.RealtimeSinceStartup();
    // Due answers are moved out under the lock and run after it is released, because an answer may
    // call Post, which takes the same mutex.
    std::vector<Answer> due;
    {
        auto& q = Shared();
        std::lock_guard hold(q.lock);
        // An answer posted in frame 10 with no delay is due at once but runs in frame 11 at the
        // earliest. Erasing in place keeps the posting order.
        for (auto i = q.waiting.begin(); i != q.waiting.end();)
            if (i->due <= now && i->frame < clock.FrameCount()) {
                due.push_back(std::move(*i));
                i = q.waiting.erase(i);
            } else {
                ++i;
            }
    }
    for (auto& answer : due)
        try {
            answer.run();
        } catch (const std::exception& e) {
            engine::Log::Error("A service's answer failed: {}", e.what());
        }
}

} // namespace

void Later::Post(std::function<void()> answer) { Post(Services::Settings().latency, std::move(answer)); }

void Later::Post(double seconds, std::function<void()> answer) {
    if (!answer) return;
    auto& clock = engine::Clock::Main();
    auto& q = Shared();
    std::lock_guard hold(q.lock);
    if (!q.hooked) {
        // Before the components' updates, so that an answer is seen by the frame it arrives in.
        engine::World::Main().AddHook(engine::Phase::Update, engine::kComponentOrder - 10, RunDue);
        q.hooked = true;
    }
    q.waiting.push_back({clock.RealtimeSinceStartup() + seconds, clock.FrameCount(), std::move(answer)});
}

int Later::Pending() {
    std::lock_guard hold(Shared().lock);
    return static_cast<int>(Shared().waiting.size());
}

// The hook stays in place, and so does its flag.
void Later::Reset() {
    std::lock_guard hold(Shared().lock);
    Shared().waiting.clear();
}

} // namespace platform
