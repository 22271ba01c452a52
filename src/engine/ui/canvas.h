#pragma once
/// Canvases stand in world space in front of the interface camera, so that world-space things (flying coins,
/// lit models inside popups) mix with them. A root canvas covers the screen: its rectangle is the screen in
/// reference units and its scale turns those into world units. A nested canvas only changes the sorting.
/// A canvas is a renderer: it draws its graphics in hierarchy order through the quad batch, a nested canvas
/// with its own sorting drawing its subtree apart.
#include "engine/animation/targets.h"
#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

#include <vector>

namespace engine {

/// Scales a root canvas with the screen so that the interface keeps its designed proportions.
class CanvasScaler final : public Component {
public:
    /// The size the interface is designed at.
    vec2 referenceResolution{1080, 1920};
    /// 0 scales with the screen's width, 1 with its height, between blends them.
    float matchWidthOrHeight = 0.5f;
    static void Describe(engine::Type<CanvasScaler>& type);
    /// Screen pixels per reference unit for a screen size.
    [[nodiscard]] float ScaleFor(vec2 screen) const;
};

class Canvas final : public Renderer {
public:
    /// The interface camera; without one the canvas stands at its own position and spans viewHeight.
    Handle<Camera> camera;
    /// Distance in front of the camera.
    float planeDistance = 10;
    /// World height seen when there is no camera.
    float viewHeight = 19.2f;
    /// A nested canvas sorts by its own order (Renderer::sortingOrder) only with this set.
    bool overrideSorting = false;

    static void Describe(engine::Type<Canvas>& type);

    /// Recomputes size and scale from the screen; cheap when nothing changed.
    void Refresh();
    /// Leaves the canvas standing where its camera shows it now, at the size it has, and no longer following the
    /// camera: cameras that move or zoom afterwards move and zoom over it as over the rest of the world.
    void StandInWorld();
    /// Screen pixels per reference unit: the scaler's, or 1 without one.
    [[nodiscard]] float ScaleFactor() const;
    [[nodiscard]] bool IsRoot() const;
    [[nodiscard]] Canvas& RootCanvas();
    [[nodiscard]] const Canvas& RootCanvas() const;
    /// The sorting order in force for this canvas's subtree.
    [[nodiscard]] int EffectiveSortingOrder();
    /// The camera that draws the canvas to the window: its own, or else the last window camera that sees its
    /// layer (drawn on top of the others). nullptr when none does.
    [[nodiscard]] Camera* DrawingCamera();
    /// The point on the canvas plane under a screen point (pixels from the lower left), through the camera that
    /// draws it, so that what is touched is what is drawn.
    [[nodiscard]] vec2 ScreenToWorld(vec2 screen);
    [[nodiscard]] vec2 WorldToScreen(vec2 world);

    /// Enabled root canvases, in the order they were enabled.
    static const std::vector<Canvas*>& Roots();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { Refresh(); }
    void Render(RenderContext& context) override;
    /// Its images' opaque quads (Image::AppendCovers), within the masks above them.
    void AppendCovers(const Camera& camera, std::vector<Rect>& covers) override;
    [[nodiscard]] int Queue() const override { return kOverlayQueue; }
    [[nodiscard]] bool DrawsItsSubtree() const override { return true; }
    [[nodiscard]] bool DrawnApart() const override { return true; }
    [[nodiscard]] Edges EdgesSoftened() const override { return Edges::OwnSoft; }
    /// Only by its own camera when it has one; other cameras that see its layer do not draw it.
    [[nodiscard]] bool DrawnThrough(const Camera& camera) const override;

private:
    /// Screen size in pixels and world units per pixel.
    void View(vec2& screen, float& worldPerPixel);
    vec2 lastScreen_{-1};
    float lastWorldPerPixel_ = -1;
    float lastScale_ = -1;
};

/// Fades and locks a subtree. Alphas multiply down nested groups; any non-interactable or non-blocking group
/// above an element makes it so.
class CanvasGroup final : public Component, public AlphaTarget {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    /// With this set, groups above do not count.
    bool ignoreParentGroups = false;

    static void Describe(engine::Type<CanvasGroup>& type);

    /// The combined state of every group on and above an object.
    struct Effective {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effective Of(const Object& o);

    [[nodiscard]] float Alpha() const override { return alpha; }
    void SetAlpha(float a) override { alpha = a; }
};

} // namespace engine
