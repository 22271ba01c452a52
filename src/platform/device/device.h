#pragma once
/// What the game may ask of the device it runs on and of its own build. On the desktop the "device" is this
/// computer and its player's profile. The target frame rate is the engine's (engine::Application).
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class Device {
public:
    /// An id of 32 upper-case hexadecimal digits, drawn at random the first time and kept in the open profile's
    /// folder (kIdFile), so it stays the same across runs and across a wipe of the preferences. Not a hardware
    /// id: nothing about the machine can be learnt from it. A missing or unreadable file gets a new id; while no
    /// profile is open, or its folder takes no files, the id lives for the run only.
    [[nodiscard]] static std::string UniqueId();
    /// The name the player gave this computer (its host name); "unknown" when it has none.
    [[nodiscard]] static std::string Name();
    /// The maker's product name of the machine when the system tells it, else its processor architecture.
    [[nodiscard]] static std::string Model();
    /// The operating system and its release ("Linux 6.1.0-28-amd64").
    [[nodiscard]] static std::string OperatingSystem();
    /// The system's memory in megabytes, unless the services settings name another.
    [[nodiscard]] static int MemoryMegabytes();
    /// The system's language as two lower-case letters ("de"), unless the services settings name another:
    /// from LC_ALL, LC_MESSAGES or LANG, the first set; "en" for the C locale or none.
    [[nodiscard]] static std::string Language();
    /// The game's version, as the build names it ("0.1.0"), unless the services settings name another.
    [[nodiscard]] static std::string AppVersion();
    /// The name the game is known by in the store, as the build names it.
    [[nodiscard]] static std::string AppIdentifier();

    /// Hands a web address (http or https) to the desktop's opener, started without a shell, so that nothing in
    /// the address is ever read as a command. Returns false, with a warning, for anything else or when the
    /// opener cannot be started; it does not wait for the browser.
    static bool OpenUrl(std::string_view address);
    /// The program that opens web addresses, given the address as its one argument ("xdg-open"). Tests and the
    /// headless driver point it elsewhere; empty only logs the address.
    static void SetOpener(std::string program);

    static constexpr const char* kIdFile = "device_id";
};

} // namespace platform
