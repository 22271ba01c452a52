#pragma once
/// The challenge modes: a gift target and groups of levels that open with the player's level. Progress and
/// the current challenge level live in the save and are shared by all modes.
#include "engine/content/type.h"
#include "game/state/types.h"

#include <string>
#include <vector>

namespace game {

struct GroupLevelData {
    int levelUnlock = 0;
    /// Template paths of the group's challenge levels.
    std::vector<std::string> levels;

    [[nodiscard]] bool IsUnlock() const;

    static void Describe(engine::Type<GroupLevelData>& type);
};

struct ChallengeData {
    ChallengeMode mode = ChallengeMode::Lipstick;
    int pointToGetGift = 0;
    std::vector<GroupLevelData> levelData;

    [[nodiscard]] static int CurrentGiftProgress();
    static void SetCurrentGiftProgress(int value);
    [[nodiscard]] static int CurrentLevel();
    static void SetCurrentLevel(int value);

    [[nodiscard]] bool IsEnableToClaimGift() const { return CurrentGiftProgress() >= pointToGetGift; }
    [[nodiscard]] std::vector<const GroupLevelData*> GetUnlockGroupLevelData() const;
    [[nodiscard]] const GroupLevelData* GetFirstLockGroupLevelData() const;

    static void Describe(engine::Type<ChallengeData>& type);
};

struct ChallengeConfig {
    std::vector<ChallengeData> challengeData;

    [[nodiscard]] const ChallengeData* GetChallengeData(ChallengeMode mode) const;

    static void Describe(engine::Type<ChallengeConfig>& type);
};

} // namespace game
