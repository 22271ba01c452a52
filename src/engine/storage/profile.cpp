/*
 * Claims a folder for this process by holding an exclusive flock on a file inside it, and
 * remembers the claim in one state shared by the whole process. Open fills that state only after
 * its last step succeeds, and Close empties it. A descriptor of zero or more is what marks a
 * folder as held.
 */
#include "engine/storage/profile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

struct State {
    fs::path folder;
    int lockFd = -1;
};

State& Current() {
    static State state;
    return state;
}

// An id of 4321 followed by a newline comes back as 4321; an empty file or a failed read gives an
// empty string.
std::string ReadOwner(int fd) {
    char text[32] = {};
    ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    std::string pid = n > 0 ? std::string(text, static_cast<std::size_t>(n)) : std::string();
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' '))
        pid.pop_back();
    return pid;
}

} // namespace

fs::path Profile::DefaultFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "pinpolish";
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / ".local" / "share" / "pinpolish";
}

std::optional<std::string> Profile::Open(const fs::path& folder) {
    State& s = Current();
    if (s.lockFd >= 0) return fmt::format("The profile {} is already open.", s.folder.string());

    std::error_code error;
    fs::create_directories(folder, error);
    if (error || !fs::is_directory(folder))
        return fmt::format("Cannot create the profile folder {}: {}.", folder.string(),
                           error ? error.message() : "a file of that name is in the way");
    fs::path lockPath = folder / kLockName;
    // O_TRUNC is left out because the file may belong to a running copy whose id ReadOwner has yet
    // to read. O_CLOEXEC keeps a program started through exec from inheriting the descriptor, and
    // the lock with it.
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return fmt::format("Cannot write to the profile folder {}: {}.", folder.string(), std::strerror(errno));
    // The kernel drops the claim when the process ends, however it ends, so a crash leaves no stale lock.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        std::string owner = ReadOwner(fd);
        ::close(fd);
        if (owner.empty())
            return fmt::format("Another copy of the game is already using the profile {}.", folder.string());
        return fmt::format("Another copy of the game (process {}) is already using the profile {}.", owner,
                           folder.string());
    }
    std::string pid = std::to_string(::getpid()) + "\n";
    // Emptied first: 99 and a newline written over a longer 12345 would leave the digits 45
    // behind.
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size())) {
        // Taken before the close, which may change errno.
        std::string reason = std::strerror(errno);
        ::close(fd);
        return fmt::format("Cannot write to the profile folder {}: {}.", folder.string(), reason);
    }
    s.folder = folder;
    s.lockFd = fd;
    return std::nullopt;
}

// The id is wiped while the lock is still held; after the close another copy may already have
// written its own. The file itself stays in the folder.
void Profile::Close() {
    State& s = Current();
    if (s.lockFd < 0) return;
    ::ftruncate(s.lockFd, 0);
    ::close(s.lockFd);
    s.lockFd = -1;
    s.folder.clear();
}

bool Profile::IsOpen() { return Current().lockFd >= 0; }
const fs::path& Profile::Folder() { return Current().folder; }

} // namespace engine
