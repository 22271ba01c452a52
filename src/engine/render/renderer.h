#pragma once
/// The base of everything a camera draws. A renderer is drawn by each camera whose culling mask holds its
/// object's layer. Opaque renderers (queue below kTransparentQueue) draw first, front to back; then transparent
/// ones by sorting layer, sorting order, then back to front. The interface's canvas is a renderer too: its
/// Render walks its hierarchy and feeds Batch2D, so interface quads come out in hierarchy order.
///
/// Drawing happens only in the Draw phase. Bodies are drawn at their interpolated pose: physics may install a
/// pose source (SetPoseSource) that answers a transform's pose between the last two steps.
#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace engine {

class Camera;
template <class T> class Type;
class Batch2D;
class Transform;
class RenderTarget;
class Renderer;

/// Below the geometry: painted backdrops behind 3D scenes, drawn first and ordered like transparent ones
/// (sorting order, then back to front), so that the solids drawn after them cover them.
inline constexpr int kBackgroundQueue = 1000;
inline constexpr int kGeometryQueue = 2000;
inline constexpr int kTransparentQueue = 3000;
inline constexpr int kOverlayQueue = 4000;

/// How what a renderer draws meets the frame's samples (four a pixel, which soften the edges of what is drawn).
enum class Edges {
    /// Drawn through the batch and softened by the samples: sprites, lines, particles.
    Batched,
    /// Drawn straight, the batch flushed first, and softened by the samples: models and kept pictures of them.
    Straight,
    /// Pictures and text whose own pixels soften their edges, drawn as well at one sample: the interface.
    OwnSoft,
};

struct RenderContext {
    const Camera& camera;
    mat4 view{1};
    mat4 projection{1};
    mat4 viewProjection{1};
    vec3 cameraPosition{0};
    Batch2D& batch;
    /// Where the camera draws: its pixel rectangle in the target, and the target (nullptr: the window's frame).
    Rect pixelRect{};
    RenderTarget* target = nullptr;
    /// Counts camera passes, so that a renderer drawing for a group (liquids) does it once a pass.
    std::uint64_t pass = 0;
    /// Direction the light travels, in world space, and its colour (one directional light).
    vec3 lightDirection{0.5f, -0.5f, 0.7f};
    Color lightColor = Color::White();
    /// How deep the shaded side of a model goes: 0 not at all, 1 the look's full shade.
    float shadowStrength = 1;
    /// What the camera draws this pass, in its order (those a canvas draws stand for the rest of it).
    std::span<Renderer* const> drawn;
};

class Renderer : public Component {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;
    static void Describe(engine::Type<Renderer>& type);

    /// Draws for one camera. Draw calls go through Batch2D or count themselves in RenderStats.
    virtual void Render(RenderContext& context) = 0;
    /// Render queue: opaque below kTransparentQueue.
    [[nodiscard]] virtual int Queue() const { return kTransparentQueue; }
    /// Whether it tests and writes depth (models): a camera that sees none leaves its depth as it was.
    [[nodiscard]] virtual bool UsesDepth() const { return false; }
    /// How its edges are softened: what is left of a frame once nothing needs the samples any more is drawn over
    /// the resolved frame at one sample a pixel, a quarter of the rasteriser's work.
    [[nodiscard]] virtual Edges EdgesSoftened() const { return Edges::Batched; }
    /// Whether this camera, seeing its layer, draws it (a canvas is drawn only by its own camera when it has one).
    [[nodiscard]] virtual bool DrawnThrough(const Camera& camera) const {
        (void)camera;
        return true;
    }
    /// Whether this renderer draws the renderers on its object and below it in its own order (the interface's
    /// canvas does). Read once, when it is enabled.
    [[nodiscard]] virtual bool DrawsItsSubtree() const { return false; }
    /// Whether a camera draws this one even below another renderer that draws its subtree: a canvas does (a nested
    /// one sorts apart from the canvas above it); anything else below such a renderer is drawn by it.
    [[nodiscard]] virtual bool DrawnApart() const { return false; }
    /// The window pixels (from the lower left) that all it draws through the camera falls within; false when it
    /// cannot tell. What a camera drawn later paints over wholly opaque there hides it (see AppendCovers): then it
    /// is not drawn.
    [[nodiscard]] virtual bool PixelBounds(const Camera& camera, Rect& pixels) const {
        (void)camera;
        (void)pixels;
        return false;
    }
    /// Appends the window pixel rectangles it paints over wholly opaque through the camera, every pixel whose centre
    /// lies inside them: whatever was drawn there before it is hidden.
    virtual void AppendCovers(const Camera& camera, std::vector<Rect>& covers) {
        (void)camera;
        (void)covers;
    }
    /// Appends to `look` all that this renderer's picture for the context depends on, so that two frames appending
    /// the same bytes draw the same; false when it cannot tell (what it draws may change on its own).
    virtual bool AppendLook(const RenderContext& context, std::vector<std::byte>& look) const {
        (void)context;
        (void)look;
        return false;
    }
    /// The nearest enabled renderer on this object or above it that draws this one (a model inside a canvas, drawn
    /// in the canvas's own order between the interface pieces before and after it), or nullptr: no camera draws it
    /// on its own. It follows the hierarchy, so it holds from the moment the model stands there and ends when it
    /// leaves.
    [[nodiscard]] const Renderer* DrawnBy() const;

    /// The world matrix to draw with: the pose source's interpolated pose when it has one, else the transform.
    [[nodiscard]] mat4 DrawMatrix() const;

    using PoseSource = std::function<bool(const Transform&, mat4& pose)>;
    /// Physics installs this to have bodies drawn between steps (World::PhysicsAlpha); empty to remove.
    static void SetPoseSource(PoseSource source);

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// The enabled renderers below this one: on its object or under it, whatever their layers.
    void Below(std::vector<Renderer*>& out) const;
};

/// Where boxes land on the window through a camera: the pixel rectangle (from the lower left) holding them.
class PixelBox {
public:
    explicit PixelBox(const Camera& camera);
    /// Adds a box given in a space whose matrix to the world is `toWorld`; false, and the whole box unknown from
    /// then on, when a corner lies behind the camera.
    bool Add(const mat4& toWorld, vec3 min, vec3 max);
    /// The pixels holding every box added, a pixel wider on each side; false when unknown or nothing was added.
    [[nodiscard]] bool Pixels(Rect& pixels) const;

private:
    mat4 viewProjection_;
    Rect pixelRect_;
    vec2 min_{1e30f}, max_{-1e30f};
    bool known_ = true;
};

/// Appends a value's bytes to a renderer's look.
template <class T> void AppendBytes(std::vector<std::byte>& look, const T& value) {
    const auto bytes = std::as_bytes(std::span(&value, 1));
    look.insert(look.end(), bytes.begin(), bytes.end());
}

/// Points drawing at a camera's pixel rectangle (viewport and scissor).
void DrawInto(Rect pixelRect);

/// Draws renderers in the camera's order: opaque ones front to back, then the rest by queue, sorting layer and order,
/// back to front.
void DrawInOrder(std::span<Renderer* const> renderers, RenderContext& context);

/// The Draw phase: every camera in depth order, into the window's offscreen target, then presented. The target's
/// samples are resolved once nothing left to draw needs them (Renderer::EdgesSoftened), the interface after that
/// drawn over the resolved picture.
/// Installed by Display::Open; the playtest turns World drawing on only for pictures.
class RenderPipeline {
public:
    /// Draws one frame now (cameras, present). World's Draw hook calls it.
    static void DrawFrame(bool present = true);
};

} // namespace engine
