/*
 * Wraps std::filesystem so that deletes tolerate a missing target, file moves and copies refuse to
 * overwrite, and listings come back sorted. The existence tests guard the deletes and MoveFile,
 * and List does the walking for both GetDirectories and GetFiles. GetExtension, GetDirectoryPath
 * and CombinePathAndFilename work on the text alone, whether or not the path exists.
 */
#include "tamsel/util/c_files.h"

#include "engine/core/log.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

namespace Tamsel::C {

bool FileExists(const std::string& filePath) { return fs::is_regular_file(filePath); }

void DeleteFile(const std::string& filePath) {
    if (FileExists(filePath)) fs::remove(filePath);
}

void MoveFile(const std::string& sourcePath, const std::string& destPath) {
    if (!FileExists(sourcePath))
        throw fs::filesystem_error("source missing", sourcePath,
                                   std::make_error_code(std::errc::no_such_file_or_directory));
    // On POSIX, rename replaces an existing file, so this test has to come first.
    if (fs::exists(destPath))
        throw fs::filesystem_error("destination exists", destPath, std::make_error_code(std::errc::file_exists));
    fs::rename(sourcePath, destPath);
}

void CopyFile(const std::string& sourcePath, const std::string& destPath) {
    fs::copy_file(sourcePath, destPath, fs::copy_options::none);
}

std::chrono::system_clock::time_point GetTimestamp(const std::string& filePath) {
    // With an error_code the call does not throw, so other failures besides a missing file also
    // end in the epoch.
    std::error_code error;
    const auto written = fs::last_write_time(filePath, error);
    if (error) return std::chrono::system_clock::time_point{};
    return std::chrono::file_clock::to_sys(written);
}

std::string GetExtension(const std::string& path) {
    const auto slash = path.find_last_of("/\\");
    const auto dot = path.find_last_of('.');
    // A dot before the last slash belongs to a directory, so "a.b/c" has no extension, and neither
    // has "c.". A name such as ".rc" is all extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash) || dot + 1 == path.size()) return "";
    return path.substr(dot);
}

bool DirectoryExists(const std::string& directoryPath) { return fs::is_directory(directoryPath); }
void CreateDirectory(const std::string& directoryPath) { fs::create_directories(directoryPath); }
void MoveDirectory(const std::string& sourcePath, const std::string& destPath) { fs::rename(sourcePath, destPath); }
void DeleteDirectory(const std::string& directoryPath) {
    if (DirectoryExists(directoryPath)) fs::remove_all(directoryPath);
}

namespace {
std::vector<std::string> List(const std::string& path, bool getFullPaths, bool directories) {
    std::vector<std::string> out;
    for (const auto& entry : fs::directory_iterator(path)) {
        if (directories ? !entry.is_directory() : !entry.is_regular_file()) continue;
        out.push_back(getFullPaths ? entry.path().string() : entry.path().filename().string());
    }
    // directory_iterator promises no order; sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}
} // namespace

std::vector<std::string> GetDirectories(const std::string& path, bool getFullPaths) {
    auto out = List(path, getFullPaths, true);
    for (auto& p : out)
        std::replace(p.begin(), p.end(), '\\', '/');
    return out;
}

std::vector<std::string> GetFiles(const std::string& path, bool getFullPaths) {
    return List(path, getFullPaths, false);
}

bool UsesForwardSlash(const std::string& path) { return path.find('/') != std::string::npos; }

std::string GetDirectoryPath(const std::string& path) {
    // One forward slash anywhere makes it the only separator: "a\b/c" gives "a\b".
    const char separator = UsesForwardSlash(path) ? '/' : '\\';
    auto at = path.find_last_of(separator);
    // "a/b/" finds its last separator at 3, searches again from 2 and gives "a". A lone "/" has
    // nothing before it and ends in the error.
    if (at != std::string::npos && at + 1 == path.size())
        at = at == 0 ? std::string::npos : path.find_last_of(separator, at - 1);
    if (at == std::string::npos) {
        engine::Log::Error("Path provided is not a directory path as it contains no slashes.");
        throw std::out_of_range("path");
    }
    return path.substr(0, at);
}

std::string CombinePathAndFilename(const std::string& directoryPath, const std::string& fileOrDirectoryName) {
    // back() is undefined on an empty string, so that case is answered first.
    const char last = directoryPath.empty() ? '\0' : directoryPath.back();
    return directoryPath + (last == '/' || last == '\\' ? "" : "/") + fileOrDirectoryName;
}

} // namespace Tamsel::C
