/*
 * Finds axis-aligned world boxes for colliders and renderers. For 3D colliders and renderers,
 * WorldBox builds a box in the object's own space according to its concrete type, and Carry takes
 * that box through the object's matrix. The 2D overload gathers points through a sink instead.
 * Where no shape is found, the result is a box of no size at the object's position.
 */
#include "tamsel/util/world_boxes.h"

#include "engine/physics/collider2d.h"
#include "engine/physics/physics3d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/transform.h"

#include <optional>

namespace Tamsel {

using engine::vec2;
using engine::vec3;

// The result encloses the moved corners, so turning can enlarge it: a box with half sizes of 1,
// turned 45 degrees about z, gets half sizes of about 1.414 in x and y.
Bounds Carry(const Bounds& box, const engine::mat4& m) {
    const vec3 lo = box.Min(), hi = box.Max();
    // Left empty so that the first corner starts the box; one begun at the origin would always
    // stretch to include it.
    std::optional<Bounds> out;
    for (float x : {lo.x, hi.x})
        for (float y : {lo.y, hi.y})
            for (float z : {lo.z, hi.z}) {
                // The 1 in w lets the matrix's translation take part.
                const vec3 p(m * engine::vec4(x, y, z, 1));
                if (out)
                    out->Encapsulate(p);
                else
                    out = Bounds{p, vec3(0)};
            }
    return *out;
}

Bounds WorldBox(const engine::Collider& collider) {
    const engine::mat4& world = collider.transform().LocalToWorld();
    if (const auto* box = dynamic_cast<const engine::BoxCollider*>(&collider))
        return Carry({box->center, box->size * 0.5f}, world);
    // The cube around the sphere is carried, not the sphere, so under rotation the box can be
    // larger than the sphere needs.
    if (const auto* sphere = dynamic_cast<const engine::SphereCollider*>(&collider))
        return Carry({sphere->center, vec3(sphere->radius)}, world);
    // The test for vertices also protects front() below; an empty mesh falls through to the point
    // at the end.
    if (const auto* mesh = dynamic_cast<const engine::MeshCollider*>(&collider); mesh && !mesh->vertices.empty()) {
        Bounds b{mesh->vertices.front(), vec3(0)};
        for (vec3 v : mesh->vertices)
            b.Encapsulate(v);
        return Carry(b, world);
    }
    return {collider.transform().Position(), vec3(0)};
}

namespace {
struct BoxSink final : engine::Collider2D::ShapeSink {
    std::optional<Bounds> box;
    float depth = 0;
    void Add(vec2 p) {
        const vec3 q(p, depth);
        if (box)
            box->Encapsulate(q);
        else
            box = Bounds{q, vec3(0)};
    }
    void Circle(vec2 centre, float radius) override {
        // Two opposite corners of the enclosing square are enough: centre (3, 4) and radius 2 add
        // (1, 2) and (5, 6).
        Add(centre - vec2(radius));
        Add(centre + vec2(radius));
    }
    void Polygon(const vec2* points, int count) override {
        for (int i = 0; i < count; ++i)
            Add(points[i]);
    }
    void Chain(const vec2* points, int count) override { Polygon(points, count); }
};
} // namespace

Bounds WorldBox(const engine::Collider2D& collider) {
    BoxSink sink;
    // Set before ShapesIn, because Add uses the depth as soon as a point arrives.
    sink.depth = collider.transform().Position().z;
    collider.ShapesIn(collider.transform().LocalToWorld(), sink);
    return sink.box.value_or(Bounds{collider.transform().Position(), vec3(0)});
}

Bounds WorldBox(const engine::Renderer& renderer) {
    const engine::mat4& world = renderer.transform().LocalToWorld();
    if (const auto* s = dynamic_cast<const engine::SpriteRenderer*>(&renderer); s && s->sprite) {
        // Only the Simple mode takes its size from the sprite; the other modes use the size set on
        // the renderer.
        const vec2 size = s->drawMode == engine::SpriteDrawMode::Simple ? s->sprite->WorldSize() : s->size;
        // The pivot is a fraction of the size: pivot (0.5, 0.5) with size (2, 4) gives corners
        // (-1, -2) and (1, 2).
        const vec2 lo = -s->sprite->Pivot() * size;
        return Carry(Bounds::FromMinMax(vec3(lo, 0), vec3(lo + size, 0)), world);
    }
    if (const auto* m = dynamic_cast<const engine::MeshRenderer*>(&renderer); m && m->Mesh())
        return Carry(Bounds::FromMinMax(m->Mesh()->boundsMin, m->Mesh()->boundsMax), world);
    return {renderer.transform().Position(), vec3(0)};
}

} // namespace Tamsel
