#pragma once
/// The hub's screens, each opened as its button on home opens it (the leaderboard, which has none there, as the
/// game shows it): for the benchmarks and tests that open them over home. The wardrobe screens, the wheel, the
/// room and the event hide home and switch the scene behind them; the others stand over it.
#include "game/screens/home/popup_home.h"
#include "game/screens/leaderboard/popup_leaderboard.h"
#include "game/screens/popup_controller.h"

#include <functional>
#include <utility>
#include <vector>

namespace playtest {

using OpenScreen = std::function<void(game::PopupController&)>;

namespace detail {
template <void (game::PopupHome::*Click)()> void Tap(game::PopupController& popups) {
    if (auto* home = popups.Get<game::PopupHome>()) (home->*Click)();
}
} // namespace detail

/// Each screen by name, in a fixed order.
inline const std::vector<std::pair<const char*, OpenScreen>>& HubScreens() {
    static const std::vector<std::pair<const char*, OpenScreen>> screens = {
        {"Shop", detail::Tap<&game::PopupHome::OnClickShop>},
        {"Makeup", detail::Tap<&game::PopupHome::OnClickMakeup>},
        {"Accessory", detail::Tap<&game::PopupHome::OnClickAccessory>},
        {"Room", detail::Tap<&game::PopupHome::OnClickRoom>},
        {"LuckyWheel", detail::Tap<&game::PopupHome::OnClickLuckyWheel>},
        {"Task", detail::Tap<&game::PopupHome::OnClickTask>},
        {"DailyReward", detail::Tap<&game::PopupHome::OnClickDailyReward>},
        {"LimitedEvent", detail::Tap<&game::PopupHome::OnClickLimitedEvent>},
        {"Setting", detail::Tap<&game::PopupHome::OnClickSetting>},
        {"Leaderboard", [](game::PopupController& popups) { popups.Show<Tamsel::GameService::PopupLeaderboard>(); }},
    };
    return screens;
}

} // namespace playtest
