#pragma once
/// Draws a sprite on its object's transform: simple, nine-sliced or tiled to `size`, tinted, flipped.
#include "engine/render/renderer.h"

#include <memory>

namespace engine {

class Sprite;

enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false, flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    /// World size for Sliced and Tiled.
    vec2 size{1, 1};

    static void Describe(engine::Type<SpriteRenderer>& type);
    void Render(RenderContext& context) override;
};

} // namespace engine
