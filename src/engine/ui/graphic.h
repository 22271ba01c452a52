#pragma once
/// What an interface element shows, and whether touches stop at it. Hit tests run against the rectangle's
/// corners, clipped by any rectangle mask above.
#include "engine/animation/targets.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Batch2D;
struct RenderContext;
class Texture;

/// What a graphic draws with: the batch and the screen pixels one local unit covers.
struct CanvasDraw {
    Batch2D& batch;
    /// The camera pass the canvas draws in, for the models that stand in it.
    RenderContext* context = nullptr;
    /// World units one screen pixel covers on the canvas plane.
    float worldPerPixel = 1;
    /// Screen pixels one local unit of a transform covers.
    [[nodiscard]] float PixelsPerUnit(const Transform& t) const;
    /// A local-space rectangle through the matrix; uv in the texture's space (v down), null texture for solid.
    void Quad(const mat4& m, vec2 min, vec2 max, vec2 uvMin, vec2 uvMax, Color color, const Texture* texture);
    /// A triangle (a fan piece) as a quad with two corners shared.
    void Triangle(const mat4& m, vec2 a, vec2 b, vec2 c, vec2 uvA, vec2 uvB, vec2 uvC, Color color,
                  const Texture* texture);
};

/// Gathers what a canvas paints over wholly opaque, before anything is drawn, as window pixel rectangles
/// (Renderer::AppendCovers).
struct CanvasCovers {
    /// The camera drawing the canvas: from the world to its clip space, and its pixels on the window.
    mat4 viewProjection{1};
    Rect pixelRect{};
    /// The masks above, in world x/y as the batch clips.
    Rect clip{};
    std::vector<Rect>& covers;
    /// A quad as CanvasDraw::Quad draws it, in a colour of whole alpha: the pixels it paints wholly, where its
    /// picture is opaque and it stands square to the window.
    void Quad(const mat4& m, vec2 min, vec2 max, vec2 uvMin, vec2 uvMax, const Texture* texture);
};

/// Clips and tweens tint a graphic through ColorTarget (its alpha is the colour's).
class Graphic : public Component, public ColorTarget {
public:
    engine::Color color = engine::Color::White();
    bool raycastTarget = true;

    static void Describe(engine::Type<Graphic>& type);

    [[nodiscard]] RectTransform& rect() const;
    /// The colour with every canvas group's alpha above applied.
    [[nodiscard]] engine::Color DrawnColor() const;
    [[nodiscard]] engine::Color Color() const override { return color; }
    void SetColor(engine::Color value) override { color = value; }
    /// Whether a canvas-plane point hits this graphic: inside its rectangle and every mask above.
    [[nodiscard]] bool Hit(vec2 world) const;
    /// Emits this graphic's quads; the canvas calls it in hierarchy order.
    virtual void Draw(CanvasDraw&) {}
    /// Adds the quads it paints over wholly opaque, every group above it being whole: none unless it knows.
    virtual void AppendCovers(CanvasCovers&) const {}
};

class Sprite;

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
    void Draw(CanvasDraw& draw) override;
    void AppendCovers(CanvasCovers& covers) const override;
    /// Tells its picture how large its layout draws it now, through the camera that draws its canvas, as drawing
    /// it would (Texture::DrawnOver): a screen about to show asks for the detail its pictures will need.
    void TellDrawnSize() const;
};

/// Clips descendants to this rectangle, for drawing and for touches.
class RectMask final : public Component {
public:
    static void Describe(engine::Type<RectMask>&) {}
};

} // namespace engine
