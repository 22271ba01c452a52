/*
 * Registers the fields of the daily reward and lucky wheel records with the engine's type
 * description, each under its member's own name; no reward is chosen or paid here.
 */
#include "game/state/reward_config.h"

namespace game {

void DailyRewardData::Describe(engine::Type<DailyRewardData>& type) {
    type.Field("dailyRewardType", &DailyRewardData::dailyRewardType)
        .Field("icon", &DailyRewardData::icon)
        .Field("itemIdentity", &DailyRewardData::itemIdentity)
        .Field("value", &DailyRewardData::value);
}
void DailyRewardConfig::Describe(engine::Type<DailyRewardConfig>& type) {
    type.Field("dailyRewardData", &DailyRewardConfig::dailyRewardData)
        .Field("dailyRewardDataLoop", &DailyRewardConfig::dailyRewardDataLoop);
}
// Both bounds belong to the slice: minWeight 10 with maxWeight 19 covers ten weights, so a
// neighbour that must not overlap it starts at 20.
void WheelItemData::Describe(engine::Type<WheelItemData>& type) {
    type.Field("type", &WheelItemData::type)
        .Field("minWeight", &WheelItemData::minWeight)
        .Field("maxWeight", &WheelItemData::maxWeight)
        .Field("money", &WheelItemData::money)
        .Field("coinSprite", &WheelItemData::coinSprite);
}
void LuckyWheelConfig::Describe(engine::Type<LuckyWheelConfig>& type) {
    type.Field("wheelItemData", &LuckyWheelConfig::wheelItemData);
}

ENGINE_TYPE(DailyRewardData)
ENGINE_TYPE(DailyRewardConfig)
ENGINE_TYPE(WheelItemData)
ENGINE_TYPE(LuckyWheelConfig)

} // namespace game
