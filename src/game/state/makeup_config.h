#pragma once
/// Hair and makeup. As with outfits, a record holds the design and its saved state is read through Data.
#include "engine/render/sprite.h"
#include "game/state/identity.h"

#include <memory>
#include <string_view>
#include <vector>

namespace game {

struct MakeupData : MakeupIdentity {
    BuyType buyType = BuyType::Default;
    std::shared_ptr<engine::Sprite> icon;
    int money = 0;
    LimitedEventType limitedEventType = LimitedEventType::Noel;

    [[nodiscard]] bool IsUnlocked() const;
    /// Writing true raises AchieveHair or AchieveMakeup, UnlockMakeupDone and UnlockMakeupDoneParams, every time.
    void SetIsUnlocked(bool value) const;
    [[nodiscard]] bool IsEquipped() const;
    void SetIsEquipped(bool value) const;
    /// Hair pieces collected, 0 to 4; the fourth owns the hair. Other kinds read 0 and ignore writes.
    [[nodiscard]] int NumberPart() const;
    void SetNumberPart(int value) const;
    /// Kept by id alone, so makeup of different kinds with one id share the mark.
    [[nodiscard]] bool IsItemOfEndedLimitedEvent() const;
    void SetIsItemOfEndedLimitedEvent(bool value) const;

    static void Describe(engine::Type<MakeupData>& type);
};

class MakeupConfig {
public:
    /// Hair pieces that make a whole hair gift.
    static constexpr int kHairParts = 4;

    std::vector<MakeupData> makeUpData;

    [[nodiscard]] const MakeupData* GetMakeupData(std::string_view identity) const;
    [[nodiscard]] const MakeupData* GetMakeupData(MakeupType type, int id) const;
    [[nodiscard]] std::vector<const MakeupData*> GetListMakeupData(MakeupType type) const;

    /// The hair collect screen's gift: most often the first locked hair, sometimes any.
    [[nodiscard]] const MakeupData* GetHairGift() const;
    /// The wheel's eye prize: the first locked eye makeup.
    [[nodiscard]] const MakeupData* GetEyeGift() const;
    [[nodiscard]] const MakeupData* GetLipstickGift() const;
    /// Some locked makeup is for sale at a price the player can pay.
    [[nodiscard]] bool IsShowNotify() const;

    [[nodiscard]] int GetNumberAchieveHair() const;
    [[nodiscard]] int GetNumberAchieveMakeup() const;

    /// At every start: every default item becomes owned.
    void Initialize() const;
    void UnlockAllSkins() const;

    static void Describe(engine::Type<MakeupConfig>& type);
};

} // namespace game
