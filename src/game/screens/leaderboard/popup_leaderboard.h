#pragma once
/// The leaderboard: the world board and the board of the player's country, each with the player's own rank
/// and pages of rows (rank, flag, name, level). A tab asks the backend again at most every 500 seconds; entries
/// come 100 a request and are paged here, one row slot an entry. A third tab is kept for friends: friends come
/// from a linked social account, which this game offers none of, so the tab says how to get them and lists no one.
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "game/screens/popup.h"
#include "game/services/leaderboard/country_code.h"
#include "tamsel/backend/auth_service.h"
#include "tamsel/tween/tween.h"
#include "tamsel/ui/ui_button.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Object;
class Sprite;
class Shine;
class Text;
template <class T> class Type;
} // namespace engine

namespace Tamsel::GameService {

using LeaderboardEntry = platform::backend::LeaderboardEntry;

/// The colours of one row style.
struct ElementColor {
    engine::Color colorBackground, colorOverlay, colorBoder, colorHeader, colorText;
    static void Describe(engine::Type<ElementColor>& type);
};

/// One row of a page.
class LeaderboardElement final : public engine::Component {
public:
    engine::Handle<engine::Text> txtRank;
    engine::Handle<engine::Image> imgCountry;
    engine::Handle<engine::Text> txtUserName;
    engine::Handle<engine::Text> txtScore;
    engine::Handle<engine::Image> imgForcegound;
    engine::Handle<engine::Image> imgOverlay1;
    engine::Handle<engine::Image> imgOverlay2;
    engine::Handle<engine::Object> you;
    engine::Handle<engine::Image> imgHeader;
    engine::Handle<engine::Image> imgCircleRank;
    engine::Handle<engine::Object> decor;
    /// Sweeps across the row of the top three only.
    engine::Handle<engine::Shine> shine;
    /// The top three's medals, first place first, shown by `decor`'s image.
    std::vector<std::shared_ptr<engine::Sprite>> podiumSprites;
    std::optional<InternalConfig> userInternalConfig;

    static void Describe(engine::Type<LeaderboardElement>& type);

    /// Other players' names are drawn as plain text: a name is never read as markup.
    void Init(const std::optional<InternalConfig>& record, int rank, const std::shared_ptr<engine::Sprite>& flag,
              const std::string& userName, std::int64_t score, const ElementColor& style, bool isOwn);
    [[nodiscard]] std::string UserName() const;
};

/// The social icon on the friends tab, tinted with the tab's state.
class HandleIconFacebook final : public engine::Component {
public:
    engine::Handle<engine::Image> imgFacebook;
    engine::Color colorUnslect = engine::Color::White();
    engine::Color colorSlected = engine::Color::White();

    static void Describe(engine::Type<HandleIconFacebook>& type);
    void Select();
    void DeSelect();
};

class PopupLeaderboard final : public game::Popup {
public:
    /// The tabs, as `currentTab` numbers them.
    static constexpr int kWorld = 0, kCountry = 1, kFriend = 2;
    static constexpr float kRefreshSeconds = 500;
    static constexpr int kEntriesPerRequest = 100;

    /// One tab's state.
    struct Data {
        std::string key;
        std::vector<LeaderboardEntry> players;
        int currentPage = 0;
        int pageCount = 0;
        int myPosition = -1;
        bool firstTime = true;

        static constexpr const char* kTimePrefix = "last_time_fetch_rank_";
        /// UTC, stored as "MM/dd/yyyy HH:mm:ss"; a missing key reads as now, an unreadable one as the earliest time.
        [[nodiscard]] std::chrono::system_clock::time_point LastTimeRefreshLeaderboard() const;
        void SetLastTimeRefreshLeaderboard(std::chrono::system_clock::time_point time) const;
        [[nodiscard]] bool IsCanRefresh(float limitSeconds) const;
    };

