#pragma once
/// Fits the canvas scaler on its object to the screen once, as its screen starts: the standard design
/// resolution where the screen's shape allows, the minimum or maximum one, or the standard one stretched
/// along the screen's long side.
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class CanvasScaler;
template <class T> class Type;
} // namespace engine

namespace Tamsel {

class CanvasResizer final : public engine::Component {
public:
    static constexpr float CALCULATE_RESOLUTION_BUFFER = 10;
    static constexpr engine::vec2 DefaultStandardResolution{2272, 1536};
    static constexpr engine::vec2 DefaultMinimumResolution{2048, 1278};
    static constexpr engine::vec2 DefaultMaximumResolution{2768, 1536};

    engine::vec2 standardResolution = DefaultStandardResolution;
    engine::vec2 minimumResolution = DefaultMinimumResolution;
    engine::vec2 maximumResolution = DefaultMaximumResolution;

    static void Describe(engine::Type<CanvasResizer>& type);
    [[nodiscard]] engine::vec2 StandardResolution() const { return standardResolution; }
    [[nodiscard]] engine::vec2 MinimumResolution() const { return minimumResolution; }
    [[nodiscard]] engine::vec2 MaximumResolution() const { return maximumResolution; }

    /// Fits the scaler to the present screen now.
    void Resize();
    /// Turns the three resolutions upright (portrait) or on their side (landscape).
    void ToPortrait();
    void ToLandscape();

    void Start() override { Resize(); }

private:
    engine::CanvasScaler* Scaler();
    engine::CanvasScaler* canvasScaler_ = nullptr;
};

} // namespace Tamsel
