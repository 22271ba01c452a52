#pragma once
/// Turns each step's list of touching pairs into enter, stay and exit events, keyed by the two colliders (not
/// by native shapes), so rebuilding a shape or re-filtering a pair that still touches fires nothing new.
/// Storage is reused from step to step: a steady scene allocates nothing.
#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/core/owner.h"
#include "engine/scene/object.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine::detail {

enum class PairEvent { Enter, Stay, Exit };

template <class C, class Payload> class PairTracker {
public:
    struct Pair {
        std::uint64_t key;
        Handle<C> a, b;
        bool trigger;
        bool announced;
        Payload data;
    };
    struct Event {
        PairEvent kind;
        Pair* pair;
    };

    /// Starts a step's gathering.
    void Begin() { current_.clear(); }
    /// Adds a touching pair; ids order the key, so (a, b) and (b, a) are one pair.
    void Add(std::uint32_t idA, C& a, std::uint32_t idB, C& b, bool trigger, const Payload& data) {
        if (idA > idB) {
            std::swap(idA, idB);
            current_.push_back({Key(idA, idB), Handle<C>(&b), Handle<C>(&a), trigger, false, data});
            current_.back().data.Swap();
        } else {
            current_.push_back({Key(idA, idB), Handle<C>(&a), Handle<C>(&b), trigger, false, data});
        }
    }
    /// Diffs with the last step; `merge(into, from)` joins duplicates of one pair (several shapes touching).
    template <class Merge> void Finish(Merge&& merge) {
        std::sort(current_.begin(), current_.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
        std::size_t w = 0;
        for (std::size_t r = 0; r < current_.size(); ++r) {
            if (w > 0 && current_[w - 1].key == current_[r].key) {
                merge(current_[w - 1].data, current_[r].data);
                continue;
            }
            if (w != r) current_[w] = current_[r];
            ++w;
        }
        current_.resize(w);
        events_.clear();
        std::size_t i = 0, j = 0;
        while (i < previous_.size() || j < current_.size()) {
            if (j == current_.size() || (i < previous_.size() && previous_[i].key < current_[j].key)) {
                if (previous_[i].announced) exits_.push_back(previous_[i]);
                ++i;
            } else if (i == previous_.size() || current_[j].key < previous_[i].key) {
                events_.push_back({PairEvent::Enter, &current_[j]});
                ++j;
            } else {
                bool was = previous_[i].announced;
                current_[j].announced = was;
                events_.push_back({was ? PairEvent::Stay : PairEvent::Enter, &current_[j]});
                ++i;
                ++j;
            }
        }
        for (Pair& p : exits_)
            events_.push_back({PairEvent::Exit, &p});
        previous_.swap(current_);
        // Events point into previous_ (now holding this step's pairs) and exits_.
    }
    [[nodiscard]] std::vector<Event>& Events() { return events_; }
    /// Clears the exits once dispatched.
    void EndDispatch() {
        exits_.clear();
        events_.clear();
    }
    void Reset() {
        previous_.clear();
        current_.clear();
        exits_.clear();
        events_.clear();
    }
    /// The pairs touching after the last step.
    [[nodiscard]] const std::vector<Pair>& Touching() const { return previous_; }

private:
    static std::uint64_t Key(std::uint32_t a, std::uint32_t b) { return (std::uint64_t{a} << 32) | b; }
    std::vector<Pair> previous_, current_, exits_;
    std::vector<Event> events_;
};

/// The listeners of a collider: components of interface L on its object and on its body's object. Rebuilt only
/// when either object's component list changes size.
template <class L> struct ListenerCache {
    std::size_t key = ~std::size_t{0};
    const Object* bodyObject = nullptr;
    std::vector<std::pair<Component*, L*>> list;

    void Refresh(const Object& own, const Object* body) {
        const std::size_t k = own.Components().size() + ((body ? body->Components().size() : 0) << 16);
        if (k == key && body == bodyObject) return;
        key = k;
        bodyObject = body;
        list.clear();
        auto collect = [this](const Object& o) {
            for (const auto& c : o.Components())
                if (auto* l = dynamic_cast<L*>(c.get())) list.emplace_back(c.get(), l);
        };
        collect(own);
        if (body && body != &own) collect(*body);
    }
    /// Calls each listener still alive on an active object; a throwing listener is logged and the rest still hear.
    template <class F> void Call(const Object& self, F&& f) const {
        for (const auto& [component, listener] : list) {
            if (!component->IsAlive() || !component->object().ActiveInHierarchy()) continue;
            try {
                f(*listener);
            } catch (...) {
                ReportException(self.Name(), std::current_exception());
            }
        }
    }
};

/// Delivers a step's events to both sides of each pair. An enter or stay whose collider an earlier callback of
/// the batch switched off is dropped (it enters later if it still touches once back on); the two sides of one
/// pair always both hear it. `deliver(kind, pair, sideA, self, other)`; `other` may be gone for an exit.
template <class Tracker, class Deliver> void DispatchEvents(Tracker& tracker, Deliver&& deliver) {
    for (auto& e : tracker.Events()) {
        auto& p = *e.pair;
        auto* a = p.a.Get();
        auto* b = p.b.Get();
        if (e.kind != PairEvent::Exit) {
            if (!a || !b || !a->IsActiveAndEnabled() || !b->IsActiveAndEnabled()) {
                p.announced = false;
                continue;
            }
            p.announced = true;
        }
        if (a) deliver(e.kind, p, true, *a, b);
        if (b && b->IsAlive()) deliver(e.kind, p, false, *b, a);
    }
    tracker.EndDispatch();
}

} // namespace engine::detail
