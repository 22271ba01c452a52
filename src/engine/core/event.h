#pragma once
/// Multicast events. A raise walks a snapshot in subscription order: handlers added during a raise wait for
/// the next one, handlers removed during a raise still hear it, and raises may nest. The same handler may be
/// added twice and then runs twice. Every handler has an owner and is skipped once the owner is destroyed.
///
///     Observer::WinLevel.Subscribe(this, &Holder::OnWin);     // removed by Unsubscribe(this, &Holder::OnWin)
///     button.onClick.Subscribe(*this, [this] { Close(); });   // removed by UnsubscribeAll(*this)
#include "engine/core/handle.h"
#include "engine/core/owner.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>

namespace engine {

template <class... Args> class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Adds owner->method. The owner is any Tracked object, usually the component itself.
    template <class C>
    requires std::is_base_of_v<Tracked, C>
    void Subscribe(C* owner, void (C::*method)(Args...)) {
        Entry e;
        e.owner = owner->Slot();
        e.target = owner;
        e.SetMethod(method);
        e.call = [owner, method](Args... a) { (owner->*method)(a...); };
        entries_.push_back(std::move(e));
    }

    /// Adds a callable that lives as long as its owner.
    template <class F> void Subscribe(const Tracked& owner, F&& fn) {
        Entry e;
        e.owner = owner.Slot();
        e.target = &owner;
        e.call = std::function<void(Args...)>(std::forward<F>(fn));
        entries_.push_back(std::move(e));
    }

    /// Removes the most recent subscription of owner->method; nothing when there is none.
    template <class C> void Unsubscribe(C* owner, void (C::*method)(Args...)) {
        Entry probe;
        probe.SetMethod(method);
        for (auto i = entries_.size(); i-- > 0;) {
            Entry& e = entries_[i];
            if (!e.removed && e.target == owner && e.hasMethod &&
                std::memcmp(e.method, probe.method, sizeof e.method) == 0) {
                Remove(i);
                return;
            }
        }
    }

    /// Removes every subscription of this owner.
    void UnsubscribeAll(const Tracked& owner) {
        // Marks first and compacts once: compacting also drops entries of dead owners, so the list may shrink
        // by more than the one entry removed.
        for (Entry& e : entries_)
            if (!e.removed && e.target == &owner) Mark(e);
        if (depth_ == 0) Compact();
    }

    void Clear() {
        for (Entry& e : entries_)
            Mark(e);
        if (depth_ == 0) Compact();
    }

    /// True when some live owner listens.
    [[nodiscard]] bool HasSubscribers() const {
        for (const Entry& e : entries_)
            if (!e.removed && detail::IsLive(e.owner)) return true;
        return false;
    }
    [[nodiscard]] std::size_t Count() const {
        std::size_t n = 0;
        for (const Entry& e : entries_)
            n += (!e.removed && detail::IsLive(e.owner)) ? 1 : 0;
        return n;
    }

    void Raise(Args... args) {
        const std::uint64_t serial = ++serial_;
        const std::size_t count = entries_.size();
        ++depth_;
        for (std::size_t i = 0; i < count; ++i) {
            // A deque keeps references stable while handlers subscribe more.
            const Entry& e = entries_[i];
            if (e.removedAt != 0 && e.removedAt <= serial) continue;
            if (!detail::IsLive(e.owner)) continue;
            try {
                e.call(args...);
            } catch (...) {
                ReportException("event handler", std::current_exception());
            }
        }
        if (--depth_ == 0) Compact();
    }

private:
    struct Entry {
        SlotId owner;
        const void* target = nullptr;
        alignas(std::max_align_t) unsigned char method[2 * sizeof(void*)] = {};
        bool hasMethod = false;
        bool removed = false;
        std::uint64_t removedAt = 0; // raises started after this serial skip the entry
        std::function<void(Args...)> call;

        template <class M> void SetMethod(M m) {
            static_assert(sizeof(M) <= sizeof(method));
            std::memset(method, 0, sizeof method);
            std::memcpy(method, &m, sizeof m);
            hasMethod = true;
        }
    };

    void Mark(Entry& e) {
        e.removed = true;
        e.removedAt = serial_ + 1;
    }

    void Remove(std::size_t i) {
        Mark(entries_[i]);
        if (depth_ == 0) Compact();
    }

    void Compact() {
        std::erase_if(entries_, [](const Entry& e) { return e.removed || !detail::IsLive(e.owner); });
    }

    std::deque<Entry> entries_;
    std::uint64_t serial_ = 0;
    int depth_ = 0;
};

} // namespace engine
