/*
 * Answers questions about the machine, the player's language and the build, and hands web
 * addresses to an external program. Queries that can come up empty fall back to a fixed or simpler
 * answer, and some let the services settings override the system. Two things are held between
 * calls: the device id, cached together with the profile folder it came from, and the name of the
 * opener program.
 */
#include "platform/device/device.h"

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/profile.h"
#include "platform/journal/journal.h"
#include "platform/services/service_settings.h"

#include <SDL.h>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <openssl/rand.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// <unistd.h> declares it only for GNU sources.
extern char** environ; // NOLINT(readability-redundant-declaration)

namespace platform {
namespace {

// Two digits a byte make an id of 32 characters. IsId checks that length, so another size here
// would make every stored id invalid and replace it.
constexpr std::size_t kIdBytes = 16;
constexpr const char* kProductNameFile = "/sys/class/dmi/id/product_name";

std::string& Opener() {
    static std::string opener = "xdg-open";
    return opener;
}

/// The id of the profile folder it belongs to (empty: no profile), so a folder is read at most once a run.
struct KnownId {
    std::filesystem::path folder;
    std::string id;
};

KnownId& Known() {
    static KnownId known;
    return known;
}

// Accepts exactly the form NewId writes; an id retyped in lower case is refused.
bool IsId(std::string_view text) {
    return text.size() == 2 * kIdBytes &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(c) && !std::islower(c); });
}

std::string NewId() {
    unsigned char bytes[kIdBytes];
    // A failed draw throws rather than giving a predictable id, and the exception leaves UniqueId
    // too.
    if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("no random bytes for the device id");
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string id;
    for (unsigned char b : bytes) {
        // High half first: 0xA7 gives index 10, "A", then index 7, "7".
        id += kDigits[b >> 4];
        id += kDigits[b & 0xF];
    }
    return id;
}

std::string Trimmed(std::string text) {
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    // base() of the reverse search points just past the last non-blank character. In a text of
    // blanks alone it is the beginning, so everything goes.
    text.erase(std::find_if_not(text.rbegin(), text.rend(), blank).base(), text.end());
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
    return text;
}

bool IsWebAddress(std::string_view address) {
    const auto startsWith = [&](std::string_view scheme) {
        return address.size() > scheme.size() &&
               std::equal(scheme.begin(), scheme.end(), address.begin(),
                          [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    };
    if (!startsWith("http://") && !startsWith("https://")) return false;
    // Refuses spaces and control characters, including a zero byte, which would cut the argument
    // short. The cast keeps bytes of 0x80 and above from turning negative and being refused as
    // well.
    return std::none_of(address.begin(), address.end(),
                        [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == '\x7f'; });
}

// File trouble is logged and swallowed, so an id comes back even when it can't be read or kept. An
// empty folder means no profile, and no file is touched.
std::string ReadOrMakeId(const std::filesystem::path& folder) {
    if (folder.empty()) return NewId();
    const auto file = folder / Device::kIdFile;
    try {
        if (engine::Files::Exists(file)) {
            std::string stored = Trimmed(engine::Files::ReadAll(file));
            if (IsId(stored)) return stored;
            engine::Log::Warn("{} holds no device id; a new one replaces it", file.string());
        }
    } catch (const std::exception& e) {
        engine::Log::Warn("The device id cannot be read ({}); a new one replaces it", e.what());
    }
    std::string id = NewId();
    try {
        engine::Files::WriteAtomic(file, id + "\n");
    } catch (const std::exception& e) {
        engine::Log::Warn("The device id cannot be kept ({}); it lasts for this run only", e.what());
    }
    return id;
}

} // namespace

std::string Device::UniqueId() {
    const std::filesystem::path folder =
        engine::Profile::IsOpen() ? engine::Profile::Folder() : std::filesystem::path{};
    KnownId& known = Known();
    // Comparing folders makes a change of profile read the other id. With no profile the folder is
    // empty both times, so the id holds until a profile is opened; closing that one later draws a
    // fresh id.
    if (!known.id.empty() && known.folder == folder) return known.id;
    known = {folder, ReadOrMakeId(folder)};
    return known.id;
}

std::string Device::Name() {
    char host[256] = {};
    // One byte is held back because a name that is cut off may come without its terminating zero.
    if (gethostname(host, sizeof host - 1) != 0 || host[0] == '\0') return "unknown";
    return host;
}

std::string Device::Model() {
    std::ifstream in(kProductNameFile);
    std::string product;
    // If the file can't be opened, the line stays empty and the processor architecture is used
    // instead.
    std::getline(in, product);
    product = Trimmed(product);
    if (!product.empty()) return product;
    utsname system{};
    if (uname(&system) == 0 && system.machine[0] != '\0') return system.machine;
    return "unknown";
}

std::string Device::OperatingSystem() {
    utsname system{};
    if (uname(&system) != 0) return "unknown";
    return std::string(system.sysname) + " " + system.release;
}

int Device::MemoryMegabytes() {
    int set = Services::Settings().memoryMegabytes;
    return set > 0 ? set : SDL_GetSystemRAM();
}

std::string Device::Language() {
    if (const auto& set = Services::Settings().language; !set.empty()) return set;
    // The first variable that isn't empty decides, even if it names no language: LC_ALL=C with
    // LANG=de_DE gives "en". "de_DE.UTF-8" gives "de".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (!locale || !*locale) continue;
        std::string code(locale, std::min<std::size_t>(2, std::strlen(locale)));
        const bool letters = code.size() == 2 && std::isalpha(static_cast<unsigned char>(code[0])) &&
                             std::isalpha(static_cast<unsigned char>(code[1]));
        // "C.UTF-8" is cut to "C." and fails the letter test. "POSIX" would pass as "po", so the
        // whole name is compared.
        if (!letters || code == "C" || std::string_view(locale) == "POSIX") return "en";
        for (char& c : code)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return code;
    }
    return "en";
}

std::string Device::AppVersion() {
    const auto& set = Services::Settings().appVersion;
    return set.empty() ? std::string(PP_VERSION) : set;
}

std::string Device::AppIdentifier() { return PP_APP_ID; }

bool Device::OpenUrl(std::string_view address) {
    if (!IsWebAddress(address)) {
        engine::Log::Warn("Not a web address, so not opened: \"{}\"", address);
        return false;
    }
    // Recorded before the opener is tried, so the journal also holds addresses that were merely
    // logged or whose opener failed to start.
    Journal::Record("browser", "OpenUrl", nlohmann::json{{"address", std::string(address)}});
    const std::string program = Opener();
    if (program.empty()) {
        engine::Log::Info("Open {}", address);
        return true;
    }
    // An owned copy, because a string_view need not end in a zero and argv wants writable text.
    std::string url(address);
    char* argv[] = {const_cast<char*>(program.c_str()), url.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns the error number itself rather than setting errno, and looks the
    // program up in PATH.
    if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ); error != 0) {
        engine::Log::Warn("{} cannot be started to open {}: {}", program, address, std::strerror(error));
        return false;
    }
    // The opener hands the address over and ends; someone must reap it, and the game must not wait.
    std::thread([child] {
        int status = 0;
        // A signal can interrupt the wait; without the retry the ended child would stay unreaped.
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    }).detach();
    return true;
}

void Device::SetOpener(std::string program) { Opener() = std::move(program); }

} // namespace platform
