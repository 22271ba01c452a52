#pragma once
/// The base of every behaviour. A component lives on one Object and hears its lifecycle:
///
///   Awake      once, when its object is first active in the hierarchy (even while the component is disabled)
///   OnEnable   each time it becomes active and enabled
///   Start      once, before its first update, while active and enabled (parents before children)
///   FixedUpdate, Update, LateUpdate   each physics step / frame while active and enabled
///   OnDisable  each time it stops being active and enabled (also before destruction)
///   OnDestroy  once, when destroyed, if it was awoken
///
/// Override only what you need; a component that does not override Update costs nothing per frame.
/// Everything a component starts (subscriptions, timers, tweens, routines) names it as owner and stops with it.
#include "engine/core/handle.h"
#include "engine/core/routine.h"

#include <string>
#include <vector>

namespace engine {

class Object;
class Transform;
class TypeInfo;
class TweenMaker;
class TimerMaker;

class Component : public Tracked {
public:
    Component() = default;
    ~Component() override = default;

    [[nodiscard]] Object& object() const { return *object_; }
    [[nodiscard]] Transform& transform() const;

    [[nodiscard]] bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object active in the hierarchy, and not destroyed.
    [[nodiscard]] bool IsActiveAndEnabled() const { return hooked_; }

    /// The registered type, or nullptr for an unregistered class.
    [[nodiscard]] const TypeInfo* Type() const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    [[nodiscard]] bool CompareTag(std::string_view tag) const;

    /// Destroys this component at the end of the frame.
    void Destroy();

    /// Runs a routine owned by this component, up to its first wait.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle) { Routines::Stop(handle); }
    void StopAllRoutines() { Routines::StopAll(*this); }
    /// Tweens and timers owned by this component (include engine/animation/tween.h to use them).
    [[nodiscard]] TweenMaker Tweens() const;
    [[nodiscard]] TimerMaker Timers() const;

    // Lifecycle. Public so that the registry can see them; only the engine calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { skip_ |= kSkipUpdate; }
    virtual void FixedUpdate() { skip_ |= kSkipFixed; }
    virtual void LateUpdate() { skip_ |= kSkipLate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class World;
    friend class ObjectBuilder;
    static constexpr unsigned kSkipUpdate = 1, kSkipFixed = 2, kSkipLate = 4;

    Object* object_ = nullptr;
    mutable const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool hooked_ = false; // OnEnable ran without a matching OnDisable
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
    unsigned skip_ = 0;   // base versions of the per-frame hooks ran: not overridden
    unsigned listed_ = 0; // which per-frame lists hold it
};

} // namespace engine
