#pragma once
/// The player's folder: preferences, the framework's save file and the log live in it. Only one copy of the
/// game may use a folder at a time; the second is refused with a sentence the program prints before it exits
/// with a non-zero status.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class Profile {
public:
    /// $XDG_DATA_HOME/pinpolish, else ~/.local/share/pinpolish.
    static std::filesystem::path DefaultFolder();

    /// Creates the folder when missing, checks that it takes files and claims it for this process.
    /// Returns the reason, as one plain sentence, when it cannot; nothing is claimed then.
    [[nodiscard]] static std::optional<std::string> Open(const std::filesystem::path& folder);
    /// Releases the folder (at quit; tests).
    static void Close();
    [[nodiscard]] static bool IsOpen();
    /// The open folder; empty while none is open.
    [[nodiscard]] static const std::filesystem::path& Folder();

    /// The file that claims a folder; it holds the owner's process id.
    static constexpr const char* kLockName = "pinpolish.lock";
};

} // namespace engine
