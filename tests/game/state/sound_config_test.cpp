/*
 * Checks the lookup from sound type to clips, against both the shipped table and a small config
 * built in place. Temporary event sounds take precedence over the main entries until they are
 * cleared, and an entry with several clips is drawn from at random.
 */
#include "engine/audio/audio_clip.h"
#include "engine/content/type.h"
#include "engine/core/random.h"
#include "engine/fixture.h"
#include "game/state/sound_config.h"

#include <gtest/gtest.h>
#include <set>

namespace game {
namespace {

constexpr const char* kTable = "sounds/sound_config.yaml";

class SoundConfigTest : public test::EngineTest {
protected:
    static std::shared_ptr<engine::AudioClip> Clip(const char* path) {
        return engine::Assets::Load<engine::AudioClip>(path);
    }
};

TEST_F(SoundConfigTest, TheShippedTableHasClipsForEverySound) {
    auto config = engine::Assets::Load<SoundConfig>(kTable);
    // Walks the enum by number, so its values must run without gaps from 0; a sound added after
    // BG_Scene_9 is not covered until this bound is moved.
    for (int value = 0; value <= static_cast<int>(SoundType::BG_Scene_9); ++value) {
        const SoundData* data = config->GetSoundDataByType(static_cast<SoundType>(value));
        ASSERT_NE(data, nullptr) << engine::EnumName(static_cast<SoundType>(value));
        EXPECT_FALSE(data->clips.empty());
        for (const auto& clip : data->clips)
            EXPECT_GT(clip->Length(), 0.0) << clip->Name();
    }
}

TEST_F(SoundConfigTest, AnEventClipIsFoundBeforeTheMainOneUntilCleared) {
    auto config = engine::Assets::Load<SoundConfig>(kTable);
    // A copy of the clips, not a reference, so it can be compared once the event sounds have come
    // and gone.
    auto main = config->GetSoundDataByType(SoundType::Win_PP)->clips;
    auto first = Clip("sounds/Win_VK.ogg");
    auto second = Clip("sounds/Lose_VK.ogg");

    config->AddLimitedEventTemporarySoundData(SoundType::Win_PP, {first});
    // Adding again for the same type does not replace the first entry, which is the one found.
    config->AddLimitedEventTemporarySoundData(SoundType::Win_PP, {second});
    EXPECT_EQ(config->GetSoundDataByType(SoundType::Win_PP)->clips, std::vector{first});
    EXPECT_EQ(config->GetSoundDataByType(SoundType::Lose_PP)->clips.front()->Name(), "sounds/Lose_PP.ogg");

    config->ClearLimitedEventTemporarySoundData();
    EXPECT_EQ(config->GetSoundDataByType(SoundType::Win_PP)->clips, main);
}

TEST_F(SoundConfigTest, ATypeMissingFromTheTableFindsNothing) {
    SoundConfig config;
    // An entry without clips is found yet yields no clip, so callers have to allow for null at
    // both stages.
    config.soundData.push_back(SoundData{SoundType::SFX_Bomb, {}});
    EXPECT_EQ(config.GetSoundDataByType(SoundType::SFX_Cut), nullptr);
    EXPECT_EQ(config.GetSoundDataByType(SoundType::SFX_Bomb)->GetRandomAudioClip(), nullptr);
}

TEST_F(SoundConfigTest, EveryAlternativeClipGetsPicked) {
    auto config = engine::Assets::Load<SoundConfig>(kTable);
    const SoundData* click = config->GetSoundDataByType(SoundType::SFX_Click_Button);
    ASSERT_EQ(click->clips.size(), 3u);
    // The fixed seed makes the 60 draws repeatable, so the outcome does not vary between runs.
    engine::Random::Main().Seed(7);
    std::set<std::string> picked;
    for (int i = 0; i < 60; ++i)
        picked.insert(click->GetRandomAudioClip()->Name());
    EXPECT_EQ(picked.size(), 3u);
}

} // namespace
} // namespace game
