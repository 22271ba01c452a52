#pragma once
// A player on a profile of their own who goes from level to level through the real screens: every level is won
// by its stored solution, and whatever stands between two levels is tapped through as a player would.
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_controller.h"
#include "game/screens/popup.h"
#include "game/screens/popup_controller.h"
#include "game/state/data.h"
#include "game/state/game_config.h"
#include "game_host.h"
#include "platform/ads/house_ads.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace test {

class Campaign {
public:
    /// Makes the host that runs the game; a test may give one that watches every frame.
    using MakeHost = std::function<std::unique_ptr<playtest::GameHost>(const playtest::HostOptions&)>;

    /// A fresh profile named after `name`, removed at the end; `options` but for the profile are the host's.
    explicit Campaign(const std::string& name, playtest::HostOptions options = {}, const MakeHost& make = {}) {
        profile_ = std::filesystem::temp_directory_path() / ("pinpolish_" + name + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(profile_);
        std::filesystem::create_directories(profile_);
        options.profile = profile_;
        Start(options, make);
    }
    /// The player of an existing profile folder, which is kept.
    Campaign(const std::filesystem::path& profile, playtest::HostOptions options, const MakeHost& make) {
        keepProfile_ = true;
        options.profile = profile;
        Start(options, make);
    }
    ~Campaign() {
        host_.reset();
        if (!keepProfile_) std::filesystem::remove_all(profile_);
    }
    Campaign(const Campaign&) = delete;
    Campaign& operator=(const Campaign&) = delete;

    [[nodiscard]] static int MaxLevel() { return game::LevelController::Game().maxLevel; }
    [[nodiscard]] playtest::GameHost& Host() { return *host_; }
    [[nodiscard]] int Wins() const { return wins_; }
    [[nodiscard]] int Taps() const { return taps_; }
    /// The levels that came to no result after their solution and were started again, once for each time.
    [[nodiscard]] const std::vector<int>& Restarted() const { return restarted_; }
    /// Game time since the launch.
    [[nodiscard]] static double GameSeconds() { return engine::Clock::Main().UnscaledTime(); }

    /// Starts the player at a story level, past the intro, as a saved profile would; before the launch only.
    void StartAt(int level) {
        host_->SetPreference("DONE_INTRO_Intro", "1");
        host_->SetPreference("INDEX_LEVEL_CURRENT", std::to_string(level));
    }

    /// Launches the game onto its loading screen; the reason when it cannot.
    std::optional<std::string> Launch() {
        if (failure_) return failure_;
        if (auto why = host_->Launch()) return "the game did not start: " + *why;
        return std::nullopt;
    }

    /// Launches the game and plays on until level `last` is won. The reason, with what the screen showed, when a
    /// level is lost, a solution cannot be played, an error is logged or nothing moves on for too long.
    std::optional<std::string> PlayThrough(int last) {
        if (!host_->Launched())
            if (auto why = Launch()) return why;
        int stuckFrames = 0;
        int level = game::Data::CurrentLevel();
        while (game::Data::CurrentLevel() <= last) {
            if (engine::Log::ErrorCount() > 0) return "an error was logged " + Where();
            if (auto why = Step()) return *why + " " + Where();
            if (game::Data::CurrentLevel() != level) {
                if (solved_ == level && game::Data::CurrentLevel() == level + 1) ++wins_;
                level = game::Data::CurrentLevel();
                stuckFrames = 0;
            }
            stuckFrames += kStepFrames;
            if (stuckFrames > kStuckSeconds * playtest::kFramesPerSecond)
                return "nothing moved on for " + std::to_string(kStuckSeconds) + " s " + Where();
        }
        return std::nullopt;
    }

    void Start(const playtest::HostOptions& options, const MakeHost& make) {
        engine::Log::ResetCounts();
        profile_ = options.profile;
        host_ = make ? make(options) : std::make_unique<playtest::GameHost>(options);
        if (auto why = host_->Prepare()) failure_ = *why;
        trace_ = std::getenv("PP_CAMPAIGN_TRACE") != nullptr;
    }

    /// What the game shows now: its state, level, screens and what a finger can reach.
    std::string Where() {
        std::string status;
        host_->Status(status);
        nlohmann::json targets = nlohmann::json::array();
        for (const playtest::Target& t : host_->Targets())
            targets.push_back(t.kind + ":" + t.name);
        return "at " + status + " with " + targets.dump();
    }

private:
    /// Game time between two looks at the screen while nothing is to be played.
    static constexpr int kStepFrames = playtest::kFramesPerSecond / 2;
    static constexpr int kStuckSeconds = 240;
    /// How long after its solution a level has to come to its result, and how often it may be started again.
    static constexpr double kResultSeconds = 20;
    static constexpr int kRestartsALevel = 2;

    /// One look at the screen: a level to play is solved; a screen in the way is tapped once; else time runs.
    std::optional<std::string> Step() {
        using game::GameState;
        const auto* flow = game::GameManager::Instance();
        const GameState state = flow ? flow->gameState : GameState::PrepareGame;
        const int level = game::Data::CurrentLevel();
        if (state == GameState::LoseGame) return "a level was lost";
        if (state == GameState::PlayingGame && solved_ != level && LevelBuilt()) {
            // A level just switched on still sets its camera; a player looks before touching.
            if (seen_ != level) {
                seen_ = level;
                RunFrames(kStepFrames);
                return std::nullopt;
            }
            // An ad or a teaser may still stand over the level; a player closes it before playing.
            if (!LevelInReach()) {
                if (!TapThrough(kDismiss)) RunFrames(kStepFrames);
                return std::nullopt;
            }
            solved_ = level;
            solvedAt_ = GameSeconds();
            Trace("solve level " + std::to_string(level));
            if (auto why = host_->SolveLevel()) return "level " + std::to_string(level) + ": " + *why;
            RunFrames(kStepFrames);
            return std::nullopt;
        }
        // A level whose solution has played and that comes to no result is stuck: a player starts it again.
        if (state == GameState::PlayingGame && solved_ == level && GameSeconds() - solvedAt_ > kResultSeconds) {
            if (std::count(restarted_.begin(), restarted_.end(), level) == kRestartsALevel)
                return "level " + std::to_string(level) + " came to no result " + std::to_string(kRestartsALevel + 1) +
                       " times";
            restarted_.push_back(level);
            Trace("restart level " + std::to_string(level));
            if (!TapThrough(kRestart)) return "level " + std::to_string(level) + " is stuck and offers no replay";
            solved_ = seen_ = 0;
            return std::nullopt;
        }
        if (state == GameState::PlayingGame || state == GameState::WaitingResult) {
            RunFrames(kStepFrames);
            return std::nullopt;
        }
        // A player who asked for a video watches it to its reward before closing it.
        if (!platform::HouseAds::AnyFullScreen()) {
            adSince_ = -1;
        } else if (adSince_ < 0 || GameSeconds() - adSince_ < platform::HouseAds::kRewardSeconds) {
            if (adSince_ < 0) adSince_ = GameSeconds();
            RunFrames(kStepFrames);
            return std::nullopt;
        }
        if (!TapThrough(kGetOn)) RunFrames(kStepFrames);
        return std::nullopt;
    }

    /// Taps the button a player taps to get on, and lets the screen answer; false when none is offered.
    template <std::size_t N> bool TapThrough(const char* const (&words)[N]) {
        const std::vector<playtest::Target> targets = host_->Targets();
        for (const char* word : words)
            for (const playtest::Target& t : targets)
                if (t.kind == "button" && t.name == word) {
                    Trace("tap " + t.name);
                    host_->Tap(t.x, t.y);
                    ++taps_;
                    RunFrames(kStepFrames);
                    return true;
                }
        return false;
    }

    /// True once a finger reaches what the level's solution touches: a pin or a rope, or a story choice's buttons.
    bool LevelInReach() {
        if (platform::HouseAds::AnyFullScreen()) return false;
        const auto* levels = game::LevelController::Instance();
        if (levels && levels->TypeLevelCurrent() == game::TypeLevel::Select) return true;
        for (const playtest::Target& t : host_->Targets())
            if (t.kind != "button") return true;
        return false;
    }

    static bool LevelBuilt() {
        bool built = false;
        if (const auto* levels = game::LevelController::Instance())
            levels->WithCurrentLevel([&](const auto&) { built = true; });
        return built;
    }

    void RunFrames(int frames) { host_->RunFrames(frames); }

    void Trace(const std::string& what) {
        if (!trace_) return;
        std::printf("[%7.1f s] level %d: %s\n", GameSeconds(), game::Data::CurrentLevel(), what.c_str());
    }

    /// The buttons that take a player on, the ones that cost nothing first.
    static constexpr const char* kGetOn[] = {"Continue", "Next", "Close", "Claim", "Ok", "Later", "NoThanks", "Play"};
    static constexpr const char* kRestart[] = {"Replay"};
    /// The buttons that close what stands over a level.
    static constexpr const char* kDismiss[] = {"Close", "Later", "NoThanks"};

    std::filesystem::path profile_;
    std::unique_ptr<playtest::GameHost> host_;
    std::optional<std::string> failure_;
    bool trace_ = false, keepProfile_ = false;
    int seen_ = 0, solved_ = 0, wins_ = 0, taps_ = 0;
    double solvedAt_ = 0;
    /// When the full-screen ad now standing came up; below 0 while none stands.
    double adSince_ = -1;
    std::vector<int> restarted_;
};

} // namespace test
