#pragma once
/// Textured, coloured quads drawn as if in submission order with as few draw calls as possible: the route of the
/// interface (images, nine-slices, text) and of sprites. Quads gather in runs that share a texture of either kind
/// (an RGBA picture and an R8 glyph atlas can share one draw); a quad joins an earlier run of its textures when
/// it overlaps on screen nothing queued after that run, so that a list of item cards, each a frame, an icon and a
/// label, costs a few draws rather than three a card. What is queued is sent on End(), Flush() or a change of
/// blending.
///
/// Clip rectangles are in the world x/y plane of the quads (a canvas stands flat under its camera); pixels
/// outside are discarded, so clipping never breaks a batch.
#include "engine/core/math.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Texture;

/// A quad: corners in world space counter-clockwise from bottom-left, and their texture coordinates
/// (v = 0 at the top row of the picture).
struct Quad2D {
    vec3 corners[4];
    vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    Color color = Color::White();
};

/// No clip: everything passes.
inline constexpr Rect kNoClip{-1e30f, -1e30f, 2e30f, 2e30f};

class Batch2D {
public:
    /// The shared batch; valid while a Display is open.
    static Batch2D& Get();
    /// Forgets the batch with the context it was made in; the next Get makes one in the new context.
    static void Release();

    /// Starts a run with this camera's view-projection. Draws between Begin and End.
    void Begin(const mat4& viewProjection);
    /// The clip for following quads, in world x/y; kNoClip to stop clipping.
    void SetClip(const Rect& worldClip) { clip_ = worldClip; }
    [[nodiscard]] const Rect& Clip() const { return clip_; }
    /// Pictures of following quads lose their colour before the tint (greyed-out interface); glyphs are unaffected.
    void SetGreyscale(bool grey) { grey_ = grey; }
    [[nodiscard]] bool Greyscale() const { return grey_; }
    /// One quad; a null texture draws the solid colour. An R8 texture tints its coverage with the colour.
    void Draw(const Quad2D& quad, const Texture* texture);
    /// The same with a colour per corner (gradients along lines and trails); quad.color is ignored.
    void Draw(const Quad2D& quad, const Texture* texture, const Color (&cornerColors)[4]);
    /// An axis-aligned rectangle at depth z, uv rect in texture coordinates (v down).
    void DrawRect(const Rect& rect, float z, const Rect& uv, Color color, const Texture* texture);
    /// Additive blending for following quads (soft blobs of the liquid pass); flushes on a change.
    void SetAdditive(bool additive);
    /// Sends what is queued.
    void Flush();
    /// Forgets the depth drawn so far: what follows draws over every model before it. What is queued stays queued
    /// (quads neither test nor write depth).
    void ClearDepth();
    void End();

    Batch2D(const Batch2D&) = delete;
    Batch2D& operator=(const Batch2D&) = delete;
    ~Batch2D();

    struct Vertex {
        vec3 position;
        vec2 uv;
        std::uint32_t color;
        vec4 clip;  // min x, min y, max x, max y
        float mode; // 0 picture, 1 coverage, 2 picture in grey
    };

private:
    Batch2D();
    friend class Display;
    /// Quads that share their textures, and the box they cover on screen (normalised device x/y).
    struct Run {
        const Texture* picture = nullptr;
        const Texture* coverage = nullptr;
        std::vector<Vertex> vertices;
        std::vector<vec4> boxes; // each quad's: min x, min y, max x, max y
        vec4 box;                // all of them
    };
    std::vector<Run> runs_; // the first used_ are queued; the rest keep their memory for the next frame
    std::size_t used_ = 0, quads_ = 0;
    std::vector<Vertex> vertices_; // the runs laid end to end for the device
    Rect clip_ = kNoClip;
    bool grey_ = false;
    mat4 viewProjection_{1};
    /// Half the viewport, in pixels: from normalised device x/y to pixels.
    vec2 halfViewport_{0};
    std::unique_ptr<Texture> noCoverage_;
    unsigned program_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0;
    int uViewProjection_ = -1;
    bool begun_ = false;
    bool additive_ = false;
};

} // namespace engine
