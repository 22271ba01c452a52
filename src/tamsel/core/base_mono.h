#pragma once
/// Bases of the framework's behaviours. Mono adds short typed look-ups; BaseMono also ticks through the
/// frame driver: while enabled it sits in all three tick lists and forwards each tick to a hook, so
/// framework behaviours run in the order they were enabled.
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "tamsel/core/runtime.h"

#include <vector>

namespace Tamsel {

class Mono : public engine::Component {
public:
    template <class T> [[nodiscard]] T* Get() const { return object().GetComponent<T>(); }
    template <class T> [[nodiscard]] std::vector<T*> Gets() const { return object().GetComponents<T>(); }
    template <class T> [[nodiscard]] T* ChildrenGet() const { return GetComponentInChildren<T>(); }
    template <class T> [[nodiscard]] std::vector<T*> ChildrenGets() const {
        std::vector<T*> out;
        Collect(transform(), out);
        return out;
    }
    template <class T> [[nodiscard]] T* ParentGet() const { return GetComponentInParent<T>(); }
    template <class T> [[nodiscard]] std::vector<T*> ParentGets() const {
        std::vector<T*> out;
        for (engine::Transform* t = &transform(); t != nullptr; t = t->Parent())
            if (t->object().ActiveInHierarchy()) t->object().GetComponents(out);
        return out;
    }
    template <class T> [[nodiscard]] static T* Find() { return engine::World::Main().FindObjectOfType<T>(); }
    template <class T> [[nodiscard]] static std::vector<T*> Finds() {
        return engine::World::Main().FindObjectsOfType<T>();
    }

private:
    template <class T> static void Collect(engine::Transform& t, std::vector<T*>& out) {
        if (!t.object().ActiveInHierarchy()) return;
        t.object().GetComponents(out);
        for (engine::Transform* child : t.Children())
            Collect(*child, out);
    }
};

class BaseMono : public Mono, public ITickSystem, public IFixedTickSystem, public ILateTickSystem {
public:
    /// The object's transform, set at the first enable.
    [[nodiscard]] engine::Transform* CachedTransform() const { return cachedTransform_; }

    void OnEnable() final;
    void OnDisable() final;
    void OnTick() final { Tick(); }
    void OnFixedTick() final { FixedTick(); }
    void OnLateTick() final { LateTick(); }

protected:
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    virtual void Tick() {}
    virtual void FixedTick() {}
    virtual void LateTick() {}

private:
    engine::Transform* cachedTransform_ = nullptr;
};

} // namespace Tamsel
