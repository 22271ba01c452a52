/*
 * Turns collider components into Box2D fixtures and rebuilds them when their fields or pose
 * change. Attach picks a native body, either that of a Rigidbody2D on the object or above it or a
 * static one of its own, and BuildFixtures hands the collider's pose in that body's space to the
 * subclass's BuildShapes. Subclasses emit circles, polygons or chains into a sink, which welds and
 * checks them before Box2D sees them. Two members tie this together: fixtures_ lists what has to
 * be destroyed again, and builtPose_ is what RefreshPose compares against.
 */
#include "engine/physics/collider2d.h"

#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/world2d.h"
#include "engine/scene/object.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

ENGINE_TYPE(PhysicsMaterial2D)
ENGINE_TYPE(Collider2D)
ENGINE_TYPE(CircleCollider2D, Collider2D)
ENGINE_TYPE(BoxCollider2D, Collider2D)
ENGINE_ENUM(CapsuleDirection2D, Vertical, Horizontal)
ENGINE_TYPE(CapsuleCollider2D, Collider2D)
ENGINE_TYPE(PolygonCollider2D, Collider2D)
ENGINE_TYPE(EdgeCollider2D, Collider2D)

namespace {

/// Points closer than this are one point to the solver, which aborts on shapes built from such.
constexpr float kWeld = b2_linearSlop;
constexpr float kMinRadius = 0.5f * b2_linearSlop;
constexpr float kMinScale = 1e-6f;

// Twice the signed area of triangle o, a, b: positive when the turn is counter-clockwise. For
// (0,0), (1,0), (0,1) it is 1; collinear points give 0.
float Cross(vec2 o, vec2 a, vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Each point is measured against the last one kept, not its direct predecessor, so a dense run of
// points thins out instead of collapsing into one. A closed outline also loses tail points that
// meet its first point. Close points that are not neighbours stay.
void Weld(std::vector<vec2>& p, bool closed) {
    std::vector<vec2> out;
    for (vec2 v : p)
        if (out.empty() || glm::distance(out.back(), v) > kWeld) out.push_back(v);
    if (closed)
        while (out.size() > 1 && glm::distance(out.front(), out.back()) <= kWeld)
            out.pop_back();
    p.swap(out);
}

/// Counter-clockwise convex hull without collinear points.
std::vector<vec2> Hull(std::vector<vec2> p) {
    // Monotone chain: points sorted by x, then y, give the lower hull on the way right and the
    // upper hull on the way back. Popping on a cross product of 0 as well as below is what removes
    // collinear points.
    std::sort(p.begin(), p.end(), [](vec2 a, vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (p.size() < 3) return p;
    std::vector<vec2> h(2 * p.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && Cross(h[k - 2], h[k - 1], p[i]) <= 0)
            --k;
        h[k++] = p[i];
    }
    // t keeps the finished lower hull, its last point included, from being popped while the upper
    // one is built.
    for (std::size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cross(h[k - 2], h[k - 1], p[i - 1]) <= 0)
            --k;
        h[k++] = p[i - 1];
    }
    // The upper pass ends on the starting point again, so the last entry is a duplicate.
    h.resize(k - 1);
    return h;
}

// Shoelace formula, signed: a counter-clockwise unit square gives 1, a clockwise one -1.
float Area(const std::vector<vec2>& p) {
    float a = 0;
    for (std::size_t i = 0; i < p.size(); ++i)
        a += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
    return 0.5f * a;
}

/// Ear clipping of a simple outline into triangles (counter-clockwise input).
std::vector<std::array<vec2, 3>> Triangulate(std::vector<vec2> p) {
    std::vector<std::array<vec2, 3>> out;
    if (Area(p) < 0) std::reverse(p.begin(), p.end());
    std::size_t guard = p.size() * p.size() + 8;
    while (p.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (std::size_t i = 0; i < p.size(); ++i) {
            vec2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
            // Only a corner that turns left can be an ear; reflex and straight corners wait until
            // their neighbours have been clipped.
            if (Cross(a, b, c) <= 0) continue;
            bool inside = false;
            for (vec2 q : p)
                if (q != a && q != b && q != c && Cross(a, b, q) >= 0 && Cross(b, c, q) >= 0 && Cross(c, a, q) >= 0) {
                    inside = true;
                    break;
                }
            if (inside) continue;
            out.push_back({a, b, c});
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) break; // not a simple outline; keep what was clipped
    }
    if (p.size() == 3) out.push_back({p[0], p[1], p[2]});
    return out;
}

/// Makes the fixtures of one collider on its native body; without a body it only finds which shapes the solver
/// would refuse.
struct FixtureSink final : Collider2D::ShapeSink {
    b2Body* body = nullptr;
    b2FixtureDef def;
    std::vector<b2Fixture*>* out = nullptr;
    /// The kind of the first shape skipped, or nullptr.
    const char* degenerate = nullptr;

    void Add(const b2Shape& shape) {
        // Without a body this is a dry run: the checks in Circle, Polygon and Chain still record a
        // degenerate shape, but no fixture is made.
        if (!body) return;
        def.shape = &shape;
        // CreateFixture clones the shape, which is why callers can pass one from their stack.
        out->push_back(body->CreateFixture(&def));
    }
    void Degenerate(const char* what) {
        if (!degenerate) degenerate = what;
    }
    void Circle(vec2 centre, float radius) override {
        // Written as a negated comparison so that a NaN radius is refused as well.
        if (!(radius > kMinRadius)) return Degenerate("circle");
        b2CircleShape s;
        s.m_p.Set(centre.x, centre.y);
        s.m_radius = radius;
        Add(s);
    }
    void Polygon(const vec2* points, int count) override {
        std::vector<vec2> p(points, points + count);
        Weld(p, true);
        // The hull also settles the winding, so callers may pass clockwise points, as a mirrored
        // transform produces.
        std::vector<vec2> h = Hull(p);
        if (h.size() < 3 || Area(h) < kWeld * kWeld) return Degenerate("polygon");
        // Wider hulls than the solver takes are fanned out from their first corner.
        for (std::size_t start = 1; start + 1 < h.size(); start += b2_maxPolygonVertices - 2) {
            b2Vec2 v[b2_maxPolygonVertices];
            int n = 0;
            v[n++].Set(h[0].x, h[0].y);
            for (std::size_t i = start; i < h.size() && n < b2_maxPolygonVertices; ++i)
                v[n++].Set(h[i].x, h[i].y);
            b2PolygonShape s;
            s.Set(v, n);
            Add(s);
        }
    }
    void Chain(const vec2* points, int count) override {
        std::vector<vec2> p(points, points + count);
        Weld(p, false);
        if (p.size() < 2) return Degenerate("edge");
        // Separate two-sided edges, one fewer than the welded points; the last point is not joined
        // back to the first.
        for (std::size_t i = 0; i + 1 < p.size(); ++i) {
            b2EdgeShape s;
            s.SetTwoSided({p[i].x, p[i].y}, {p[i + 1].x, p[i + 1].y});
            Add(s);
        }
    }
};

/// The pose without its scale: where the shapes stand at their own size.
mat4 Unscaled(const mat4& pose) {
    // Position is kept and the angle is read from the mapped x axis; any scale, mirroring or shear
    // is dropped.
    return glm::translate(mat4(1), vec3(vec2(pose[3]), 0)) *
           glm::mat4_cast(glm::angleAxis(std::atan2(pose[0][1], pose[0][0]), vec3(0, 0, 1)));
}

float ZAngle(quat q) {
    vec3 right = q * vec3(1, 0, 0);
    return std::atan2(right.y, right.x);
}

// The tolerance absorbs the rounding of PoseInBody, which would otherwise look like a change and
// cause needless rebuilds.
bool Near(const mat4& a, const mat4& b) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (std::abs(a[c][r] - b[c][r]) > 1e-5f) return false;
    return true;
}

} // namespace

