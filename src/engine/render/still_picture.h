#pragma once
/// Keeps what the renderers below it draw as a picture while none of them changes. The rasteriser's work on her
/// and her room is most of a frame at home and on the wardrobe's podium, though most frames nothing of them
/// moves: there they are drawn once more into a picture of their own, with as many samples a pixel as the frame,
/// and that picture is laid over the frame until something changes.
///
/// Every frame the renderers below tell what their picture depends on (Renderer::AppendLook). While that differs
/// from the frame before, or when one of them cannot tell (particles), they draw straight into the frame as they
/// would without it, so a moving scene costs what it did; the second frame alike draws them into the picture.
/// The picture keeps its own depth: nothing else the camera draws may stand among them, in front or behind,
/// but other kept pictures. Those stand in layers, each over the ones the camera drew before it (by sorting
/// order), so that what moves in one (her) costs its own drawing alone while the others (her room) stay laid
/// over as they were.
#include "engine/core/math.h"
#include "engine/render/renderer.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Texture;

class StillPicture : public Renderer {
public:
    void Render(RenderContext& context) override;
    [[nodiscard]] bool DrawsItsSubtree() const override { return true; }
    [[nodiscard]] Edges EdgesSoftened() const override { return Edges::Straight; }
    /// Where the renderers below it draw, all of which must tell.
    [[nodiscard]] bool PixelBounds(const Camera& camera, Rect& pixels) const override;
    void OnEnable() override;
    void OnDisable() override;

    /// Whether the last frame laid the kept picture over the frame rather than drawing the renderers (tests).
    [[nodiscard]] bool DrewPicture() const { return drewPicture_; }

private:
    /// Draws the renderers below into a new picture the size of the camera's rectangle.
    void Keep(RenderContext& context);

    mutable std::vector<Renderer*> below_; // found anew each frame, by whichever asks first
    std::vector<std::byte> look_, lastLook_, pictureLook_;
    std::shared_ptr<Texture> picture_;
    /// Where the picture holds anything, in pixels of the camera's rectangle from its bottom-left: only that is laid
    /// over the frame.
    Rect drawnBox_{};
    bool drewPicture_ = false;
};

} // namespace engine
