/*
 * Draws the board of the tab in `currentTab` from a `Data` cached per tab, filling that cache
 * through a chain of requests: the player's own position, then the first entries, then the user
 * records not yet held, and only then the rows. Answers come in through `Answered`, which keeps
 * `pending_` in step, and they are written to the tab they were asked for even if the player has
 * since moved to another. `Refresh` is the single way from cached data to rows: it cuts out the
 * current page and starts the routine kept in `rows_`. The page buttons do nothing while `Busy()`
 * reports either kind of work.
 */
#include "game/screens/leaderboard/popup_leaderboard.h"

#include "engine/content/type.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/effects.h"
#include "engine/ui/graphic.h"
#include "engine/ui/localization.h"
#include "engine/ui/text.h"
#include "game/screens/leaderboard/message_popups.h"
#include "game/screens/popup_controller.h"
#include "game/screens/screen_actions.h"
#include "game/state/data.h"
#include "tamsel/tween/shortcuts.h"
#include "tamsel/tween/tween_manager.h"
#include "tamsel/ui/ui_button.h"

#include <cstdio>
#include <ctime>
#include <fmt/format.h>

namespace Tamsel::GameService {

namespace {
constexpr float kRowGrowSeconds = 0.15f;
constexpr float kRowSettleSeconds = 0.08f;
// A revealed row swells by 4% in width and 6% in height before it settles back to 1.
const engine::vec3 kRowGrow{1.04f, 1.06f, 1};

void Reveal(const engine::Handle<engine::Object>& object, bool shown) { game::SetActive(object, shown); }
// Switches the whole object the component sits on, so anything else on that object goes with it.
// An empty handle is a no-op, which lets callers skip the check.
template <class T> void Reveal(const engine::Handle<T>& component, bool shown) {
    if (T* c = component.Get()) c->object().SetActive(shown);
}
void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->SetText(value);
}
void Tint(const engine::Handle<engine::Image>& image, engine::Color color) {
    if (engine::Image* i = image.Get()) i->color = color;
}
} // namespace

// ---- styles and rows ----

void ElementColor::Describe(engine::Type<ElementColor>& type) {
    type.Field("colorBackground", &ElementColor::colorBackground)
        .Field("colorOverlay", &ElementColor::colorOverlay)
        .Field("colorBoder", &ElementColor::colorBoder)
        .Field("colorHeader", &ElementColor::colorHeader)
        .Field("colorText", &ElementColor::colorText);
}
ENGINE_TYPE(ElementColor)

void LeaderboardElement::Describe(engine::Type<LeaderboardElement>& type) {
    type.Field("txtRank", &LeaderboardElement::txtRank)
        .Field("imgCountry", &LeaderboardElement::imgCountry)
        .Field("txtUserName", &LeaderboardElement::txtUserName)
        .Field("txtScore", &LeaderboardElement::txtScore)
        .Field("imgForcegound", &LeaderboardElement::imgForcegound)
        .Field("imgOverlay1", &LeaderboardElement::imgOverlay1)
        .Field("imgOverlay2", &LeaderboardElement::imgOverlay2)
        .Field("you", &LeaderboardElement::you)
        .Field("imgHeader", &LeaderboardElement::imgHeader)
        .Field("imgCircleRank", &LeaderboardElement::imgCircleRank)
        .Field("decor", &LeaderboardElement::decor)
        .Field("shine", &LeaderboardElement::shine)
        .Field("podiumSprites", &LeaderboardElement::podiumSprites);
}
ENGINE_TYPE(LeaderboardElement, engine::Component)

