/*
 * Appends service calls as JSON lines to a file in the open profile and reads them back. One mutex
 * covers the size check, the rename, the write and the limit, so that threads cannot interleave
 * lines or move the file twice. Reading takes the same lock and goes through the older file before
 * the current one.
 */
#include "platform/journal/journal.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/storage/profile.h"

#include <ctime>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

namespace platform {
namespace {

struct State {
    std::mutex lock;
    std::uintmax_t limit = Journal::kDefaultLimit;
    bool warned = false;
};

State& Shared() {
    static State state;
    return state;
}

// Record calls this before it takes the lock, so gmtime_r fills a local tm instead of a buffer
// shared between threads. It gives UTC, as the Z at the end says.
std::string IsoTime(engine::Clock::WallTime at) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(at);
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return text;
}

void ReadFile(const std::filesystem::path& file, std::string_view service, std::vector<nlohmann::json>& out) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        auto entry = nlohmann::json::parse(line, nullptr, false);
        // A line cut short by a crash is skipped, not fatal.
        if (entry.is_discarded() || !entry.is_object()) continue;
        // An empty service keeps each object; an entry without the field counts as empty text and
        // matches no named service.
        if (service.empty() || entry.value("service", "") == service) out.push_back(std::move(entry));
    }
}

} // namespace

void Journal::Record(std::string_view service, std::string_view call) {
    Record(service, call, nlohmann::json::object());
}

void Journal::Record(std::string_view service, std::string_view call, const nlohmann::json& fields) {
    if (!engine::Profile::IsOpen()) return;
    auto& clock = engine::Clock::Main();
    nlohmann::json entry = {
        {"service", service}, {"call", call}, {"frame", clock.FrameCount()}, {"time", IsoTime(clock.Now())}};
    // These are set after the common members, so a field called "time" would replace the common
    // one.
    if (fields.is_object())
        for (auto& [key, value] : fields.items())
            entry[key] = value;
    // The indent of -1 keeps the entry on one line, as ReadFile expects. Invalid UTF-8 is
    // replaced, where the default handler would throw.
    std::string line = entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    auto& state = Shared();
    std::lock_guard hold(state.lock);
    auto file = File();
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    // With a limit of 1000, a file of 950 bytes and a line of 60 make 1010, so the file is moved
    // first. A file that does not exist yet sets ec and skips this.
    if (!ec && size + line.size() > state.limit) {
        std::filesystem::rename(file, engine::Profile::Folder() / kOldFileName, ec);
        // If the file cannot be moved it is deleted, so that it still does not grow past the
        // limit.
        if (ec) std::filesystem::remove(file, ec);
    }
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << line;
    if (!out && !state.warned) {
        state.warned = true;
        engine::Log::Warn("The journal {} cannot be written; what the services are told goes unrecorded",
                          file.string());
    }
}

std::vector<nlohmann::json> Journal::Read(std::string_view service) {
    std::vector<nlohmann::json> out;
    if (!engine::Profile::IsOpen()) return out;
    std::lock_guard hold(Shared().lock);
    ReadFile(engine::Profile::Folder() / kOldFileName, service, out);
    ReadFile(File(), service, out);
    return out;
}

std::filesystem::path Journal::File() {
    if (!engine::Profile::IsOpen()) return {};
    return engine::Profile::Folder() / kFileName;
}

void Journal::SetLimit(std::uintmax_t bytes) {
    std::lock_guard hold(Shared().lock);
    Shared().limit = bytes;
}

std::uintmax_t Journal::Limit() {
    std::lock_guard hold(Shared().lock);
    return Shared().limit;
}

} // namespace platform