void PhysicsMaterial2D::Describe(engine::Type<PhysicsMaterial2D>& type) {
    type.Field("friction", &PhysicsMaterial2D::friction).Field("bounciness", &PhysicsMaterial2D::bounciness);
}

void Collider2D::Describe(engine::Type<Collider2D>& type) {
    type.Field("isTrigger", &Collider2D::isTrigger)
        .Field("offset", &Collider2D::offset)
        .Field("material", &Collider2D::material);
}
void CircleCollider2D::Describe(engine::Type<CircleCollider2D>& type) {
    type.Field("radius", &CircleCollider2D::radius);
}
void BoxCollider2D::Describe(engine::Type<BoxCollider2D>& type) { type.Field("size", &BoxCollider2D::size); }
void CapsuleCollider2D::Describe(engine::Type<CapsuleCollider2D>& type) {
    type.Field("size", &CapsuleCollider2D::size).Field("direction", &CapsuleCollider2D::direction);
}
void PolygonCollider2D::Describe(engine::Type<PolygonCollider2D>& type) {
    type.Field("points", &PolygonCollider2D::points);
}
void EdgeCollider2D::Describe(engine::Type<EdgeCollider2D>& type) { type.Field("points", &EdgeCollider2D::points); }

vec2 Collider2D::Map(const mat4& toBody, vec2 local) { return vec2(toBody * vec4(local, 0, 1)); }

