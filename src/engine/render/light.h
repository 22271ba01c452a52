#pragma once
/// The scene's key light. Its colour times its intensity tints every lit model, and its shadow strength sets how
/// deep their shaded side goes (0 flat, 1 the look's full shade). A scene without one is lit as by a white light
/// of intensity 1 at full shadow strength; when several are enabled, the one enabled last lights the scene.
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

template <class T> class Type;

class Light final : public Component {
public:
    Color color = Color::White();
    float intensity = 1;
    float shadowStrength = 1;

    static void Describe(engine::Type<Light>& type);

    /// The light that lights the scene now; nullptr when none is enabled.
    static const Light* Active();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
