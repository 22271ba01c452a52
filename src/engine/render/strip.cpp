#include "engine/render/strip.h"

#include "engine/render/batch2d.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kMaxMiter = 3.f; // sharper joins are cut so that a spike does not shoot out

vec2 Side(vec3 a, vec3 b) {
    vec2 d = vec2(b - a);
    float len = glm::length(d);
    return len > 1e-6f ? vec2(-d.y, d.x) / len : vec2(0, 1);
}

} // namespace

void DrawStrip(Batch2D& batch, const std::vector<StripPoint>& points, const Texture* texture) {
    std::size_t n = points.size();
    if (n < 2) return;
    auto offset = [&](std::size_t i) {
        vec2 before =
            i > 0 ? Side(points[i - 1].position, points[i].position) : Side(points[0].position, points[1].position);
        vec2 after = i + 1 < n ? Side(points[i].position, points[i + 1].position) : before;
        vec2 mid = before + after;
        float len = glm::length(mid);
        mid = len > 1e-6f ? mid / len : before;
        float scale = 1.f / std::max(glm::dot(mid, before), 1.f / kMaxMiter);
        return vec3(mid * (points[i].width * 0.5f * scale), 0);
    };
    vec3 prevOffset = offset(0);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        vec3 nextOffset = offset(i + 1);
        const StripPoint &a = points[i], &b = points[i + 1];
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
                vec3 p = glm::mix(a.position, b.position, f);
                vec3 o = glm::mix(prevOffset, nextOffset, f);
                return std::pair{p - o, p + o};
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
        prevOffset = nextOffset;
    }
}

} // namespace engine
