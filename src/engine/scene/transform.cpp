/*
 * Stores local placement and derives world values from it through the parent chain. Setters write
 * the local fields and call MarkDirty, which flags the whole subtree; LocalToWorld rebuilds its
 * cached matrix on the next read. World setters convert into the parent's space and go through the
 * local setters. Parent and child links are plain pointers changed in pairs by Attach and Detach,
 * while SetParent adds the loop check, the pose conversion and the notifications around them.
 */
#include "engine/scene/transform.h"

#include "engine/scene/object.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

void Transform::MarkDirty() {
    // Children that are already dirty have dirty subtrees too.
    dirty_ = true;
    // The walk covers the whole subtree even where it is already dirty, since each descendant's
    // version must grow and its OnMoved must run.
    ++version_;
    OnMoved();
    for (Transform* c : children_)
        c->MarkDirty();
}

void Transform::SetLocalPosition(vec3 p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(quat q) {
    localRotation_ = glm::normalize(q);
    // The remembered angles no longer describe this rotation, so the next read derives them from
    // the quaternion.
    eulerHintValid_ = false;
    MarkDirty();
}

// Many angle triples describe one rotation, so converting back from the quaternion could give
// other numbers than those set; the hint avoids that.
vec3 Transform::LocalEulerAngles() const { return eulerHintValid_ ? eulerHint_ : QuatToEuler(localRotation_); }

void Transform::SetLocalEulerAngles(vec3 degrees) {
    localRotation_ = EulerToQuat(degrees);
    eulerHint_ = {WrapAngle(degrees.x), WrapAngle(degrees.y), WrapAngle(degrees.z)};
    eulerHintValid_ = true;
    MarkDirty();
}

void Transform::SetLocalScale(vec3 s) {
    localScale_ = s;
    MarkDirty();
}

const mat4& Transform::LocalToWorld() const {
    if (dirty_) {
        // Scale applies first, then rotation, then translation. The parent's matrix is brought up
        // to date by the same call, so a clean transform has clean ancestors.
        mat4 local =
            glm::translate(mat4(1), localPosition_) * glm::mat4_cast(localRotation_) * glm::scale(mat4(1), localScale_);
        world_ = parent_ ? parent_->LocalToWorld() * local : local;
        dirty_ = false;
    }
    return world_;
}

mat4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

vec3 Transform::Position() const { return vec3(LocalToWorld()[3]); }

void Transform::SetPosition(vec3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

quat Transform::Rotation() const { return parent_ ? parent_->Rotation() * localRotation_ : localRotation_; }

// World rotation is parent * local, so the parent's inverse on the left gives the local part.
void Transform::SetRotation(quat q) { SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * q : q); }

// Without a parent, world and local angles are the same, and the hint can answer.
vec3 Transform::EulerAngles() const { return parent_ ? QuatToEuler(Rotation()) : LocalEulerAngles(); }

void Transform::SetEulerAngles(vec3 degrees) {
    if (!parent_)
        SetLocalEulerAngles(degrees);
    else
        SetRotation(EulerToQuat(degrees));
}

void Transform::SetPositionAndRotation(vec3 p, quat q) {
    SetRotation(q);
    SetPosition(p);
}

// Multiplies axis by axis: a scale of 3 under a parent scale of 2 gives 6.
vec3 Transform::LossyScale() const { return parent_ ? parent_->LossyScale() * localScale_ : localScale_; }

vec3 Transform::TransformPoint(vec3 p) const { return vec3(LocalToWorld() * vec4(p, 1)); }

vec3 Transform::InverseTransformPoint(vec3 p) const {
    // Undoes each level in turn instead of inverting a 4x4 matrix, so that a zero scale (a pressed button)
    // still gives a usable answer on the other axes.
    vec3 local = parent_ ? parent_->InverseTransformPoint(p) : p;
    // Reverses the local steps in opposite order: position, rotation, then scale. Without
    // rotation, point 5 at position 1 and scale 2 gives (5 - 1) / 2 = 2; an axis with zero scale
    // gives 0.
    local = glm::inverse(localRotation_) * (local - localPosition_);
    vec3 s = localScale_;
    return {s.x != 0 ? local.x / s.x : 0, s.y != 0 ? local.y / s.y : 0, s.z != 0 ? local.z / s.z : 0};
}

// Changes only the links. The caller sees to dirty flags and active state, as SetParent does.
void Transform::Detach() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    Transform* old = parent_;
    parent_ = nullptr;
    old->OnChildrenChanged();
}

void Transform::Attach(Transform* parent, std::size_t index) {
    parent_ = parent;
    if (parent) {
        auto& siblings = parent->children_;
        // An index past the end is clamped and appends.
        siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
        parent->OnChildrenChanged();
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    for (Transform* p = parent; p; p = p->parent_)
        if (p == this) return; // would make a loop
    // The world pose depends on the old parent chain, so it is read before the links change.
    vec3 pos = Position();
    quat rot = Rotation();
    vec3 scale = LossyScale();
    Detach();
    Attach(parent, parent ? parent->children_.size() : 0);
    if (worldPositionStays) {
        // Local scale is the old world scale divided by the new parent's: 6 under a parent of 2
        // becomes 3. A parent axis of zero cannot be divided out and gives 0.
        vec3 parentScale = parent ? parent->LossyScale() : vec3(1);
        localRotation_ = parent ? glm::normalize(glm::inverse(parent->Rotation()) * rot) : rot;
        eulerHintValid_ = false;
        localScale_ = {parentScale.x != 0 ? scale.x / parentScale.x : 0,
                       parentScale.y != 0 ? scale.y / parentScale.y : 0,
                       parentScale.z != 0 ? scale.z / parentScale.z : 0};
        localPosition_ = parent ? parent->InverseTransformPoint(pos) : pos;
    }
    MarkDirty();
    OnParentChanged();
    // Comes last because it may run component hooks, which should find the final parent and
    // placement.
    object().RefreshActive();
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

// Follows one name per level and takes the first matching child, without going back: if two
// children are called "Body", "Body/Head" looks only in the first. An empty path returns this
// transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty() && t) {
        auto slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (Transform* c : t->children_)
            if (c->object().Name() == name) {
                next = c;
                break;
            }
        t = next;
    }
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

std::size_t Transform::SiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<std::size_t>(std::find(s.begin(), s.end(), this) - s.begin());
}

// The index counts positions after the removal: in A, B, C, moving A to 1 gives B, A, C. World
// placement does not depend on sibling order, so nothing is marked dirty.
void Transform::SetSiblingIndex(std::size_t index) {
    if (!parent_) return;
    Transform* p = parent_;
    auto& s = p->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    s.insert(s.begin() + static_cast<std::ptrdiff_t>(std::min(index, s.size())), this);
    p->OnChildrenChanged();
}

void Transform::SetAsLastSibling() {
    // The size is one past the last place once this transform is taken out; SetSiblingIndex clamps
    // it.
    if (parent_) SetSiblingIndex(parent_->children_.size());
}

std::string Transform::Path() const {
    std::string path = object().Name();
    for (const Transform* t = parent_; t; t = t->parent_)
        path = t->object().Name() + "/" + path;
    return path;
}

} // namespace engine
