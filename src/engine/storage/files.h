#pragma once
/// The file system as the game uses it. Operations on things that may be missing (Delete, DeleteTree,
/// LastWriteTime) do nothing or answer a default; every other failure throws std::filesystem::filesystem_error
/// naming the path, so callers decide what a failed save means.
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
public:
    using Path = std::filesystem::path;

    /// The whole file as bytes.
    static std::string ReadAll(const Path& file);
    /// Replaces the file with these bytes so that a crash at any point leaves either the old file or the new
    /// one: the bytes go to a temporary beside it, are synced to disk, then renamed over it.
    static void WriteAtomic(const Path& file, std::string_view bytes);

    [[nodiscard]] static bool Exists(const Path& file);
    [[nodiscard]] static bool DirectoryExists(const Path& directory);
    /// Removes a file; a missing file is not an error.
    static void Delete(const Path& file);
    /// Moves or renames a file or directory; an existing destination is an error.
    static void Move(const Path& from, const Path& to);
    /// Copies a file; an existing destination is an error and is left as it was.
    static void Copy(const Path& from, const Path& to);
    /// Creates the directory and its missing parents; an existing one is not an error.
    static void CreateDirectories(const Path& directory);
    /// Removes a directory with everything in it; a missing one is not an error.
    static void DeleteTree(const Path& directory);
    /// Full paths of the files (or directories) directly inside, sorted by name.
    static std::vector<Path> ListFiles(const Path& directory);
    static std::vector<Path> ListDirectories(const Path& directory);
    /// The last write time; the epoch (1970-01-01 UTC) for a missing file.
    static std::chrono::system_clock::time_point LastWriteTime(const Path& file);

    /// Renames a file that cannot be read to "<name>.damaged-N", with the first N not taken, so that nothing is
    /// overwritten, and returns the new path.
    static Path SetAside(const Path& file);
};

} // namespace engine