void LeaderboardElement::Init(const std::optional<InternalConfig>& record, int rank,
                              const std::shared_ptr<engine::Sprite>& flag, const std::string& userName,
                              std::int64_t score, const ElementColor& style, bool isOwn) {
    // Slots are reused from page to page, so every part that depends on the rank or the player is
    // written both ways below. A slot that showed rank 2 and now shows rank 12 has to lose its
    // medal and get its number back.
    userInternalConfig = record;
    SetText(txtRank, std::to_string(rank));
    if (engine::Text* name = txtUserName.Get()) {
        name->richText = false;
        name->SetText(userName);
        name->color = style.colorText;
    }
    Tint(imgForcegound, style.colorBackground);
    Tint(imgOverlay1, style.colorOverlay);
    Tint(imgOverlay2, style.colorBoder);
    Tint(imgHeader, style.colorHeader);
    SetText(txtScore, std::to_string(score));
    if (engine::Image* country = imgCountry.Get()) {
        country->sprite = flag;
        country->object().SetActive(true);
    }
    Reveal(you, isOwn);
    // Ranks 1 to 3 swap the number and its circle for the medal and the shine; rank 4 onwards does
    // the reverse.
    const bool podium = rank >= 1 && rank <= 3;
    Reveal(imgCircleRank, !podium);
    Reveal(txtRank, !podium);
    Reveal(decor, podium);
    if (engine::Shine* sweep = shine.Get()) sweep->SetEnabled(podium);
    // Medals are indexed from 0, so rank 2 takes `podiumSprites[1]`. If the list is shorter than
    // the rank needs, the image keeps the sprite it had.
    if (engine::Object* medal = decor.Get(); medal && podium && static_cast<std::size_t>(rank) <= podiumSprites.size())
        if (auto* image = medal->GetComponent<engine::Image>())
            image->sprite = podiumSprites[static_cast<std::size_t>(rank - 1)];
}

std::string LeaderboardElement::UserName() const {
    const engine::Text* name = txtUserName.Get();
    return name ? name->text : std::string{};
}

void HandleIconFacebook::Describe(engine::Type<HandleIconFacebook>& type) {
    type.Field("imgFacebook", &HandleIconFacebook::imgFacebook)
        .Field("colorUnslect", &HandleIconFacebook::colorUnslect)
        .Field("colorSlected", &HandleIconFacebook::colorSlected);
}
ENGINE_TYPE(HandleIconFacebook, engine::Component)

void HandleIconFacebook::Select() { Tint(imgFacebook, colorSlected); }
void HandleIconFacebook::DeSelect() { Tint(imgFacebook, colorUnslect); }

// ---- a tab's refresh time ----

std::chrono::system_clock::time_point PopupLeaderboard::Data::LastTimeRefreshLeaderboard() const {
    // Each tab has its own saved time, as its `key` ends the storage name:
    // "last_time_fetch_rank_world" and "last_time_fetch_rank_country".
    const std::string text = game::Data::GetString(kTimePrefix + key, "");
    if (text.empty()) return game::stored::Now();
    std::tm utc{};
    char rest = 0;
    // The final `%c` catches trailing text: a clean time fills six fields, while one with anything
    // after the seconds fills seven and is rejected along with those that fill fewer.
    if (std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%c", &utc.tm_mon, &utc.tm_mday, &utc.tm_year, &utc.tm_hour,
                    &utc.tm_min, &utc.tm_sec, &rest) != 6)
        return std::chrono::system_clock::time_point::min();
    // `tm` counts months from 0 and years from 1900, so a stored "03/09/2024" becomes month 2 and
    // year 124. The setter adds the same amounts back.
    utc.tm_mon -= 1;
    utc.tm_year -= 1900;
    // `timegm` reads the fields as UTC, matching `gmtime_r` in the setter. `mktime` would shift
    // the result by the device's time zone and so stretch or shorten the wait.
    const std::time_t seconds = timegm(&utc);
    if (seconds == -1) return std::chrono::system_clock::time_point::min();
    return std::chrono::system_clock::from_time_t(seconds);
}

void PopupLeaderboard::Data::SetLastTimeRefreshLeaderboard(std::chrono::system_clock::time_point time) const {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    // The zero-padded widths match the `%2d` and `%4d` that read this text back; change both
    // together.
    game::Data::SetString(kTimePrefix + key,
                          fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", utc.tm_mon + 1, utc.tm_mday,
                                      utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec));
}

bool PopupLeaderboard::Data::IsCanRefresh(float limitSeconds) const {
    // `firstTime` lives only in memory and starts true, so a new screen's first fetch of a tab
    // asks the backend whatever time is saved. The saved time limits the fetches after that.
    if (firstTime) return true;
    const auto last = LastTimeRefreshLeaderboard();
    // Tested before the subtraction, because taking the earliest time from now would overflow the
    // clock's tick count.
    if (last == std::chrono::system_clock::time_point::min()) return true;
    // With a limit of 500, 499 seconds refuses and 500 allows. A missing saved time reads as now,
    // which gives about 0 seconds and so refuses.
    return std::chrono::duration<double>(game::stored::Now() - last).count() >= limitSeconds;
}

