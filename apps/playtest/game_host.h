#pragma once
/// The playtest host of the whole game: it starts through the loading screen as the program does, and answers
/// for the game's own state (its state, level, coins and open screens) and for what a finger can reach in a
/// level (pins and ropes beside the buttons).
#include "scene_host.h"

namespace playtest {

class GameHost final : public SceneHost {
public:
    using SceneHost::SceneHost;
    /// Forgets the framework's driver and save file as well, so that another run may follow in this process.
    ~GameHost() override;

    std::optional<std::string> Holds(const std::string& kind, const std::string& name, bool& holds) override;
    std::vector<Target> Targets() override;
    std::optional<std::string> Status(std::string& json) override;
    std::optional<std::string> PlayLevel() override;
    std::optional<std::string> SolveLevel() override;
    /// What home puts in front of the player at launch, closed as a player would close it: a full-screen ad
    /// once it lets itself be closed, the day's gift and the event's teaser.
    void CloseHomeOffers();

protected:
    void OpenFirstScreen() override;

private:
    /// The level flow's state and the current level's kind, as enumerator names; empty before the game screen.
    [[nodiscard]] static std::optional<std::string> StateName();
    [[nodiscard]] static std::optional<std::string> KindName();
    /// Runs frames until something of the level, not only buttons, can be reached, for a few seconds at most.
    void SettleIntoLevel();
};

} // namespace playtest
