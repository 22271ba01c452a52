/*
 * Measures, splits, grows and joins rectangles and boxes, and extracts the outline of a triangle
 * list. Nothing is stored between calls; Encapsulate and Expand alter their box in place, and the
 * random positions advance the engine's shared generator. File-local helpers hold the common
 * rules: Cell serves both grid splits, EncompassAxis the growing of rectangles, and Corners both
 * float and integer boxes. For an outline, index data goes through GetEdges, then FindBoundary,
 * then SortEdges, which puts the surviving edges in walking order.
 */
#include "tamsel/util/c_geometry.h"

#include "engine/core/random.h"
#include "tamsel/util/c_math.h"

#include <cmath>
#include <limits>
#include <utility>

namespace Tamsel::C {

using engine::Rect;
using engine::vec2;
using engine::vec3;

namespace {
float Right(const Rect& r) { return r.x + r.width; }
float Top(const Rect& r) { return r.y + r.height; }
bool HalfOpen(const Rect& r, vec2 p) { return p.x >= r.x && p.x < Right(r) && p.y >= r.y && p.y < Top(r); }
float Clamp01(float t) { return glm::clamp(t, 0.f, 1.f); }
} // namespace

std::array<vec2, 4> GetCorners(const Rect& r) {
    return {vec2{r.x, r.y}, vec2{r.x, Top(r)}, vec2{Right(r), Top(r)}, vec2{Right(r), r.y}};
}

Rect AsRect(const Bounds& b) {
    return {b.center.x - b.extents.x, b.center.y - b.extents.y, 2 * b.extents.x, 2 * b.extents.y};
}

// The far corner must lie strictly inside, so {0,0,4,4} contains {1,1,2,2} but not {2,2,2,2},
// whose far corner (4,4) sits on the open edges.
bool Contains(const Rect& r, const Rect& smaller) { return HalfOpen(r, smaller.Min()) && HalfOpen(r, smaller.Max()); }
bool Encompasses(const Rect& rect, const Rect& other) { return Contains(rect, other); }

bool Intersects(const Rect& a, const Rect& b) {
    return !(a.y > Top(b) || Right(a) < b.x || a.x > Right(b) || Top(a) < b.y);
}

Rect GetIntersection(const Rect& rect, const Rect& other) {
    const float x = std::max(rect.x, other.x), y = std::max(rect.y, other.y);
    // The far edge is the smaller of the two, measured from the larger near edge. For {0,0,2,2}
    // and {5,0,1,2} the width is min(2, 6) - 5 = -3, so test the sign before using the result as
    // an area.
    return {x, y, std::min(Right(rect), Right(other)) - x, std::min(Top(rect), Top(other)) - y};
}

// The right and top edges are allowed results, so a clamped point can still fail the half-open
// test. Width and height must not be negative, because glm::clamp is undefined when its lower
// limit exceeds its upper one.
vec2 Clamp(const Rect& r, vec2 v) { return {glm::clamp(v.x, r.x, Right(r)), glm::clamp(v.y, r.y, Top(r))}; }

vec2 InnerLerp(const Rect& r, float x, float y) { return {r.x + r.width * Clamp01(x), r.y + r.height * Clamp01(y)}; }

Rect InnerLerp(const Rect& r, float xMin, float yMin, float xMax, float yMax) {
    const vec2 lo = InnerLerp(r, xMin, yMin), hi = InnerLerp(r, xMax, yMax);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

vec2 RandomPosition(const Rect& r) {
    auto& random = engine::Random::Main();
    // Drawn into a local first because C++ leaves the order of argument evaluation open; this way
    // x takes the first value and y the second for a given seed.
    const float x = random.Value();
    return InnerLerp(r, x, random.Value());
}

Rect FromCenter(const Rect&, vec2 center, vec2 size) {
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

Rect Scale(const Rect& r, float f) { return Scale(r, f, f); }
Rect Scale(const Rect& r, float fx, float fy) {
    // Finds the centre, then steps back half the new size: {0,0,4,2} scaled by 0.5 gives
    // {1,0.5,2,1}.
    return {r.x + r.width / 2 - r.width * fx / 2, r.y + r.height / 2 - r.height * fy / 2, r.width * fx, r.height * fy};
}
// Position is divided as well as size, so the whole rectangle changes units: x = 50 with fx = 100
// becomes 0.5. Both factors must be nonzero.
Rect Normalized(const Rect& r, float fx, float fy) { return {r.x / fx, r.y / fy, r.width / fx, r.height / fy}; }
Rect Grown(const Rect& r, float f) { return Grown(r, vec2(f)); }
// `half` is added on each side, so the size grows by twice that: {0,0,4,4} grown by 1 is
// {-1,-1,6,6}. Negative values shrink, and beyond half the size they turn it negative.
Rect Grown(const Rect& r, vec2 half) {
    return {r.x - half.x, r.y - half.y, r.width + 2 * half.x, r.height + 2 * half.y};
}

namespace {
Rect Cell(const Rect& rect, int cols, int rows, int i, int j) {
    const float w = rect.width / static_cast<float>(cols), h = rect.height / static_cast<float>(rows);
    return {rect.x + w * (static_cast<float>(j) + 0.5f) - w * 0.5f,
            rect.y + h * (static_cast<float>(i) + 0.5f) - h * 0.5f, w, h};
}
} // namespace

std::vector<Rect> Split(const Rect& rect, int cols, int rows) {
    // Raised to 1 before the allocation and before Cell divides by the counts.
    cols = std::max(cols, 1);
    rows = std::max(rows, 1);
    std::vector<Rect> cells(static_cast<std::size_t>(cols * rows));
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            cells[static_cast<std::size_t>(i) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(j)] =
                Cell(rect, cols, rows, i, j);
    return cells;
}

std::vector<std::vector<Rect>> Split2D(const Rect& rect, int cols, int rows) {
    cols = std::max(cols, 1);
    rows = std::max(rows, 1);
    // Columns are the outer vector here, so the indices are swapped against the row-first order in
    // which the loops visit the cells.
    std::vector<std::vector<Rect>> cells(static_cast<std::size_t>(cols),
                                         std::vector<Rect>(static_cast<std::size_t>(rows)));
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            cells[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] = Cell(rect, cols, rows, i, j);
    return cells;
}

namespace {
void EncompassAxis(float& start, float& length, float p) {
    // Must be worked out before `start` moves, since it needs the old distance to p. For 2..5 and
    // p = 0 the length becomes 3 + 2 = 5, which keeps the far end at 5; for p = 7 the last line
    // stretches it to 5 instead. A point already inside changes nothing.
    const float grown = p < start ? length + (start - p) : length;
    start = std::min(start, p);
    length = grown;
    if (start + length < p) length = p - start;
}
} // namespace

Rect Encompass(const Rect& rect, float x, float y) {
    Rect r = rect;
    EncompassAxis(r.x, r.width, x);
    EncompassAxis(r.y, r.height, y);
    return r;
}
Rect Encompass(const Rect& rect, vec2 point) { return Encompass(rect, point.x, point.y); }
// Without a rectangle the point becomes one of zero size, so a loop over points can begin with an
// empty optional and feed each result back in.
Rect Encompass(const std::optional<Rect>& rect, vec2 point) {
    return rect ? Encompass(*rect, point) : Rect{point.x, point.y, 0, 0};
}
// Folding in the corners one at a time also copes with an `other` of negative width or height,
// since both of its edges on each axis are visited.
Rect Encompass(const Rect& rect, const Rect& other) {
    Rect r = Encompass(rect, other.x, other.y);
    r = Encompass(r, other.x, Top(other));
    r = Encompass(r, Right(other), other.y);
    return Encompass(r, Right(other), Top(other));
}
Rect Encompass(const std::optional<Rect>& rect, const Rect& other) { return rect ? Encompass(*rect, other) : other; }
std::optional<Rect> Encompass(const std::optional<Rect>& rect, const std::optional<Rect>& other) {
    // With both empty this returns `other`, so the result is empty too.
    if (!rect) return other;
    if (!other) return rect;
    return Encompass(*rect, *other);
}

vec3 InnerLerp(const Bounds& r, float x, float y, float z) {
    return r.Min() + (r.Max() - r.Min()) * vec3(Clamp01(x), Clamp01(y), Clamp01(z));
}

// Each axis is measured on its own: from 2 to 6, position 8 gives 1.5, or 1 when clamped. A flat
// axis gives 0 when clamped; otherwise it follows the equal-ends rule of InverseLerpUnclamped.
vec3 InnerInverseLerp(const Bounds& r, vec3 pos, bool clamped) {
    const vec3 lo = r.Min(), hi = r.Max();
    vec3 out;
    for (int i = 0; i < 3; ++i) {
        if (!clamped)
            out[i] = InverseLerpUnclamped(lo[i], hi[i], pos[i]);
        else
            out[i] = lo[i] == hi[i] ? 0.f : Clamp01((pos[i] - lo[i]) / (hi[i] - lo[i]));
    }
    return out;
}

vec3 RandomPosition(const Bounds& r) {
    auto& random = engine::Random::Main();
    const float x = random.Value();
    const float y = random.Value();
    return InnerLerp(r, x, y, random.Value());
}

std::array<engine::Plane, 6> GetPlanes(const Bounds& b, bool normalsInside) {
    const vec3 lo = b.Min(), hi = b.Max();
    const std::array<std::pair<vec3, vec3>, 6> faces{
        {{{-1, 0, 0}, lo}, {{0, 0, -1}, lo}, {{0, -1, 0}, lo}, {{1, 0, 0}, hi}, {{0, 0, 1}, hi}, {{0, 1, 0}, hi}}};
    std::array<engine::Plane, 6> planes;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const vec3 n = normalsInside ? -faces[i].first : faces[i].first;
        // A plane holds the points where dot(n, p) + distance = 0, so the distance must come from
        // the normal after any flip. For a right face at x = 3 it is -3 with the normal outward
        // and 3 with it inward.
        planes[i] = {n, -glm::dot(n, faces[i].second)};
    }
    return planes;
}

bool IntersectRayFromInside(const Bounds& b, const engine::Ray& ray, float& dist) {
    dist = 0;
    if (!b.Contains(ray.origin)) return false;
    float best = std::numeric_limits<float>::infinity();
    for (const engine::Plane& p : GetPlanes(b, true)) {
        const float facing = glm::dot(ray.direction, p.normal);
        // A ray parallel to a face never meets it, and dividing by so small a number would give a
        // huge or infinite result.
        if (std::abs(facing) < 1e-6f) continue;
        // Solves the plane equation for the step along the ray, counted in lengths of `direction`:
        // a face 1 away gives 2 for a direction of length 0.5.
        const float hit = (-glm::dot(ray.origin, p.normal) - p.distance) / facing;
        // Faces behind the origin give negative steps. Of those ahead, the nearest is where the
        // ray leaves a convex box.
        if (hit > 0 && hit < best) best = hit;
    }
    if (best != std::numeric_limits<float>::infinity()) dist = best;
    return true;
}

namespace {
// z changes fastest, so the index is 4 for high x plus 2 for high y plus 1 for high z: corner 5 is
// (hi.x, lo.y, hi.z).
template <class V, class Out> void Corners(V lo, V hi, Out&& out) {
    for (auto x : {lo.x, hi.x})
        for (auto y : {lo.y, hi.y})
            for (auto z : {lo.z, hi.z})
                out(V{x, y, z});
}
} // namespace

std::vector<vec3> GetCorners(const Bounds& b) {
    std::vector<vec3> out;
    out.reserve(8);
    Corners(b.Min(), b.Max(), [&](vec3 p) { out.push_back(p); });
    return out;
}

// `array` must have room for eight points, as span indexing does no bounds check.
void GetPointsNoAlloc(const Bounds& bounds, std::span<vec3> array) {
    std::size_t i = 0;
    Corners(bounds.Min(), bounds.Max(), [&](vec3 p) { array[i++] = p; });
}

bool Contains(const Bounds& b, const Bounds& another) { return b.Contains(another.Min()) && b.Contains(another.Max()); }

void Encapsulate(BoundsInt& b, glm::ivec3 v) {
    // Taken before SetMin so that it rests on the box as it was passed in.
    const glm::ivec3 max = glm::max(b.Max(), v);
    b.SetMin(glm::min(b.Min(), v));
    b.SetMax(max);
}

void Expand(BoundsInt& b, int i) { Expand(b, glm::ivec3(i)); }
void Expand(BoundsInt& b, glm::ivec3 i) {
    b.SetMax(b.Max() + i);
    b.SetMin(b.Min() - i);
}

std::vector<glm::ivec3> GetCorners(const BoundsInt& b) {
    std::vector<glm::ivec3> out;
    out.reserve(8);
    Corners(b.Min(), b.Max(), [&](glm::ivec3 p) { out.push_back(p); });
    return out;
}

std::vector<Edge> GetEdges(std::span<const std::uint32_t> indices) {
    std::vector<Edge> edges;
    edges.reserve(indices.size());
    // Adding 2 to i, rather than subtracting from the unsigned size, keeps an empty list from
    // wrapping round.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        // An offset into the index list, not a triangle number: the second triangle is stored as
        // 3.
        const auto t = static_cast<std::int32_t>(i);
        const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        edges.emplace_back(a, b, t);
        edges.emplace_back(b, c, t);
        edges.emplace_back(c, a, t);
    }
    return edges;
}

// Cancels pairs that run in opposite directions, which needs neighbouring triangles wound the same
// way. Triangles 0,1,2 and 0,2,3 share 2-0 and 0-2; both go, leaving 0-1, 1-2, 2-3 and 3-0. The
// search compares pairs, so its cost grows with the square of the edge count.
std::vector<Edge> FindBoundary(std::span<const Edge> edges) {
    std::vector<Edge> out(edges.begin(), edges.end());
    for (auto i = static_cast<std::ptrdiff_t>(out.size()) - 1; i > 0; --i) {
        for (std::ptrdiff_t n = i - 1; n >= 0; --n) {
            if (out[static_cast<std::size_t>(i)].vertice1 == out[static_cast<std::size_t>(n)].vertice2 &&
                out[static_cast<std::size_t>(i)].vertice2 == out[static_cast<std::size_t>(n)].vertice1) {
                // The higher position goes first, so that n still points at its twin.
                out.erase(out.begin() + i);
                out.erase(out.begin() + n);
                // Two entries at or below i are gone, so together with the loop's own step this
                // lands on the next unexamined edge. The signed index may drop to -1 here and
                // still end the loop.
                --i;
                break;
            }
        }
    }
    return out;
}

// Greedy chaining: 0-1, 2-3, 1-2 becomes 0-1, 1-2, 2-3 by swapping the match into the next place.
// When nothing continues an edge, the one already next starts a new chain. The loop stops two
// short because the last place has only one candidate left.
std::vector<Edge> SortEdges(std::span<const Edge> edges) {
    std::vector<Edge> out(edges.begin(), edges.end());
    for (std::size_t i = 0; i + 2 < out.size(); ++i) {
        for (std::size_t n = i + 1; n < out.size(); ++n) {
            if (out[n].vertice1 != out[i].vertice2) continue;
            if (n != i + 1) std::swap(out[n], out[i + 1]);
            break;
        }
    }
    return out;
}

} // namespace Tamsel::C
