#pragma once
/// The playtest host of the whole game: it starts through the loading screen as the program does, and answers
/// for the game's own state (its state, level, coins and open screens) and for what a finger can reach in a
/// level (pins and ropes beside the buttons).
#include "play_file.h"
#include "scene_host.h"

#include <functional>

namespace engine {
class Camera;
class Object;
} // namespace engine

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
    /// Plays steps with real touches, frame by frame; `eachFrame`, when given, runs after every frame.
    std::optional<std::string> PlaySteps(const std::vector<PlayStep>& steps,
                                         const std::function<void()>& eachFrame = {});
    /// From home, once launched, into the challenge ladder's playable stage, as a player would: past any
    /// full-screen ad, the challenge button, the stage's row scrolled into view and its play button.
    std::optional<std::string> PlayChallenge();
    /// Taps the target of that kind and name where a finger reaches it; false when none can be reached.
    bool TapTarget(const std::string& kind, const std::string& name);
    /// The camera that draws an object of this layer and is not an interface camera; null when none does.
    [[nodiscard]] static engine::Camera* WorldCameraFor(const engine::Object& o);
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
