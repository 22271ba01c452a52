#pragma once
/// What an interface element shows, and whether touches stop at it. Hit tests run against the rectangle's
/// corners, clipped by any rectangle mask above.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    static void Describe(engine::Type<Graphic>& type);

    [[nodiscard]] RectTransform& rect() const;
    /// The colour with every canvas group's alpha above applied.
    [[nodiscard]] Color DrawnColor() const;
    /// Whether a canvas-plane point hits this graphic: inside its rectangle and every mask above.
    [[nodiscard]] bool Hit(vec2 world) const;
};

/// A picture's nine-slice borders in pixels: left, bottom, right, top.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
};

/// The part of a picture an image shows. The picture itself belongs to the drawing module; the interface needs
/// its size and borders.
struct Sprite {
    std::string path;
    vec2 size{0};
    SpriteBorder border;
};

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

/// One textured quad of an image: corners in local space and texture coordinates.
struct ImageQuad {
    vec2 min, max;
    vec2 uvMin, uvMax;
};

class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    /// Horizontal: from the left (0) or the right (1); vertical: from the bottom or the top; radial: clockwise.
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    static void Describe(engine::Type<Image>& type);

    /// Sizes the rectangle to the picture's own size.
    void SetNativeSize();
    /// The quads that draw this image now (a radial fill is a fan: see RadialFill).
    [[nodiscard]] std::vector<ImageQuad> Quads() const;
    /// A radial fill's outline as a polygon in local space, centre first.
    [[nodiscard]] std::vector<vec2> RadialFill() const;
};

/// Clips descendants to this rectangle, for drawing and for touches.
class RectMask final : public Component {
public:
    static void Describe(engine::Type<RectMask>&) {}
};

} // namespace engine