// Null before Attach and after Detach; a Rigidbody2D takes precedence over the static body.
b2Body* Collider2D::NativeBody() const { return body_ ? body_->body_ : static_; }

// Needs a native body; callers check first. The body's frame holds no scale, so the collider's
// scale remains in the result. With the body at (3,0) and the collider at (4,0), both unrotated,
// the translation is (1,0).
mat4 Collider2D::PoseInBody() const {
    b2Body* nb = NativeBody();
    const b2Transform& xf = nb->GetTransform();
    mat4 frame = glm::translate(mat4(1), vec3(xf.p.x, xf.p.y, 0)) *
                 glm::mat4_cast(glm::angleAxis(xf.q.GetAngle(), vec3(0, 0, 1)));
    return glm::inverse(frame) * transform().LocalToWorld();
}

void Collider2D::OnEnable() {
    // The id is given once and survives disabling and enabling.
    if (id_ == 0) id_ = detail::NewColliderId();
    Attach(); // first: an empty world is made afresh before the first shape
    detail::RegisterCollider(*this);
}

void Collider2D::OnDisable() {
    Detach();
    detail::UnregisterCollider(*this);
}

void Collider2D::Attach() {
    if (NativeBody()) return;
    Rigidbody2D* rb = GetComponentInParent<Rigidbody2D>();
    // A Rigidbody2D that has no native body at this moment is treated as absent, and the collider
    // gets a static one.
    if (rb && rb->body_) {
        body_ = rb;
        rb->colliders_.push_back(this);
    } else {
        const Transform& t = transform();
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(t.Position().x, t.Position().y);
        def.angle = ZAngle(t.Rotation());
        static_ = detail::World2D().CreateBody(&def);
    }
    seenVersion_ = transform().ChangeVersion();
    seenLayer_ = object().Layer();
    BuildFixtures();
    lastPos_ = {NativeBody()->GetPosition().x, NativeBody()->GetPosition().y};
    lastAngle_ = NativeBody()->GetAngle();
    swept_ = false;
    if (body_) body_->ApplyMass();
}

void Collider2D::Detach() {
    // Must come first: NativeBody() finds the fixtures' owner through body_ or static_, which are
    // cleared below.
    DestroyFixtures();
    if (body_) {
        std::erase(body_->colliders_, this);
        body_->ApplyMass();
        body_ = nullptr;
    }
    if (static_) {
        detail::World2D().DestroyBody(static_);
        static_ = nullptr;
    }
}

