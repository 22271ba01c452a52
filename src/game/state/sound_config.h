#pragma once
/// The sound table: which clips play for each sound of the game. The main table is content
/// (content/tuning/sound.yaml); the limited-time event lays its own clips over it while it runs.
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class AudioClip;
template <class T> class Type;
} // namespace engine

namespace game {

/// Every sound the game asks for. The numbers are stored in the sound table, so a member never changes its value;
/// the member name is what the missing-sound warnings show.
enum class SoundType : std::int32_t {
    BG_Ingame = 0,
    BG_Home = 1,
    SFX_Click_Button = 2,
    Win_PP = 3,
    Lose_PP = 4,
    SFX_Coin_Move = 5,
    BG_Scene_1 = 6,
    SFX_Moving_Rock = 7,
    BG_Scene_2 = 8,
    BG_Scene_3 = 9,
    BG_Scene_4 = 10,
    Win_VK = 11,
    Lose_VK = 12,
    SFX_Popup_Win = 13,
    SFX_Popup_Lose = 14,
    SFX_Bomb = 15,
    SFX_Pin_Move = 16,
    SFX_Ball_Success = 17,
    SFX_Collect_Item = 18,
    SFX_Spike_Trap = 19,
    SFX_Broom = 20,
    SFX_LavaMelt = 21,
    SFX_Moving_Coin = 22,
    Enemy_Rat_Eating = 23,
    Enemy_Rat_Die = 24,
    Enemy_Spider_Attack = 25,
    Enemy_Spider_Die = 26,
    Bad_Drink = 27,
    Bad_Food = 28,
    Women_Eat = 29,
    BG_Intro = 30,
    PurchaseSucceed = 31,
    ReviewResult = 32,
    Result_1 = 33,
    Result_2 = 34,
    Result_3 = 35,
    Result_4 = 36,
    Result_5 = 37,
    Result_6 = 38,
    Women_Drink = 39,
    SFX_Water_Success = 40,
    SFX_Cut = 41,
    SFX_Perfume = 42,
    SFX_Makeup = 43,
    SFX_Flower = 44,
    SFX_Phone = 45,
    Enemy_Bat_Attack = 46,
    Enemy_Ghost_Attack = 47,
    Ex_Win = 48,
    Bitch_Win = 49,
    BG_Ingame_Puzzle = 50,
    SFX_Hammer = 51,
    BG_Home_After = 52,
    Fatthief_Attack = 53,
    Fatthief_Die = 54,
    Fatthief_Win = 55,
    Fatthieft_Lose = 56,
    Thinthief_Attack = 57,
    Thinthief_Die = 58,
    Thinthief_Win = 59,
    Thinthief_Lose = 60,
    Win_DatingBad = 61,
    SFX_Dating_Result = 62,
    Dog_Win = 63,
    Dog_Lose = 64,
    Dog_Die = 65,
    BG_Scene_5 = 66,
    Bitch_Lose = 67,
    Bitch_Die = 68,
    Ex_Lose = 69,
    Ex_Die = 70,
    SFX_Weapon_Hit_Enemy = 71,
    Teleport = 72,
    CollectKey = 73,
    BG_Scene_6 = 74,
    PigExplosion = 75,
    OpenHairGift = 76,
    CollectHairComplete = 77,
    WheelSpinning = 78,
    BG_Scene_7 = 79,
    SFX_Stack = 80,
    BG_Level_Challenge = 81,
    TriggerSpring = 82,
    BrokenRottenEgg = 83,
    BG_Scene_8 = 84,
    BG_Scene_9 = 85
};

/// One sound: the clips that may play for it, one picked at random each time.
struct SoundData {
    game::SoundType SoundType = game::SoundType::BG_Ingame;
    std::vector<std::shared_ptr<engine::AudioClip>> clips;

    static void Describe(engine::Type<SoundData>& type);

    /// A clip drawn uniformly from the engine's random source; null when there is none.
    [[nodiscard]] std::shared_ptr<engine::AudioClip> GetRandomAudioClip() const;
};

class SoundConfig {
public:
    std::vector<SoundData> soundData;

    static void Describe(engine::Type<SoundConfig>& type);

    /// The event's clips for the type when it has any, else the main table's first entry for it; null when neither
    /// has one. The pointer holds until the table is next changed.
    [[nodiscard]] const SoundData* GetSoundDataByType(game::SoundType type) const;

    /// Lays clips over the main table's entry for the type. Entries are never merged: a second one for the same
    /// type stays behind the first and is not found until the overrides are cleared.
    void AddLimitedEventTemporarySoundData(game::SoundType type, std::vector<std::shared_ptr<engine::AudioClip>> clips);
    void ClearLimitedEventTemporarySoundData();

private:
    // Filled at run time only; never read from or written to content.
    std::vector<SoundData> limitedEventTemporarySoundData;
};

} // namespace game
