/*
 * Finds the clips for a sound in two tables, the run-time event overrides first and the content
 * table second, then draws one of them at random. Each table is searched from the front, so the
 * first entry of a type wins over later ones. A caller looks up the entry and then asks that entry
 * for a clip. Only the content table is described as a field, so overrides must be added again in
 * each run.
 */
#include "game/state/sound_config.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/type.h"
#include "tamsel/util/c_random.h"

#include <algorithm>

namespace game {

ENGINE_ENUM(SoundType, BG_Ingame, BG_Home, SFX_Click_Button, Win_PP, Lose_PP, SFX_Coin_Move, BG_Scene_1,
            SFX_Moving_Rock, BG_Scene_2, BG_Scene_3, BG_Scene_4, Win_VK, Lose_VK, SFX_Popup_Win, SFX_Popup_Lose,
            SFX_Bomb, SFX_Pin_Move, SFX_Ball_Success, SFX_Collect_Item, SFX_Spike_Trap, SFX_Broom, SFX_LavaMelt,
            SFX_Moving_Coin, Enemy_Rat_Eating, Enemy_Rat_Die, Enemy_Spider_Attack, Enemy_Spider_Die, Bad_Drink,
            Bad_Food, Women_Eat, BG_Intro, PurchaseSucceed, ReviewResult, Result_1, Result_2, Result_3, Result_4,
            Result_5, Result_6, Women_Drink, SFX_Water_Success, SFX_Cut, SFX_Perfume, SFX_Makeup, SFX_Flower, SFX_Phone,
            Enemy_Bat_Attack, Enemy_Ghost_Attack, Ex_Win, Bitch_Win, BG_Ingame_Puzzle, SFX_Hammer, BG_Home_After,
            Fatthief_Attack, Fatthief_Die, Fatthief_Win, Fatthieft_Lose, Thinthief_Attack, Thinthief_Die, Thinthief_Win,
            Thinthief_Lose, Win_DatingBad, SFX_Dating_Result, Dog_Win, Dog_Lose, Dog_Die, BG_Scene_5, Bitch_Lose,
            Bitch_Die, Ex_Lose, Ex_Die, SFX_Weapon_Hit_Enemy, Teleport, CollectKey, BG_Scene_6, PigExplosion,
            OpenHairGift, CollectHairComplete, WheelSpinning, BG_Scene_7, SFX_Stack, BG_Level_Challenge, TriggerSpring,
            BrokenRottenEgg, BG_Scene_8, BG_Scene_9)
ENGINE_TYPE(SoundData)
ENGINE_TYPE(SoundConfig)

void SoundData::Describe(engine::Type<SoundData>& type) {
    type.Field("SoundType", &SoundData::SoundType).Field("clips", &SoundData::clips);
}

std::shared_ptr<engine::AudioClip> SoundData::GetRandomAudioClip() const { return Tamsel::C::PickRandom(clips); }

void SoundConfig::Describe(engine::Type<SoundConfig>& type) { type.Field("soundData", &SoundConfig::soundData); }

namespace {
// The table is taken by reference because the result points into it; a copy would be gone on
// return.
const SoundData* FirstOf(const std::vector<SoundData>& table, SoundType type) {
    auto it = std::find_if(table.begin(), table.end(), [type](const SoundData& d) { return d.SoundType == type; });
    return it == table.end() ? nullptr : &*it;
}
} // namespace

const SoundData* SoundConfig::GetSoundDataByType(SoundType type) const {
    // An override hides the main entry completely, even when its own clip list is empty, because
    // the test is for an entry and not for clips.
    if (const SoundData* found = FirstOf(limitedEventTemporarySoundData, type)) return found;
    return FirstOf(soundData, type);
}

void SoundConfig::AddLimitedEventTemporarySoundData(SoundType type,
                                                    std::vector<std::shared_ptr<engine::AudioClip>> clips) {
    // May reallocate the vector, so an override pointer obtained earlier must be looked up again.
    limitedEventTemporarySoundData.push_back(SoundData{type, std::move(clips)});
}

// Main entries were never altered, so nothing has to be restored here.
void SoundConfig::ClearLimitedEventTemporarySoundData() { limitedEventTemporarySoundData.clear(); }

} // namespace game