void Collider2D::DestroyFixtures() {
    if (b2Body* nb = NativeBody()) {
        for (b2Fixture* f : fixtures_) {
            nb->DestroyFixture(f);
        }
    }
    fixtures_.clear();
}

void Collider2D::BuildFixtures() {
    b2Body* nb = NativeBody();
    if (!nb) return;
    // Stored before the early return, so that RefreshPose has a pose to compare with and can build
    // the shape once the scale grows back.
    builtPose_ = PoseInBody();
    // Shrunk to nothing: no shape until it grows back.
    const float det = builtPose_[0][0] * builtPose_[1][1] - builtPose_[0][1] * builtPose_[1][0];
    if (std::abs(det) < kMinScale) return;
    FixtureSink sink;
    sink.body = nb;
    sink.out = &fixtures_;
    sink.def.isSensor = isTrigger;
    sink.def.density = 1;
    sink.def.friction = material ? material->friction : 0.4f;
    sink.def.restitution = material ? material->bounciness : 0;
    // Leads from a native fixture back to its collider, so fixtures must not outlive this object.
    sink.def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    BuildShapes(builtPose_, sink);
    if (!sink.degenerate) return;
    // A shape too small for the solver only at its present scale is shrinking away or growing in (carried off,
    // collected, punched): it has no shape until it is large enough again. Too small at its own size is a fault.
    FixtureSink ownSize;
    // Second pass without a body, only to choose whether to warn. With Box2D's default slop of
    // 0.005, a circle of radius 0.5 at scale 0.004 comes to 0.002, below the 0.0025 minimum, yet
    // is fine at its own size: no warning.
    BuildShapes(Unscaled(builtPose_), ownSize);
    if (ownSize.degenerate) Log::Warn("{}: degenerate {} shape skipped", object().Name(), ownSize.degenerate);
}

void Collider2D::Refresh() {
    // With no body the changed fields simply wait for the next Attach.
    if (!NativeBody()) return;
    DestroyFixtures();
    BuildFixtures();
    if (body_) body_->ApplyMass();
}

void Collider2D::RefreshPose() {
    // Both move together when a body carries its collider, so plain motion leaves this pose
    // unchanged and costs no rebuild.
    if (!NativeBody() || Near(PoseInBody(), builtPose_)) return;
    Refresh();
}

void Collider2D::SetIsTrigger(bool trigger) {
    isTrigger = trigger;
    // Switched in place: the flag does not affect geometry, so the fixtures can stay.
    for (b2Fixture* f : fixtures_)
        f->SetSensor(trigger);
}
void Collider2D::SetOffset(vec2 o) {
    // The offset is baked into the shape's vertices, so only a rebuild applies it.
    offset = o;
    Refresh();
}
void Collider2D::SetMaterial(std::shared_ptr<PhysicsMaterial2D> m) {
    material = std::move(m);
    // The values are copied into each fixture; null falls back to the same defaults as
    // BuildFixtures.
    for (b2Fixture* f : fixtures_) {
        f->SetFriction(material ? material->friction : 0.4f);
        f->SetRestitution(material ? material->bounciness : 0);
    }
}

bool Collider2D::OverlapPoint(vec2 worldPoint) const {
    // False with no fixtures, and for edge colliders too, since Box2D edges have no inside.
    return std::any_of(fixtures_.begin(), fixtures_.end(), [worldPoint](b2Fixture* f) {
        return f->TestPoint({worldPoint.x, worldPoint.y});
    });
}

bool Collider2D::IsTouching(const Collider2D& other) const { return detail::TouchingPair(*this, other); }

// Shapes

void CircleCollider2D::SetRadius(float r) {
    radius = r;
    Refresh();
}
void CircleCollider2D::BuildShapes(const mat4& toBody, ShapeSink& sink) const {
    // A circle cannot become an ellipse, so the larger axis scale wins: radius 0.5 under scale
    // (2,1) gives 1.
    const float scale = std::max(glm::length(vec2(toBody[0])), glm::length(vec2(toBody[1])));
    sink.Circle(Map(toBody, offset), std::abs(radius) * scale);
}

