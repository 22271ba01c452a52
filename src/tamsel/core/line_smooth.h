#pragma once
/// A line's smoothing settings, and the cubic Bézier curve that smoothing follows.
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <array>
#include <vector>

namespace engine {
class LineRenderer;
template <class T> class Type;
} // namespace engine

namespace Tamsel {

class LineRendererSmooth final : public engine::Component {
public:
    engine::Handle<engine::LineRenderer> line;
    std::vector<engine::vec3> initState{engine::vec3(0)};
    float smoothLength = 0;
    int smoothSections = 1;
    static void Describe(engine::Type<LineRendererSmooth>& type);

    /// The start, two control points and the end.
    struct BezierCurve {
        std::array<engine::vec3, 4> points{};

        [[nodiscard]] engine::vec3 StartPosition() const { return points[0]; }
        [[nodiscard]] engine::vec3 EndPosition() const { return points[3]; }
        /// The point at a time clamped to [0, 1].
        [[nodiscard]] engine::vec3 GetSegment(float time) const;
        /// `subdivisions` points at times i / subdivisions, the end itself not among them.
        [[nodiscard]] std::vector<engine::vec3> GetSegments(int subdivisions) const;
    };
};

} // namespace Tamsel
