// The woman's voice in a pin level: chosen by the level's goal on her first frame, silenced for good at the end.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/cast/woman/women_sound_loop.h"
#include "game/elements/holders/grill_holder.h"
#include "game/flow/flow_fixture.h"
#include "game/levels/pin/level.h"

#include <string>

namespace game {
namespace {

// Fixture that creates the woman for a chosen goal and reads her voice back as a short word, so
// tests compare names and not clip pointers.
class WomenSoundLoopTest : public test::FlowTest {
protected:
    // Goal, substance and food are set before she is created and the game starts, because her
    // voice is chosen on the first frame. Changing them on the returned loop's level would come
    // too late for that choice.
    WomenSoundLoop& Play(TargetLevel goal, MultiTargetName substance = MultiTargetName::Lava, bool grill = false) {
        Open(1);
        Level& level = *Levels().currentLevel;
        level.targetLevel = goal;
        level.multiTargetName = substance;
        if (grill) engine::World::Main().Create("Food", &level.transform()).AddComponent<ElementHolderSingle>();
        voice = engine::Instantiate(std::string_view("prefabs/cast/woman_level.yaml"), &level.transform())
                    .GetComponent<WomenSoundLoop>();
        Flow().StartGame();
        Frames(1);
        return *voice;
    }
    // The enabled check comes first, so a stopped source reads as off even if it still holds a
    // clip. Both calls for help read as help, since either may be picked. Anything unmatched reads
    // as own.
    [[nodiscard]] std::string Clip() const {
        const engine::AudioSource& source = *voice->audioSource;
        if (!source.Enabled()) return "off";
        if (source.clip == voice->coldAudio) return "cold";
        if (source.clip == voice->hungryAudio) return "hungry";
        if (source.clip == voice->askForHelpAudio1 || source.clip == voice->askForHelpAudio2) return "help";
        return "own";
    }
    WomenSoundLoop* voice = nullptr;
};

TEST_F(WomenSoundLoopTest, TheLevelsGoalChoosesHerVoice) {
    struct Case {
        TargetLevel goal;
        MultiTargetName substance;
        bool grill;
        const char* clip;
    };
    // The substance matters in the Multi rows, and the food holder turns a Single level from help
    // to hungry. KillEnemy silences the source altogether.
    const Case cases[] = {
        {TargetLevel::Multi, MultiTargetName::Lava, false, "cold"},
        {TargetLevel::Multi, MultiTargetName::Water, false, "help"},
        {TargetLevel::Multi, MultiTargetName::Ball, false, "own"},
        {TargetLevel::Single, MultiTargetName::Lava, true, "hungry"},
        {TargetLevel::Single, MultiTargetName::Lava, false, "help"},
        {TargetLevel::KillEnemy, MultiTargetName::Lava, false, "off"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        Play(c.goal, c.substance, c.grill);
        EXPECT_EQ(Clip(), c.clip);
        // Clears the scene so the next row's woman is the first to speak in it. voice points at a
        // destroyed object until the next Play sets it again.
        engine::World::Main().DestroySceneObjects();
        Frames(1);
    }
}

TEST_F(WomenSoundLoopTest, TheCallForHelpPicksAgainEveryFewSecondsUntilAGiftReachesHer) {
    WomenSoundLoop& loop = Play(TargetLevel::Multi, MultiTargetName::Water);
    // Emptying the clip proves the repeat: help can be read after the wait only if the cycle has
    // picked again. The extra 0.1 s carries the wait past the interval.
    loop.audioSource->clip = nullptr;
    Seconds(loop.timeChangeSoundLoop + 0.1f);
    EXPECT_EQ(Clip(), "help");
    Observer::DisableLoopSound.Raise();
    EXPECT_EQ(Clip(), "off");
    // The source is switched on again by hand so that Clip's off state cannot hide a cycle still
    // running; the empty clip would be filled by a new pick.
    loop.audioSource->SetEnabled(true);
    loop.audioSource->clip = nullptr;
    Seconds(loop.timeChangeSoundLoop + 0.1f);
    EXPECT_EQ(loop.audioSource->clip, nullptr) << "the cycle ended with the stop";
}

TEST_F(WomenSoundLoopTest, WithSoundEffectsOffAtTheStartSheStaysSilent) {
    Data::SetFxSoundState(false);
    Play(TargetLevel::Multi, MultiTargetName::Water);
    // Turned on again before the check, so the silence must come from what she read at her start
    // and not from the current setting.
    Data::SetFxSoundState(true);
    EXPECT_EQ(Clip(), "off");
}

} // namespace
} // namespace game
