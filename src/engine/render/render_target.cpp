/*
 * Owns a framebuffer around a colour texture and, when multisampled, a second one whose
 * renderbuffers take the drawing. Drawing goes through Bind, and Resolve then brings the samples
 * into the texture, which the copying and reading methods take their pixels from. With one sample
 * both framebuffer names are the same, and that equality is how the other methods tell the two
 * cases apart.
 */
#include "engine/render/render_target.h"

#include "engine/core/log.h"

#include <GLES3/gl3.h>

namespace engine {

RenderTarget::RenderTarget(int width, int height, int samples, bool drawnResolved)
    : width_(width), height_(height), samples_(samples < 1 ? 1 : samples) {
    color_ = std::make_shared<Texture>(width, height, TextureFormat::Rgba8);
    glGenFramebuffers(1, &resolveFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_->Id(), 0);
    glGenRenderbuffers(1, &depthRb_);
    // Stays bound for the storage calls below, which size whichever renderbuffer is bound.
    glBindRenderbuffer(GL_RENDERBUFFER, depthRb_);
    if (samples_ > 1) {
        GLint most = 1;
        glGetIntegerv(GL_MAX_SAMPLES, &most);
        // Asking for 8 where the device allows 4 gives 4, and Samples() then tells 4.
        samples_ = samples_ > most ? most : samples_;
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH24_STENCIL8, width, height);
        glGenRenderbuffers(1, &colorRb_);
        glBindRenderbuffer(GL_RENDERBUFFER, colorRb_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, width, height);
        // Must come before drawFbo_ is bound: the attachment goes to the bound framebuffer, still
        // resolveFbo_ here.
        if (drawnResolved) {
            glGenRenderbuffers(1, &resolvedDepthRb_);
            glBindRenderbuffer(GL_RENDERBUFFER, resolvedDepthRb_);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, resolvedDepthRb_);
        }
        glGenFramebuffers(1, &drawFbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorRb_);
    } else {
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        drawFbo_ = resolveFbo_;
    }
    // Goes to drawFbo_ in both cases, as each branch leaves that one bound.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthRb_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("the graphics device refuses a {}x{} target with {} samples", width, height, samples_);
}

RenderTarget::~RenderTarget() {
    // With one sample the two names are one framebuffer, deleted once below.
    if (drawFbo_ != resolveFbo_) glDeleteFramebuffers(1, &drawFbo_);
    glDeleteFramebuffers(1, &resolveFbo_);
    if (colorRb_) glDeleteRenderbuffers(1, &colorRb_);
    glDeleteRenderbuffers(1, &depthRb_);
    if (resolvedDepthRb_) glDeleteRenderbuffers(1, &resolvedDepthRb_);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
    glViewport(0, 0, width_, height_);
}

void RenderTarget::BindResolved() const {
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
    glViewport(0, 0, width_, height_);
}

// Copies colour only, never depth. The blit obeys the scissor test, so that must be off for the
// whole picture to arrive. A multisampled target leaves the window's framebuffer bound, so a
// caller drawing elsewhere must bind again.
void RenderTarget::Resolve() const {
    if (drawFbo_ == resolveFbo_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTarget::ResolveInto(const Texture& texture) const {
    Resolve();
    // The copy reads from the bound framebuffer and cannot read a multisampled one; Resolve may
    // also have left another bound.
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width_, height_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Does not resolve by itself: without Resolve() first, a multisampled target gives its earlier
// picture.
void RenderTarget::CopyToWindow() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Needs Resolve() first, waits for the device to finish drawing, and leaves resolveFbo_ bound.
PixelImage RenderTarget::Read() const {
    PixelImage image;
    image.width = width_;
    image.height = height_;
    image.pixels.resize(static_cast<std::size_t>(width_) * height_ * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // The device's rows run bottom to top.
    std::size_t row = static_cast<std::size_t>(width_) * 4;
    // Swaps rows from both ends inwards: of 5 rows, 0 with 4 and 1 with 3, while row 2 stays.
    for (int y = 0; y < height_ / 2; ++y)
        std::swap_ranges(image.pixels.begin() + y * row, image.pixels.begin() + (y + 1) * row,
                         image.pixels.begin() + (height_ - 1 - y) * row);
    return image;
}

} // namespace engine
