/*
 * Hands a component's requests on to its object, the registry, the world's destroy queue or the
 * routines; all but Type rely on object_ being set.
 */
#include "engine/scene/component.h"

#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

const TypeInfo* Component::Type() const {
    // typeid sees the most derived class. A null result is looked up again on the next call.
    if (!type_) type_ = Registry::ForClass(std::type_index(typeid(*this)));
    return type_;
}

Transform& Component::transform() const { return object_->transform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    object_->RefreshComponent(*this);
}

bool Component::CompareTag(std::string_view tag) const { return object_->CompareTag(tag); }

void Component::Destroy() {
    // An object's transform cannot be destroyed on its own.
    if (destroyed_ || this == static_cast<Component*>(&object_->transform())) return;
    World::Main().QueueDestroy(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object_->ActiveInHierarchy()) {
        Log::Warn("routine not started: '{}' is inactive", object_->Name());
        return {};
    }
    return Routines::Start(*this, std::move(routine));
}

} // namespace engine
