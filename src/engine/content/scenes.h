#pragma once
/// The scenes of the build and the scenes open now. The build is the list in kBuildList, in build order; a
/// scene is named by its file's name without folder or extension ("scenes/loading.yaml" is "loading"), and every
/// call that takes a scene takes its name or its path.
///
/// A scene loaded alone (LoadSceneMode::Single) closes every open scene; one added (Additive) opens beside them.
/// Objects made while the game runs, not read from a scene file, belong to the first open scene.
///
///     # scenes.yaml
///     scenes:
///       - scenes/loading.yaml
///       - scenes/game_play.yaml
#include "engine/core/event.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

enum class LoadSceneMode { Single, Additive };

struct SceneInfo {
    std::string path;
    std::string name;
    /// Its place in the build, or -1 for a scene file the build does not list.
    int buildIndex = -1;
};

class Scenes {
public:
    /// The open scenes: the one loaded alone first, then the added ones in the order they were loaded.
    [[nodiscard]] static std::vector<SceneInfo> Loaded();
    [[nodiscard]] static int LoadedCount();
    [[nodiscard]] static bool IsLoaded(std::string_view scene);

    /// How many scenes the build lists; a content folder without kBuildList has none.
    [[nodiscard]] static int BuildCount();
    /// The path of the build's scene at index; empty outside [0, BuildCount()).
    [[nodiscard]] static std::string BuildPath(int index);
    /// The build index of a scene by name or path; -1 when the build does not list it.
    [[nodiscard]] static int BuildIndex(std::string_view scene);
    /// "scenes/loading.yaml" -> "loading".
    [[nodiscard]] static std::string NameOf(std::string_view path);

    /// Closes the first open scene of that name or path: its objects are destroyed at the frame's end, except
    /// those made persistent since. False, and nothing happens, when no such scene is open.
    static bool Unload(std::string_view scene);

    /// Raised once a scene has been switched in, its objects awake.
    static Event<const SceneInfo&> loaded;

    /// Forgets the open scenes and abandons the loads still under way, without touching objects (tests, after
    /// the world is cleared): a load left waiting would otherwise hold back every later one.
    static void Forget();

    static constexpr const char* kBuildList = "scenes.yaml";
};

namespace detail {
/// Called by the loaders once a scene's roots are in the world.
void SceneOpened(const std::string& path, LoadSceneMode mode, const std::vector<Object*>& roots);
/// Ends every load under way, unfinished; its built parts are left to whoever clears the world.
void AbandonSceneLoads();
} // namespace detail

} // namespace engine
