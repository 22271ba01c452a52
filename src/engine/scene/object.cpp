/*
 * Drives the life cycle of an object and its components: Awake, listing with the World, OnEnable,
 * OnDisable and OnDestroy. The effective state activeInHierarchy_ is cached and recomputed by
 * RefreshActive, which passes a change down the subtree; RefreshComponent then brings one
 * component in line with it. Destruction sets its flag first and reuses the same path to switch
 * everything off. Hooks run inside these calls and may call back into them, so state is stored
 * before a hook runs and checked again afterwards.
 */
#include "engine/scene/object.h"

#include "engine/core/log.h"
#include "engine/core/owner.h"
#include "engine/scene/world.h"

namespace engine {

void Object::SetLayer(int layer) { layer_ = layer < 0 ? 0 : (layer > 31 ? 31 : layer); }

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive();
}

Component& Object::AddComponent(std::unique_ptr<Component> c, bool runHooks) {
    Component& ref = *c;
    Attach(std::move(c), runHooks);
    return ref;
}

void Object::Attach(std::unique_ptr<Component> c, bool runHooks) {
    Component& ref = *c;
    ref.object_ = this;
    components_.push_back(std::move(c));
    // On an inactive object the component is only stored; RefreshActive wakes it when the object
    // first becomes active.
    if (runHooks && activeInHierarchy_) {
        ref.awoken_ = true;
        Guarded("Awake", [&ref] { ref.Awake(); });
        // Awake may have destroyed the component, in which case it must not be enabled.
        if (ref.IsAlive()) RefreshComponent(ref);
    }
}

void Object::RefreshComponent(Component& c) {
    const bool want = activeInHierarchy_ && c.enabled_ && !c.destroyed_ && !destroyed_;
    if (want == c.hooked_) return;
    // Stored before the hooks run, so that an OnEnable which disables its own component finds
    // hooked_ true and gets a proper OnDisable.
    c.hooked_ = want;
    World& world = World::Main();
    if (want) {
        world.List(c);
        if (!c.started_) world.QueueStart(c);
        Guarded("OnEnable", [&c] { c.OnEnable(); });
    } else {
        world.Unlist(c);
        Guarded("OnDisable", [&c] { c.OnDisable(); });
    }
}

void Object::RefreshActive() {
    Transform* parent = transform_ ? transform_->Parent() : nullptr;
    // A child cannot be active under an inactive parent, whatever its own flag says; activeSelf_
    // is kept, so it comes back with the parent.
    const bool want = !destroyed_ && !template_ && activeSelf_ && (!parent || parent->object().activeInHierarchy_);
    if (want == activeInHierarchy_) return;
    activeInHierarchy_ = want;
    // Goes by index because a hook may add components and move the vector. One added by a hook
    // while the object is active has already run its own hooks in Attach, and the loop then finds
    // nothing to do for it.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (activeInHierarchy_ != want) return; // a hook changed it again; that call did the rest
        Component& c = *components_[i];
        if (c.destroyed_) continue;
        if (want && !c.awoken_) {
            c.awoken_ = true;
            Guarded("Awake", [&c] { c.Awake(); });
        }
        RefreshComponent(c);
        if (!want) Routines::StopAll(c); // deactivation ends routines
    }
    for (std::size_t i = 0; transform_ && i < transform_->ChildCount(); ++i) {
        if (activeInHierarchy_ != want) return;
        transform_->Child(i).object().RefreshActive();
    }
}

void Object::Destroy() {
    if (destroyed_) return;
    World::Main().QueueDestroy(*this);
}

void Object::DestroyImmediate() { RunDestroy(); }

void Object::RunDestroy() {
    if (destroyed_) return;
    // A destroyed object counts as inactive: this runs OnDisable over the subtree, in pre-order.
    destroyed_ = true;
    RefreshActive();
    // Children finish before this object's own components get OnDestroy. A child sees that its
    // parent is destroyed and does not detach, so the indices hold during the loop.
    for (std::size_t i = 0; i < transform_->ChildCount(); ++i)
        transform_->Child(i).object().RunDestroy();
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        c->destroyed_ = true;
        // A component that never woke gets no OnDestroy.
        if (c->awoken_) Guarded("OnDestroy", [c] { c->OnDestroy(); });
        Routines::StopAll(*c);
        World::Main().Unlist(*c);
        c->Invalidate();
    }
    Invalidate();
    // Children stay attached so that the subtree is freed together; the root leaves its parent.
    if (Transform* parent = transform_->Parent(); parent && !parent->object().destroyed_) transform_->Detach();
    World::Main().NoteDestroyed();
}

} // namespace engine
