/*
 * Draws a sprite as one or more textured quads handed to the batch. Render works out the full size
 * and the pivot's offset, then splits the rectangle by draw mode into one cell, up to nine cells
 * or a grid of tiles. Each cell passes through the same step, which applies the flips, the draw
 * matrix and the tint.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/content/type.h"
#include "engine/render/batch2d.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

#include <cmath>

namespace engine {
namespace {

// Splits [0, size] into three spans whose ends keep their border widths (shrunk evenly when they do not fit).
void Slices(float size, float lo, float hi, float out[4]) {
    // With size 10 and borders 8 and 12 the scale is 0.5, giving 0, 4, 4, 10: the borders meet and
    // the middle span is empty. The second test keeps the division from a zero sum.
    float scale = lo + hi > size && lo + hi > 0 ? size / (lo + hi) : 1.f;
    out[0] = 0;
    out[1] = lo * scale;
    out[2] = size - hi * scale;
    out[3] = size;
}

} // namespace

void SpriteRenderer::Describe(engine::Type<SpriteRenderer>& type) {
    type.Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("drawMode", &SpriteRenderer::drawMode)
        .Field("size", &SpriteRenderer::size)
        .Field("renderQueue", &SpriteRenderer::renderQueue);
}

void SpriteRenderer::Render(RenderContext& context) {
    if (!sprite || color.a <= 0) return;
    const Sprite& s = *sprite;
    mat4 m = DrawMatrix();
    vec2 full = drawMode == SpriteDrawMode::Simple ? s.WorldSize() : size;
    // Shifts the rectangle so that the pivot lands on the object's origin.
    vec2 origin = -s.Pivot() * full;
    vec2 uvMin = s.UvMin(), uvMax = s.UvMax();
    const Texture* texture = s.GetTexture().get();

    // Emits one cell: local rectangle [a, b] with texture coordinates (u0, v0 at the bottom-left).
    auto cell = [&](vec2 a, vec2 b, vec2 uvA, vec2 uvB) {
        // Mirrors positions within the full size and leaves texture coordinates alone, so the
        // sprite still fills the same rectangle whatever its pivot. In a width of 2, a cell from 0
        // to 0.5 becomes 2 to 1.5.
        if (flipX) {
            a.x = full.x - a.x, b.x = full.x - b.x;
        }
        if (flipY) {
            a.y = full.y - a.y, b.y = full.y - b.y;
        }
        Quad2D q;
        vec2 corners[4] = {{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}};
        vec2 uvs[4] = {{uvA.x, uvA.y}, {uvB.x, uvA.y}, {uvB.x, uvB.y}, {uvA.x, uvB.y}};
        for (int i = 0; i < 4; ++i) {
            q.corners[i] = vec3(m * vec4(origin + corners[i], 0, 1));
            q.uvs[i] = uvs[i];
        }
        q.color = color;
        context.batch.Draw(q, texture);
    };
    // Texture v runs down, local y runs up: the bottom of the sprite is uvMax.y.
    auto uvAt = [&](vec2 fraction) {
        return vec2(uvMin.x + (uvMax.x - uvMin.x) * fraction.x, uvMax.y - (uvMax.y - uvMin.y) * fraction.y);
    };

    if (drawMode == SpriteDrawMode::Simple) {
        cell({0, 0}, full, uvAt({0, 0}), uvAt({1, 1}));
        return;
    }
    vec2 px = vec2(s.PixelRect().width, s.PixelRect().height);
    vec4 border = s.Border() / s.PixelsPerUnit(); // world units
    // Dividing by (width, height, width, height) matches the border's order of left, bottom,
    // right, top.
    vec4 borderFraction = s.Border() / vec4(px, px);
    if (drawMode == SpriteDrawMode::Sliced) {
        float xs[4], ys[4];
        Slices(full.x, border.x, border.z, xs);
        Slices(full.y, border.y, border.w, ys);
        // Texture cuts stay at the unshrunk border even when Slices narrows the drawn one, so a
        // squeezed corner shows its whole picture, scaled down.
        float us[4] = {0, borderFraction.x, 1 - borderFraction.z, 1};
        float vs[4] = {0, borderFraction.y, 1 - borderFraction.w, 1};
        // Spans left empty by a zero border or a tight size are skipped.
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
                    cell({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, uvAt({us[i], vs[j]}), uvAt({us[i + 1], vs[j + 1]}));
        return;
    }
    // Tiled: whole tiles from the bottom-left, the last row and column cut.
    vec2 tile = s.WorldSize();
    // A tile without size would never advance the loops below.
    if (tile.x <= 0 || tile.y <= 0) return;
    for (float y = 0; y < full.y; y += tile.y)
        for (float x = 0; x < full.x; x += tile.x) {
            // With tiles 1 wide and a full width of 2.5, the third runs from 2 to 2.5 and takes
            // the left half of the texture region, so it is cut rather than squeezed.
            vec2 b = glm::min(vec2(x, y) + tile, full);
            cell({x, y}, b, uvAt({0, 0}), uvAt((b - vec2(x, y)) / tile));
        }
}

ENGINE_ENUM(SpriteDrawMode, Simple, Sliced, Tiled)
ENGINE_TYPE(SpriteRenderer, Renderer)

} // namespace engine