// ---- the screen ----

void PopupLeaderboard::Describe(engine::Type<PopupLeaderboard>& type) {
    type.Field("countryCode", &PopupLeaderboard::countryCode)
        .Field("btnNextPage", &PopupLeaderboard::btnNextPage)
        .Field("btnBackPage", &PopupLeaderboard::btnBackPage)
        .Field("btnWorld", &PopupLeaderboard::btnWorld)
        .Field("btnCountry", &PopupLeaderboard::btnCountry)
        .Field("btnFriend", &PopupLeaderboard::btnFriend)
        .Field("txtName", &PopupLeaderboard::txtName)
        .Field("txtRank", &PopupLeaderboard::txtRank)
        .Field("txtCurrentPage", &PopupLeaderboard::txtCurrentPage)
        .Field("txtWarning", &PopupLeaderboard::txtWarning)
        .Field("content", &PopupLeaderboard::content)
        .Field("rankSlots", &PopupLeaderboard::rankSlots)
        .Field("block", &PopupLeaderboard::block)
        .Field("nameTableLeaderboard", &PopupLeaderboard::nameTableLeaderboard)
        .Field("rowRevealSeconds", &PopupLeaderboard::rowRevealSeconds)
        .Field("spriteTabSelected", &PopupLeaderboard::spriteTabSelected)
        .Field("spriteTabNormal", &PopupLeaderboard::spriteTabNormal)
        .Field("colorTabTextSelected", &PopupLeaderboard::colorTabTextSelected)
        .Field("colorTabTextNormal", &PopupLeaderboard::colorTabTextNormal)
        .Field("colorRank1", &PopupLeaderboard::colorRank1)
        .Field("colorRank2", &PopupLeaderboard::colorRank2)
        .Field("colorRank3", &PopupLeaderboard::colorRank3)
        .Field("colorRankYou", &PopupLeaderboard::colorRankYou)
        .Field("colorOutRank", &PopupLeaderboard::colorOutRank)
        .Method("OnWorldButtonClicked", &PopupLeaderboard::OnWorldButtonClicked)
        .Method("OnCountryButtonClicked", &PopupLeaderboard::OnCountryButtonClicked)
        .Method("OnFriendButtonClicked", &PopupLeaderboard::OnFriendButtonClicked)
        .Method("OnNextPageButtonClicked", &PopupLeaderboard::OnNextPageButtonClicked)
        .Method("OnBackPageButtonClicked", &PopupLeaderboard::OnBackPageButtonClicked)
        .Method("OnClickHide", &PopupLeaderboard::OnClickHide);
}
ENGINE_TYPE(PopupLeaderboard, game::Popup)

const ElementColor& PopupLeaderboard::ColorDivision(int rank, const std::string& playerId) const {
    // The player's own colours win over the podium ones, so a player ranked first still gets
    // `colorRankYou`, though `Init` gives the row its medal all the same.
    if (playerId == LoginResultModel::playerId) return colorRankYou;
    if (rank == 1) return colorRank1;
    if (rank == 2) return colorRank2;
    if (rank == 3) return colorRank3;
    return colorOutRank;
}

// `pending_` covers backend requests for positions and entries; `rows_` covers the reading of user
// records and the reveal that follows.
bool PopupLeaderboard::Busy() const { return pending_ > 0 || rows_.IsRunning(); }

std::string PopupLeaderboard::RankText() const {
    const engine::Text* rank = txtRank.Get();
    return rank ? rank->text : std::string{};
}

std::string PopupLeaderboard::Statistic(int tab) const {
    // The country board is a separate statistic, named after the world one with "_" and the
    // player's country code added. Any tab but the world one gets that name, and `Fetch` turns the
    // friends tab away before asking for it.
    return tab == kWorld ? nameTableLeaderboard : nameTableLeaderboard + "_" + LoginResultModel::countryCode;
}

void PopupLeaderboard::SetBlock(bool shown) { Reveal(block, shown); }

void PopupLeaderboard::ShowWarning(const char* term) {
    if (engine::Text* warning = txtWarning.Get())
        if (auto* localized = warning->object().GetComponent<engine::LocalizedText>()) localized->SetTerm(term);
    Reveal(txtWarning, true);
}

