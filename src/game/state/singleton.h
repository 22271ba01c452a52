#pragma once
/// Bases of the services that exist once and are reached from anywhere through T::Instance().
///
///     class SoundController final : public SingletonDontDestroy<SoundController> {
///         void OnAwake() override { ... }   // runs only for the copy that stays
///     };
///
/// Instance() answers the registered copy or, before it woke, finds the first active one in the world and
/// registers it; it answers nullptr while there is none and searches again next time. A second copy that
/// wakes while the first lives switches its object off and destroys it, and its OnAwake never runs.
/// The slot holds a checked handle, so a destroyed service is never answered.
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace game {

namespace detail {
template <class T> class SingletonSlot {
public:
    [[nodiscard]] static T* Instance() {
        if (T* t = slot.Get()) return t;
        slot = engine::World::Main().FindObjectOfType<T>();
        return slot.Get();
    }

protected:
    /// Registers self, or destroys the object of a copy that came second. Answers whether self stays.
    static bool Claim(T& self) {
        T* current = slot.Get();
        if (current && current != &self) {
            self.object().SetActive(false);
            self.object().Destroy();
            return false;
        }
        slot = &self;
        return true;
    }
    static void Release(T& self) {
        if (slot.Get() == &self) slot.Reset();
    }

private:
    static inline engine::Handle<T> slot;
};
} // namespace detail

/// A service that outlives every change of screen.
template <class T> class SingletonDontDestroy : public engine::Component, public detail::SingletonSlot<T> {
public:
    void Awake() final {
        object().SetPersistent(true);
        if (this->Claim(static_cast<T&>(*this))) OnAwake();
    }

protected:
    virtual void OnAwake() {}
};

/// A service of one screen; its slot empties when it is destroyed. A subclass that overrides OnDestroy calls
/// this one.
template <class T> class Singleton : public engine::Component, public detail::SingletonSlot<T> {
public:
    void Awake() final {
        if (this->Claim(static_cast<T&>(*this))) OnAwake();
    }
    void OnDestroy() override { this->Release(static_cast<T&>(*this)); }

protected:
    virtual void OnAwake() {}
};

} // namespace game
