#pragma once
/// Checked handles. Anything a handle may point at derives from Tracked; destroying it makes every handle to
/// it read as empty at once, although its memory lives on until the end of the frame.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

struct SlotId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    friend bool operator==(SlotId, SlotId) = default;
};

/// Thrown when an empty handle is used. The frame loop catches it around every callback and logs it.
class DeadHandleError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace detail {
SlotId AcquireSlot();
void ReleaseSlot(SlotId id);
void Invalidate(SlotId id);
bool IsLive(SlotId id);
[[noreturn]] void ThrowDeadHandle(const char* what);
} // namespace detail

class Tracked {
public:
    Tracked() : slot_(detail::AcquireSlot()) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { detail::ReleaseSlot(slot_); }

    /// False once destroyed, even while the memory still exists.
    [[nodiscard]] bool IsAlive() const { return detail::IsLive(slot_); }
    [[nodiscard]] SlotId Slot() const { return slot_; }

protected:
    /// Every handle to this reads as empty from now on.
    void Invalidate() { detail::Invalidate(slot_); }

private:
    SlotId slot_;
};

template <class T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : ptr_(target), id_(target ? Base(target)->Slot() : SlotId{}) {}
    Handle(T& target) : Handle(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : Handle(other.Get()) {}

    /// The target, or nullptr when there is none or it was destroyed.
    [[nodiscard]] T* Get() const { return ptr_ && detail::IsLive(id_) ? ptr_ : nullptr; }
    /// The target; throws DeadHandleError when empty.
    T& operator*() const { return *Checked(); }
    T* operator->() const { return Checked(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = Handle(); }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

private:
    static const Tracked* Base(const T* t) { return static_cast<const Tracked*>(t); }
    T* Checked() const {
        T* t = Get();
        if (!t) detail::ThrowDeadHandle(typeid(T).name());
        return t;
    }

    T* ptr_ = nullptr;
    SlotId id_;
};

} // namespace engine
