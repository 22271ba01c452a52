#pragma once
/// Loading of content files by path relative to the content folder, each loaded once and shared.
/// Modules register a loader per asset class (pictures, models, sounds); registered structs (tuning and
/// catalogs) load from YAML without a loader of their own.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

class Assets {
public:
    /// The content folder: $PP_CONTENT, else the first of <program>/../../../content, <program>/content and
    /// the working folder's content/ that exists.
    static const std::filesystem::path& ContentRoot();
    static void SetContentRoot(std::filesystem::path root);
    /// The full path of a content file; a ContentError when it does not exist.
    static std::filesystem::path Resolve(std::string_view relative);
    static bool Exists(std::string_view relative);

    template <class T> static void RegisterLoader(std::function<std::shared_ptr<T>(const std::string& path)> loader) {
        Loaders()[std::type_index(typeid(T))] = [loader](const std::string& p) -> std::shared_ptr<void> {
            return loader(p);
        };
    }
    /// The asset at path, loaded on first use; errors are ContentErrors naming the file.
    template <class T> static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadErased(std::type_index(typeid(T)), path, &DefaultLoader<T>));
    }
    /// Forgets every loaded asset (tests).
    static void Clear();

private:
    using Erased = std::function<std::shared_ptr<void>(const std::string&)>;
    static std::map<std::type_index, Erased>& Loaders();
    static std::shared_ptr<void> LoadErased(std::type_index type, std::string_view path,
                                            std::shared_ptr<void> (*fallback)(const std::string&));
    template <class T> static std::shared_ptr<void> DefaultLoader(const std::string& path);
};

} // namespace engine
