/*
 * Sends each line to the console, an optional file and the registered listeners, and counts
 * warnings and errors. The static methods share one state object, built on first use and reached
 * through State(). SetFile reports its own failure through Write, so the file must be unset by
 * then.
 */
#include "engine/core/log.h"

#include <map>
#include <memory>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {
namespace {

struct LogState {
    std::shared_ptr<spdlog::logger> console = spdlog::stderr_color_mt("pinpolish");
    std::shared_ptr<spdlog::logger> file;
    bool consoleEnabled = true;
    int errors = 0;
    int warnings = 0;
    int nextListener = 1;
    std::map<int, std::function<void(LogLevel, std::string_view)>> listeners;

    LogState() { console->set_pattern("%H:%M:%S.%e %^%l%$ %v"); }
};

LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return spdlog::level::info;
    case LogLevel::Warning:
        return spdlog::level::warn;
    case LogLevel::Error:
        return spdlog::level::err;
    }
    return spdlog::level::info;
}

} // namespace

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    if (level == LogLevel::Error) ++s.errors;
    if (level == LogLevel::Warning) ++s.warnings;
    if (s.consoleEnabled) s.console->log(ToSpd(level), "{}", text);
    if (s.file) {
        s.file->log(ToSpd(level), "{}", text);
        // Warnings and errors leave the buffer at once; info lines may sit there until a later
        // flush.
        if (level != LogLevel::Info) s.file->flush();
    }
    // Copy: a listener may remove itself.
    auto listeners = s.listeners;
    // Ids rise, so the map runs listeners in the order they were added. One removed during this
    // pass still hears the line.
    for (auto& [id, listener] : listeners)
        listener(level, text);
}

void Log::SetFile(const std::string& path) {
    auto& s = State();
    if (s.file) {
        s.file->flush();
        // Frees the name in spdlog's registry; creating a second logger under a registered name
        // throws.
        spdlog::drop(s.file->name());
        s.file.reset();
    }
    if (path.empty()) return;
    try {
        s.file = spdlog::basic_logger_mt("pinpolish-file", path);
        s.file->set_pattern("%Y-%m-%d %H:%M:%S.%e %l %v");
    } catch (const spdlog::spdlog_ex& e) {
        s.file.reset();
        Write(LogLevel::Warning, fmt::format("cannot write the log file {}: {}", path, e.what()));
    }
}

void Log::SetConsoleEnabled(bool enabled) { State().consoleEnabled = enabled; }
bool Log::ConsoleEnabled() { return State().consoleEnabled; }
int Log::ErrorCount() { return State().errors; }
int Log::WarningCount() { return State().warnings; }
void Log::ResetCounts() { State().errors = State().warnings = 0; }

// Ids aren't reused, so removing a stale one erases nothing.
int Log::AddListener(std::function<void(LogLevel, std::string_view)> listener) {
    auto& s = State();
    int id = s.nextListener++;
    s.listeners.emplace(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) { State().listeners.erase(id); }

} // namespace engine
