#pragma once
/// The woman's voice while a pin level is played: cold by lava, hungry or thirsty by the level's food, or a call
/// for help that picks one of two clips again every few seconds. It stops for the rest of the level when the
/// level is won or lost or a gift reaches her. With sound effects off when the level starts it never plays.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"

#include <memory>

namespace engine {
class AudioClip;
class AudioSource;
template <class T> class Type;
} // namespace engine

namespace game {

class Level;

class WomenSoundLoop final : public engine::Component {
public:
    float timeChangeSoundLoop = 5;
    engine::Handle<engine::AudioSource> audioSource;
    std::shared_ptr<engine::AudioClip> askForHelpAudio1, askForHelpAudio2;
    std::shared_ptr<engine::AudioClip> coldAudio, hungryAudio, thirstyAudio;

    static void Describe(engine::Type<WomenSoundLoop>& type);

    void GetRandomAskForHelpAudio();
    void DisableAudioSource();
    void DisableAudioSourceForLevel(Level&) { DisableAudioSource(); }

    void Start() override;
    void OnDestroy() override;

private:
    void ChooseVoice(const Level& level);
    void SetFixed(const std::shared_ptr<engine::AudioClip>& clip);
    void PickHelp(bool play);
    engine::Tween _changeSoundSequence;
};

} // namespace game
