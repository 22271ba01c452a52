/*
 * Keeps the enabled lights in the order they were enabled, so the last one answers as active.
 */
#include "engine/render/light.h"

#include "engine/content/type.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {
std::vector<const Light*>& EnabledLights() {
    static std::vector<const Light*> lights;
    return lights;
}
} // namespace

void Light::Describe(engine::Type<Light>& type) {
    type.Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("shadowStrength", &Light::shadowStrength);
}

const Light* Light::Active() { return EnabledLights().empty() ? nullptr : EnabledLights().back(); }
void Light::OnEnable() { EnabledLights().push_back(this); }
// Enable A then B, and B is active; disable B and A takes over again.
void Light::OnDisable() { std::erase(EnabledLights(), this); }

ENGINE_TYPE(Light)

} // namespace engine
