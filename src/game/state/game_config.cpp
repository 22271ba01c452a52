/*
 * Looks up the story cutscene for a level and gives the content type system the text name of each
 * tuning field. The lookup is a plain scan of the schedule, and the Describe functions tie quoted
 * names to members. GameConfig holds its schedule through a shared pointer, so the schedule is
 * described as a type of its own.
 */
#include "game/state/game_config.h"

#include "game/state/catalog.h"

namespace game {

std::optional<CutSceneType> CutsceneConfig::GetCutsceneType(int level) const {
    // The match is exact: an entry for level 5 does not answer for level 6. When two entries share
    // a level, the earlier one in the list wins.
    const CutsceneItem* item = catalog::First(items, [&](const CutsceneItem& i) { return i.levelAppear == level; });
    // An empty result keeps "nothing scheduled" apart from Intro, which is a real cutscene and
    // also the default type of an entry.
    if (!item) return std::nullopt;
    return item->type;
}

void CutsceneItem::Describe(engine::Type<CutsceneItem>& type) {
    type.Field("levelAppear", &CutsceneItem::levelAppear).Field("type", &CutsceneItem::type);
}
void CutsceneConfig::Describe(engine::Type<CutsceneConfig>& type) { type.Field("items", &CutsceneConfig::items); }

// The quoted names are separate from the C++ names, so renaming a member alone leaves its
// described name as it was. A new tuning field needs its own line here to be described.
void GameConfig::Describe(engine::Type<GameConfig>& type) {
    type.Field("isDebug", &GameConfig::isDebug)
        .Field("durationPopup", &GameConfig::durationPopup)
        .Field("watchAdsMoney", &GameConfig::watchAdsMoney)
        .Field("levelLoopType", &GameConfig::levelLoopType)
        .Field("maxLevel", &GameConfig::maxLevel)
        .Field("startLoopLevel", &GameConfig::startLoopLevel)
        .Field("timeLoseAfterLastPin", &GameConfig::timeLoseAfterLastPin)
        .Field("winLevelMoney", &GameConfig::winLevelMoney)
        .Field("giftIncreasingPercent", &GameConfig::giftIncreasingPercent)
        .Field("giftCoinValue", &GameConfig::giftCoinValue)
        .Field("fullSkinCoin", &GameConfig::fullSkinCoin)
        .Field("levelUnlockShop", &GameConfig::levelUnlockShop)
        .Field("buyRandomSkinOutfit", &GameConfig::buyRandomSkinOutfit)
        .Field("buyRandomSkinPinMoney", &GameConfig::buyRandomSkinPinMoney)
        .Field("levelUnlockRoom", &GameConfig::levelUnlockRoom)
        .Field("levelUnlockBuild", &GameConfig::levelUnlockBuild)
        .Field("levelUnlockTask", &GameConfig::levelUnlockTask)
        .Field("levelUnlockShopMakeup", &GameConfig::levelUnlockShopMakeup)
        .Field("levelUnlockLuckyWheel", &GameConfig::levelUnlockLuckyWheel)
        .Field("levelUnlockChallenge", &GameConfig::levelUnlockChallenge)
        .Field("winChallengeMoney", &GameConfig::winChallengeMoney)
        .Field("levelUnlockAccessory", &GameConfig::levelUnlockAccessory)
        .Field("isTestingGdpr", &GameConfig::isTestingGdpr)
        .Field("listDeviceId", &GameConfig::listDeviceId)
        .Field("cutsceneConfig", &GameConfig::cutsceneConfig)
        .Field("levelShowInAppReview", &GameConfig::levelShowInAppReview);
}

ENGINE_TYPE(CutsceneItem)
ENGINE_TYPE(CutsceneConfig)
ENGINE_TYPE(GameConfig)

} // namespace game
