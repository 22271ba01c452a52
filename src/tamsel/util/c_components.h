#pragma once
/// Components found, added, fetched safely and measured across scene objects. An object or component counts as
/// missing when the pointer is null or the engine has destroyed it.
#include "engine/content/templates.h"
#include "engine/content/type.h"
#include "engine/core/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "tamsel/util/c_values.h"

#include <functional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {
class Renderer;
}

namespace Tamsel::C {

namespace detail {
bool IsMissing(const engine::Object* object);
bool IsMissing(const engine::Component* component);
std::string TypeName(const std::type_info& cls);
} // namespace detail

/// A new T on the object; null, adding nothing, for a missing object. recordUndo is for editor tools.
template <class T> T* AddComponent(engine::Object* gameObject, bool recordUndo = true) {
    (void)recordUndo;
    if (!gameObject || detail::IsMissing(gameObject)) return nullptr;
    return &gameObject->AddComponent<T>();
}
/// A new T, handed to setup (when given) before it is returned.
template <class T> T& AddBlankComponent(engine::Object& target, const std::function<void(T&)>& setup = {}) {
    T& c = target.AddComponent<T>();
    if (setup) setup(c);
    return c;
}
/// The object's first T, or a new one; null for a missing object.
template <class T> T* GetOrAddComponent(engine::Object* gameObject, bool recordUndo = true) {
    (void)recordUndo;
    if (!gameObject || detail::IsMissing(gameObject)) return nullptr;
    if (T* c = gameObject->GetComponent<T>()) return c;
    return AddComponent<T>(gameObject, false);
}
template <class T> T& GetComponentSafely(engine::Object& target) {
    if (T* c = target.GetComponent<T>()) return *c;
    return target.AddComponent<T>();
}
template <class T> T& GetComponentSafely(engine::Component& target) { return GetComponentSafely<T>(target.object()); }
/// Any class or interface a component may be.
template <class T> bool TryGetComponent(const engine::Object& gameObject, T*& component) {
    component = gameObject.GetComponent<T>();
    return component != nullptr;
}

/// The first T on the component's parent and then its ancestors, else on its own object and its descendants
/// (active objects only). None anywhere is std::runtime_error named after T.
template <class T> T& GetNearby(const engine::Component& component) {
    const engine::Object& self = component.object();
    if (const engine::Transform* parent = self.transform().Parent())
        if (T* c = parent->object().GetComponentInParent<T>()) return *c;
    if (T* c = self.GetComponentInChildren<T>()) return *c;
    throw std::runtime_error(detail::TypeName(typeid(T)));
}

/// Calls the action with the component when it is present (missing when destroyed).
template <class T, class F> void IfNotNull(T* component, F&& action) {
    if (!detail::IsMissing(component)) action(component);
}
/// Calls the action with the component when it is missing or destroyed.
template <class T, class F> void IfNull(T* component, F&& action) {
    if (detail::IsMissing(component)) action(component);
}

/// A copy of a template (an object or one of its components) under `parent`.
inline engine::Object& Instantiate(const engine::Object& original, engine::Transform* parent, bool link = true) {
    (void)link;
    return engine::Instantiate(original, parent);
}
template <class T> T& Instantiate(const T& original, engine::Transform* parent, bool link = true) {
    (void)link;
    return engine::Instantiate(original, parent);
}
/// Destroys a present object (or component) at the end of the frame; always null, to clear a reference with.
template <class T> std::nullptr_t Destroy(T* o) {
    if (o && !detail::IsMissing(o)) o->Destroy();
    return nullptr;
}

/// A component and the same component seen as T.
template <class T> struct ComponentOfInterface {
    engine::Component* component;
    T* interface;
    ComponentOfInterface(engine::Component* c, T* i) : component(c), interface(i) {}
};
/// Of every active object of the open screens, the first component that is a T.
template <class T> [[nodiscard]] std::vector<T*> FindObjectsOfInterface() {
    std::vector<T*> out;
    for (const auto& o : engine::World::Main().Objects())
        if (!o->IsDestroyed() && !o->IsTemplate() && o->ActiveInHierarchy())
            if (T* c = o->GetComponent<T>()) out.push_back(c);
    return out;
}
/// Every component of the active objects of the open screens that is a T.
template <class T> [[nodiscard]] std::vector<ComponentOfInterface<T>> FindObjectsOfInterfaceAsComponents() {
    std::vector<ComponentOfInterface<T>> out;
    for (engine::Component* c : engine::World::Main().FindObjectsOfType<engine::Component>())
        if (T* i = dynamic_cast<T*>(c)) out.emplace_back(c, i);
    return out;
}
/// Root objects of the open screens, in creation order.
[[nodiscard]] std::vector<engine::Object*> SceneRoots();
/// Every T under each root, inactive objects included, in hierarchy order; found when the walk reaches it.
template <class T> [[nodiscard]] auto GetSceneObjectsOfType() {
    return SceneRoots() |
           std::views::transform([](engine::Object* root) { return root->GetComponentsInChildren<T>(true); }) |
           std::views::join;
}

using BoxOf = std::function<Bounds(const engine::Component&)>;
/// A 3D collider's box, else a 2D collider's, else a renderer's; the empty box for anything else.
[[nodiscard]] Bounds DefaultBoxOf(const engine::Component& component);
namespace detail {
Bounds UnionOfBoxes(const std::vector<engine::Component*>& components, bool includeInactive, const BoxOf& boxOf);
}
/// The union of the boxes of the T components in the hierarchy (particle systems left out). While the union
/// has no size a later box replaces it; an empty box joins it as the origin.
template <class T>
[[nodiscard]] Bounds GetBounds(const engine::Object& go, bool includeInactive = true, const BoxOf& getBounds = {}) {
    std::vector<engine::Component*> found;
    for (T* c : go.GetComponentsInChildren<T>(includeInactive))
        found.push_back(c);
    return detail::UnionOfBoxes(found, includeInactive, getBounds ? getBounds : BoxOf(DefaultBoxOf));
}

} // namespace Tamsel::C
