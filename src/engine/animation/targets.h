#pragma once
/// What animation and tweens drive besides transforms. Renderers and interface components implement these
/// next to Component (`class SpriteRenderer : public Component, public ColorTarget`), and the animation player
/// and the tween shortcuts find them with GetComponent.
#include "engine/core/math.h"

#include <string_view>

namespace engine {

/// Blend-shape weights of a mesh, 0 to 100 each (not clamped).
class MorphTarget {
public:
    virtual ~MorphTarget() = default;
    [[nodiscard]] virtual int MorphCount() const = 0;
    [[nodiscard]] virtual float MorphWeight(int index) const = 0;
    virtual void SetMorphWeight(int index, float weight) = 0;
};

/// A tinted renderer or interface graphic; its alpha is the colour's.
class ColorTarget {
public:
    virtual ~ColorTarget() = default;
    [[nodiscard]] virtual engine::Color Color() const = 0;
    virtual void SetColor(engine::Color color) = 0;
};

/// Group alpha (a canvas group): multiplies everything under it.
class AlphaTarget {
public:
    virtual ~AlphaTarget() = default;
    [[nodiscard]] virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

/// Named real-valued properties: material floats or component fields that clips animate.
class FloatTarget {
public:
    virtual ~FloatTarget() = default;
    /// False when this target has no property of that name.
    virtual bool SetFloat(std::string_view name, float value) = 0;
};

/// A filled image; the amount is kept within 0 to 1 by the image.
class FillTarget {
public:
    virtual ~FillTarget() = default;
    [[nodiscard]] virtual float FillAmount() const = 0;
    virtual void SetFillAmount(float amount) = 0;
};

/// An anchored interface rectangle.
class AnchoredTarget {
public:
    virtual ~AnchoredTarget() = default;
    [[nodiscard]] virtual vec2 AnchoredPosition() const = 0;
    virtual void SetAnchoredPosition(vec2 position) = 0;
};

/// A 2D body that tweens move. MovePosition and MoveRotation take the body to the pose over the next physics
/// step by setting its velocity for that one step, so that it pushes and carries what it meets; the body reads
/// as moved only after that step.
class BodyMotion2D {
public:
    virtual ~BodyMotion2D() = default;
    [[nodiscard]] virtual vec2 BodyPosition() const = 0;
    /// Degrees about z.
    [[nodiscard]] virtual float BodyRotation() const = 0;
    virtual void MovePosition(vec2 position) = 0;
    virtual void MoveRotation(float degrees) = 0;
};

} // namespace engine