    std::shared_ptr<CountryCode> countryCode;
    engine::Handle<engine::Button> btnNextPage, btnBackPage;
    /// The tabs, each with its label.
    engine::Handle<UIButtonTMP> btnWorld, btnCountry, btnFriend;
    engine::Handle<engine::Text> txtName, txtRank, txtCurrentPage, txtWarning;
    engine::Handle<engine::Object> content;
    std::vector<engine::Handle<LeaderboardElement>> rankSlots;
    engine::Handle<engine::Object> block;
    std::string nameTableLeaderboard = "RANK_LEVEL";
    /// Real seconds between revealing one row and the next.
    float rowRevealSeconds = 0.05f;
    std::shared_ptr<engine::Sprite> spriteTabSelected, spriteTabNormal;
    engine::Color colorTabTextSelected = engine::Color::White();
    engine::Color colorTabTextNormal = engine::Color::White();
    ElementColor colorRank1{
        {1, 0.82f, 0}, {0.44f, 0.33f, 0}, {0.99f, 0.96f, 0.82f}, {1, 0.55f, 0.01f}, {0.47f, 0.31f, 0}};
    ElementColor colorRank2{{0.79f, 0.84f, 0.91f},
                            {0.29f, 0.4f, 0.6f},
                            {0.94f, 0.94f, 0.94f},
                            {0.45f, 0.54f, 0.56f},
                            {0.18f, 0.31f, 0.48f}};
    ElementColor colorRank3{
        {0.8f, 0.59f, 0.31f}, {0.34f, 0.23f, 0.09f}, {1, 0.82f, 0.57f}, {0.3f, 0.22f, 0.12f}, {0.4f, 0.25f, 0.1f}};
    ElementColor colorRankYou{{0.47f, 0.76f, 0.92f},
                              {0.08f, 0.53f, 0.71f},
                              {0.09f, 0.53f, 0.71f},
                              {0.22f, 0.58f, 0.85f},
                              {0.08f, 0.27f, 0.42f}};
    ElementColor colorOutRank{
        {0.99f, 0.96f, 0.82f}, {0.8f, 0.66f, 0.33f}, {0.99f, 0.96f, 0.82f}, {1, 0.67f, 0.26f}, {0.68f, 0.3f, 0.01f}};

    static void Describe(engine::Type<PopupLeaderboard>& type);

    [[nodiscard]] const ElementColor& ColorDivision(int rank, const std::string& playerId) const;
    void Refresh(Data& data);
    void OnWorldButtonClicked();
    void OnCountryButtonClicked();
    void OnFriendButtonClicked();
    void UpdateDisplayTab();
    void OnNextPageButtonClicked();
    void OnBackPageButtonClicked();
    void OnClickHide();
    [[nodiscard]] int CountInOnePage() const { return static_cast<int>(rankSlots.size()); }

    [[nodiscard]] int CurrentTab() const { return currentTab; }
    /// The world or country tab's state (the friends tab keeps none).
    [[nodiscard]] Data& TabData(int tab) { return tab == kCountry ? countryData : worldData; }
    /// A page is being fetched or its rows revealed.
    [[nodiscard]] bool Busy() const;
    [[nodiscard]] std::string RankText() const;

    void BeforeShow() override;
    void AfterShown() override;

private:
    [[nodiscard]] std::string Statistic(int tab) const;
    void Fetch(int tab);
    void OnOwnPosition(int tab, const LeaderboardResult& answer);
    void OnFirstPage(int tab, const LeaderboardResult& answer);
    void OnRequestFailed(int tab, const char* term, const PlayFabError& error);
    void ShowRank(const Data& data);
    engine::Routine FetchInternalConfig(std::vector<LeaderboardEntry> entries);
    engine::Routine RevealRows(std::vector<LeaderboardEntry> entries);
    void SetBlock(bool shown);
    void ShowFriends();
    void ShowWarning(const char* term);
    /// A backend answer to one of this screen's requests: counts it off the pending ones, then hands it on,
    /// unless the screen is gone.
    template <class Answer, class Then> std::function<void(const Answer&)> Answered(Then then);

    Data worldData{"world"}, countryData{"country"};
    std::map<std::string, std::optional<InternalConfig>> userInternalConfig;
    int currentTab = kWorld;
    engine::Handle<HandleIconFacebook> handleIconFacebook;
    bool started_ = false;
    int pending_ = 0;
    engine::RoutineHandle rows_;
    std::vector<TweenPtr> rowTweens_;
};

} // namespace Tamsel::GameService
