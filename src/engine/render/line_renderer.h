#pragma once
/// A line through points: width along its length, a colour gradient, in local or world space. The picture
/// repeats along the line `textureRepeat` times, or by the material float "_RopeLength" when set (ropes
/// repeat their braid once per node). Its ends and bends are square and mitred unless rounded.
#include "engine/render/curve.h"
#include "engine/render/renderer.h"
#include "engine/render/strip.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Sprite;

class LineRenderer : public Renderer {
public:
    std::vector<vec3> positions;
    bool useWorldSpace = true;
    float widthMultiplier = 1;
    Curve widthCurve = Curve::Constant(1);
    Gradient colorGradient;
    std::shared_ptr<Sprite> sprite;
    float textureRepeat = 1;
    bool roundCaps = false;
    bool roundJoins = false;

    static void Describe(engine::Type<LineRenderer>& type);

    void SetPositionCount(std::size_t count) { positions.resize(count); }
    [[nodiscard]] std::size_t PositionCount() const { return positions.size(); }
    void SetPosition(std::size_t index, vec3 p) { positions.at(index) = p; }
    void SetPositions(const std::vector<vec3>& points) { positions = points; }

    /// Named material values (a shared property block in the rope's case).
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    [[nodiscard]] float GetFloat(const std::string& name, float fallback = 0) const;

    void Render(RenderContext& context) override;

private:
    std::map<std::string, float> floats_;
    std::vector<StripPoint> strip_;
};

} // namespace engine
