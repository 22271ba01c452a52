#pragma once
/// An offscreen picture to draw into: the window's multisampled frame, or an icon captured from a camera.
/// Multisampled targets draw into renderbuffers and resolve into their texture.
#include "engine/render/texture.h"

#include <memory>

namespace engine {
class Camera;
}

namespace engine {

class RenderTarget {
public:
    /// With `drawnResolved`, a multisampled target's resolved picture is drawn into as well (BindResolved): it gets
    /// a depth of its own, unused but for its shape, which the rasteriser's programs are made for, so that those
    /// warmed for one-sample targets serve it too.
    RenderTarget(int width, int height, int samples = 1, bool drawnResolved = false);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    [[nodiscard]] int Width() const { return width_; }
    [[nodiscard]] int Height() const { return height_; }
    [[nodiscard]] int Samples() const { return samples_; }
    /// The resolved picture; valid after Resolve().
    [[nodiscard]] const std::shared_ptr<Texture>& Color() const { return color_; }

    /// Makes this the target of drawing, viewport whole.
    void Bind() const;
    /// Makes its resolved picture the target of drawing, at one sample a pixel, viewport whole (the same as Bind
    /// when not multisampled). Its depth is none of the multisampled one's.
    void BindResolved() const;
    /// Copies the multisampled pixels into Color() (no-op when not multisampled).
    void Resolve() const;
    /// Resolves, then copies Color() into a texture of the same size, so that the target can draw something else.
    void ResolveInto(const Texture& texture) const;
    /// Copies the resolved pixels to the window's own framebuffer, same size.
    void CopyToWindow() const;
    /// Reads the resolved pixels, rows top to bottom.
    [[nodiscard]] PixelImage Read() const;

private:
    int width_, height_, samples_;
    std::shared_ptr<Texture> color_;
    unsigned drawFbo_ = 0, resolveFbo_ = 0, colorRb_ = 0, depthRb_ = 0, resolvedDepthRb_ = 0;
};

/// Draws what one camera sees into a new picture of the given size (shop icons).
std::shared_ptr<Texture> CaptureCamera(Camera& camera, int width, int height);

} // namespace engine
