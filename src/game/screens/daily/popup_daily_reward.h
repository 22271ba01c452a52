#pragma once
/// The 28-day calendar: one claim a calendar day, a week of seven cells on screen. Days move on by claims,
/// not by dates, so a missed day waits; after day 28 the calendar starts over on the loop list for good.
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "game/screens/popup.h"

#include <memory>
#include <vector>

namespace engine {
class Image;
class LocalizedText;
class Object;
class Text;
template <class T> class Type;
} // namespace engine

namespace game {

struct DailyRewardData;
struct ItemData;
struct LimitedEventSelector;
struct SessionManagerLimitedEventNotification;
class PopupDailyReward;

enum class DailyRewardItemState { Claimed = 0, ReadyToClaim = 1, NotClaim = 2 };

/// One day of the week on screen.
class DailyRewardItem final : public engine::Component {
public:
    /// Raised by every layout of a skin day, so that the shop rebuilds.
    static inline engine::Event<> claimSkinFromDailyRewardEvent;

    int dayIndex = 0; // 1-based
    engine::Handle<engine::LocalizedText> textDay;
    engine::Handle<engine::Text> rewardValue;
    engine::Handle<engine::Image> greenTick;
    engine::Handle<engine::Image> backgroundClaim;
    engine::Handle<engine::Image> backgroundCanNotClaim;
    engine::Handle<engine::Image> iconItem;

    static void Describe(engine::Type<DailyRewardItem>& type);

    /// Binds the cell to the 0-based day i.
    void SetUp(PopupDailyReward& popup, int i);
    void SetUpData();
    void SetUpUI(int i);
    void SetDefaultUI();
    /// Pays the day's gift, five times the coins when asked, and lays the week out again.
    void OnClaim(bool isClaimX5);

    [[nodiscard]] DailyRewardItemState State() const { return _dailyRewardItemState; }
    [[nodiscard]] const game::DailyRewardData* DailyRewardData() const { return _dailyRewardData; }

private:
    int _coinValue = 0;
    DailyRewardItemState _dailyRewardItemState = DailyRewardItemState::NotClaim;
    const game::DailyRewardData* _dailyRewardData = nullptr;
    engine::Handle<PopupDailyReward> _popupDailyReward;
    const ItemData* _itemData = nullptr;
};

class PopupDailyReward final : public Popup {
public:
    engine::Handle<engine::Object> btnWatchVideo;
    engine::Handle<engine::Object> btnClaim;
    engine::Handle<engine::Text> textCoinWatchAds;
    engine::Handle<DailyRewardItem> currentItem;
    std::shared_ptr<LimitedEventSelector> limitedEventSelector;
    std::shared_ptr<SessionManagerLimitedEventNotification> sessionManagerLimitedEventNotification;

    static void Describe(engine::Type<PopupDailyReward>& type);

    /// Every active cell among the screen's descendants, in hierarchy order.
    [[nodiscard]] std::vector<DailyRewardItem*> DailyRewardItems() const;
    /// Day 29 with today unclaimed starts the loop list at day 1.
    static void ResetDailyReward();
    void Setup();
    [[nodiscard]] static bool IsCurrentItem(int index);

    void OnClickBtnClaim();
    void OnClickBtnClaimX5Video();
    void OnClickHide();
    /// Tester's button: makes the next day claimable now.
    void OnClickNextDay();

    void BeforeShow() override;
    void AfterHidden() override;
};

} // namespace game
