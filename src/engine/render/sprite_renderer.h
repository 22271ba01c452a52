#pragma once
/// Draws a sprite on its object's transform: simple, nine-sliced or tiled to `size`, tinted, flipped.
#include "engine/animation/targets.h"
#include "engine/render/renderer.h"

#include <memory>

namespace engine {

class Sprite;

enum class SpriteDrawMode { Simple, Sliced, Tiled };

/// Clips and tweens tint it through ColorTarget.
class SpriteRenderer : public Renderer, public ColorTarget {
public:
    std::shared_ptr<Sprite> sprite;
    engine::Color color = engine::Color::White();
    bool flipX = false, flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    /// World size for Sliced and Tiled.
    vec2 size{1, 1};
    /// kBackgroundQueue puts the sprite behind every solid, whatever its place.
    int renderQueue = kTransparentQueue;

    static void Describe(engine::Type<SpriteRenderer>& type);
    [[nodiscard]] int Queue() const override { return renderQueue; }
    void Render(RenderContext& context) override;
    [[nodiscard]] engine::Color Color() const override { return color; }
    void SetColor(engine::Color value) override { color = value; }
};

} // namespace engine
