#pragma once
/// The stand-in services' record of what they were told: one JSON object a line in `journal.jsonl` in the
/// player's profile. Every line has "service" (analytics, attribution, haptics, browser, ads, ...), "call"
/// (what was asked), "frame", "time" (UTC, ISO 8601) and the call's own fields. The file is bounded: once a
/// line would take it past the limit it is moved to `journal.old.jsonl` (replacing the one before) and a new
/// file begins, so at most twice the limit is ever kept. Safe from any thread; lines keep their order.
#include <cstdint>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

namespace platform {

class Journal {
public:
    /// Appends one line. Without an open profile the line is dropped; a file that cannot be written is warned
    /// about once and the game goes on.
    static void Record(std::string_view service, std::string_view call);
    /// `fields` must be a JSON object; its members follow the common ones.
    static void Record(std::string_view service, std::string_view call, const nlohmann::json& fields);

    /// Every line kept, the older file first, optionally only those of one service (tests, the driver).
    [[nodiscard]] static std::vector<nlohmann::json> Read(std::string_view service = {});
    /// The current file, in the open profile; empty while none is open.
    [[nodiscard]] static std::filesystem::path File();

    /// The largest size of one file in bytes.
    static void SetLimit(std::uintmax_t bytes);
    [[nodiscard]] static std::uintmax_t Limit();

    static constexpr const char* kFileName = "journal.jsonl";
    static constexpr const char* kOldFileName = "journal.old.jsonl";
    static constexpr std::uintmax_t kDefaultLimit = 1024 * 1024;
};

} // namespace platform
