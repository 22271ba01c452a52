/*
 * Turns a services file of "key: value" lines into a ServiceSettings and keeps the one set in
 * force. Load reads the file and passes its text to Parse, which cuts off comments, trims and
 * unquotes each line and hands the pair to Apply; Apply checks the value for its key and stores
 * it. These three return nothing on success and the reason on failure, and the first failure ends
 * the reading. Load fills an object of its own and calls Use only at the end, so a faulty file
 * leaves the settings in force untouched.
 */
#include "platform/services/service_settings.h"

#include "platform/backend/client.h"

#include <array>
#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>
#include <utility>

namespace platform {
namespace {

// Built on first use, so it is ready whenever the first caller comes. Settings hands out a
// reference to this same object, so a caller that keeps the reference sees what Use and Reset
// change later.
ServiceSettings& Current() {
    static ServiceSettings settings;
    return settings;
}

// Serves both directions: ReadFormats looks names up here and walks the rows for "all", FormatName
// looks formats up. A new AdFormat needs a row and a larger array size, or the file cannot name
// it, "all" misses it and FormatName answers "unknown".
constexpr std::array<std::pair<AdFormat, std::string_view>, 7> kFormats{{
    {AdFormat::Banner, "banner"},
    {AdFormat::Interstitial, "interstitial"},
    {AdFormat::Rewarded, "rewarded"},
    {AdFormat::RewardedInterstitial, "rewarded_interstitial"},
    {AdFormat::AppOpen, "app_open"},
    {AdFormat::Native, "native"},
    {AdFormat::Audio, "audio"},
}};

std::string_view Trim(std::string_view text) {
    // isspace is undefined for negative values, hence the cast for bytes above 127. It counts '\r'
    // as space, so lines with Windows endings read the same although the file is opened in binary.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

/// A value may be quoted, to keep a '#' or spaces at its ends.
std::string_view Unquote(std::string_view value) {
    // The size test keeps a lone quote from counting as both ends. Only one outer pair of the same
    // kind goes: "DE" in quotes is 4 characters, and substr(1, 2) leaves DE.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// An empty result here means the word was not understood, unlike the readers below, where empty
// means success. The match is exact, so "True" is not a flag.
std::optional<bool> ReadFlag(std::string_view value) {
    if (value == "true" || value == "yes" || value == "on") return true;
    if (value == "false" || value == "no" || value == "off") return false;
    return std::nullopt;
}

/// "true" or "all" is every format, "false" or "none" none, else a comma list of format names.
std::optional<std::string> ReadFormats(std::string_view value, std::set<AdFormat>& out) {
    out.clear();
    // Flag words are folded into the two list words first, so "yes" and "on" also mean every
    // format, "no" and "off" none.
    if (auto flag = ReadFlag(value)) value = *flag ? "all" : "none";
    if (value == "none" || value.empty()) return std::nullopt;
    if (value == "all") {
        for (auto& [format, name] : kFormats)
            out.insert(format);
        return std::nullopt;
    }
    // Takes one item per turn: "banner, audio" gives "banner" and leaves " audio", which is
    // trimmed, found and leaves nothing. A trailing comma passes because nothing remains after it,
    // but "banner,,audio" fails on the empty item. "all" and "none" count only when they stand
    // alone.
    while (!value.empty()) {
        auto comma = value.find(',');
        auto item = Trim(value.substr(0, comma));
        value = comma == std::string_view::npos ? std::string_view{} : value.substr(comma + 1);
        bool known = false;
        for (auto& [format, name] : kFormats)
            if (item == name) {
                out.insert(format);
                known = true;
            }
        if (!known)
            return "\"" + std::string(item) +
                   "\" is no ad format (banner, interstitial, rewarded, "
                   "rewarded_interstitial, app_open, native, audio, all or none)";
    }
    return std::nullopt;
}

/// Reads one "key: value" pair into the settings; the reason when the key or value is wrong.
std::optional<std::string> Apply(std::string_view key, std::string_view value, const std::filesystem::path& folder,
                                 ServiceSettings& s) {
    auto flag = [&](bool& target) -> std::optional<std::string> {
        // The target is written only once the word is understood, so a bad value leaves the old
        // one in place.
        auto read = ReadFlag(value);
        if (!read) return std::string(key) + " takes true or false, not \"" + std::string(value) + "\"";
        target = *read;
        return std::nullopt;
    };
    if (key == "offline") return flag(s.offline);
    if (key == "latency") {
        double seconds = -1;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seconds);
        // from_chars stops at the first character it cannot use and still reports success, so the
        // end must be compared too: "0.5s" stops at the s and is refused.
        if (ec != std::errc{} || end != value.data() + value.size() || seconds < 0 || seconds > 600)
            return "latency takes seconds from 0 to 600, not \"" + std::string(value) + "\"";
        s.latency = seconds;
        return std::nullopt;
    }
    if (key == "no_fill") return ReadFormats(value, s.noFill);
    if (key == "display_failure") return ReadFormats(value, s.displayFailure);
    if (key == "region") {
        // The length is tested first, so both characters exist when they are read; an empty value
        // is refused as well.
        if (value.size() != 2 || !std::isupper(static_cast<unsigned char>(value[0])) ||
            !std::isupper(static_cast<unsigned char>(value[1])))
            return "region takes two upper-case letters (DE, US), not \"" + std::string(value) + "\"";
        s.region = value;
        return std::nullopt;
    }
    if (key == "platform") {
        // Compares with PlatformName, so the file uses the spelling the game sees. A new platform
        // must be added to this list and to that switch.
        for (auto p : {ReportedPlatform::Android, ReportedPlatform::IPhone, ReportedPlatform::Desktop})
            if (value == Services::PlatformName(p)) {
                s.platform = p;
                return std::nullopt;
            }
        return "platform takes Android, IPhonePlayer or Desktop, not \"" + std::string(value) + "\"";
    }
    if (key == "memory") {
        int megabytes = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), megabytes);
        // Zero is refused although it is the field's default; to use this machine's memory, leave
        // the key out.
        if (ec != std::errc{} || end != value.data() + value.size() || megabytes <= 0)
            return "memory takes a whole number of megabytes, not \"" + std::string(value) + "\"";
        s.memoryMegabytes = megabytes;
        return std::nullopt;
    }
    if (key == "language") {
        if (value.size() != 2 || !std::islower(static_cast<unsigned char>(value[0])) ||
            !std::islower(static_cast<unsigned char>(value[1])))
            return "language takes two lower-case letters (de, en), not \"" + std::string(value) + "\"";
        s.language = value;
        return std::nullopt;
    }
    if (key == "app_version") {
        s.appVersion = value;
        return std::nullopt;
    }
    if (key == "consent") {
        if (value == "ask")
            s.consent = ConsentAnswer::Ask;
        else if (value == "accept")
            s.consent = ConsentAnswer::Accept;
        else if (value == "refuse")
            s.consent = ConsentAnswer::Refuse;
        else if (value == "error")
            s.consent = ConsentAnswer::Error;
        else
            return "consent takes ask, accept, refuse or error, not \"" + std::string(value) + "\"";
        return std::nullopt;
    }
    if (key == "remote_config") {
        // Joining an empty value would give the folder itself, not an empty path, so it is kept
        // apart. An absolute value replaces the folder in the join.
        s.remoteConfig = value.empty() ? std::filesystem::path{} : folder / std::filesystem::path(value);
        return std::nullopt;
    }
    auto address = [&](std::string& target) -> std::optional<std::string> {
        if (!value.empty() && !value.starts_with("http://") && !value.starts_with("https://"))
            return std::string(key) + " takes an http or https address, not \"" + std::string(value) + "\"";
        target = value;
        return std::nullopt;
    };
    if (key == "translate_address") return address(s.translateAddress);
    if (key == "probe_address") return address(s.probeAddress);
    if (key == "backend_address") {
        // ParseAddress serves only as a check here; the text is stored as written.
        if (!value.empty() && !backend::ParseAddress(value))
            return "backend_address takes host:port or http://host:port, not \"" + std::string(value) + "\"";
        s.backendAddress = value;
        return std::nullopt;
    }
    if (key == "backend_store") {
        s.backendStore = value.empty() ? std::filesystem::path{} : folder / std::filesystem::path(value);
        return std::nullopt;
    }
    return "unknown setting \"" + std::string(key) +
           "\" (offline, latency, no_fill, display_failure, region, platform, memory, app_version, consent, "
           "remote_config, translate_address, probe_address, backend_address, backend_store)";
}

} // namespace

