/*
 * Plays a random clip once, then picks another each time a timer fires, until the timer is killed.
 * The sound setting only switches the audio source on and off and leaves the timer running, while
 * DisableAudioSource stops both.
 */
#include "game/cast/enemies/character_sound_loop.h"

#include "engine/audio/audio_source.h"
#include "engine/content/type.h"
#include "game/state/data.h"
#include "game/state/observer.h"
#include "tamsel/util/c_random.h"

namespace game {

void CharacterSoundLoop::Describe(engine::Type<CharacterSoundLoop>& type) {
    type.Field("timeChangeSoundLoop", &CharacterSoundLoop::timeChangeSoundLoop)
        .Field("audioSource", &CharacterSoundLoop::audioSource)
        .Field("audioClips", &CharacterSoundLoop::audioClips);
}
ENGINE_TYPE(CharacterSoundLoop)

void CharacterSoundLoop::Start() {
    // Returning before the subscriptions keeps the voice off: a later change of the setting does
    // not reach this component.
    if (!Data::FxSoundState()) {
        if (engine::AudioSource* source = audioSource.Get()) source->SetEnabled(false);
        return;
    }
    PlayRandom();
    Observer::DisableLoopSound.Subscribe(this, &CharacterSoundLoop::DisableAudioSource);
    Observer::SoundChanged.Subscribe(this, &CharacterSoundLoop::ChangeSoundState);
}

void CharacterSoundLoop::OnDestroy() {
    // The timer's callback holds a bare this, so it must not outlive the component.
    changeSoundSequence.Kill();
    Observer::DisableLoopSound.Unsubscribe(this, &CharacterSoundLoop::DisableAudioSource);
    Observer::SoundChanged.Unsubscribe(this, &CharacterSoundLoop::ChangeSoundState);
}

void CharacterSoundLoop::PlayClip() {
    engine::AudioSource* source = audioSource.Get();
    if (!source || audioClips.empty()) return;
    source->clip = Tamsel::C::PickRandom(audioClips);
    source->loop = false;
    source->Play();
}

void CharacterSoundLoop::PlayRandom() {
    if (audioClips.empty()) return;
    PlayClip();
    // Killing the previous timer first keeps a repeated call from leaving two of them picking
    // clips.
    changeSoundSequence.Kill();
    changeSoundSequence = Timers().Every(timeChangeSoundLoop, [this] { PlayClip(); });
}

void CharacterSoundLoop::ChangeSoundState() {
    if (engine::AudioSource* source = audioSource.Get()) source->SetEnabled(Data::FxSoundState());
}

void CharacterSoundLoop::DisableAudioSource() {
    if (engine::AudioSource* source = audioSource.Get()) source->SetEnabled(false);
    // Without the timer, a later SoundChanged can enable the source again but no new clip is
    // picked.
    changeSoundSequence.Kill();
}

} // namespace game
