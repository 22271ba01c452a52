#pragma once
/// The pooled sound player. A SoundEntry in a screen registers a preset; Play takes a player from the
/// object pool, sets it up from the sound of that id and starts it.
///
///     Tamsel::MagicAudio::Play("SFX_Coin", [](Tamsel::AudioHandle&) { ... });
#include "engine/core/handle.h"
#include "tamsel/audio/audio_handle.h"
#include "tamsel/audio/sound.h"
#include "tamsel/core/base_mono.h"
#include "tamsel/core/runtime.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace Tamsel {

class MagicAudio {
public:
    /// The first registered sound of that id, started; nullptr when no sound has the id. A preset must be
    /// installed first, for its player template.
    static AudioHandle* Play(std::string_view id, std::function<void(AudioHandle&)> onCompleted = {});
    /// Registers the preset's sounds (the first registration of an id wins) and takes its player template.
    static void InstallSoundPreset(const SoundPreset* preset);
    static void ClearAsset() { soundAssets_.clear(); }
    /// Destroys the pool of the current player template.
    static void ClearPool();
    static void PauseAll();
    static void ResumeAll();
    static void StopAll();
    static void ChangeTimeMode(Tamsel::TimeMode mode) { timeMode_ = mode; }
    [[nodiscard]] static Tamsel::TimeMode TimeMode() { return timeMode_; }
    /// Returns the handle's player to its pool at once.
    static void Complete(AudioHandle& handle);

    [[nodiscard]] static const std::vector<engine::Handle<AudioHandle>>& Handles() { return handles_; }
    [[nodiscard]] static const std::vector<std::shared_ptr<Sound>>& SoundAssets() { return soundAssets_; }
    /// Forgets everything (tests).
    static void ResetForTests();

private:
    static inline std::vector<engine::Handle<AudioHandle>> handles_;
    static inline std::vector<std::shared_ptr<Sound>> soundAssets_;
    static inline engine::Handle<engine::Object> prefab_;
    static inline Tamsel::TimeMode timeMode_ = Tamsel::TimeMode::Normal;
};

class SoundEntry final : public BaseMono {
public:
    std::shared_ptr<SoundPreset> soundPreset;
    static void Describe(engine::Type<SoundEntry>& type);
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Tamsel
