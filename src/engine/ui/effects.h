#pragma once
/// Looks applied to a whole subtree of the interface: grey for what is unavailable, a passing shine for what
/// invites a tap.
#include "engine/content/type.h"
#include "engine/core/clock.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Greys every graphic at and below it: colours lose their hue toward the kit's grey.
class GreyOut final : public Component {
public:
    /// 0 leaves colours alone, 1 is fully grey.
    float amount = 1;
    static void Describe(engine::Type<GreyOut>& type);
    /// A colour as it shows under every enabled grey-out above the object.
    static Color Apply(const Object& o, Color c);
};

/// A soft white band that sweeps across the graphics below it, then rests.
class Shine final : public Component {
public:
    Color color = Color(1, 1, 1, 0.55f);
    /// Band width as a share of the rectangle's width.
    float width = 0.25f;
    /// Slant of the band in degrees from vertical.
    float angle = 20;
    float sweepSeconds = 0.6f;
    float restSeconds = 2.4f;
    static void Describe(engine::Type<Shine>& type);
    /// Where the band's centre is across the rectangle, from -width to 1 + width; nothing while resting.
    [[nodiscard]] bool Band(float& centre) const;
    void Update() override { time_ += Clock::Main().UnscaledDeltaTime(); }

private:
    float time_ = 0;
};

} // namespace engine
