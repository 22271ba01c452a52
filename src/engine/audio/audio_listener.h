#pragma once
/// The ears of the scene, usually on the camera. Positioned sources are heard relative to the first active
/// listener; with none, the world origin looking along +z listens.
#include "engine/scene/component.h"

namespace engine {

class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// The active listener, or nullptr.
    [[nodiscard]] static AudioListener* Current();
};

} // namespace engine
