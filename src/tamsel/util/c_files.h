#pragma once
/// File and directory helpers of the framework. Operations on things that may be missing do nothing,
/// listings can give bare names, and paths split and join on either slash. Other file-system errors
/// are thrown as std::filesystem::filesystem_error.
#include <chrono>
#include <string>
#include <vector>

namespace Tamsel::C {

[[nodiscard]] bool FileExists(const std::string& filePath);
void DeleteFile(const std::string& filePath);
/// Fails when the source is missing or the destination exists.
void MoveFile(const std::string& sourcePath, const std::string& destPath);
/// Never overwrites: an existing destination is an error.
void CopyFile(const std::string& sourcePath, const std::string& destPath);
/// Last write time in universal time; the Unix epoch for a missing file.
[[nodiscard]] std::chrono::system_clock::time_point GetTimestamp(const std::string& filePath);
/// The last component's extension with its dot, or "".
[[nodiscard]] std::string GetExtension(const std::string& path);
[[nodiscard]] bool DirectoryExists(const std::string& directoryPath);
void CreateDirectory(const std::string& directoryPath);
void MoveDirectory(const std::string& sourcePath, const std::string& destPath);
void DeleteDirectory(const std::string& directoryPath);
/// Directories directly inside path, written with forward slashes.
[[nodiscard]] std::vector<std::string> GetDirectories(const std::string& path, bool getFullPaths = true);
[[nodiscard]] std::vector<std::string> GetFiles(const std::string& path, bool getFullPaths = true);
[[nodiscard]] bool UsesForwardSlash(const std::string& path);
/// The directory holding the last component; a trailing separator is skipped. A path without any slash
/// logs an error and throws std::out_of_range.
[[nodiscard]] std::string GetDirectoryPath(const std::string& path);
[[nodiscard]] std::string CombinePathAndFilename(const std::string& directoryPath,
                                                 const std::string& fileOrDirectoryName);

} // namespace Tamsel::C
