#pragma once
/// What proves the shipped levels by machine: every story level and challenge stage found in the content, entered
/// as a player enters it, its stored plays, where its pins' handles lie on the screen, and contact sheets of them
/// all for a person to look at.
#include "engine/core/math.h"
#include "game_host.h"

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace playtest {

/// A level file found in the content, with the plays stored beside it.
struct StoredLevel {
    bool challenge = false; // a stage of the challenge ladder, else a story level
    int number = 0;
    /// The content path without its extension: "levels/level_7", "levels/challenge/level_3".
    std::string base;
    /// "Level7", "Challenge3": a name fit for a test's.
    [[nodiscard]] std::string Name() const;
    [[nodiscard]] std::string Solution() const { return base + ".solution"; }
    /// The stored wrong play, which must lose.
    [[nodiscard]] std::string WrongPlay() const { return base + ".lose"; }
};

/// Every story level (levels/level_N.yaml) and challenge stage (levels/challenge/level_N.yaml) in the content
/// folder, story first, each in number order.
std::vector<StoredLevel> StoredLevels();

/// Launches the game on its host and enters the level as a player would: a story level straight from home, a
/// challenge stage through its ladder. The reason when it cannot.
std::optional<std::string> Enter(GameHost& host, const StoredLevel& level);

/// A pin's handle as the player sees it: screen pixels from the bottom-left.
struct PinHandle {
    std::string pin;
    engine::vec2 centre;
    float radius = 0;
};
/// The handles of the pins of the level being played: a pin's grip where its skin has one, else its touch box.
std::vector<PinHandle> PinHandles();
/// Why a finger cannot use this handle on the current screen: outside the game area, under a button or other
/// interface, or in the banner strip along the bottom. Nothing when it is clear. A long level's lower pins, which
/// its travelling camera brings up later, are held to the sides of the screen alone.
std::optional<std::string> HandleFault(const PinHandle& handle);

/// Renders every stored level at its start and just before its result (its solution played) into sheet PNGs in
/// `folder`, a few levels a sheet; reports each level's outcome on `log`. False when a level could not be shown.
bool WriteContactSheets(const std::filesystem::path& folder, const HostOptions& options, std::ostream& log);

} // namespace playtest
