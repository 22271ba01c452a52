#include "tamsel/core/line_smooth.h"

#include "engine/content/type.h"
#include "engine/render/line_renderer.h"

#include <algorithm>

namespace Tamsel {

using engine::vec3;

vec3 LineRendererSmooth::BezierCurve::GetSegment(float time) const {
    const float t = std::clamp(time, 0.f, 1.f);
    const float u = 1 - t;
    return u * u * u * points[0] + 3 * u * u * t * points[1] + 3 * u * t * t * points[2] + t * t * t * points[3];
}

std::vector<vec3> LineRendererSmooth::BezierCurve::GetSegments(int subdivisions) const {
    std::vector<vec3> out;
    out.reserve(static_cast<std::size_t>(std::max(subdivisions, 0)));
    for (int i = 0; i < subdivisions; ++i)
        out.push_back(GetSegment(static_cast<float>(i) / static_cast<float>(subdivisions)));
    return out;
}

void LineRendererSmooth::Describe(engine::Type<LineRendererSmooth>& type) {
    type.Field("line", &LineRendererSmooth::line)
        .Field("initState", &LineRendererSmooth::initState)
        .Field("smoothLength", &LineRendererSmooth::smoothLength)
        .Field("smoothSections", &LineRendererSmooth::smoothSections);
}

ENGINE_TYPE(LineRendererSmooth)

} // namespace Tamsel
