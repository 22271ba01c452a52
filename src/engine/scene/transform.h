#pragma once
/// Position, rotation and scale of an object, and its place in the hierarchy. Left-handed, y up.
/// Euler angles are degrees in z, x, y order, read in [0, 360); an angle that was set reads back exactly.
#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <string_view>
#include <vector>

namespace engine {

class Transform : public Component {
public:
    Transform() = default;

    [[nodiscard]] vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(vec3 p);
    [[nodiscard]] quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(quat q);
    [[nodiscard]] vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(vec3 degrees);
    [[nodiscard]] vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(vec3 s);

    [[nodiscard]] vec3 Position() const;
    void SetPosition(vec3 p);
    [[nodiscard]] quat Rotation() const;
    void SetRotation(quat q);
    [[nodiscard]] vec3 EulerAngles() const;
    void SetEulerAngles(vec3 degrees);
    /// World scale, ignoring skew.
    [[nodiscard]] vec3 LossyScale() const;
    void SetPositionAndRotation(vec3 p, quat q);

    [[nodiscard]] vec3 Right() const { return Rotation() * vec3(1, 0, 0); }
    [[nodiscard]] vec3 Up() const { return Rotation() * vec3(0, 1, 0); }
    [[nodiscard]] vec3 Forward() const { return Rotation() * vec3(0, 0, 1); }

    [[nodiscard]] const mat4& LocalToWorld() const;
    [[nodiscard]] mat4 WorldToLocal() const;
    [[nodiscard]] vec3 TransformPoint(vec3 p) const;
    [[nodiscard]] vec3 InverseTransformPoint(vec3 p) const;
    [[nodiscard]] vec3 TransformDirection(vec3 d) const { return Rotation() * d; }
    [[nodiscard]] vec3 InverseTransformDirection(vec3 d) const { return glm::inverse(Rotation()) * d; }
    void Translate(vec3 delta) { SetPosition(Position() + delta); }
    void Rotate(vec3 eulerDegrees) { SetLocalRotation(LocalRotation() * EulerToQuat(eulerDegrees)); }

    [[nodiscard]] Transform* Parent() const { return parent_; }
    /// Reparents; by default the world pose is kept. nullptr makes it a root.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] Transform& Root();
    [[nodiscard]] std::size_t ChildCount() const { return children_.size(); }
    [[nodiscard]] Transform& Child(std::size_t i) const { return *children_[i]; }
    [[nodiscard]] const std::vector<Transform*>& Children() const { return children_; }
    /// A descendant by a path of names ("Body/Head"); nullptr when missing.
    [[nodiscard]] Transform* Find(std::string_view path) const;
    [[nodiscard]] bool IsChildOf(const Transform& ancestor) const;
    [[nodiscard]] std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// The names from the root, joined by '/'.
    [[nodiscard]] std::string Path() const;

    /// Grows by one whenever this transform's world pose may have changed, by any route. Physics and
    /// renderers compare it with what they saw last.
    [[nodiscard]] std::uint64_t ChangeVersion() const { return version_; }

    /// The loader wrote this transform's fields directly (decoded or copied); a derived transform rebuilds the
    /// placement that depends on them. Parents hear it before their children.
    virtual void OnFieldsLoaded() {}

protected:
    /// Hooks for derived transforms (the interface's rectangles).
    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {}
    /// The world pose moved (own change or an ancestor's).
    virtual void OnMoved() {}

private:
    friend class Object;
    friend class ObjectBuilder;
    friend class World;
    void MarkDirty();
    void Attach(Transform* parent, std::size_t index);
    void Detach();

    vec3 localPosition_{0};
    quat localRotation_{1, 0, 0, 0};
    vec3 localScale_{1};
    vec3 eulerHint_{0};
    bool eulerHintValid_ = true;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable mat4 world_{1};
    mutable bool dirty_ = true;
    std::uint64_t version_ = 1;
};

} // namespace engine
