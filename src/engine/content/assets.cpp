/*
 * Finds the content folder, turns relative paths into full ones and keeps loaded assets for
 * sharing. The root is searched for on first use and then kept, together with the cache, in one
 * function-local state. Load reaches LoadErased, which looks in the cache, then runs the loader
 * registered for the type or the caller's fallback.
 */
#include "engine/content/assets.h"

#include "engine/content/node.h"

#include <cstdlib>
#include <unistd.h>

namespace engine {
namespace {
// The cache key holds the type as well as the path, so one file loaded as two types gives two
// assets, and the cast back in Load matches what was stored.
struct AssetState {
    std::filesystem::path root;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
};
AssetState& State() {
    static AssetState s;
    return s;
}

std::filesystem::path FindRoot() {
    namespace fs = std::filesystem;
    if (const char* env = std::getenv("PP_CONTENT"); env && *env) return fs::path(env);
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    std::vector<fs::path> candidates;
    if (!ec) {
        fs::path dir = exe.parent_path();
        candidates.push_back(dir / "../../../content");
        candidates.push_back(dir / "../share/pinpolish/content");
        candidates.push_back(dir / "content");
    }
    candidates.push_back(fs::current_path(ec) / "content");
    for (const auto& c : candidates)
        if (fs::is_directory(c, ec)) return fs::weakly_canonical(c, ec);
    return "content";
}
} // namespace

const std::filesystem::path& Assets::ContentRoot() {
    auto& s = State();
    // An empty root means not searched yet, so setting an empty root brings the search back.
    if (s.root.empty()) s.root = FindRoot();
    return s.root;
}

void Assets::SetContentRoot(std::filesystem::path root) {
    State().root = std::move(root);
    // Keys are relative paths and would otherwise still return assets from the old folder.
    State().cache.clear();
}

std::filesystem::path Assets::Resolve(std::string_view relative) {
    std::filesystem::path rel(relative);
    if (rel.is_absolute() || relative.find("..") != std::string_view::npos)
        throw ContentError(std::string(relative) + ":0: content paths are relative and stay inside the content folder");
    std::filesystem::path full = ContentRoot() / rel;
    std::error_code ec;
    if (!std::filesystem::exists(full, ec)) throw ContentError(std::string(relative) + ":0: no such content file");
    return full;
}

bool Assets::Exists(std::string_view relative) {
    std::error_code ec;
    return relative.find("..") == std::string_view::npos && std::filesystem::exists(ContentRoot() / relative, ec);
}

std::map<std::type_index, Assets::Erased>& Assets::Loaders() {
    static std::map<std::type_index, Erased> loaders;
    return loaders;
}

std::shared_ptr<void> Assets::LoadErased(std::type_index type, std::string_view path,
                                         std::shared_ptr<void> (*fallback)(const std::string&)) {
    auto key = std::make_pair(type, std::string(path));
    auto& cache = State().cache;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    auto& loaders = Loaders();
    auto it = loaders.find(type);
    std::shared_ptr<void> asset = it != loaders.end() ? it->second(key.second) : fallback(key.second);
    // A failed load throws before anything is cached, so the next request for the path tries
    // again.
    if (!asset) throw ContentError(key.second + ":0: could not be loaded");
    cache.emplace(key, asset);
    return asset;
}

void Assets::Clear() { State().cache.clear(); }

} // namespace engine
