/*
 * Holds the save accessors that need more than a plain read or write: coin accounting, clamping,
 * calendar checks and keys built at run time. Values go straight to the store, and events tell the
 * rest of the game about changes.
 */
#include "game/state/data.h"

#include "engine/content/codec.h"

#include <fmt/format.h>

namespace game {

// The enum member's name is part of the key, so renaming a member loses its stored mark.
bool Data::IsDoneIntro(CutSceneType cutScene) { return GetInt("DONE_INTRO_" + engine::EnumName(cutScene), 0) > 0; }
void Data::SetDoneIntro(CutSceneType cutScene, int value) { SetInt("DONE_INTRO_" + engine::EnumName(cutScene), value); }

void Data::SetCurrencyTotal(int value) {
    const int old = CurrencyTotal();
    if (value > old) SetAchieveCoin(AchieveCoin() + (value - old));
    if (value < old) SetSpentCoin(SpentCoin() + (old - value));
    // Raised before the balance is written, so a listener that reads CurrencyTotal() here still
    // gets the old one; MoneyChangedDone comes after the write. Going from 100 to 70 adds 30 to
    // the spent coins and sends -30.
    if (IsFlyCoin()) Observer::MoneyChangedOneParam.Raise(value - old);
    Int::Write("CURRENCY_TOTAL", value < 0 ? 0 : value);
    Observer::MoneyChangedDone.Raise();
}

void Data::SetCurrentWomenShapeId(int value) {
    constexpr int kSlimmest = 0, kFullest = 100;
    const int old = CurrentWomenShapeId();
    const int stored = std::clamp(value, kSlimmest, kFullest);
    Int::Write("CURRENT_WOMEN_SHAPE_ID", stored);
    Observer::CurrentWomenShapeChanged.Raise();
    // Compares the clamped value: from 80, writing 130 stores 100 and sends true; writing 130
    // again sends nothing here.
    if (stored != old) Observer::ChangeSizeBodyWomen.Raise(stored > old);
}

void Data::SetCurrentRoom(const std::string& value) {
    Text::Write("SELECTED_ROOM", value);
    Observer::ChangeRoom.Raise(value);
}

bool Data::IsClaimedTodayDailyReward() {
    // Compares calendar days, not elapsed hours: a claim at 23:50 no longer counts at 00:10.
    return stored::LocalMidnight(stored::Now()) <= stored::LocalMidnight(LastDailyRewardClaimed());
}

bool Data::IsAutoShowDailyReward() {
    const auto since = stored::Now() - LastAutoShowPopupDailyReward();
    // The cast truncates toward zero, so 23 hours give 0 and 24 hours give 1.
    return std::chrono::duration_cast<std::chrono::days>(since).count() == 0;
}

int Data::GetLogEventFirstStartLevel(int level) { return GetInt(fmt::format("First_Start_Level_{}", level), 0); }
void Data::SetLogEventFirstStartLevel(int level, int isOwned) {
    SetInt(fmt::format("First_Start_Level_{}", level), isOwned);
}
int Data::GetLogEventFirstStartLevelPrivate(int level) {
    return GetInt(fmt::format("First_Start_Level_Private_{}", level), 0);
}
void Data::SetLogEventFirstStartLevelPrivate(int level, int isOwned) {
    SetInt(fmt::format("First_Start_Level_Private_{}", level), isOwned);
}
int Data::GetLogEventCompletedLevel(int level) { return GetInt(fmt::format("Completed_Level_Funnel_{}", level), 0); }
void Data::SetLogEventCompletedLevel(int level, int isOwned) {
    SetInt(fmt::format("Completed_Level_Funnel_{}", level), isOwned);
}
// The level name goes into the key unchanged, so a renamed level starts again at 0.
int Data::GetLogEventFirstStartLevelChallenge(const std::string& levelName) {
    return GetInt("First_Start_Level_Challenge_" + levelName, 0);
}
void Data::SetLogEventFirstStartLevelChallenge(const std::string& levelName, int isOwned) {
    SetInt("First_Start_Level_Challenge_" + levelName, isOwned);
}

} // namespace game