void BoxCollider2D::SetSize(vec2 s) {
    size = s;
    Refresh();
}
void BoxCollider2D::BuildShapes(const mat4& toBody, ShapeSink& sink) const {
    const vec2 h = size * 0.5f;
    // Mapping every corner keeps rotation and uneven scale exact. A negative size only flips the
    // winding, which the sink's hull settles.
    const vec2 p[4] = {Map(toBody, offset + vec2(-h.x, -h.y)), Map(toBody, offset + vec2(h.x, -h.y)),
                       Map(toBody, offset + vec2(h.x, h.y)), Map(toBody, offset + vec2(-h.x, h.y))};
    sink.Polygon(p, 4);
}

void CapsuleCollider2D::SetSize(vec2 s) {
    size = s;
    Refresh();
}
void CapsuleCollider2D::BuildShapes(const mat4& toBody, ShapeSink& sink) const {
    const bool vertical = direction == CapsuleDirection2D::Vertical;
    const vec2 axis = vertical ? vec2(0, 1) : vec2(1, 0);
    const float across = std::abs(vertical ? size.x : size.y);
    const float along = std::abs(vertical ? size.y : size.x);
    const float r = across * 0.5f;
    // The default size (0.5, 1) gives r 0.25 and half 0.25: two circles 0.5 apart joined by a box.
    // A capsule no longer than it is wide gets half 0 and becomes one circle.
    const float half = std::max(0.f, along * 0.5f - r);
    // The caps' radius follows the scale across the axis, while their distance follows the scale
    // along it through Map.
    const float scale = glm::length(vec2(toBody * vec4(vertical ? vec2(1, 0) : vec2(0, 1), 0, 0)));
    sink.Circle(Map(toBody, offset + axis * half), r * scale);
    if (half > 0) {
        sink.Circle(Map(toBody, offset - axis * half), r * scale);
        const vec2 side = vec2(axis.y, axis.x) * r;
        const vec2 p[4] = {Map(toBody, offset - axis * half - side), Map(toBody, offset + axis * half - side),
                           Map(toBody, offset + axis * half + side), Map(toBody, offset - axis * half + side)};
        sink.Polygon(p, 4);
    }
}

void PolygonCollider2D::SetPoints(std::vector<vec2> p) {
    points = std::move(p);
    Refresh();
}
void PolygonCollider2D::BuildShapes(const mat4& toBody, ShapeSink& sink) const {
    std::vector<vec2> p = points;
    Weld(p, true);
    // Equal counts mean that no point was dropped as reflex or collinear. A square with an extra
    // point in the middle of one side compares 5 with 4 and is triangulated instead.
    if (p.size() >= 3 && Hull(p).size() == p.size()) {
        for (vec2& v : p)
            v = Map(toBody, offset + v);
        sink.Polygon(p.data(), static_cast<int>(p.size()));
        return;
    }
    // Works on local points and maps afterwards. An L of 6 points has a hull of 5 and ends up as 4
    // triangles.
    auto triangles = Triangulate(p);
    if (triangles.empty()) sink.Polygon(p.data(), static_cast<int>(p.size())); // reports it as degenerate
    for (auto& t : triangles) {
        vec2 m[3] = {Map(toBody, offset + t[0]), Map(toBody, offset + t[1]), Map(toBody, offset + t[2])};
        sink.Polygon(m, 3);
    }
}

void EdgeCollider2D::SetPoints(std::vector<vec2> p) {
    points = std::move(p);
    Refresh();
}
void EdgeCollider2D::BuildShapes(const mat4& toBody, ShapeSink& sink) const {
    std::vector<vec2> p;
    p.reserve(points.size());
    // Mapped before the sink welds them, so at a small scale neighbouring points may merge.
    for (vec2 v : points)
        p.push_back(Map(toBody, offset + v));
    sink.Chain(p.data(), static_cast<int>(p.size()));
}

} // namespace engine
