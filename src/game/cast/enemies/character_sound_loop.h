#pragma once
/// A character's voice while a level runs: a random clip of its list, another every few seconds, until the
/// character's ending or the level flow silences every voice. With sound effects off when the level starts the
/// voice stays off for that level, even if they are switched on later.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"

#include <memory>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
template <class T> class Type;
} // namespace engine

namespace game {

class CharacterSoundLoop : public engine::Component {
public:
    float timeChangeSoundLoop = 5;
    engine::Handle<engine::AudioSource> audioSource;
    std::vector<std::shared_ptr<engine::AudioClip>> audioClips;

    static void Describe(engine::Type<CharacterSoundLoop>& type);

    void PlayRandom();
    /// Follows the player's sound-effects setting.
    void ChangeSoundState();
    void DisableAudioSource();

    void Start() override;
    void OnDestroy() override;

private:
    void PlayClip();
    engine::Tween changeSoundSequence;
};

} // namespace game
