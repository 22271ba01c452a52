/*
 * Keeps past positions in a queue, oldest in front, and draws them as a ribbon. LateUpdate drops
 * expired points and records new ones; Render rebuilds the strip from the object's current
 * position back through the queue, so the ribbon stays attached between recorded points.
 */
#include "engine/render/trail_renderer.h"

#include "engine/content/type.h"
#include "engine/core/clock.h"
#include "engine/render/sprite.h"
#include "engine/render/strip.h"
#include "engine/scene/transform.h"

namespace engine {

void TrailRenderer::Describe(engine::Type<TrailRenderer>& type) {
    type.Field("time", &TrailRenderer::time)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Field("widthMultiplier", &TrailRenderer::widthMultiplier)
        .Field("widthCurve", &TrailRenderer::widthCurve)
        .Field("colorGradient", &TrailRenderer::colorGradient)
        .Field("sprite", &TrailRenderer::sprite)
        .Field("emitting", &TrailRenderer::emitting);
}

void TrailRenderer::LateUpdate() {
    clock_ += Clock::Main().DeltaTime();
    // Points are appended in birth order, so the loop can stop at the first one still young
    // enough.
    while (!points_.empty() && clock_ - points_.front().born > time)
        points_.pop_front();
    // Comes after the expiry above, so a trail that stops emitting still runs out.
    if (!emitting) return;
    vec3 p = transform().Position();
    if (points_.empty() || glm::length(p - points_.back().position) >= minVertexDistance)
        points_.push_back({p, clock_});
}

void TrailRenderer::Render(RenderContext& context) {
    strip_.clear();
    // Head first: the newest point is age 0.
    vec3 head = transform().Position();
    strip_.push_back({head, widthCurve.Evaluate(0) * widthMultiplier, colorGradient.Evaluate(0), 0});
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) {
        // With time 0.5, a point born 0.125 seconds ago has age 0.25.
        float age = time > 0 ? (clock_ - it->born) / time : 1.f;
        if (glm::length(it->position - strip_.back().position) < 1e-5f) continue;
        strip_.push_back({it->position, widthCurve.Evaluate(age) * widthMultiplier, colorGradient.Evaluate(age), age});
    }
    DrawStrip(context.batch, strip_, sprite ? sprite->GetTexture().get() : nullptr);
}

ENGINE_TYPE(TrailRenderer, Renderer)

} // namespace engine
