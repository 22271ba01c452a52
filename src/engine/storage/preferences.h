#pragma once
/// The player's key-value store: integers, reals and texts under text keys. Reads come from memory. The
/// changes of one frame are committed together, in one transaction on a writer thread, at the end of the
/// frame: a purchase that takes coins and grants an item in the same frame is saved whole or not at all.
/// A value set to what is already stored is not written again.
///
///     Preferences::SetInt("CURRENCY_TOTAL", Preferences::GetInt("CURRENCY_TOTAL") - price);
///
/// A key holds one kind at a time: reading it as another kind gives the default, and setting it as another
/// kind replaces it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Preferences {
public:
    /// Opens (or creates) the store in the folder. A damaged store is renamed aside with a warning and a fresh
    /// one starts. Returns the reason, as one plain sentence, when no store can be opened at all.
    [[nodiscard]] static std::optional<std::string> Open(const std::filesystem::path& folder);
    /// Writes what is pending, waits for it, and closes the store (quit; tests).
    static void Close();
    [[nodiscard]] static bool IsOpen();

    [[nodiscard]] static int GetInt(std::string_view key, int fallback = 0);
    [[nodiscard]] static float GetFloat(std::string_view key, float fallback = 0.0f);
    [[nodiscard]] static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    [[nodiscard]] static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Commits what is pending now and waits until it is on disk.
    static void Save();

    /// The store's file name inside the profile folder.
    static constexpr const char* kFileName = "preferences.sqlite";
};

} // namespace engine
