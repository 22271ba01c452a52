#pragma once
/// Wings and chokers. Id 0 of each slot means none worn and has no record.
#include "engine/render/sprite.h"
#include "game/state/identity.h"

#include <memory>
#include <string_view>
#include <vector>

namespace game {

struct AccessoryData : AccessoryIdentity {
    BuyType buyType = BuyType::Default;
    std::shared_ptr<engine::Sprite> icon;
    int money = 0;

    [[nodiscard]] bool IsUnlocked() const;
    /// Writing true raises AchieveAccessory, UnlockAccessoryDone and UnlockAccessoryDoneParams, every time.
    void SetIsUnlocked(bool value) const;
    [[nodiscard]] bool IsEquipped() const;
    void SetIsEquipped(bool value) const;

    static void Describe(engine::Type<AccessoryData>& type);
};

class AccessoryConfig {
public:
    std::vector<AccessoryData> accessoryData;

    [[nodiscard]] const AccessoryData* GetAccessoryData(std::string_view identity) const;
    [[nodiscard]] const AccessoryData* GetAccessoryData(AccessoryType type, int id) const;
    [[nodiscard]] std::vector<const AccessoryData*> GetListAccessoryData(AccessoryType type) const;
    /// A locked accessory of any kind, drawn uniformly; nullptr when all are owned.
    [[nodiscard]] const AccessoryData* GetAccessoryGift() const;
    [[nodiscard]] int GetNumberAchieveAccessory() const;

    /// At every start: every default accessory becomes owned.
    void Initialize() const;
    void UnlockAllSkins() const;

    static void Describe(engine::Type<AccessoryConfig>& type);
};

} // namespace game
