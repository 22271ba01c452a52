#pragma once
/// A picture cut for drawing: a texture region, a pivot, pixels per unit and nine-slice borders.
/// "pictures/x.png" loads as a Sprite with its sidecar "pictures/x.sprite.yaml" when present:
///
///     border: [12, 12, 12, 12]   # left, bottom, right, top, in pixels
///     pivot: [0.5, 0]            # fraction of the size from the bottom-left
///     pixelsPerUnit: 100
#include "engine/core/math.h"

#include <memory>
#include <string>

namespace engine {

class Node;
class Texture;

struct SpriteSettings {
    vec4 border{0}; // left, bottom, right, top, pixels
    vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    /// Reads a sidecar; a ContentError naming the file and line for anything malformed.
    static SpriteSettings Parse(const Node& root);
};

class Sprite {
public:
    Sprite(std::shared_ptr<Texture> texture, Rect pixelRect, SpriteSettings settings);
    /// The whole texture with default settings.
    explicit Sprite(const std::shared_ptr<Texture>& texture);

    [[nodiscard]] const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    /// Region of the texture in pixels, from the top-left.
    [[nodiscard]] const Rect& PixelRect() const { return rect_; }
    [[nodiscard]] const SpriteSettings& Settings() const { return settings_; }
    [[nodiscard]] vec4 Border() const { return settings_.border; }
    [[nodiscard]] vec2 Pivot() const { return settings_.pivot; }
    [[nodiscard]] float PixelsPerUnit() const { return settings_.pixelsPerUnit; }
    /// Size in world units at scale 1.
    [[nodiscard]] vec2 WorldSize() const { return vec2(rect_.width, rect_.height) / settings_.pixelsPerUnit; }
    /// Texture coordinates of the region: min (left, top) and max (right, bottom), v down.
    [[nodiscard]] vec2 UvMin() const;
    [[nodiscard]] vec2 UvMax() const;

private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    SpriteSettings settings_;
};

} // namespace engine
