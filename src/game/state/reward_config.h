#pragma once
/// The daily-reward calendar and the lucky wheel. Data only: the screens that pay them decide the rest.
#include "engine/render/sprite.h"
#include "game/state/identity.h"

#include <memory>
#include <vector>

namespace game {

struct DailyRewardData {
    DailyRewardType dailyRewardType = DailyRewardType::Currency;
    std::shared_ptr<engine::Sprite> icon;
    ItemIdentity itemIdentity; // the outfit piece of a Skin day
    int value = 0;             // the coins of a Currency day

    static void Describe(engine::Type<DailyRewardData>& type);
};

struct DailyRewardConfig {
    std::vector<game::DailyRewardData> dailyRewardData;     // the calendar
    std::vector<game::DailyRewardData> dailyRewardDataLoop; // used once the calendar has come round

    [[nodiscard]] const std::vector<game::DailyRewardData>& DailyRewardData() const { return dailyRewardData; }
    [[nodiscard]] const std::vector<game::DailyRewardData>& DailyRewardDataLoop() const { return dailyRewardDataLoop; }

    static void Describe(engine::Type<DailyRewardConfig>& type);
};

/// One slice: it wins when the drawn weight lies in minWeight..maxWeight, both included.
struct WheelItemData {
    WheelItemDataType type = WheelItemDataType::Money;
    int minWeight = 0;
    int maxWeight = 0;
    int money = 0;
    std::shared_ptr<engine::Sprite> coinSprite;

    static void Describe(engine::Type<WheelItemData>& type);
};

struct LuckyWheelConfig {
    std::vector<WheelItemData> wheelItemData;

    static void Describe(engine::Type<LuckyWheelConfig>& type);
};

} // namespace game
