#pragma once
/// A clip as the characters' templates name it: the clip and the fade it brings with it.
#include "engine/animation/clip.h"

#include <memory>

namespace engine {
template <class T> class Type;
}

namespace game {

struct ClipTransition {
    std::shared_ptr<engine::AnimationClip> clip;
    /// Seconds of cross-fade when the clip is played with its own settings.
    float fadeDuration = 0.25f;

    static void Describe(engine::Type<ClipTransition>& type);
    [[nodiscard]] explicit operator bool() const { return clip != nullptr; }
};

} // namespace game