const ServiceSettings& Services::Settings() { return Current(); }

void Services::Use(ServiceSettings settings) { Current() = std::move(settings); }

void Services::Reset() { Current() = ServiceSettings{}; }

std::optional<std::string> Services::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return file.string() + ": cannot read the services file";
    std::ostringstream text;
    text << in.rdbuf();
    ServiceSettings settings;
    if (auto why = Parse(text.str(), file.string(), file.parent_path(), settings)) return why;
    Use(std::move(settings));
    return std::nullopt;
}

// Pairs go into `out` as they are read, so after a failure it may already hold the earlier lines'
// values. A caller that wants all or nothing passes a scratch object, as Load does.
std::optional<std::string> Services::Parse(std::string_view text, std::string_view name,
                                           const std::filesystem::path& folder, ServiceSettings& out) {
    std::set<std::string, std::less<>> seen;
    int number = 0;
    while (!text.empty()) {
        ++number;
        auto end = text.find('\n');
        auto line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        auto where = [&] { return std::string(name) + ":" + std::to_string(number) + ": "; };
        // A '#' starts a comment, except inside a quoted value.
        bool quoted = false;
        char quote = 0;
        // One kind of quote does not close the other, and an opening quote counts anywhere on the
        // line. If the scan ends with `quoted` still set, the line is refused below.
        for (std::size_t i = 0; i < line.size(); ++i) {
            char c = line[i];
            if (quoted && c == quote)
                quoted = false;
            else if (!quoted && (c == '"' || c == '\''))
                quoted = true, quote = c;
            else if (!quoted && c == '#') {
                line = line.substr(0, i);
                break;
            }
        }
        line = Trim(line);
        if (line.empty()) continue;
        if (quoted) return where() + "a quoted value is not closed";
        // Splits at the first colon only, so a value such as host:port keeps its own.
        auto colon = line.find(':');
        if (colon == std::string_view::npos)
            return where() + "expected \"key: value\", got \"" + std::string(line) + "\"";
        auto key = Trim(line.substr(0, colon));
        auto value = Unquote(Trim(line.substr(colon + 1)));
        if (!seen.insert(std::string(key)).second) return where() + "\"" + std::string(key) + "\" is set twice";
        if (auto why = Apply(key, value, folder, out)) return where() + *why;
    }
    return std::nullopt;
}

std::string_view Services::FormatName(AdFormat format) {
    for (auto& [f, name] : kFormats)
        if (f == format) return name;
    return "unknown";
}

std::string_view Services::PlatformName(ReportedPlatform platform) {
    switch (platform) {
    case ReportedPlatform::Android:
        return "Android";
    case ReportedPlatform::IPhone:
        return "IPhonePlayer";
    case ReportedPlatform::Desktop:
        return "Desktop";
    }
    // Reached only by a value outside the enum.
    return "Desktop";
}

} // namespace platform
