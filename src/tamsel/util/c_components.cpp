/*
 * Measures components and looks up scene roots for the templates in the header, which do the typed
 * searching. GetBounds collects its components into an untyped list and passes it to UnionOfBoxes,
 * with DefaultBoxOf when the caller gives no measure. GetSceneObjectsOfType starts its walk from
 * SceneRoots.
 */
#include "tamsel/util/c_components.h"

#include "engine/physics/collider2d.h"
#include "engine/physics/physics3d.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "tamsel/util/world_boxes.h"

#include <cxxabi.h>
#include <glm/gtx/norm.hpp>
#include <memory>
#include <optional>

namespace Tamsel::C {

namespace detail {
bool IsMissing(const engine::Object* object) { return !object || !object->IsAlive(); }
bool IsMissing(const engine::Component* component) { return !component || !component->IsAlive(); }

std::string TypeName(const std::type_info& cls) {
    if (const engine::TypeInfo* t = engine::Registry::ForClass(std::type_index(cls))) return t->Name();
    int status = 0;
    // The demangler allocates its result with malloc, so free must release it.
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(cls.name(), nullptr, nullptr, &status),
                                                     &std::free);
    return status == 0 && name ? name.get() : cls.name();
}

Bounds UnionOfBoxes(const std::vector<engine::Component*>& components, bool includeInactive, const BoxOf& boxOf) {
    constexpr float kNoSize = 1e-10f;
    std::optional<Bounds> box;
    for (engine::Component* c : components) {
        // A particle system on the same object rules out its other components too, a collider
        // included.
        if (IsMissing(c) || c->object().GetComponent<engine::ParticleSystem>()) continue;
        // Colliders, renderers and behaviours alike can be switched off.
        if (!includeInactive && !c->Enabled()) continue;
        const Bounds b = boxOf(*c);
        // The length is squared, so a union under 1e-5 across counts as having no size. A point
        // followed by a unit box gives just the unit box; in the reverse order the point stretches
        // the box.
        if (!box || glm::length2(box->Size()) < kNoSize)
            box = b;
        else
            box->Encapsulate(b);
    }
    return box.value_or(Bounds{});
}
} // namespace detail

Bounds DefaultBoxOf(const engine::Component& component) {
    if (const auto* c = dynamic_cast<const engine::Collider*>(&component)) return WorldBox(*c);
    if (const auto* c = dynamic_cast<const engine::Collider2D*>(&component)) return WorldBox(*c);
    if (const auto* r = dynamic_cast<const engine::Renderer*>(&component)) return WorldBox(*r);
    return {};
}

std::vector<engine::Object*> SceneRoots() {
    std::vector<engine::Object*> roots;
    // Inactive roots stay in, unlike in FindObjectsOfInterface.
    for (const auto& o : engine::World::Main().Objects())
        if (!o->IsDestroyed() && !o->IsTemplate() && !o->transform().Parent()) roots.push_back(o.get());
    return roots;
}

} // namespace Tamsel::C
