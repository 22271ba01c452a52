#pragma once
/// The one application log. Lines go to the console and to an optional file; errors are also counted,
/// because a test or a playtest run fails on any logged error.
#include <fmt/format.h>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    template <class... A> static void Info(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A> static void Warn(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A> static void Error(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
    }

    static void Write(LogLevel level, std::string_view text);

    /// Also append every line to this file (the profile's log); empty closes it.
    static void SetFile(const std::string& path);
    /// The default console output can be switched off; counting and listeners go on.
    static void SetConsoleEnabled(bool enabled);
    static bool ConsoleEnabled();

    static int ErrorCount();
    static int WarningCount();
    static void ResetCounts();

    /// Hears every line; returns an id for RemoveListener. Used by tests and the playtest driver.
    static int AddListener(std::function<void(LogLevel, std::string_view)> listener);
    static void RemoveListener(int id);
};

} // namespace engine
