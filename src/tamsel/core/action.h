#pragma once
/// Actions and action lists of the framework. An action is a shared callable: the handle is its identity,
/// so a listener is removed by the handle it was added with.
///
///     auto step = Tamsel::MakeAction([this] { Advance(); });
///     Tamsel::Runtime::Add(Tamsel::UpdateMode::Update, step);   // later: Runtime::Remove(mode, step)
///
/// ActionEvent keeps its listeners in order; the same action may be added twice and then runs twice.
/// Adding and removing are safe from any thread; raising calls a snapshot on the raising thread.
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Tamsel {

template <class... Args> using Action = std::shared_ptr<const std::function<void(Args...)>>;

/// An action of the given argument types: MakeAction(fn) takes none, MakeAction<bool>(fn) one bool.
template <class... Args, class F> Action<Args...> MakeAction(F&& f) {
    return std::make_shared<const std::function<void(Args...)>>(std::forward<F>(f));
}

template <class... Args> class ActionEvent {
public:
    using Listener = Action<Args...>;

    void Add(Listener listener) {
        if (!listener) return;
        std::lock_guard lock(mutex_);
        listeners_.push_back(std::move(listener));
    }
    /// Takes out the most recently added subscription of this listener; nothing when there is none.
    void Remove(const Listener& listener) {
        std::lock_guard lock(mutex_);
        for (auto i = listeners_.size(); i-- > 0;)
            if (listeners_[i] == listener) {
                listeners_.erase(listeners_.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
    }
    [[nodiscard]] bool Empty() const {
        std::lock_guard lock(mutex_);
        return listeners_.empty();
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        listeners_.clear();
    }
    /// Calls the listeners present at the start of the raise, in order. An exception leaves the raise.
    void Raise(Args... args) {
        for (const Listener& l : Snapshot())
            (*l)(args...);
    }
    /// Takes the listeners out and calls them: a one-shot raise. Listeners added meanwhile wait for the next.
    void RaiseOnce(Args... args) {
        std::vector<Listener> taken;
        {
            std::lock_guard lock(mutex_);
            taken.swap(listeners_);
        }
        for (const Listener& l : taken)
            (*l)(args...);
    }

private:
    std::vector<Listener> Snapshot() const {
        std::lock_guard lock(mutex_);
        return listeners_;
    }
    mutable std::mutex mutex_;
    std::vector<Listener> listeners_;
};

} // namespace Tamsel
