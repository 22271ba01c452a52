#pragma once
/// A ribbon left behind a moving object: points older than `time` seconds fade out by the gradient.
#include "engine/render/curve.h"
#include "engine/render/renderer.h"

#include <deque>
#include <memory>
#include <vector>

namespace engine {

class Sprite;
struct StripPoint;

class TrailRenderer : public Renderer {
public:
    float time = 0.5f;
    float minVertexDistance = 0.05f;
    float widthMultiplier = 0.2f;
    Curve widthCurve = Curve::Constant(1);
    /// Over age: 0 at the head, 1 at the tail.
    Gradient colorGradient;
    std::shared_ptr<Sprite> sprite;
    bool emitting = true;

    static void Describe(engine::Type<TrailRenderer>& type);
    /// Forgets every point (a pooled effect reused elsewhere).
    void Clear() { points_.clear(); }
    [[nodiscard]] std::size_t PointCount() const { return points_.size(); }

    void LateUpdate() override;
    void Render(RenderContext& context) override;

private:
    struct Point {
        vec3 position;
        float born;
    };
    std::deque<Point> points_;
    std::vector<StripPoint> strip_;
    float clock_ = 0;
};

} // namespace engine
