/*
 * Turns a line's points into strip points with width, colour and texture coordinate, and hands
 * them to DrawStrip. Render walks the points twice, first for the full length and then for each
 * point's share of it, so all three follow distance and not point index.
 */
#include "engine/render/line_renderer.h"

#include "engine/content/type.h"
#include "engine/render/batch2d.h"
#include "engine/render/sprite.h"
#include "engine/render/strip.h"

namespace engine {
namespace {
const std::string kRopeLength = "_RopeLength";
}

void LineRenderer::Describe(engine::Type<LineRenderer>& type) {
    type.Field("positions", &LineRenderer::positions)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("widthMultiplier", &LineRenderer::widthMultiplier)
        .Field("widthCurve", &LineRenderer::widthCurve)
        .Field("colorGradient", &LineRenderer::colorGradient)
        .Field("sprite", &LineRenderer::sprite)
        .Field("textureRepeat", &LineRenderer::textureRepeat)
        .Field("roundCaps", &LineRenderer::roundCaps)
        .Field("roundJoins", &LineRenderer::roundJoins);
}

float LineRenderer::GetFloat(const std::string& name, float fallback) const {
    auto it = floats_.find(name);
    return it != floats_.end() ? it->second : fallback;
}

void LineRenderer::Render(RenderContext& context) {
    if (positions.size() < 2) return;
    mat4 m = useWorldSpace ? mat4(1) : DrawMatrix();
    float repeat = GetFloat(kRopeLength, textureRepeat);
    float total = 0;
    for (std::size_t i = 1; i < positions.size(); ++i)
        total += glm::length(positions[i] - positions[i - 1]);
    strip_.clear();
    float run = 0;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (i > 0) run += glm::length(positions[i] - positions[i - 1]);
        // Points at 0, 1 and 4 give t of 0, 0.25 and 1; with a repeat of 2 the texture runs 0,
        // 0.5, 2. When all points coincide the length is 0, and t stays 0 instead of dividing by
        // it.
        float t = total > 0 ? run / total : 0;
        strip_.push_back({vec3(m * vec4(positions[i], 1)), widthCurve.Evaluate(t) * widthMultiplier,
                          colorGradient.Evaluate(t), t * repeat});
    }
    DrawStrip(context.batch, strip_, sprite ? sprite->GetTexture().get() : nullptr, {roundCaps, roundJoins});
}

ENGINE_TYPE(LineRenderer, Renderer)

} // namespace engine
