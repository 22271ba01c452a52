#pragma once
/// The game's analytics and remote-configuration service, one for the whole run. At start-up it asks the
/// analytics whether they can be used; that answer gates every event and user property for the run (nothing
/// is queued, so an event raised before the answer is lost), and when it is positive remote configuration is
/// fetched once. On its first frame it listens to the event hubs, so that level starts and results, ads,
/// unlocks, claims and coins become events and user properties without their raisers knowing of analytics.
/// Screens call the logging operations directly with the catalogue's fixed texts.
///
///     FirebaseController::LogEvent("button_click", {{"button_category", "home"}, ...});
#include "game/state/singleton.h"
#include "platform/analytics/analytics.h"

#include <string>
#include <string_view>

namespace engine {
template <class T> class Type;
} // namespace engine

namespace game {

class Level;
class LevelPuzzle;
class LevelSelect;
class LevelChallenge;
class ItemConfig;
class MakeupConfig;
class AccessoryConfig;
struct ItemIdentity;
struct MakeupIdentity;

class FirebaseController final : public SingletonDontDestroy<FirebaseController> {
public:
    using Parameters = platform::Analytics::Parameters;

    /// The attribution client's app token, reported as the player's "adjust_id".
    std::string adjustAppToken;
    /// Set once the dependency check has answered, whether it succeeded or failed; never cleared.
    bool isDependenciesInitialized = false;
    /// The check's answer; logging is open only while it is Available.
    static inline platform::AnalyticsDependencies dependencyStatus = platform::AnalyticsDependencies::UnavailableOther;

    static void Describe(engine::Type<FirebaseController>& type);

    // The gate: each does nothing off the phones or unless the dependencies are available.
    static void LogEvent(std::string_view name, const Parameters& parameters);
    static void LogEvent(std::string_view name);
    static void SetUserProperty(std::string_view name, std::string_view value);
    /// The reported platform is Android or iPhone.
    [[nodiscard]] static bool IsMobile();

    // Level events.
    void OnLevelStart(const std::string& playMode, const std::string& level);
    void OnLevelEnd(const std::string& playMode, const std::string& level, const std::string& result,
                    const std::string& number, const std::string& success);
    /// The stored battle id, or a fresh one (not stored) when none is.
    [[nodiscard]] static std::string BattleId();
    static void SetBattleId(const std::string& id);
    /// The device's id and the Unix time in seconds: "{id}_{seconds}".
    [[nodiscard]] static std::string GenerateBattleId();

    // Economy.
    static void OnEarnMoney(const std::string& playMode, int level, const std::string& name, int amount, int balance,
                            const std::string& item, const std::string& itemType, const std::string& booster = {});
    static void OnPayMoney(const std::string& playMode, int level, const std::string& name, int amount, int balance,
                           const std::string& item, const std::string& itemType, const std::string& booster = {});
    static void OnEarnMoney2(const std::string& source, const std::string& sourceId, const std::string& resourceId,
                             const std::string& value);
    static void OnPayMoney2(const std::string& source, const std::string& sourceId, const std::string& resourceId,
                            const std::string& value);

    // Ads.
    static void OnAdsRequest(const std::string& placementType);
    static void OnAdRevenuePaidEvent(const std::string& value, const std::string& placement,
                                     const std::string& playMode, const std::string& adFormat,
                                     const std::string& adNetwork);
    static void OnAdsComplete(const std::string& placementType);

    // Interface and meta.
    static void ButtonClick(const std::string& buttonCategory, const std::string& buttonName,
                            const std::string& buttonId = {});
    static void UpgradeRoom(const std::string& decorId, const std::string& decorLevel);
    static void EarnSkin(const std::string& skinType, const std::string& skinSource, const std::string& skinName);
    static void ClaimTask(const std::string& taskType, const std::string& taskId);

    // User properties.
    void SetFirstTrackingUserProperties();
    /// "online_time": whole seconds since the stored first launch; skipped when that does not read as a date.
    static void UpdateTrackingOnlineTime();

    // Remote configuration.
    void InitializeFirebase();
    void FetchDataAsync();

    [[nodiscard]] static ItemConfig* itemConfig();
    [[nodiscard]] static MakeupConfig* makeupConfig();
    [[nodiscard]] static AccessoryConfig* accessoryConfig();

    void Start() override;

protected:
    void OnAwake() override;

private:
    void OnDependencies(platform::AnalyticsDependencies status);
    void SubscribeLevelEvents();
    void SubscribeCatalogue();

    // Level handlers.
    void OnStartLevelNumber(int level);
    void OnStartLevel(Level& level);
    void OnStartLevelPuzzle(LevelPuzzle& level);
    void OnStartLevelSelect(LevelSelect& level);
    void OnWinLevel(Level& level);
    void OnWinLevelPuzzle(LevelPuzzle& level);
    void OnWinLevelSelect(LevelSelect& level);
    void OnLoseLevel(Level& level);
    void OnLoseLevelPuzzle(LevelPuzzle& level);
    void OnLoseLevelSelect(LevelSelect& level);
    void OnReplayLevel(Level& level);
    void OnReplayLevelPuzzle(LevelPuzzle& level);
    void OnReplayLevelSelect(LevelSelect& level);
    void OnSkipLevelWhenLose(Level& level);
    void OnSkipLevelPuzzleWhenLose(LevelPuzzle& level);
    void LogEventOnWinLevelChallenge(LevelChallenge& level);
    void LogEventOnLoseLevelChallenge(LevelChallenge& level);
    void StartOfKind(const std::string& playMode, const std::string& levelName);
    void WinOfKind(const std::string& playMode, const std::string& levelName);
    void LossOfKind(const std::string& playMode, const std::string& levelName);

    // Catalogue handlers.
    void LoadingFirstScene(const std::string& deviceName);
    void LoadingFirstSceneSucceed(const std::string& deviceName);
    void OnShowBanner();
    void OnRequestInterstitial();
    void OnShowInterstitial();
    void OnRequestReward();
    void OnShowReward();
    void DailyClaimed(int day);
    void ClaimDailyDayX(int day);
    void DailyClaimedViewAds();
    void OpenPopupDailyReward();
    void OnUnlockItem(const ItemIdentity& item);
    void OnUnlockMakeup(const MakeupIdentity& makeup);
    void OnClaimTask();
    void OnPrizeTaskClaimed();
    void LogEventOnFirstStartLevel(int level);
    void LogEventOnFirstStartLevelFunnel(int level);
    void LogEventCompletedLevelFunnel(int index);
    void LogEventOnFirstStartLevelChallenge(LevelChallenge& level);
    void UpdateTrackingLevel();
    void UpdateTrackingChallengeLevel();
    void UpdateTrackingBannerAds();
    void UpdateTrackingInterstitialAds();
    void UpdateTrackingRewardAds();
    void UpdateTrackingAchieveCoin();
    void UpdateTrackingSpentCoin();
    void UpdateTrackingOutfitCount();
    void UpdateTrackingPinCount();
    void UpdateTrackingHairCount();
    void UpdateTrackingMakeupCount();
    void UpdateTrackingAccessoryCount();
    void OnFocus(bool focused);

    // Remote configuration.
    void ApplyRemoteValues();
};

} // namespace game