template <class Answer, class Then> std::function<void(const Answer&)> PopupLeaderboard::Answered(Then then) {
    // The callback holds a handle, not a bare pointer, because the answer may come after the
    // screen is destroyed; it is then dropped. Each request is given two of these callbacks, one
    // for success and one for failure, and the count stays right as long as exactly one of them
    // runs.
    return [self = engine::Handle<PopupLeaderboard>(this), then = std::move(then)](const Answer& answer) {
        PopupLeaderboard* screen = self.Get();
        if (!screen) return;
        // Counted off before the handler runs, so a handler that sends a follow-up request can add
        // its own, as `OnOwnPosition` does.
        --screen->pending_;
        then(*screen, answer);
    };
}

void PopupLeaderboard::BeforeShow() {
    game::Popup::BeforeShow();
    // Only the first showing picks the world tab; later ones reopen the tab the player left.
    if (!started_) {
        started_ = true;
        currentTab = 0;
    }
    if (engine::Text* name = txtName.Get()) {
        name->richText = false;
        name->SetText(LoginResultModel::playerDisplayName);
    }
    UpdateDisplayTab();
    Reveal(txtWarning, false);
    // The rank known so far, "-" until the first answer: the term's place is never shown unfilled.
    if (currentTab == kFriend)
        ShowRank(Data{});
    else
        ShowRank(TabData(currentTab));
}

// A showing asks again only when the tab may refresh; otherwise it shows what it holds, its rows revealed
// afresh (hiding the screen ended the routine that revealed them).
void PopupLeaderboard::AfterShown() {
    game::Popup::AfterShown();
    Fetch(currentTab);
}

void PopupLeaderboard::UpdateDisplayTab() {
    const auto style = [this](const engine::Handle<UIButtonTMP>& button, bool selected) {
        UIButtonTMP* b = button.Get();
        if (!b) return;
        if (auto* image = b->GetComponent<engine::Image>())
            image->sprite = selected ? spriteTabSelected : spriteTabNormal;
        if (engine::Text* label = b->Label()) label->color = selected ? colorTabTextSelected : colorTabTextNormal;
    };
    style(btnWorld, currentTab == kWorld);
    style(btnCountry, currentTab == kCountry);
    style(btnFriend, currentTab == kFriend);
    // The icon is looked up under the friends button once and then kept for later tab changes.
    if (!handleIconFacebook)
        if (UIButtonTMP* friends = btnFriend.Get())
            handleIconFacebook =
                engine::Handle<HandleIconFacebook>(friends->object().GetComponentInChildren<HandleIconFacebook>());
    if (HandleIconFacebook* icon = handleIconFacebook.Get()) {
        if (currentTab == kFriend)
            icon->Select();
        else
            icon->DeSelect();
    }
}

void PopupLeaderboard::OnWorldButtonClicked() {
    // A press on the tab already open ends here, with no sound and no new fetch. `Busy()` is not
    // consulted: requests carry their tab number, so an answer for the tab being left cannot draw
    // over the new one.
    if (currentTab == kWorld) return;
    game::PlayClickSound();
    // Set before `Fetch`, since handlers compare their tab with `currentTab` to decide whether to
    // draw.
    currentTab = kWorld;
    UpdateDisplayTab();
    Reveal(txtWarning, false);
    Fetch(kWorld);
}

void PopupLeaderboard::OnCountryButtonClicked() {
    if (currentTab == kCountry) return;
    game::PlayClickSound();
    currentTab = kCountry;
    UpdateDisplayTab();
    Reveal(txtWarning, false);
    Fetch(kCountry);
}

void PopupLeaderboard::OnFriendButtonClicked() {
    if (currentTab == kFriend) return;
    game::PlayClickSound();
    currentTab = kFriend;
    UpdateDisplayTab();
    Fetch(kFriend);
}

// Friends need a linked social account, and none can be linked here: the tab lists no one and says so. A
// world or country page still on its way is kept for its own tab.
void PopupLeaderboard::ShowFriends() {
    // The routine is stopped before the slots are hidden, as one still running would switch rows
    // back on and change the block.
    StopRoutine(rows_);
    for (const auto& tween : rowTweens_)
        if (tween) tween->Kill();
    rowTweens_.clear();
    Reveal(content, false);
    for (const auto& slot : rankSlots)
        Reveal(slot, false);
    Reveal(btnNextPage, false);
    Reveal(btnBackPage, false);
    if (engine::Text* page = txtCurrentPage.Get()) page->SetText("1");
    ShowRank(Data{});
    SetBlock(false);
    ShowWarning("Screen/Leaderboard/NoFriends");
}

