/*
 * Reads, replaces, moves and lists files, keeping no state between calls. Raw POSIX errors that
 * matter to the caller go through Fail, which turns an errno value into the exception type
 * std::filesystem throws, so callers handle one type. Saving runs in a fixed order: fill a
 * temporary, sync it, rename it, then sync the directory. Move and SetAside test the destination
 * name itself, so a dangling link there also counts as taken.
 */
#include "engine/storage/files.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const char* what, const fs::path& path, int error) {
    throw fs::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

void WriteFully(int fd, std::string_view bytes, const fs::path& path) {
    // One write may accept only part of the data: if it takes 4 of 10 bytes, remove_prefix leaves
    // the last 6 for the next round. A call interrupted by a signal is repeated.
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail("cannot write", path, errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

void SyncDirectory(const fs::path& directory) {
    int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return; // some file systems do not allow it; the rename itself still happened
    ::fsync(fd);
    ::close(fd);
}

std::vector<fs::path> List(const fs::path& directory, bool directories) {
    std::vector<fs::path> out;
    for (const fs::directory_entry& e : fs::directory_iterator(directory))
        if (directories ? e.is_directory() : e.is_regular_file()) out.push_back(e.path());
    // The iterator yields entries in no defined order.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

std::string Files::ReadAll(const Path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) Fail("cannot read", file, errno ? errno : ENOENT);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) Fail("cannot read", file, EIO);
    return bytes;
}

void Files::WriteAtomic(const Path& file, std::string_view bytes) {
    // Kept in the target's own directory because rename cannot cross file systems.
    Path temporary = file;
    temporary += ".writing";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) Fail("cannot create", temporary, errno);
    try {
        WriteFully(fd, bytes, temporary);
        // Must precede the rename, or a crash could leave the new name on incomplete contents.
        if (::fsync(fd) != 0) Fail("cannot sync", temporary, errno);
    } catch (...) {
        ::close(fd);
        ::unlink(temporary.c_str());
        throw;
    }
    ::close(fd);
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        // Saved first, since unlink may overwrite errno.
        int error = errno;
        ::unlink(temporary.c_str());
        Fail("cannot replace", file, error);
    }
    SyncDirectory(file.parent_path());
}

bool Files::Exists(const Path& file) { return fs::is_regular_file(file); }
bool Files::DirectoryExists(const Path& directory) { return fs::is_directory(directory); }

void Files::Delete(const Path& file) {
    std::error_code ignored;
    // A dangling link is not a regular file, so is_symlink is asked too; remove then takes the
    // link, not its target. Directories are left alone.
    if (fs::is_regular_file(file, ignored) || fs::is_symlink(file, ignored)) fs::remove(file);
}

void Files::Move(const Path& from, const Path& to) {
    if (fs::exists(fs::symlink_status(to))) Fail("destination exists", to, EEXIST);
    fs::rename(from, to);
}

void Files::Copy(const Path& from, const Path& to) { fs::copy_file(from, to, fs::copy_options::none); }

void Files::CreateDirectories(const Path& directory) { fs::create_directories(directory); }

void Files::DeleteTree(const Path& directory) {
    std::error_code ignored;
    if (fs::is_directory(directory, ignored)) fs::remove_all(directory);
}

std::vector<Files::Path> Files::ListFiles(const Path& directory) { return List(directory, false); }
std::vector<Files::Path> Files::ListDirectories(const Path& directory) { return List(directory, true); }

std::chrono::system_clock::time_point Files::LastWriteTime(const Path& file) {
    std::error_code error;
    auto time = fs::last_write_time(file, error);
    if (error) return {};
    // file_clock may count from another epoch than the system clock.
    return std::chrono::file_clock::to_sys(time);
}

Files::Path Files::SetAside(const Path& file) {
    for (int n = 1;; ++n) {
        Path aside = file;
        aside += ".damaged-" + std::to_string(n);
        // With ".damaged-1" present, n = 1 is skipped and ".damaged-2" is tried.
        if (fs::exists(fs::symlink_status(aside))) continue;
        // link + unlink instead of rename: rename would replace a file that appeared meanwhile.
        if (::link(file.c_str(), aside.c_str()) != 0) {
            if (errno == EEXIST) continue;
            Fail("cannot set aside", file, errno);
        }
        ::unlink(file.c_str());
        return aside;
    }
}

} // namespace engine
