#pragma once
/// The game's one sound service: music, cut-scene music and effects on three channels of its own, each sound
/// picked from the sound table, the player's music and effects switches, quieter music over a level's result,
/// and the sound of every game-wide cue.
///
///     SoundController::Instance()->PlayFX(SoundType::SFX_Click_Button);
///     SoundController::Instance()->PlayBackground(SoundType::BG_Home);
///
/// A muted channel still plays: clips start and completions run on time, so unmuting makes started music heard.
/// A sound missing from the table is a warning and plays nothing, and its completion never runs.
#include "engine/audio/audio_source.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "game/state/singleton.h"
#include "game/state/sound_config.h"

#include <functional>
#include <memory>

namespace engine {
template <class T> class Type;
}

namespace game {

class Level;

class SoundController final : public SingletonDontDestroy<SoundController> {
public:
    using Action = std::function<void()>;

    engine::Handle<engine::AudioSource> backgroundAudio;
    engine::Handle<engine::AudioSource> cutSceneAudio;
    engine::Handle<engine::AudioSource> fxAudio;

    static void Describe(engine::Type<SoundController>& type);

    /// Once on the effects channel, over whatever plays there; `completed` runs after the clip's length.
    void PlayFX(SoundType soundType, Action completed = {});
    /// Silences the cut-scene music and starts the music, unless the clip picked is the one already set: then
    /// the music goes on from where it is.
    void PlayBackground(SoundType soundType);
    /// The same the other way round.
    void PlayCutScene(SoundType soundType);
    void MuteMusic();
    void EnableMusic();
    /// As the effects channel's own clip, so that the next one cuts it off; `completed` runs after its length,
    /// and then the channel's clip is emptied.
    void PlayIdleFX(SoundType soundType, Action completed = {});

    /// The music's volume while a level's result shows.
    static constexpr float kResultMusicVolume = 0.3f;
    static constexpr float kLoseDelay = 0.8f;

    void Start() override;
    /// Lowers the music while a result shows and lifts it again after.
    void Update() override;

    // The rate limits: while a flag is down its sound is dropped; its routine raises it again.
    bool canPlaySoundBomb = true;
    bool canPlaySoundBallSuccess = true;
    bool canPlaySoundWaterSuccess = true;
    bool canPlaySoundLavaChangeToStone = true;
    bool canPlayGemCollisionItSelf = true;
    bool canPlayRockMove = true;
    bool canPlayTeleportSound = true;
    bool canPlayLavaMelt = true;
    bool canPlayStackSound = true;
    engine::RoutineHandle cacheCoroutine;
    engine::RoutineHandle cacheCoroutineBallSuccess;
    engine::RoutineHandle cacheCoroutineWaterSuccess;
    engine::RoutineHandle cacheCoroutineLavaChangeToStone;
    engine::RoutineHandle cacheCoroutineGemCollisionItSelf;
    engine::RoutineHandle cacheCoroutineRockMove;
    engine::RoutineHandle cacheCoroutineSoundTeleport;
    engine::RoutineHandle cacheCoroutineLavaMelt;
    engine::RoutineHandle cacheCoroutineSoundStack;

private:
    /// A clip for the type, or null after the warning that it is missing.
    std::shared_ptr<engine::AudioClip> PickClip(SoundType soundType) const;
    void StartMusic(engine::AudioSource& channel, engine::AudioSource& other, SoundType soundType);
    void OnMusicChanged();
    void OnSoundChanged();
    void WinLevelPullPin(Level& level);
    void LoseLevelPullPin(Level& level);
    void PlayLimited(bool SoundController::*flag, engine::RoutineHandle SoundController::*routine, SoundType sound,
                     float wait);
    engine::Routine WaitTimeCanPlayAgain(float seconds, Action completed);
};

} // namespace game
