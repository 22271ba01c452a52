#pragma once
/// One particle of a substance. Particles of a kind are not drawn one by one: each is a soft blob in a
/// half-size field, and the field is cut at a threshold into one glossy surface with a bright rim, so that a
/// pile of circles reads as a liquid. Lava glows beyond its edge.
#include "engine/render/renderer.h"

#include <array>

namespace engine {

enum class LiquidKind { Water, Lava, DirtyWater, Ice };
inline constexpr int kLiquidKinds = 4;

class LiquidRenderer : public Renderer {
public:
    LiquidKind kind = LiquidKind::Water;
    /// The particle's radius in world units at scale 1.
    float radius = 0.18f;

    static void Describe(engine::Type<LiquidRenderer>& type);

    /// The surface colour of a kind (for stone or tinted levels).
    static void SetKindColor(LiquidKind kind, Color color);
    [[nodiscard]] static Color KindColor(LiquidKind kind);

    [[nodiscard]] int Queue() const override { return kTransparentQueue - 10; }
    void Render(RenderContext& context) override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