void PopupLeaderboard::ShowRank(const Data& data) {
    engine::Text* rank = txtRank.Get();
    if (!rank) return;
    // `myPosition` counts from 0 and uses -1 for no place: 0 shows "1", 41 shows "42" and -1 shows
    // "-".
    const std::string place = data.myPosition >= 0 ? std::to_string(data.myPosition + 1) : std::string("-");
    if (auto* localized = rank->object().GetComponent<engine::LocalizedText>())
        localized->SetParameter("value", place);
    else
        rank->SetText(engine::Localization::Translate("Screen/Leaderboard/Rank", {{"value", place}}));
}

void PopupLeaderboard::Fetch(int tab) {
    // This has to come before `TabData`, which returns the world tab's state for any tab but the
    // country one.
    if (tab == kFriend) {
        ShowFriends();
        return;
    }
    Data& data = TabData(tab);
    // The rows stay hidden until `RevealRows` turns `content` on again, so the last tab's rows are
    // not seen under the new tab.
    Reveal(content, false);
    if (!data.IsCanRefresh(kRefreshSeconds)) {
        ShowRank(data);
        Refresh(data);
        return;
    }
    data.players.clear();
    data.pageCount = 0;
    data.firstTime = false;
    // The time is saved when the request is sent, not when it is answered, so coming back to the
    // tab meanwhile does not send a second one. A failure undoes this by setting `firstTime`,
    // which `IsCanRefresh` checks before the time.
    data.SetLastTimeRefreshLeaderboard(game::stored::Now());
    AuthService& service = AuthService::Instance();
    if (!service.isLoggedIn || !service.isRequestCompleted) {
        // Not signed in this run: nothing to ask, and the next showing may ask again.
        data.firstTime = true;
        Refresh(data);
        return;
    }
    SetBlock(true);
    // Raised before the call, so that even an answer delivered at once has something to count off.
    ++pending_;
    AuthService::GetStatistic(
        LoginResultModel::playerId, Statistic(tab),
        Answered<LeaderboardResult>(
            [tab](PopupLeaderboard& screen, const LeaderboardResult& answer) { screen.OnOwnPosition(tab, answer); }),
        Answered<PlayFabError>([tab](PopupLeaderboard& screen, const PlayFabError& error) {
            screen.OnRequestFailed(
                tab, tab == kWorld ? "Screen/Leaderboard/OwnWorldFailed" : "Screen/Leaderboard/OwnCountryFailed",
                error);
        }));
}

void PopupLeaderboard::OnOwnPosition(int tab, const LeaderboardResult& answer) {
    Data& data = TabData(tab);
    // A player with no score yet has no place on the board; the board itself still shows.
    data.myPosition = answer.Leaderboard.empty() ? -1 : static_cast<int>(answer.Leaderboard.front().Position);
    if (tab == currentTab) ShowRank(data);
    // `Answered` has just taken the position request off, and this adds the board request within
    // the same call, so `Busy()` does not drop to false between the two.
    ++pending_;
    AuthService::RequestLeaderboard(
        Statistic(tab), Answered<LeaderboardResult>([tab](PopupLeaderboard& screen, const LeaderboardResult& page) {
            screen.OnFirstPage(tab, page);
        }),
        Answered<PlayFabError>([tab](PopupLeaderboard& screen, const PlayFabError& error) {
            screen.OnRequestFailed(
                tab, tab == kWorld ? "Screen/Leaderboard/WorldFailed" : "Screen/Leaderboard/CountryFailed", error);
        }),
        0, kEntriesPerRequest);
}

void PopupLeaderboard::OnFirstPage(int tab, const LeaderboardResult& answer) {
    Data& data = TabData(tab);
    data.players = answer.Leaderboard;
    // At least 1, so a screen with no row slots does not divide by zero below.
    const int perPage = std::max(1, CountInOnePage());
    // Rounds up: 45 players on 10 slots give (45 + 9) / 10 = 5 pages, the last one holding 5 rows.
    data.pageCount = (static_cast<int>(data.players.size()) + perPage - 1) / perPage;
    // The entries are stored by now, so a tab that is not showing loses nothing: `Fetch` draws
    // them from the cache when the player returns within the time limit.
    if (tab != currentTab || !object().ActiveInHierarchy()) return;
    Reveal(txtWarning, false);
    Refresh(data);
}

