#pragma once
/// The sound system's global switches. The game plays silently when no sound device opens (one info line says
/// so); clips, lengths and play positions behave the same either way.
#include <string>
#include <string_view>

namespace engine {

class Audio {
public:
    /// Opens the device on first use; false when there is none.
    [[nodiscard]] static bool HasDevice();
    /// Pauses every sound at once and stops their clocks (focus lost, application paused).
    static void SetPaused(bool paused);
    [[nodiscard]] static bool Paused();
    /// The volume of a mixer group, by name; a group never set is at 1. The empty name is the master group,
    /// which scales every source.
    static void SetGroupVolume(std::string_view group, float volume);
    [[nodiscard]] static float GroupVolume(std::string_view group);
};

} // namespace engine
