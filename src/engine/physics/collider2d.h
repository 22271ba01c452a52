#pragma once
/// 2D colliders. A collider belongs to the body on its object or its nearest ancestor's; with none, it is static
/// and follows its transform. Shapes are in the collider's local space (offset, size, points) and scale with its
/// transform at run time, down to zero (no shape while it is too small for the solver); resizing keeps its
/// contacts, so no second enter fires. Shapes degenerate at their own size are skipped with a warning instead of
/// reaching the solver.
#include "engine/physics/contacts2d.h"
#include "engine/physics/pair_tracker.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <memory>
#include <vector>

class b2Body;
class b2Fixture;
class b2Shape;

namespace engine {

template <class T> class Type;
class Collider2D;
namespace detail {
bool TouchingPair(const Collider2D& a, const Collider2D& b);
}

/// Friction and bounce of a surface (a content asset).
struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0;
    static void Describe(engine::Type<PhysicsMaterial2D>& type);
};

class Collider2D : public Component {
public:
    bool isTrigger = false;
    vec2 offset{0};
    std::shared_ptr<PhysicsMaterial2D> material;

    static void Describe(engine::Type<Collider2D>& type);

    [[nodiscard]] bool IsTrigger() const { return isTrigger; }
    void SetIsTrigger(bool trigger);
    void SetOffset(vec2 o);
    void SetMaterial(std::shared_ptr<PhysicsMaterial2D> m);
    /// The body it moves with, or nullptr when static.
    [[nodiscard]] Rigidbody2D* AttachedRigidbody() const { return body_; }
    [[nodiscard]] bool OverlapPoint(vec2 worldPoint) const;
    /// Whether it has a shape in the world now (a zero-sized collider has none).
    [[nodiscard]] bool HasShape() const { return !fixtures_.empty(); }
    [[nodiscard]] bool IsTouching(const Collider2D& other) const;
    /// Rebuilds the shape after its fields changed; moves and scale changes are noticed by themselves.
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;

    /// Shapes in the body's space: `toBody` maps collider-local points there (offset not yet applied).
    struct ShapeSink {
        virtual ~ShapeSink() = default;
        virtual void Circle(vec2 centre, float radius) = 0;
        /// A convex polygon (at most 8 points, any winding); validated by the sink.
        virtual void Polygon(const vec2* points, int count) = 0;
        virtual void Chain(const vec2* points, int count) = 0;
    };

    /// The shapes mapped by `toSpace` (a world matrix gives them in world space).
    void ShapesIn(const mat4& toSpace, ShapeSink& sink) const { BuildShapes(toSpace, sink); }

protected:
    virtual void BuildShapes(const mat4& toBody, ShapeSink& sink) const = 0;
    /// The collider-local point mapped into the body's space (offset applied).
    static vec2 Map(const mat4& toBody, vec2 local);

private:
    friend class Rigidbody2D;
    friend struct Physics2DWorld;
    friend class Physics2D;
    void Attach();
    void Detach();
    void BuildFixtures();
    /// Rebuilds when its shape as the body sees it changed (a scale, or a move against the body).
    void RefreshPose();
    [[nodiscard]] mat4 PoseInBody() const;
    void DestroyFixtures();

    b2Body* NativeBody() const;
    friend bool detail::TouchingPair(const Collider2D&, const Collider2D&);

    Rigidbody2D* body_ = nullptr;
    vec2 lastPos_{0};
    float lastAngle_ = 0;
    bool swept_ = false;
    b2Body* static_ = nullptr; // own static body when no Rigidbody2D owns it
    std::vector<b2Fixture*> fixtures_;
    mat4 builtPose_{0};
    std::uint64_t seenVersion_ = 0;
    int seenLayer_ = -1;
    std::uint32_t id_ = 0;
    detail::ListenerCache<CollisionListener2D> listeners_;
};

class CircleCollider2D final : public Collider2D {
public:
    float radius = 0.5f;
    static void Describe(engine::Type<CircleCollider2D>& type);
    void SetRadius(float r);

protected:
    void BuildShapes(const mat4& toBody, ShapeSink& sink) const override;
};

class BoxCollider2D final : public Collider2D {
public:
    vec2 size{1};
    static void Describe(engine::Type<BoxCollider2D>& type);
    void SetSize(vec2 s);

protected:
    void BuildShapes(const mat4& toBody, ShapeSink& sink) const override;
};

enum class CapsuleDirection2D { Vertical, Horizontal };

class CapsuleCollider2D final : public Collider2D {
public:
    vec2 size{0.5f, 1};
    CapsuleDirection2D direction = CapsuleDirection2D::Vertical;
    static void Describe(engine::Type<CapsuleCollider2D>& type);
    void SetSize(vec2 s);

protected:
    void BuildShapes(const mat4& toBody, ShapeSink& sink) const override;
};

/// A closed outline, convex or not (split into triangles).
class PolygonCollider2D final : public Collider2D {
public:
    std::vector<vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    static void Describe(engine::Type<PolygonCollider2D>& type);
    void SetPoints(std::vector<vec2> p);

protected:
    void BuildShapes(const mat4& toBody, ShapeSink& sink) const override;
};

/// An open polyline; it collides on both sides.
class EdgeCollider2D final : public Collider2D {
public:
    std::vector<vec2> points{{-0.5f, 0}, {0.5f, 0}};
    static void Describe(engine::Type<EdgeCollider2D>& type);
    void SetPoints(std::vector<vec2> p);

protected:
    void BuildShapes(const mat4& toBody, ShapeSink& sink) const override;
};

} // namespace engine
