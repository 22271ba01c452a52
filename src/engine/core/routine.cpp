/*
 * Runs coroutines in step with the frame loop: one scheduler list holds each started routine with
 * its owner, its innermost coroutine and what that one waits for. Awaiting records the wait
 * through SetWait; a later Tick of the matching phase finds it due, and Resume continues the leaf.
 * List entries are erased only while nothing is ticking. The clock's frame count must move on
 * before TickUpdate, or frame and time waits stay pending.
 */
#include "engine/core/routine.h"

#include "engine/core/clock.h"
#include "engine/core/owner.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace detail {

struct RoutineState {
    std::uint64_t id = 0;
    SlotId owner;
    const Tracked* ownerPtr = nullptr;
    Routine root;
    Routine::Handle leaf;
    Wait wait;
    bool running = false; // inside resume
    bool finished = false;
};

namespace {
struct Scheduler {
    std::vector<std::unique_ptr<RoutineState>> states;
    std::uint64_t nextId = 1;
    // A depth, not a flag: a routine may start another during a tick, and the inner end must not
    // permit erasing.
    int ticking = 0;
};
Scheduler& S() {
    static Scheduler s;
    return s;
}

RoutineState* FindState(std::uint64_t id) {
    for (auto& s : S().states)
        if (s->id == id && !s->finished) return s.get();
    return nullptr;
}

// Destroying a coroutine that is executing is undefined, so a routine that stops itself is only
// marked here and Resume drops its frames afterwards.
void Finish(RoutineState& st) {
    st.finished = true;
    if (!st.running) st.root = Routine(); // destroys the frames
}

void Compact() {
    if (S().ticking) return;
    auto& v = S().states;
    std::erase_if(v, [](const std::unique_ptr<RoutineState>& s) { return s->finished && !s->running; });
}

void Resume(RoutineState& st) {
    // Cleared first: the coroutine sets its next wait while it runs, and a wait of None never
    // falls due, so a nested tick can't resume it again.
    st.wait = Wait{};
    st.running = true;
    st.leaf.resume();
    st.running = false;
    if (st.root.Done()) {
        if (auto& err = st.root.Raw().promise().error) ReportException("routine", err);
        Finish(st);
    } else if (st.finished) {
        st.root = Routine(); // stopped from inside
    }
}

bool Due(const Wait& w, WaitKind phase) {
    const Clock& c = Clock::Main();
    switch (w.kind) {
    case WaitKind::NextFrame:
        // Awaited in frame 7, it is due from frame 8, even if another update tick runs in 7.
        return phase == WaitKind::NextFrame && c.FrameCount() > w.frame;
    case WaitKind::ScaledTime:
        return phase == WaitKind::NextFrame && c.Time() >= w.until && c.FrameCount() > w.frame;
    case WaitKind::UnscaledTime:
        return phase == WaitKind::NextFrame && c.UnscaledTime() >= w.until && c.FrameCount() > w.frame;
    case WaitKind::FixedStep:
        return phase == WaitKind::FixedStep;
    case WaitKind::EndOfFrame:
        return phase == WaitKind::EndOfFrame;
    case WaitKind::Condition:
        return phase == WaitKind::NextFrame && w.condition();
    case WaitKind::Routine:
        return phase == WaitKind::NextFrame && FindState(w.routine) == nullptr;
    case WaitKind::None:
        return false;
    }
    return false;
}

void Tick(WaitKind phase) {
    auto& s = S();
    ++s.ticking;
    // Routines started during the pass lie beyond count and wait for a later tick. The states are
    // held by pointer, so st stays valid when the vector grows.
    const std::size_t count = s.states.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineState& st = *s.states[i];
        if (st.finished) continue;
        if (!IsLive(st.owner)) {
            Finish(st);
            continue;
        }
        bool due = false;
        try {
            due = Due(st.wait, phase);
        } catch (...) {
            ReportException("routine wait condition", std::current_exception());
            Finish(st);
            continue;
        }
        if (due) Resume(st);
    }
    --s.ticking;
    Compact();
}

} // namespace

