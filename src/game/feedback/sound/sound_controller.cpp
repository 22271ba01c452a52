/*
 * Turns game events into sounds on three channels: background music, cut-scene music and effects.
 * Start applies the stored mute settings and subscribes two tables of cues, one played at each
 * event and one held back by a flag for a short window. Every sound goes through PickClip, which
 * finds the clip or logs what is missing. Effects play as overlapping one-shots, except idle
 * effects, which take the effect channel's own clip; starting music on one channel silences the
 * other. Update lowers the music while a result is on.
 */
#include "game/feedback/sound/sound_controller.h"

#include "engine/animation/tween.h"
#include "engine/content/type.h"
#include "engine/core/log.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_controller.h"
#include "game/levels/pin/level.h"
#include "game/state/config_controller.h"
#include "game/state/data.h"
#include "game/state/observer.h"

namespace game {

ENGINE_TYPE(SoundController)

namespace {

/// A cue that plays its sound every time.
struct Cue {
    engine::Event<>& event;
    SoundType sound;
};

/// A cue heard at most once a window: its flag, the routine that raises it again, and the window in seconds.
struct LimitedCue {
    engine::Event<>& event;
    SoundType sound;
    // Pointers to members rather than values, so that several rows can name the same flag and
    // thereby share one window.
    bool SoundController::*flag;
    engine::RoutineHandle SoundController::*routine;
    float wait;
};

// Start subscribes to every row, so a plain cue needs nothing beyond its line here. Several events
// may name one sound, as both pin events do.
const Cue kCues[] = {
    {Observer::ShowPopupWin, SoundType::SFX_Popup_Win},
    {Observer::ShowPopupLose, SoundType::SFX_Popup_Lose},
    {Observer::OnMovePullPin, SoundType::SFX_Pin_Move},
    {Observer::SoundMovePullPin, SoundType::SFX_Pin_Move},
    {Observer::PickUpGiftElement, SoundType::SFX_Collect_Item},
    {Observer::SoundSpikeTrap, SoundType::SFX_Spike_Trap},
    {Observer::CleanByBroom, SoundType::SFX_Broom},
    {Observer::SoundSFXMovingCoin, SoundType::SFX_Moving_Coin},
    {Observer::RatEat, SoundType::Enemy_Rat_Eating},
    {Observer::RatDie, SoundType::Enemy_Rat_Die},
    {Observer::SpiderAttack, SoundType::Enemy_Spider_Attack},
    {Observer::SpiderDie, SoundType::Enemy_Spider_Die},
    {Observer::BatDie, SoundType::Enemy_Bat_Attack},
    {Observer::GhostDie, SoundType::Enemy_Ghost_Attack},
    {Observer::DrinkBadWaterDone, SoundType::Bad_Drink},
    {Observer::EatBadFoodDone, SoundType::Bad_Food},
    {Observer::EatFood, SoundType::Women_Eat},
    {Observer::WomenDrink, SoundType::Women_Drink},
    {Observer::SfxCut, SoundType::SFX_Cut},
    {Observer::SfxPerfume, SoundType::SFX_Perfume},
    {Observer::SfxMakeup, SoundType::SFX_Makeup},
    {Observer::SfxFlower, SoundType::SFX_Flower},
    {Observer::SfxPhone, SoundType::SFX_Phone},
    {Observer::BitchWin, SoundType::Bitch_Win},
    {Observer::BitchLose, SoundType::Bitch_Lose},
    {Observer::BitchDie, SoundType::Bitch_Die},
    {Observer::BoyExWin, SoundType::Ex_Win},
    {Observer::BoyExLose, SoundType::Ex_Lose},
    {Observer::BoyExDie, SoundType::Ex_Die},
    {Observer::FatThiefWin, SoundType::Fatthief_Win},
    {Observer::FatThiefLose, SoundType::Fatthieft_Lose},
    {Observer::FatThiefAttack, SoundType::Fatthief_Attack},
    {Observer::FatThiefDie, SoundType::Fatthief_Die},
    {Observer::ThinThiefWin, SoundType::Thinthief_Win},
    {Observer::ThinThiefLose, SoundType::Thinthief_Lose},
    {Observer::ThinThiefAttack, SoundType::Thinthief_Attack},
    {Observer::ThinThiefDie, SoundType::Thinthief_Die},
    {Observer::EnemyHitByWeapon, SoundType::SFX_Weapon_Hit_Enemy},
    {Observer::DogWin, SoundType::Dog_Win},
    {Observer::DogLose, SoundType::Dog_Lose},
    {Observer::DogDie, SoundType::Dog_Die},
    {Observer::SoundCollectKey, SoundType::CollectKey},
    {Observer::OnPigExplosion, SoundType::PigExplosion},
    {Observer::PurchaseSucceed, SoundType::PurchaseSucceed},
    {Observer::ClaimReward, SoundType::PurchaseSucceed},
    {Observer::OpenGiftHair, SoundType::OpenHairGift},
    {Observer::CollectHairComplete, SoundType::CollectHairComplete},
    {Observer::WheelSpinning, SoundType::WheelSpinning},
};

using S = SoundController;
// The window runs from the sound that was played, and events dropped inside it do not lengthen it.
// With 0.5 s, bombs at 0, 0.3 and 0.6 s are heard at 0 and 0.6. Rows that share a flag should keep
// equal waits, since the row that plays sets the window for both.
const LimitedCue kLimitedCues[] = {
    {Observer::BombExplosion, SoundType::SFX_Bomb, &S::canPlaySoundBomb, &S::cacheCoroutine, 0.5f},
    // A ball reaching its goal and a coloured ball achieved share one window.
    {Observer::BallSuccess, SoundType::SFX_Ball_Success, &S::canPlaySoundBallSuccess, &S::cacheCoroutineBallSuccess,
     0.1f},
    {Observer::ColorBallArchived, SoundType::SFX_Ball_Success, &S::canPlaySoundBallSuccess,
     &S::cacheCoroutineBallSuccess, 0.1f},
    {Observer::SFXWaterSuccess, SoundType::SFX_Water_Success, &S::canPlaySoundWaterSuccess,
     &S::cacheCoroutineWaterSuccess, 0.1f},
    {Observer::LavaCollisionWater, SoundType::SFX_LavaMelt, &S::canPlaySoundLavaChangeToStone,
     &S::cacheCoroutineLavaChangeToStone, 0.1f},
    {Observer::LavaMelt, SoundType::SFX_LavaMelt, &S::canPlayLavaMelt, &S::cacheCoroutineLavaMelt, 1.0f},
    {Observer::SoundGemCollisionItSelf, SoundType::SFX_Moving_Coin, &S::canPlayGemCollisionItSelf,
     &S::cacheCoroutineGemCollisionItSelf, 2.0f},
    {Observer::RockMove, SoundType::SFX_Moving_Rock, &S::canPlayRockMove, &S::cacheCoroutineRockMove, 2.0f},
    {Observer::Teleport, SoundType::Teleport, &S::canPlayTeleportSound, &S::cacheCoroutineSoundTeleport, 2.0f},
    {ChallengeObserver::OnTriggerGrayLipstick, SoundType::SFX_Stack, &S::canPlayStackSound,
     &S::cacheCoroutineSoundStack, 0.02f},
};

/// Ends what the channel plays as its own clip; one-shots go on.
void EmptyClip(engine::AudioSource& channel) {
    channel.clip = nullptr;
    // Playing no clip ends the main voice and leaves the one-shots alone.
    if (channel.IsActiveAndEnabled()) channel.Play();
}

} // namespace

void SoundController::Describe(engine::Type<SoundController>& type) {
    type.Field("backgroundAudio", &SoundController::backgroundAudio)
        .Field("cutSceneAudio", &SoundController::cutSceneAudio)
        .Field("fxAudio", &SoundController::fxAudio);
}

void SoundController::Start() {
    // The events report later changes only, so the stored settings are applied once here.
    OnMusicChanged();
    OnSoundChanged();
    for (const Cue& cue : kCues)
        cue.event.Subscribe(*this, [this, sound = cue.sound] { PlayFX(sound); });
    // The handler keeps a reference to the row, which is valid because the table has static
    // lifetime; a table local to this method would leave it dangling.
    for (const LimitedCue& cue : kLimitedCues)
        cue.event.Subscribe(*this, [this, &cue] { PlayLimited(cue.flag, cue.routine, cue.sound, cue.wait); });
    Observer::WinLevel.Subscribe(this, &SoundController::WinLevelPullPin);
    Observer::LoseLevel.Subscribe(this, &SoundController::LoseLevelPullPin);
    Observer::WinLevelPuzzle.Subscribe(*this, [this](LevelPuzzle&) { PlayFX(SoundType::Win_VK); });
    Observer::LoseLevelPuzzle.Subscribe(*this, [this](LevelPuzzle&) { PlayFX(SoundType::Lose_VK); });
    Observer::MusicChanged.Subscribe(this, &SoundController::OnMusicChanged);
    Observer::SoundChanged.Subscribe(this, &SoundController::OnSoundChanged);
}

void SoundController::Update() {
    const GameManager* game = GameManager::Instance();
    engine::AudioSource* music = backgroundAudio.Get();
    if (!game || !music) return;
    // The volume is compared each frame but written only on a change of state: 1.0 drops to
    // kResultMusicVolume when a result begins and returns to 1.0 when it ends. During a result, a
    // volume other than 1.0 is left as it is.
    const bool result = game->gameState == GameState::WinGame || game->gameState == GameState::LoseGame;
    // Exact comparisons on purpose: only the two values this code sets count.
    if (result && music->volume == 1.0f)
        music->volume = kResultMusicVolume;
    else if (!result && music->volume != 1.0f)
        music->volume = 1.0f;
}

void SoundController::WinLevelPullPin(Level& level) {
    if (level.typePlayer == TypePlayer::Dog) return;
    SoundType sound = SoundType::Win_PP;
    // The dating outcome is read from the controller's current level, not from the argument.
    // Without a controller or a current level the ordinary win sound stays.
    if (const LevelController* levels = LevelController::Instance())
        if (const Level* current = levels->currentLevel.Get();
            current && current->targetLevel == TargetLevel::DatingGroup && current->ValueWhenWinDating() <= 0)
            sound = SoundType::Win_DatingBad;
    // Cuts off an idle effect, which would otherwise run on under the win sound; one-shots already
    // started are not cut.
    EmptyClip(*fxAudio);
    PlayFX(sound);
}

void SoundController::LoseLevelPullPin(Level& level) {
    if (level.typePlayer == TypePlayer::Dog) return;
    // The level is not captured, so the delayed sound does not depend on it still existing.
    Timers().After(kLoseDelay, [this] { PlayFX(SoundType::Lose_PP); });
}

void SoundController::OnMusicChanged() {
    // The setting says that music is on, hence the negation. Muting leaves the clips in place, so
    // music need not be started again when the setting returns.
    const bool mute = !Data::BgSoundState();
    if (auto* music = backgroundAudio.Get()) music->mute = mute;
    if (auto* cutScene = cutSceneAudio.Get()) cutScene->mute = mute;
}

void SoundController::OnSoundChanged() {
    if (auto* fx = fxAudio.Get()) fx->mute = !Data::FxSoundState();
}

// Null has two causes with a warning each: no row for the sound, which includes a missing table,
// or a row that yields no clip. Callers must test the result.
std::shared_ptr<engine::AudioClip> SoundController::PickClip(SoundType soundType) const {
    const SoundConfig* table = ConfigController::Sound();
    const SoundData* data = table ? table->GetSoundDataByType(soundType) : nullptr;
    if (!data) {
        engine::Log::Warn("<color=Red>Missing {}</color>", engine::EnumName(soundType));
        return nullptr;
    }
    auto clip = data->GetRandomAudioClip();
    if (!clip) engine::Log::Warn("<color=Red>Missing {} clip</color>", engine::EnumName(soundType));
    return clip;
}

// The callback is timed from the length of the clip picked. When no clip is found the method
// returns first and completed is not run, so nothing essential should hang on it.
void SoundController::PlayFX(SoundType soundType, Action completed) {
    auto clip = PickClip(soundType);
    if (!clip) return;
    fxAudio->PlayOneShot(clip);
    if (completed) Timers().After(static_cast<float>(clip->Length()), std::move(completed));
}

// The other channel is emptied before the clip is looked up, so it falls silent even when the
// lookup fails. A clip that is already set on this channel is not restarted, which lets a caller
// ask for the same music repeatedly without a break.
void SoundController::StartMusic(engine::AudioSource& channel, engine::AudioSource& other, SoundType soundType) {
    EmptyClip(other);
    auto clip = PickClip(soundType);
    if (!clip || channel.clip == clip) return;
    channel.clip = clip;
    channel.Play();
}

void SoundController::PlayBackground(SoundType soundType) { StartMusic(*backgroundAudio, *cutSceneAudio, soundType); }

void SoundController::PlayCutScene(SoundType soundType) { StartMusic(*cutSceneAudio, *backgroundAudio, soundType); }

// Changes the channel and not the stored setting; the next OnMusicChanged sets the mute from the
// setting again.
void SoundController::MuteMusic() { backgroundAudio->mute = true; }

void SoundController::EnableMusic() { backgroundAudio->mute = false; }

void SoundController::PlayIdleFX(SoundType soundType, Action completed) {
    auto clip = PickClip(soundType);
    if (!clip) return;
    // Played as the channel's own clip and not as a one-shot, so that EmptyClip can end it early,
    // as a win does. A new idle effect replaces the one before it.
    fxAudio->clip = clip;
    fxAudio->Play();
    Timers().After(static_cast<float>(clip->Length()), [this, completed = std::move(completed)] {
        if (completed) completed();
        EmptyClip(*fxAudio);
    });
}

void SoundController::PlayLimited(bool SoundController::*flag, engine::RoutineHandle SoundController::*routine,
                                  SoundType sound, float wait) {
    if (!(this->*flag)) return;
    // Lowered before the sound is looked up, so the window starts even when no clip is found.
    this->*flag = false;
    PlayFX(sound);
    // The pointer to the flag is captured by value, since the parameter is gone by the time the
    // wait ends.
    this->*routine = StartRoutine(WaitTimeCanPlayAgain(wait, [this, flag] { this->*flag = true; }));
}

// The callback is taken by value so that the coroutine owns it across the wait; a reference to the
// caller's temporary would dangle.
engine::Routine SoundController::WaitTimeCanPlayAgain(float seconds, Action completed) {
    co_await engine::Seconds(seconds);
    completed();
}

} // namespace game
