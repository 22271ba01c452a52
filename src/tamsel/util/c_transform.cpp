/*
 * Edits transforms one axis at a time, and walks, searches and switches the objects below them.
 * The axis setters share one read, change and write-back step in Replace, while SetLossyScale has
 * to work out a local scale first. The tree walks are mostly recursive and differ in two ways a
 * caller must know: whether the root itself takes part, and whether a parent comes before or after
 * its children. Setters return the transform they were given, so calls can be chained.
 */
#include "tamsel/util/c_transform.h"

#include "engine/scene/layers.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

#include <deque>

namespace Tamsel::C {

// Presence decides, not value: passing 0 sets the axis to 0, while an empty optional keeps the one
// in v.
engine::vec3 Change(engine::vec3 v, OptionalFloat x, OptionalFloat y, OptionalFloat z) {
    return {x.value_or(v.x), y.value_or(v.y), z.value_or(v.z)};
}
engine::vec2 Change(engine::vec2 v, OptionalFloat x, OptionalFloat y) { return {x.value_or(v.x), y.value_or(v.y)}; }
engine::Color ChangeAlpha(engine::Color c, float alpha) { return c.WithAlpha(alpha); }

namespace {
using Getter = engine::vec3 (engine::Transform::*)() const;
using Setter = void (engine::Transform::*)(engine::vec3);
// The getter and setter must belong to the same space, or the axes left out would be written back
// in the wrong one. All three axes are written even when only one is given.
engine::Transform& Replace(engine::Transform& t, Getter get, Setter set, OptionalFloat x, OptionalFloat y,
                           OptionalFloat z) {
    (t.*set)(Change((t.*get)(), x, y, z));
    return t;
}
} // namespace

engine::Transform& SetPosition(engine::Transform& t, OptionalFloat x, OptionalFloat y, OptionalFloat z) {
    return Replace(t, &engine::Transform::Position, &engine::Transform::SetPosition, x, y, z);
}
engine::Transform& SetLocalPosition(engine::Transform& t, OptionalFloat x, OptionalFloat y, OptionalFloat z) {
    return Replace(t, &engine::Transform::LocalPosition, &engine::Transform::SetLocalPosition, x, y, z);
}
engine::Transform& SetLocalScale(engine::Transform& t, OptionalFloat x, OptionalFloat y, OptionalFloat z) {
    return Replace(t, &engine::Transform::LocalScale, &engine::Transform::SetLocalScale, x, y, z);
}
engine::Transform& SetEulerAngles(engine::Transform& t, OptionalFloat x, OptionalFloat y, OptionalFloat z) {
    return Replace(t, &engine::Transform::EulerAngles, &engine::Transform::SetEulerAngles, x, y, z);
}
engine::Transform& SetLocalEulerAngles(engine::Transform& t, OptionalFloat x, OptionalFloat y, OptionalFloat z) {
    return Replace(t, &engine::Transform::LocalEulerAngles, &engine::Transform::SetLocalEulerAngles, x, y, z);
}
engine::Transform& SetLossyScale(engine::Transform& t, OptionalFloat x, OptionalFloat y, OptionalFloat z) {
    const engine::vec3 target = Change(t.LossyScale(), x, y, z);
    // With the local scale at 1, the world scale read next is what the parents contribute. The
    // target is read before this line because the reset would change it. For a target of 6 under a
    // parent scale of 2, the local scale becomes 3.
    t.SetLocalScale(engine::vec3(1));
    const engine::vec3 parent = t.LossyScale();
    t.SetLocalScale({target.x / parent.x, target.y / parent.y, target.z / parent.z});
    return t;
}
engine::Transform& Reset(engine::Transform& t) {
    // All three values are local, so the transform ends up aligned with its parent, not with the
    // world origin.
    t.SetLocalScale(engine::vec3(1));
    t.SetLocalPosition(engine::vec3(0));
    t.SetLocalEulerAngles(engine::vec3(0));
    return t;
}

void RemoveAllChildren(engine::Transform& t) {
    // The test compares before it decrements, so the body sees the last index down to 0 and a
    // childless transform skips the loop. Going from the end, a removal would not shift the
    // indices still to come.
    for (auto i = t.ChildCount(); i-- > 0;)
        t.Child(i).object().Destroy();
}

// The queue holds transforms level by level, so the match nearest the root wins, and among equals
// in depth the one reached first. The root's own name is tested too, unlike in the depth-first
// search.
engine::Transform* FindDeepChildBreadthFirst(engine::Transform& root, const std::string& transformName) {
    std::deque<engine::Transform*> queue{&root};
    while (!queue.empty()) {
        engine::Transform* t = queue.front();
        queue.pop_front();
        if (t->object().Name() == transformName) return t;
        for (engine::Transform* child : t->Children())
            queue.push_back(child);
    }
    return nullptr;
}

// Each child is tested before its descendants, and its whole branch before the next sibling. A
// deep match under the first child therefore beats a direct match on the second. The root's own
// name is not tested.
engine::Transform* FindDeepChildDepthFirst(engine::Transform& root, const std::string& transformName) {
    for (engine::Transform* child : root.Children()) {
        if (child->object().Name() == transformName) return child;
        if (engine::Transform* found = FindDeepChildDepthFirst(*child, transformName)) return found;
    }
    return nullptr;
}

// Parents are handled before their children, and the child list is read only after operate has run
// on the parent.
void TraverseHierarchy(engine::Transform& root, const std::function<void(engine::Transform&)>& operate,
                       int depthLimit) {
    operate(root);
    // Only an exact 0 stops the descent. A negative limit counts further away from 0 at each
    // level, so it does not cut the walk short.
    if (depthLimit == 0) return;
    for (engine::Transform* child : root.Children())
        TraverseHierarchy(*child, operate, depthLimit - 1);
}

// Children are finished before their parent, so operate can rely on the results of the levels
// below. A node at the depth limit is still operated on; only its children are skipped.
void InverseTraverseHierarchy(engine::Transform& root, const std::function<void(engine::Transform&)>& operate,
                              int depthLimit) {
    if (depthLimit != 0)
        for (engine::Transform* child : root.Children())
            InverseTraverseHierarchy(*child, operate, depthLimit - 1);
    operate(root);
}

// Visits in the same order as TraverseHierarchy but stops at the first match, so match is not
// called on the nodes after it. The root can be the answer.
engine::Transform* SearchHierarchy(engine::Transform& root, const std::function<bool(engine::Transform&)>& match,
                                   int depthLimit) {
    if (match(root)) return &root;
    if (depthLimit == 0) return nullptr;
    for (engine::Transform* child : root.Children())
        if (engine::Transform* found = SearchHierarchy(*child, match, depthLimit - 1)) return found;
    return nullptr;
}

void ChangeLayersRecursively(engine::Transform& t, int layerIndex) {
    // The given transform's own object changes layer along with its descendants.
    TraverseHierarchy(t, [layerIndex](engine::Transform& each) { each.object().SetLayer(layerIndex); });
}
void ChangeLayersRecursively(engine::Transform& t, const std::string& layerName) {
    // The name is looked up once here, not again for each object.
    ChangeLayersRecursively(t, engine::Layers::Index(layerName));
}

namespace {
void CollectLayer(engine::Transform& t, int layer, std::vector<engine::Transform*>& out) {
    for (engine::Transform* child : t.Children()) {
        // Recursing before the push puts descendants first: if A holds B and both are on the
        // layer, the result is B, A. The starting object is never added.
        CollectLayer(*child, layer, out);
        if (child->object().Layer() == layer) out.push_back(child);
    }
}
} // namespace

std::vector<engine::Transform*> GetObjectsOfLayerInChilds(engine::Object& object, int layer) {
    std::vector<engine::Transform*> out;
    CollectLayer(object.transform(), layer, out);
    return out;
}
std::vector<engine::Transform*> GetObjectsOfLayerInChilds(engine::Object& object, const std::string& layerName) {
    return GetObjectsOfLayerInChilds(object, engine::Layers::Index(layerName));
}

void Enable(engine::Object& object) { object.SetActive(true); }
// Switches the whole object that owns the component, not the component's own enabled flag.
void Enable(engine::Component& component) { component.object().SetActive(true); }
void Disable(engine::Object& object) { object.SetActive(false); }
void Disable(engine::Component& component) { component.object().SetActive(false); }
void EnableParent(engine::Component& component) {
    // A component at the top of the hierarchy has no parent, and the call then does nothing.
    if (engine::Transform* p = component.transform().Parent()) p->object().SetActive(true);
}
void DisableParent(engine::Component& component) {
    if (engine::Transform* p = component.transform().Parent()) p->object().SetActive(false);
}
bool TryGetParent(engine::Component& component, engine::Transform*& parent) {
    // The out parameter is overwritten in either case, so it is null after a false result.
    parent = component.transform().Parent();
    return parent != nullptr;
}
bool TryGetChild(engine::Component& component, engine::Transform*& child) {
    // Only the first child is offered; the count is checked first so that index 0 exists when it
    // is asked for.
    child = component.transform().ChildCount() > 0 ? &component.transform().Child(0) : nullptr;
    return child != nullptr;
}
bool IsEnabled(const engine::Component* behaviour) {
    // The null test must stay first, since the later tests go through the pointer. An enabled
    // component on an inactive object counts as not enabled.
    return behaviour != nullptr && behaviour->Enabled() && behaviour->object().ActiveInHierarchy();
}

} // namespace Tamsel::C