void PopupLeaderboard::OnRequestFailed(int tab, const char* term, const PlayFabError& error) {
    // The failure is not a board: the next visit asks again instead of showing nothing for 500 seconds.
    TabData(tab).firstTime = true;
    SetBlock(false);
    if (!object().ActiveInHierarchy()) return;
    game::PopupController* popups = game::PopupController::Instance();
    if (!popups) return;
    if (auto* notification = popups->Get<PopupNotification>()) {
        notification->Message(engine::Localization::Translate(term, {{"value", error.Name()}}));
        popups->Show<PopupNotification>();
    }
}

void PopupLeaderboard::Refresh(Data& data) {
    // A hidden screen draws its page when it is shown again.
    if (!object().ActiveInHierarchy()) return;
    const int perPage = CountInOnePage();
    if (engine::Text* page = txtCurrentPage.Get()) page->SetText(std::to_string(data.currentPage + 1));
    // Also the path for an empty board, where page 0 is not below a page count of 0. No routine is
    // started here, so the block has to be lifted on the spot.
    if (data.currentPage >= data.pageCount) {
        Reveal(btnNextPage, false);
        ShowWarning("Screen/Leaderboard/NothingToShow");
        SetBlock(false);
        Reveal(btnBackPage, data.currentPage != 0);
        for (const auto& slot : rankSlots)
            Reveal(slot, false);
        return;
    }
    SetBlock(true);
    std::vector<LeaderboardEntry> entries;
    for (int i = 0; i < perPage; ++i) {
        // Page 2 with 10 slots takes entries 20 to 29; the check below cuts the last page short.
        const std::size_t index = static_cast<std::size_t>(data.currentPage) * static_cast<std::size_t>(perPage) +
                                  static_cast<std::size_t>(i);
        if (index >= data.players.size()) break;
        entries.push_back(data.players[index]);
    }
    Reveal(btnBackPage, data.currentPage != 0);
    // Next stays available on the last loaded page once 100 or more entries are held, since the
    // board may go on past them. With 45 entries on 10 slots it disappears at page index 4.
    Reveal(btnNextPage,
           data.currentPage < data.pageCount &&
               (static_cast<int>(data.players.size()) >= kEntriesPerRequest || data.currentPage != data.pageCount - 1));
    Reveal(content, false);
    for (const auto& slot : rankSlots)
        Reveal(slot, false);
    // The old reveal and its tweens must end before the new routine starts, or both would be
    // working on the same slots.
    StopRoutine(rows_);
    for (const auto& tween : rowTweens_)
        if (tween) tween->Kill();
    rowTweens_.clear();
    rows_ = StartRoutine(FetchInternalConfig(std::move(entries)));
}

// Takes the entries by value because the routine outlives the call that starts it. Records are
// read one after another, so the first row waits until the whole page has its records.
engine::Routine PopupLeaderboard::FetchInternalConfig(std::vector<LeaderboardEntry> entries) {
    for (const LeaderboardEntry& entry : entries) {
        // Records are kept by player id for both tabs and all pages, so a player met again costs
        // no further read.
        if (userInternalConfig.contains(entry.PlayFabId)) continue;
        auto read = AuthService::GetUserData<InternalConfig>(
            entry.PlayFabId, InternalConfig::kKey, {},
            [](const PlayFabError& error) { engine::Log::Warn("{}", error.message); });
        auto wait = read.Wait();
        co_await wait;
        userInternalConfig[entry.PlayFabId] = read.Value();
    }
    co_await RevealRows(std::move(entries));
}

