#include "engine/render/strip.h"

#include "engine/render/batch2d.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kMaxMiter = 3.f;                          // sharper joins are cut so that a spike does not shoot out
constexpr float kArcStep = std::numbers::pi_v<float> / 8; // a half circle in eight slices reads as round
constexpr float kStraight = 0.9999f;                      // normals closer than this make no bend worth rounding

vec2 Side(vec3 a, vec3 b) {
    vec2 d = vec2(b - a);
    float len = glm::length(d);
    return len > 1e-6f ? vec2(-d.y, d.x) / len : vec2(0, 1);
}

/// The two edge points where a piece of the strip meets a point: `minus` on the side the picture's v = 1 runs
/// along, `plus` on the v = 0 side.
struct Edge {
    vec3 minus, plus;
};

/// A slice of a disc round `center`, from angle `from` turning by `sweep`: v is 0.5 at the centre and `rimV` on
/// the arc, so the strip's profile turns round it.
void Fan(Batch2D& batch, const Texture* texture, vec3 center, float radius, float from, float sweep, float rimV,
         float u, Color color) {
    const int slices = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / kArcStep)));
    const Color colors[4] = {color, color, color, color};
    auto rim = [&](int k) {
        const float a = from + sweep * static_cast<float>(k) / static_cast<float>(slices);
        return center + vec3(std::cos(a) * radius, std::sin(a) * radius, 0);
    };
    for (int k = 0; k < slices; ++k) {
        Quad2D q;
        q.corners[0] = center;
        q.corners[1] = center;
        q.corners[2] = rim(k);
        q.corners[3] = rim(k + 1);
        q.uvs[0] = q.uvs[1] = {u, 0.5f};
        q.uvs[2] = q.uvs[3] = {u, rimV};
        batch.Draw(q, texture, colors);
    }
}

float Angle(vec2 v) { return std::atan2(v.y, v.x); }

} // namespace

void DrawStrip(Batch2D& batch, const std::vector<StripPoint>& points, const Texture* texture, StripShape shape) {
    std::size_t n = points.size();
    if (n < 2) return;
    const float pi = std::numbers::pi_v<float>;
    // Where the piece before each point ends and the piece after it starts; they differ only at rounded bends.
    std::vector<Edge> ends(n), starts(n);
    for (std::size_t i = 0; i < n; ++i) {
        const StripPoint& p = points[i];
        const float half = p.width * 0.5f;
        vec2 before = i > 0 ? Side(points[i - 1].position, p.position) : Side(points[0].position, points[1].position);
        vec2 after = i + 1 < n ? Side(p.position, points[i + 1].position) : before;
        vec2 mid = before + after;
        float len = glm::length(mid);
        mid = len > 1e-6f ? mid / len : before;
        float scale = 1.f / std::max(glm::dot(mid, before), 1.f / kMaxMiter);
        const vec3 miter(mid * (half * scale), 0);
        ends[i] = starts[i] = {p.position - miter, p.position + miter};
        const float uHere = p.u - std::floor(p.u);
        if (shape.roundJoins && i > 0 && i + 1 < n && glm::dot(before, after) < kStraight) {
            // The inside of the bend stays mitred; the outside is closed by an arc round the point.
            const vec2 in = vec2(p.position - points[i - 1].position);
            const vec2 out = vec2(points[i + 1].position - p.position);
            const bool turnsLeft = in.x * out.y - in.y * out.x > 0; // the plus side is inside
            const float outward = turnsLeft ? -1.f : 1.f;
            const vec3 outerIn = p.position + vec3(before * (half * outward), 0);
            const vec3 outerOut = p.position + vec3(after * (half * outward), 0);
            const vec3 inner = turnsLeft ? p.position + miter : p.position - miter;
            const float innerV = turnsLeft ? 0.f : 1.f, outerV = 1.f - innerV;
            (turnsLeft ? ends[i].minus : ends[i].plus) = outerIn;
            (turnsLeft ? starts[i].minus : starts[i].plus) = outerOut;
            Quad2D wedge; // the gap between the two pieces and the point, in their shared profile
            wedge.corners[0] = inner;
            wedge.corners[1] = outerIn;
            wedge.corners[2] = p.position;
            wedge.corners[3] = outerOut;
            wedge.uvs[0] = {uHere, innerV};
            wedge.uvs[1] = {uHere, outerV};
            wedge.uvs[2] = {uHere, 0.5f};
            wedge.uvs[3] = {uHere, outerV};
            const Color colors[4] = {p.color, p.color, p.color, p.color};
            batch.Draw(wedge, texture, colors);
            const float from = Angle(vec2(outerIn - p.position));
            float sweep = Angle(vec2(outerOut - p.position)) - from;
            if (sweep > pi) sweep -= 2 * pi;
            if (sweep < -pi) sweep += 2 * pi;
            Fan(batch, texture, p.position, half, from, sweep, outerV, uHere, p.color);
        }
        if (shape.roundCaps && (i == 0 || i + 1 == n)) {
            // Half a disc beyond the end: the plus half first, then the minus half, meeting on the axis.
            const vec2 normal = i == 0 ? after : before;
            const float plusAngle = Angle(normal);
            const float turn = i == 0 ? pi / 2 : -pi / 2; // towards the back of the strip
            Fan(batch, texture, p.position, half, plusAngle, turn, 0.f, uHere, p.color);
            Fan(batch, texture, p.position, half, plusAngle + turn, turn, 1.f, uHere, p.color);
        }
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const StripPoint &a = points[i], &b = points[i + 1];
        const Edge &from = starts[i], &to = ends[i + 1];
        // Pieces between whole numbers of u.
        float u0 = a.u, u1 = b.u;
        float t = 0;
        while (t < 1.f) {
            float u = u0 + (u1 - u0) * t;
            float edge = u1 >= u0 ? std::floor(u) + 1 : std::ceil(u) - 1;
            float tEnd = u1 != u0 ? std::min(1.f, (edge - u0) / (u1 - u0)) : 1.f;
            if (tEnd <= t) tEnd = 1.f;
            float base = u1 >= u0 ? std::floor(u) : std::ceil(u) - 1;
            auto at = [&](float f) {
                return std::pair{glm::mix(from.minus, to.minus, f), glm::mix(from.plus, to.plus, f)};
            };
            auto [l0, r0] = at(t);
            auto [l1, r1] = at(tEnd);
            float ua = u0 + (u1 - u0) * t - base, ub = u0 + (u1 - u0) * tEnd - base;
            Quad2D q;
            q.corners[0] = l0;
            q.corners[1] = l1;
            q.corners[2] = r1;
            q.corners[3] = r0;
            q.uvs[0] = {ua, 1};
            q.uvs[1] = {ub, 1};
            q.uvs[2] = {ub, 0};
            q.uvs[3] = {ua, 0};
            Color ca = Lerp(a.color, b.color, t), cb = Lerp(a.color, b.color, tEnd);
            const Color colors[4] = {ca, cb, cb, ca};
            batch.Draw(q, texture, colors);
            t = tEnd;
        }
    }
}

} // namespace engine