void SetWait(Routine::Handle h, Wait wait) {
    RoutineState* st = h.promise().state;
    if (!st) return;
    st->leaf = h;
    wait.frame = Clock::Main().FrameCount();
    st->wait = std::move(wait);
}

} // namespace detail

// The child shares the parent's state and becomes the leaf; returning its handle starts it at
// once, without nesting another resume on the stack.
std::coroutine_handle<> Routine::await_suspend(Handle parent) {
    h_.promise().state = parent.promise().state;
    h_.promise().continuation = parent;
    if (auto* st = parent.promise().state) st->leaf = h_;
    return h_;
}

void NextFrame::await_suspend(Routine::Handle h) const { detail::SetWait(h, {WaitKind::NextFrame}); }
void Seconds::await_suspend(Routine::Handle h) const {
    detail::SetWait(h, {WaitKind::ScaledTime, Clock::Main().Time() + seconds});
}
void RealSeconds::await_suspend(Routine::Handle h) const {
    detail::SetWait(h, {WaitKind::UnscaledTime, Clock::Main().UnscaledTime() + seconds});
}
void AfterFixedStep::await_suspend(Routine::Handle h) const { detail::SetWait(h, {WaitKind::FixedStep}); }
void EndOfFrame::await_suspend(Routine::Handle h) const { detail::SetWait(h, {WaitKind::EndOfFrame}); }
void Until::await_suspend(Routine::Handle h) const {
    detail::Wait w{WaitKind::Condition};
    w.condition = condition;
    detail::SetWait(h, std::move(w));
}
void RoutineHandle::await_suspend(Routine::Handle h) const {
    detail::Wait w{WaitKind::Routine};
    w.routine = id_;
    detail::SetWait(h, std::move(w));
}

bool RoutineHandle::IsRunning() const { return id_ != 0 && detail::FindState(id_) != nullptr; }
void RoutineHandle::Stop() const { Routines::Stop(*this); }

// Runs the routine up to its first wait before returning. If it finishes there, the handle still
// has an id but IsRunning is false.
RoutineHandle Routines::Start(const Tracked& owner, Routine r) {
    if (!r.Valid() || r.Done()) return {};
    auto& s = detail::S();
    auto st = std::make_unique<detail::RoutineState>();
    st->id = s.nextId++;
    st->owner = owner.Slot();
    st->ownerPtr = &owner;
    st->root = std::move(r);
    st->leaf = st->root.Raw();
    st->root.Raw().promise().state = st.get();
    auto* raw = st.get();
    s.states.push_back(std::move(st));
    RoutineHandle handle(raw->id);
    ++s.ticking;
    detail::Resume(*raw);
    --s.ticking;
    detail::Compact();
    return handle;
}

void Routines::Stop(RoutineHandle h) {
    if (auto* st = detail::FindState(h.Id())) detail::Finish(*st);
    detail::Compact();
}

// The address alone might match a new object built where a dead owner stood; the slot's generation
// tells them apart.
void Routines::StopAll(const Tracked& owner) {
    for (auto& st : detail::S().states)
        if (!st->finished && st->ownerPtr == &owner && st->owner == owner.Slot()) detail::Finish(*st);
    detail::Compact();
}

// Counts a routine of a dead owner until a tick finds it.
std::size_t Routines::RunningCount() {
    std::size_t n = 0;
    for (auto& st : detail::S().states)
        n += st->finished ? 0 : 1;
    return n;
}

void Routines::TickUpdate() { detail::Tick(WaitKind::NextFrame); }
void Routines::TickFixed() { detail::Tick(WaitKind::FixedStep); }
void Routines::TickEndOfFrame() { detail::Tick(WaitKind::EndOfFrame); }

// Ids go on rising, so handles from before can't match a new routine.
void Routines::Reset() {
    auto& v = detail::S().states;
    for (auto& st : v)
        detail::Finish(*st);
    detail::Compact();
}

} // namespace engine
