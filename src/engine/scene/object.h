#pragma once
/// A scene object: a name, a tag, a layer, an active flag, a transform and components.
/// Objects are created through World (or by instantiating a template) and destroyed with Destroy(); their memory
/// is freed only at the end of the frame, so a component may destroy its own object inside its own callback.
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Scene;

class Object final : public Tracked {
public:
    [[nodiscard]] const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    [[nodiscard]] bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    [[nodiscard]] int Layer() const { return layer_; }
    void SetLayer(int layer);

    [[nodiscard]] engine::Transform& transform() const { return *transform_; }

    [[nodiscard]] bool ActiveSelf() const { return activeSelf_; }
    [[nodiscard]] bool ActiveInHierarchy() const { return activeInHierarchy_; }
    /// Activation runs the hooks of every component whose state really changes, inside this call.
    void SetActive(bool active);

    /// Adds a component; on an active object it wakes and is enabled inside this call.
    template <class T, class... A> T& AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *c;
        Attach(std::move(c), true);
        return ref;
    }
    /// Adds an already made component (the loader's and the registry's route).
    Component& AddComponent(std::unique_ptr<Component> c, bool runHooks = true);

    template <class T> [[nodiscard]] T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <class T> void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    }
    template <class T> [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    /// On this object or the nearest ancestor that has one.
    template <class T> [[nodiscard]] T* GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* t = transform_; t; t = t->Parent())
            if (includeInactive || t->object().ActiveInHierarchy())
                if (T* c = t->object().GetComponent<T>()) return c;
        return nullptr;
    }
    /// Pre-order from this object, itself included.
    template <class T> [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* c = GetComponent<T>()) return c;
        for (Transform* child : transform_->Children())
            if (T* c = child->object().GetComponentInChildren<T>(includeInactive)) return c;
        return nullptr;
    }
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        GetComponents(out);
        for (Transform* child : transform_->Children())
            child->object().GetComponentsInChildren(out, includeInactive);
    }
    template <class T> [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// Destroys this object and its children at the end of the frame.
    void Destroy();
    /// Destroys now: hooks run inside this call; memory is freed at the end of the frame.
    void DestroyImmediate();
    [[nodiscard]] bool IsDestroyed() const { return destroyed_; }
    [[nodiscard]] bool DestroyPending() const { return destroyPending_; }

    /// Templates are never active and never run hooks; instantiating clones them.
    [[nodiscard]] bool IsTemplate() const { return template_; }
    /// Kept when the scene changes.
    void SetPersistent(bool persistent) { persistent_ = persistent; }
    [[nodiscard]] bool Persistent() const { return persistent_; }

    /// Re-evaluates the active state after the parent changed; the engine calls it.
    void RefreshActive();

private:
    friend class World;
    friend class ObjectBuilder;
    friend class Component;
    Object() = default;
    void Attach(std::unique_ptr<Component> c, bool runHooks);
    void RefreshComponent(Component& c);
    void RunDestroy();

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
    bool destroyPending_ = false;
    bool template_ = false;
    bool persistent_ = false;
    engine::Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T> T* Component::GetComponent() const { return object_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
    return object_->GetComponentInParent<T>(includeInactive);
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return object_->GetComponentInChildren<T>(includeInactive);
}

} // namespace engine
