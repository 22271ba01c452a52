/*
 * Keeps one list of registered sounds, one player template and one list of started players, shared
 * by the static methods. SoundEntry installs a preset as it awakes and clears sounds and pool when
 * destroyed. Between the two, Play looks up an id, spawns a player from the template's pool and
 * starts it, and the group calls walk the started players.
 */
#include "tamsel/audio/magic_audio.h"

#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "tamsel/pool/magic_pool.h"

#include <algorithm>

namespace Tamsel {

void Sound::Describe(engine::Type<Sound>& type) {
    type.Field("developerDescription", &Sound::developerDescription)
        .Field("id", &Sound::id)
        .Field("soundName", &Sound::soundName)
        .Field("clip", &Sound::clip)
        .Field("output", &Sound::output)
        .Field("loop", &Sound::loop)
        .Field("loopCount", &Sound::loopCount)
        .Field("playOnAwake", &Sound::playOnAwake)
        .Field("fadeVolume", &Sound::fadeVolume)
        .Field("fadeDuration", &Sound::fadeDuration)
        .Field("volume", &Sound::volume)
        .Field("pitch", &Sound::pitch)
        .Field("pitchMin", &Sound::pitchMin)
        .Field("pitchMax", &Sound::pitchMax)
        .Field("spatialBlend", &Sound::spatialBlend)
        .Field("audioMode", &Sound::audioMode)
        .Field("maxRange", &Sound::maxRange);
}

void SoundPreset::Describe(engine::Type<SoundPreset>& type) {
    type.Field("developerDescription", &SoundPreset::developerDescription)
        .Field("prefab", &SoundPreset::prefab)
        .Field("sounds", &SoundPreset::sounds);
}

AudioHandle* MagicAudio::Play(std::string_view id, std::function<void(AudioHandle&)> onCompleted) {
    // The id is looked up before the template is checked, so an unknown id returns nullptr without
    // an error in the log.
    const auto found = std::ranges::find_if(soundAssets_, [id](const auto& s) { return s && s->ID() == id; });
    if (found == soundAssets_.end()) return nullptr;
    engine::Object* prefab = prefab_.Get();
    if (prefab == nullptr) {
        engine::Log::Error("[MagicAudio] no sound preset with a player is installed");
        return nullptr;
    }
    engine::Object* player = MagicPool::Spawn(*prefab, engine::vec3(0), engine::quat(1, 0, 0, 0));
    auto* handle = player->GetComponent<AudioHandle>();
    handle->ClearCallbacks();
    handle->Init(**found, false);
    handle->Play(std::move(onCompleted));
    // A pooled player can be spawned again, so it is added just once; a second entry would make
    // PauseAll and the others visit it twice.
    if (std::ranges::find(handles_, engine::Handle<AudioHandle>(handle)) == handles_.end())
        handles_.emplace_back(handle);
    return handle;
}

void MagicAudio::InstallSoundPreset(const SoundPreset* preset) {
    if (preset == nullptr) return;
    for (const auto& sound : preset->Sounds()) {
        // Null sounds are skipped here, which lets the id check below dereference each stored
        // entry.
        if (!sound) continue;
        const bool known = std::ranges::any_of(soundAssets_, [&](const auto& s) { return s->ID() == sound->ID(); });
        if (!known) soundAssets_.push_back(sound);
    }
    // The latest preset decides the template, even if its ids were all known and none of its
    // sounds were added.
    prefab_ = preset->prefab;
}

void MagicAudio::ClearPool() {
    if (engine::Object* prefab = prefab_.Get()) MagicPool::DestroyPool(MagicPool::GetPool(*prefab));
}

void MagicAudio::Complete(AudioHandle& handle) { MagicPool::Despawn(handle.object(), 0); }

void MagicAudio::PauseAll() {
    for (const auto& h : handles_)
        if (AudioHandle* a = h.Get(); a && a->IsPlaying()) a->Pause();
}

void MagicAudio::ResumeAll() {
    for (const auto& h : handles_)
        if (AudioHandle* a = h.Get(); a && a->IsPause()) a->Resume();
}

void MagicAudio::StopAll() {
    for (const auto& h : handles_)
        if (AudioHandle* a = h.Get(); a && a->IsPlaying()) a->Stop();
}

void MagicAudio::ResetForTests() {
    handles_.clear();
    soundAssets_.clear();
    prefab_ = nullptr;
    timeMode_ = Tamsel::TimeMode::Normal;
}

void SoundEntry::Describe(engine::Type<SoundEntry>& type) { type.Field("soundPreset", &SoundEntry::soundPreset); }

void SoundEntry::Awake() { MagicAudio::InstallSoundPreset(soundPreset.get()); }

// ClearAsset leaves the template set, and ClearPool needs it to find the pool.
void SoundEntry::OnDestroy() {
    MagicAudio::ClearAsset();
    MagicAudio::ClearPool();
}

ENGINE_TYPE(Sound)
ENGINE_TYPE(SoundPreset)
ENGINE_TYPE(SoundEntry)

} // namespace Tamsel
