/*
 * Decides which groups of challenge levels are open and forwards challenge progress to the save.
 * Nothing is remembered here: each query compares the groups with the story level stored at that
 * moment, so a result goes stale when the player advances.
 */
#include "game/state/challenge_config.h"

#include "game/state/catalog.h"
#include "game/state/data.h"

namespace game {

// The threshold is inclusive: a group with levelUnlock 10 is closed at story level 9 and open at
// 10.
bool GroupLevelData::IsUnlock() const { return Data::CurrentLevel() >= levelUnlock; }

int ChallengeData::CurrentGiftProgress() { return Data::CurrentChallengeLipstickProgress(); }
void ChallengeData::SetCurrentGiftProgress(int value) { Data::SetCurrentChallengeLipstickProgress(value); }
// This is the lipstick challenge's own level, not the story level that IsUnlock reads.
int ChallengeData::CurrentLevel() { return Data::CurrentChallengeLipstickLevel(); }
void ChallengeData::SetCurrentLevel(int value) { Data::SetCurrentChallengeLipstickLevel(value); }

std::vector<const GroupLevelData*> ChallengeData::GetUnlockGroupLevelData() const {
    return catalog::Where(levelData, [](const GroupLevelData& g) { return g.IsUnlock(); });
}

// First means list order, not the lowest threshold: at level 7, groups listed as 5, 20, 10 give
// the one for 20. The result is nullptr once all are open.
const GroupLevelData* ChallengeData::GetFirstLockGroupLevelData() const {
    return catalog::First(levelData, [](const GroupLevelData& g) { return !g.IsUnlock(); });
}

const ChallengeData* ChallengeConfig::GetChallengeData(ChallengeMode mode) const {
    return catalog::First(challengeData, [&](const ChallengeData& c) { return c.mode == mode; });
}

void GroupLevelData::Describe(engine::Type<GroupLevelData>& type) {
    type.Field("levelUnlock", &GroupLevelData::levelUnlock).Field("levels", &GroupLevelData::levels);
}
void ChallengeData::Describe(engine::Type<ChallengeData>& type) {
    type.Field("mode", &ChallengeData::mode)
        .Field("pointToGetGift", &ChallengeData::pointToGetGift)
        .Field("levelData", &ChallengeData::levelData);
}
void ChallengeConfig::Describe(engine::Type<ChallengeConfig>& type) {
    type.Field("challengeData", &ChallengeConfig::challengeData);
}

ENGINE_TYPE(GroupLevelData)
ENGINE_TYPE(ChallengeData)
ENGINE_TYPE(ChallengeConfig)

} // namespace game
