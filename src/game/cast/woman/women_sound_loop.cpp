/*
 * Chooses one voice for the level at start and plays it until an event silences it. Start lets
 * ChooseVoice set the clip on the shared audio source before playing it, so that order matters. A
 * fixed voice needs nothing more, while a call for help also keeps a repeating timer.
 * DisableAudioSource ends both by disabling the source and killing the timer.
 */
#include "game/cast/woman/women_sound_loop.h"

#include "engine/audio/audio_source.h"
#include "engine/content/type.h"
#include "engine/core/random.h"
#include "game/cast/enemies/enemy_level_pull_pin.h"
#include "game/elements/element_level.h"
#include "game/levels/pin/level.h"
#include "game/state/data.h"
#include "game/state/observer.h"

namespace game {

ENGINE_TYPE(WomenSoundLoop)

void WomenSoundLoop::Describe(engine::Type<WomenSoundLoop>& type) {
    type.Field("timeChangeSoundLoop", &WomenSoundLoop::timeChangeSoundLoop)
        .Field("audioSource", &WomenSoundLoop::audioSource)
        .Field("askForHelpAudio1", &WomenSoundLoop::askForHelpAudio1)
        .Field("askForHelpAudio2", &WomenSoundLoop::askForHelpAudio2)
        .Field("coldAudio", &WomenSoundLoop::coldAudio)
        .Field("hungryAudio", &WomenSoundLoop::hungryAudio)
        .Field("thirstyAudio", &WomenSoundLoop::thirstyAudio);
}

void WomenSoundLoop::Start() {
    engine::AudioSource* source = audioSource.Get();
    if (!Data::FxSoundState()) {
        if (source) source->SetEnabled(false);
        return;
    }
    if (const Level* level = CurrentPinLevel()) ChooseVoice(*level);
    if (source && source->Enabled()) source->Play();
    Observer::WinLevel.Subscribe(this, &WomenSoundLoop::DisableAudioSourceForLevel);
    Observer::LoseLevel.Subscribe(this, &WomenSoundLoop::DisableAudioSourceForLevel);
    Observer::DisableLoopSound.Subscribe(this, &WomenSoundLoop::DisableAudioSource);
}

void WomenSoundLoop::OnDestroy() {
    // The timer's callback holds a bare this, so it must not outlive the component.
    _changeSoundSequence.Kill();
    Observer::WinLevel.Unsubscribe(this, &WomenSoundLoop::DisableAudioSourceForLevel);
    Observer::LoseLevel.Unsubscribe(this, &WomenSoundLoop::DisableAudioSourceForLevel);
    Observer::DisableLoopSound.Unsubscribe(this, &WomenSoundLoop::DisableAudioSource);
}

void WomenSoundLoop::ChooseVoice(const Level& level) {
    switch (level.targetLevel) {
    case TargetLevel::Multi:
        switch (level.multiTargetName) {
        case MultiTargetName::Lava:
        case MultiTargetName::Coal:
            SetFixed(coldAudio);
            return;
        case MultiTargetName::Water:
        case MultiTargetName::WaterDirty:
            GetRandomAskForHelpAudio();
            return;
        case MultiTargetName::Gold:
            // With enemies present the source keeps the clip it already has, and Start plays that
            // one.
            if (level.enemies().empty()) GetRandomAskForHelpAudio();
            return;
        case MultiTargetName::Ball:
            return;
        }
        return;
    case TargetLevel::Single:
        // Order decides mixed levels: food comes first, and a key, shape or free-item level that
        // is also a drink level gets the call for help, not the thirsty voice.
        if (level.IsTargetFoodLevel())
            SetFixed(hungryAudio);
        else if (level.IsKeyLevel() || level.IsShapeLevel() || level.IsFreeItemLevel())
            GetRandomAskForHelpAudio();
        else if (level.IsTargetDrinkLevel())
            SetFixed(thirstyAudio);
        else
            GetRandomAskForHelpAudio();
        return;
    case TargetLevel::KillEnemy:
        // She keeps quiet while the enemies are fought; the play that follows finds the voice stopped.
        DisableAudioSource();
        return;
    case TargetLevel::DatingGroup:
        GetRandomAskForHelpAudio();
        return;
    }
}

void WomenSoundLoop::SetFixed(const std::shared_ptr<engine::AudioClip>& clip) {
    if (engine::AudioSource* source = audioSource.Get(); source && clip) source->clip = clip;
}

void WomenSoundLoop::PickHelp(bool play) {
    engine::AudioSource* source = audioSource.Get();
    if (!source) return;
    source->clip = engine::Random::Main().Range(0, 2) == 0 ? askForHelpAudio1 : askForHelpAudio2;
    // Looping is off because the timer brings the next call; at 5 s, the picks after the first
    // come at 5, 10 and 15 s.
    source->loop = false;
    if (play) source->Play();
}

void WomenSoundLoop::GetRandomAskForHelpAudio() {
    // This first pick only sets the clip, since Start plays it afterwards.
    PickHelp(false);
    _changeSoundSequence.Kill();
    _changeSoundSequence = Timers().Every(timeChangeSoundLoop, [this] { PickHelp(true); });
}

void WomenSoundLoop::DisableAudioSource() {
    if (engine::AudioSource* source = audioSource.Get()) source->SetEnabled(false);
    // PickHelp does not check whether the source is enabled, so a timer left alive would go on
    // calling Play.
    _changeSoundSequence.Kill();
}

} // namespace game