engine::Routine PopupLeaderboard::RevealRows(std::vector<LeaderboardEntry> entries) {
    SetBlock(true);
    Reveal(content, true);
    const int count = static_cast<int>(entries.size());
    // Bounded by the slots as well as the entries, because `i` indexes both lists.
    for (int i = 0; i < count && i < CountInOnePage(); ++i) {
        const LeaderboardEntry& entry = entries[static_cast<std::size_t>(i)];
        const auto& record = userInternalConfig[entry.PlayFabId];
        std::shared_ptr<engine::Sprite> flag;
        if (countryCode) flag = countryCode->Get(record && record->countryCode ? *record->countryCode : "").icon;
        LeaderboardElement* row = rankSlots[static_cast<std::size_t>(i)].Get();
        if (!row) continue;
        // `Position` counts from 0, so the entry at 0 is rank 1.
        const int rank = static_cast<int>(entry.Position) + 1;
        row->Init(record, rank, flag, entry.DisplayName, entry.StatValue, ColorDivision(rank, entry.PlayFabId),
                  entry.PlayFabId == LoginResultModel::playerId);
        row->object().SetActive(true);
        auto& t = row->transform();
        // A tween killed halfway leaves its slot at an in-between size, so each pop starts again
        // from 1.
        t.SetLocalScale({1, 1, 1});
        TweenPtr grow = TweenLocalScale(t, kRowGrow, kRowGrowSeconds);
        grow->SetEase(Ease::OutQuad);
        TweenPtr settle = TweenLocalScale(t, engine::vec3(1), kRowSettleSeconds);
        settle->SetEase(Ease::InQuad);
        // Grow and settle take 0.15 + 0.08 = 0.23 seconds, while the default pause between rows is
        // 0.05, so several rows are in motion at once. The block is lifted after the last pause,
        // when the last pops may still be playing.
        auto pop = TweenManager::Sequence();
        pop->Append(grow).Append(settle).Play();
        // Kept so that `Refresh` or `ShowFriends` can kill pops still running when the page
        // changes.
        rowTweens_.push_back(pop);
        auto pause = engine::RealSeconds(rowRevealSeconds);
        co_await pause;
    }
    SetBlock(false);
}

void PopupLeaderboard::OnNextPageButtonClicked() {
    game::PlayClickSound();
    if (Busy() || currentTab == kFriend) return;
    Data& data = TabData(currentTab);
    Reveal(txtWarning, false);
    // The page moves on before it is known to be loaded. With 10 loaded pages, going from index 8
    // to 9 only redraws, while going from 9 to 10 reaches `pageCount` and asks for more entries.
    data.currentPage += 1;
    if (data.currentPage != data.pageCount) {
        Refresh(data);
        return;
    }
    SetBlock(true);
    Reveal(content, false);
    // Both answers turn the button back on before they check the tab, because the tabs share this
    // one button.
    if (engine::Button* next = btnNextPage.Get()) next->interactable = false;
    const int tab = currentTab;
    ++pending_;
    AuthService::RequestLeaderboard(
        Statistic(tab), Answered<LeaderboardResult>([tab](PopupLeaderboard& screen, const LeaderboardResult& page) {
            if (engine::Button* next = screen.btnNextPage.Get()) next->interactable = true;
            Data& d = screen.TabData(tab);
            // Added to the end, unlike the first page, which replaces the list. If the answer is
            // empty, `pageCount` stays put and `Refresh` shows the nothing-to-show warning, with
            // the back button still there.
            d.players.insert(d.players.end(), page.Leaderboard.begin(), page.Leaderboard.end());
            const int perPage = std::max(1, screen.CountInOnePage());
            d.pageCount = (static_cast<int>(d.players.size()) + perPage - 1) / perPage;
            if (tab == screen.currentTab) {
                Reveal(screen.txtWarning, false);
                screen.Refresh(d);
            }
        }),
        Answered<PlayFabError>([tab](PopupLeaderboard& screen, const PlayFabError& error) {
            engine::Log::Warn("the next leaderboard page was refused: {}", error.message);
            // Back to the page that was showing, so the screen is never left blocked and empty.
            if (engine::Button* next = screen.btnNextPage.Get()) next->interactable = true;
            Data& d = screen.TabData(tab);
            // Undoes the step taken on the click, in the tab that asked, whichever one is open
            // now.
            d.currentPage = std::max(0, d.currentPage - 1);
            if (tab == screen.currentTab) screen.Refresh(d);
        }),
        data.currentPage * CountInOnePage(), kEntriesPerRequest);
}

void PopupLeaderboard::OnBackPageButtonClicked() {
    game::PlayClickSound();
    if (Busy() || currentTab == kFriend) return;
    Data& data = TabData(currentTab);
    Reveal(txtWarning, false);
    if (data.currentPage <= 0) return;
    // Earlier pages are already in `players`, so going back redraws without a request.
    data.currentPage -= 1;
    Refresh(data);
}

void PopupLeaderboard::OnClickHide() {
    game::PlayClickSound();
    Hide();
}

} // namespace Tamsel::GameService
