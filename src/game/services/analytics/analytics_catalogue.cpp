// Every analytics event and user property that is not a level event: economy, ads, interface, the once-only
// funnels and the player's properties.
#include "engine/content/codec.h"
#include "engine/core/log.h"
#include "game/levels/challenge/level_challenge.h"
#include "game/services/analytics/firebase_controller.h"
#include "game/state/accessory_config.h"
#include "game/state/data.h"
#include "game/state/identity.h"
#include "game/state/item_config.h"
#include "game/state/makeup_config.h"
#include "game/state/observer.h"
#include "game/state/stored.h"
#include "platform/device/device.h"

#include <chrono>
#include <exception>
#include <fmt/format.h>

namespace game {

namespace {
/// Start-funnel milestones: every multiple of this, from the first up to kMilestoneLast.
constexpr int kMilestoneStep = 50;
// Inclusive: with a step of 50 the milestones are 50, 100 and so on up to 500, ten in all.
constexpr int kMilestoneLast = 500;
/// The per-level funnels cover the first levels, then a few landmarks.
constexpr int kFunnelFirstLevels = 20;
// Used by the completion funnel only; the start funnel ends at kFunnelFirstLevels.
constexpr int kCompletedLandmarks[] = {30, 50, 75, 100};

// Shared by the earn and pay events so that both carry the same keys and can be compared field by
// field. Level, amount and balance go out as integers, the rest as text.
FirebaseController::Parameters Resource(const std::string& playMode, int level, const std::string& name, int amount,
                                        int balance, const std::string& item, const std::string& itemType,
                                        const std::string& booster) {
    return {{"play_mode", playMode},
            {"level", std::int64_t{level}},
            {"name", name},
            {"amount", std::int64_t{amount}},
            {"balance", std::int64_t{balance}},
            {"item", item},
            {"item_type", itemType},
            {"booster", booster}};
}

// All four values are text here, the amount included, unlike the integers of Resource.
FirebaseController::Parameters Exchange(const std::string& source, const std::string& sourceId,
                                        const std::string& resourceId, const std::string& value) {
    return {{"source", source}, {"source_id", sourceId}, {"resource_id", resourceId}, {"value", value}};
}

// The day is part of the key as well as the value: day 3 gives {"Day_3": 3}, so each day becomes a
// parameter of its own.
FirebaseController::Parameters Day(int day) { return {{fmt::format("Day_{}", day), std::int64_t{day}}}; }
} // namespace

// Economy.

void FirebaseController::OnEarnMoney(const std::string& playMode, int level, const std::string& name, int amount,
                                     int balance, const std::string& item, const std::string& itemType,
                                     const std::string& booster) {
    // Differs from OnPayMoney only in the event name; the direction lies in that name, not in the
    // sign of the amount.
    LogEvent("resource_source", Resource(playMode, level, name, amount, balance, item, itemType, booster));
}

void FirebaseController::OnPayMoney(const std::string& playMode, int level, const std::string& name, int amount,
                                    int balance, const std::string& item, const std::string& itemType,
                                    const std::string& booster) {
    LogEvent("resource_sink", Resource(playMode, level, name, amount, balance, item, itemType, booster));
}

void FirebaseController::OnEarnMoney2(const std::string& source, const std::string& sourceId,
                                      const std::string& resourceId, const std::string& value) {
    // A separate event from resource_source, with no level or balance. Calling this does not log
    // the other one.
    LogEvent("earn_resource", Exchange(source, sourceId, resourceId, value));
}

void FirebaseController::OnPayMoney2(const std::string& source, const std::string& sourceId,
                                     const std::string& resourceId, const std::string& value) {
    LogEvent("spend_resource", Exchange(source, sourceId, resourceId, value));
}

// Ads.

void FirebaseController::OnAdsRequest(const std::string& placementType) {
    LogEvent("ad_request", {{"placement_type", placementType}});
}

void FirebaseController::OnAdRevenuePaidEvent(const std::string& value, const std::string& placement,
                                              const std::string& playMode, const std::string& adFormat,
                                              const std::string& adNetwork) {
    // The value arrives already formatted as text. The level is read from Data when the event is
    // logged, not when the ad was requested, and is sent as text, whereas the resource events send
    // it as an integer.
    LogEvent("ad_revenue_sdk", {{"play_mode", playMode},
                                {"placement", placement},
                                {"value", value},
                                {"ad_format", adFormat},
                                {"ad_network", adNetwork},
                                {"level", std::to_string(Data::CurrentLevel())}});
}

void FirebaseController::OnAdsComplete(const std::string& placementType) {
    LogEvent("ad_complete", {{"placement_type", placementType}});
}

// Interface and meta.

void FirebaseController::ButtonClick(const std::string& buttonCategory, const std::string& buttonName,
                                     const std::string& /*buttonId*/) {
    // The id is derived from the name and the caller's third argument is ignored: a button named
    // "Shop" is logged with the id "button_Shop".
    LogEvent("button_click",
             {{"button_category", buttonCategory}, {"button_name", buttonName}, {"button_id", "button_" + buttonName}});
}

void FirebaseController::UpgradeRoom(const std::string& decorId, const std::string& decorLevel) {
    LogEvent("upgrade_room", {{"decor_id", decorId}, {"decor_level", decorLevel}});
}

void FirebaseController::EarnSkin(const std::string& skinType, const std::string& skinSource,
                                  const std::string& skinName) {
    LogEvent("earn_skin", {{"skin_type", skinType}, {"skin_source", skinSource}, {"skin_name", skinName}});
}

void FirebaseController::ClaimTask(const std::string& taskType, const std::string& taskId) {
    LogEvent("claim_task", {{"task_type", taskType}, {"task_id", taskId}});
}

// Hub handlers.

void FirebaseController::SubscribeCatalogue() {
    // Each subscription binds `this`, so the controller must stay alive for as long as the hub can
    // raise these signals. Signals raised before this method runs are not logged.
    Observer::LoadingFirstScene.Subscribe(this, &FirebaseController::LoadingFirstScene);
    Observer::LoadingFirstSceneSucceed.Subscribe(this, &FirebaseController::LoadingFirstSceneSucceed);
    // Showing an ad has two signals: this one logs an event, while BannerAdsShow further down
    // refreshes the user property. The interstitial and rewarded formats are split the same way.
    Observer::ShowBanner.Subscribe(this, &FirebaseController::OnShowBanner);
    Observer::RequestInterstitial.Subscribe(this, &FirebaseController::OnRequestInterstitial);
    Observer::ShowInterstitial.Subscribe(this, &FirebaseController::OnShowInterstitial);
    Observer::RequestReward.Subscribe(this, &FirebaseController::OnRequestReward);
    Observer::ShowReward.Subscribe(this, &FirebaseController::OnShowReward);
    Observer::DailyClaimed.Subscribe(this, &FirebaseController::DailyClaimed);
    Observer::ClaimDailyDayX.Subscribe(this, &FirebaseController::ClaimDailyDayX);
    Observer::DailyClaimedViewAds.Subscribe(this, &FirebaseController::DailyClaimedViewAds);
    Observer::OpenPopupDailyReward.Subscribe(this, &FirebaseController::OpenPopupDailyReward);
    Observer::UnlockItemDoneParams.Subscribe(this, &FirebaseController::OnUnlockItem);
    Observer::UnlockMakeupDoneParams.Subscribe(this, &FirebaseController::OnUnlockMakeup);
    Observer::TaskClaimed.Subscribe(this, &FirebaseController::OnClaimTask);
    Observer::PrizeTaskClaimed.Subscribe(this, &FirebaseController::OnPrizeTaskClaimed);
    // The first start of a level feeds two funnels with separate signals and separate stored
    // flags, so one can fire without the other.
    Observer::LogEventOnFirstStartLevel.Subscribe(this, &FirebaseController::LogEventOnFirstStartLevel);
    Observer::LogEventOnFirstStartLevelFunnel.Subscribe(this, &FirebaseController::LogEventOnFirstStartLevelFunnel);
    Observer::LogEventCompletedLevelFunnel.Subscribe(this, &FirebaseController::LogEventCompletedLevelFunnel);
    // Comes from the challenge's own hub, not from Observer like the rest.
    ChallengeObserver::OnStartLevelChallenge.Subscribe(this, &FirebaseController::LogEventOnFirstStartLevelChallenge);
    // From here on the handlers only refresh user properties. They take no value from the signal
    // and read the current total from Data or a config, so whoever raises the signal must update
    // that total first.
    Observer::WinNormalLevel.Subscribe(this, &FirebaseController::UpdateTrackingLevel);
    Observer::WinChallenge.Subscribe(this, &FirebaseController::UpdateTrackingChallengeLevel);
    Observer::BannerAdsShow.Subscribe(this, &FirebaseController::UpdateTrackingBannerAds);
    Observer::InterstitialAdsShow.Subscribe(this, &FirebaseController::UpdateTrackingInterstitialAds);
    Observer::RewardAdsShow.Subscribe(this, &FirebaseController::UpdateTrackingRewardAds);
    Observer::ArchiveCoin.Subscribe(this, &FirebaseController::UpdateTrackingAchieveCoin);
    Observer::SpentCoin.Subscribe(this, &FirebaseController::UpdateTrackingSpentCoin);
    Observer::AchieveOutfit.Subscribe(this, &FirebaseController::UpdateTrackingOutfitCount);
    Observer::AchievePin.Subscribe(this, &FirebaseController::UpdateTrackingPinCount);
    Observer::AchieveHair.Subscribe(this, &FirebaseController::UpdateTrackingHairCount);
    Observer::AchieveMakeup.Subscribe(this, &FirebaseController::UpdateTrackingMakeupCount);
    Observer::AchieveAccessory.Subscribe(this, &FirebaseController::UpdateTrackingAccessoryCount);
}

void FirebaseController::LoadingFirstScene(const std::string& deviceName) {
    LogEvent("LOADING_FIRST_SCENE", {{"device_name", deviceName}});
}
void FirebaseController::LoadingFirstSceneSucceed(const std::string& deviceName) {
    LogEvent("LOADING_FIRST_SCENE_SUCCEED", {{"device_name", deviceName}});
}
void FirebaseController::OnShowBanner() { LogEvent("TRACKING_SHOW_BANNER"); }
void FirebaseController::OnRequestInterstitial() { LogEvent("TRACKING_REQUEST_INTERSTITIAL"); }
void FirebaseController::OnShowInterstitial() {
    // The count is a constant 1 per show, so a sum over the events gives the number of shows. The
    // running total goes out separately as the interstitial_ad_count property.
    LogEvent("TRACKING_SHOW_INTERSTITIAL", {{"COUNT_INTER_AD", std::int64_t{1}}});
}
void FirebaseController::OnRequestReward() { LogEvent("TRACKING_REQUEST_REWARD"); }
void FirebaseController::OnShowReward() { LogEvent("TRACKING_SHOW_REWARD", {{"COUNT_REWARD_AD", std::int64_t{1}}}); }
// Shares its parameter shape with ClaimDailyDayX, so only the event name tells the two apart.
void FirebaseController::DailyClaimed(int day) { LogEvent("DAILY_CLAIMED", Day(day)); }
void FirebaseController::ClaimDailyDayX(int day) { LogEvent("RECEIVE_X_MONEY", Day(day)); }
void FirebaseController::DailyClaimedViewAds() { LogEvent("DAILY_CLAIMED_VIEW_ADS"); }
void FirebaseController::OpenPopupDailyReward() { LogEvent("OPEN_POPUP_DAILY_REWARD"); }

void FirebaseController::OnUnlockItem(const ItemIdentity& item) {
    // The parameter key is the enumerator's name and the value is the item's number, so renaming
    // an item type changes the key that reports are built on.
    LogEvent("TRACKING_UNLOCK_ITEM", {{engine::EnumName(item.itemType), std::int64_t{item.numberID}}});
}

void FirebaseController::OnUnlockMakeup(const MakeupIdentity& makeup) {
    // Same shape as the item event: the makeup type's enumerator name is the key and the id is the
    // value.
    LogEvent("TRACKING_UNLOCK_MAKEUP", {{engine::EnumName(makeup.type), std::int64_t{makeup.id}}});
}

void FirebaseController::OnClaimTask() { LogEvent("TRACKING_TASK_CLAIMED"); }
void FirebaseController::OnPrizeTaskClaimed() { LogEvent("TRACKING_PRIZE_TASK_CLAIMED"); }

// Funnels: each flag is set before the event reaches the gate, so a step the gate drops is never logged later.

void FirebaseController::LogEventOnFirstStartLevel(int level) {
    // Whatever is thrown as a std::exception while reading flags or logging is written to the log
    // and stops here, so it does not reach the code that raised the level start.
    try {
        // The flag is kept per level, so replaying a level logs nothing, and a level that has not
        // been started before still logs once.
        if (Data::GetLogEventFirstStartLevel(level) == 1) return;
        Data::SetLogEventFirstStartLevel(level, 1);
        LogEvent("FirstStartLevel", {{"FirstStartLevel", std::to_string(level)}});
        // Level 100 logs both the general event and FirstStartLevel_100, while level 75 logs only
        // the general one. The lower bound matters for level 0, which is divisible by 50 too.
        if (level >= kMilestoneStep && level <= kMilestoneLast && level % kMilestoneStep == 0)
            LogEvent(fmt::format("FirstStartLevel_{}", level));
    } catch (const std::exception& e) {
        engine::Log::Error("ERROR while LogEventOnFirstStartLevel: {}", e.what());
    }
}

void FirebaseController::LogEventOnFirstStartLevelFunnel(int level) {
    // Levels above 20 leave before their flag is read or written. The flag is not the one used by
    // LogEventOnFirstStartLevel, so the order in which the two handlers run does not matter.
    if (level > kFunnelFirstLevels || Data::GetLogEventFirstStartLevelPrivate(level) == 1) return;
    Data::SetLogEventFirstStartLevelPrivate(level, 1);
    const std::string name = fmt::format("FirstTimeStartLevel_{}", level);
    // The name serves as both event and key: level 7 sends FirstTimeStartLevel_7 with the
    // parameter FirstTimeStartLevel_7 = "7".
    LogEvent(name, {{name, std::to_string(level)}});
}

void FirebaseController::LogEventCompletedLevelFunnel(int index) {
    // Due for every index up to 20 and then only for 30, 50, 75 and 100. Finishing level 21 sends
    // nothing.
    bool due = index <= kFunnelFirstLevels;
    for (int landmark : kCompletedLandmarks)
        due = due || index == landmark;
    // An index that is not due returns before its flag is touched, so if it is later added to the
    // landmarks, a player who finished it earlier can still log it on the next completion.
    if (!due || Data::GetLogEventCompletedLevel(index) == 1) return;
    Data::SetLogEventCompletedLevel(index, 1);
    const std::string name = fmt::format("CompleteLevel_{}", index);
    // As in the start funnel, the event name doubles as the parameter key: index 30 sends
    // CompleteLevel_30 = "30".
    LogEvent(name, {{name, std::to_string(index)}});
}

void FirebaseController::LogEventOnFirstStartLevelChallenge(LevelChallenge& level) {
    try {
        // Challenges are identified by the name of their scene object rather than by a number.
        // Renaming the object makes it a new challenge to this funnel, and players who had started
        // it are logged again.
        const std::string& name = level.object().Name();
        if (Data::GetLogEventFirstStartLevelChallenge(name) == 1) return;
        // Written before the event is sent, so if logging throws, the challenge still counts as
        // logged and is not tried again.
        Data::SetLogEventFirstStartLevelChallenge(name, 1);
        LogEvent("FirstStartLevelChallenge", {{"FirstStartLevelChallenge", name}});
    } catch (const std::exception& e) {
        engine::Log::Error("ERROR while LogEventOnFirstStartLevelChallenge: {}", e.what());
    }
}

// User properties.

void FirebaseController::SetFirstTrackingUserProperties() {
    // Sets the starting values for a new player. Running it again later would put the counters
    // below back to zero and the owned counts back to one, until the matching update handler next
    // runs.
    SetUserProperty("player_id", platform::Device::UniqueId());
    SetUserProperty("adjust_id", adjustAppToken);
    SetUserProperty("created_timestamp", stored::Date::Format(stored::Now()));
    SetUserProperty("online_time", "0");
    SetUserProperty("level_current", std::to_string(Data::CurrentLevel()));
    // These are text zeros, as every user property here is sent as text. The update handlers later
    // replace them with totals from Data.
    for (const char* counter :
         {"banner_ad_count", "interstitial_ad_count", "reward_ad_count", "achieve_coin", "spent_coin"})
        SetUserProperty(counter, "0");
    // Owned things start at one rather than zero; the real count replaces this once the matching
    // achievement signal arrives.
    for (const char* owned :
         {"outfit_count", "pin_skin_count", "makeup_count", "accessories_count", "hair_count", "unlocked_room_count"})
        SetUserProperty(owned, "1");
}

void FirebaseController::UpdateTrackingOnlineTime() {
    // With no stored creation date the lookup falls back to an empty text. When parsing yields no
    // date, the property keeps its last value instead of getting a made-up duration. The stored
    // text must be in a form that Date::Parse reads.
    const auto created = stored::Date::Parse(Data::GetString("created_timestamp", ""));
    if (!created) return;
    // This is the time elapsed since creation, including the time the game was closed, not time
    // played. The cast drops fractions: 90.9 seconds are sent as "90".
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(stored::Now() - *created).count();
    SetUserProperty("online_time", std::to_string(seconds));
}

void FirebaseController::UpdateTrackingLevel() {
    // Sends the absolute level rather than a step, so a missed update is made good by the next
    // one. The handlers below for ads and coins work the same way with their totals.
    SetUserProperty("level_current", std::to_string(Data::CurrentLevel()));
}
void FirebaseController::UpdateTrackingChallengeLevel() {
    // SetFirstTrackingUserProperties gives this property no starting value, so this handler is
    // what first sets it, on a challenge win.
    SetUserProperty("challenge_current", std::to_string(Data::CurrentChallengeLipstickLevel()));
}
void FirebaseController::UpdateTrackingBannerAds() {
    SetUserProperty("banner_ad_count", std::to_string(Data::BannerAdCount()));
}
void FirebaseController::UpdateTrackingInterstitialAds() {
    SetUserProperty("interstitial_ad_count", std::to_string(Data::InterstitialAdCount()));
}
void FirebaseController::UpdateTrackingRewardAds() {
    SetUserProperty("reward_ad_count", std::to_string(Data::RewardAdCount()));
}
void FirebaseController::UpdateTrackingAchieveCoin() {
    SetUserProperty("achieve_coin", std::to_string(Data::AchieveCoin()));
}
void FirebaseController::UpdateTrackingSpentCoin() { SetUserProperty("spent_coin", std::to_string(Data::SpentCoin())); }

void FirebaseController::UpdateTrackingOutfitCount() {
    // The count is taken afresh from the item config. When the config is not available the update
    // is skipped, which leaves the last sent value standing rather than reporting zero. The pin,
    // hair, makeup and accessory handlers follow the same rule.
    if (auto* items = itemConfig()) SetUserProperty("outfit_count", std::to_string(items->GetNumberAchieveOutfit()));
}
void FirebaseController::UpdateTrackingPinCount() {
    if (auto* items = itemConfig()) SetUserProperty("pin_skin_count", std::to_string(items->GetNumberAchievePin()));
}
void FirebaseController::UpdateTrackingHairCount() {
    // Hair is counted by the makeup config, not by the item config that counts outfits and pins.
    if (auto* makeup = makeupConfig()) SetUserProperty("hair_count", std::to_string(makeup->GetNumberAchieveHair()));
}
void FirebaseController::UpdateTrackingMakeupCount() {
    if (auto* makeup = makeupConfig())
        SetUserProperty("makeup_count", std::to_string(makeup->GetNumberAchieveMakeup()));
}
void FirebaseController::UpdateTrackingAccessoryCount() {
    if (auto* accessories = accessoryConfig())
        SetUserProperty("accessories_count", std::to_string(accessories->GetNumberAchieveAccessory()));
}

} // namespace game
