/*
 * Keeps the list of open scenes and reads the list of scenes in the build. The loaders report a
 * scene through SceneOpened, which records its roots as handles and then raises the loaded event;
 * Unload looks a scene up, destroys what remains of its roots and drops its entry. The order of
 * the list matters, since closing the scene at the front also destroys root objects that belong to
 * no other scene. The build list is not cached: the build queries parse its file again at each
 * call.
 */
#include "engine/content/scenes.h"

#include "engine/content/assets.h"
#include "engine/content/node.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace engine {

Event<const SceneInfo&> Scenes::loaded;

namespace {

struct OpenScene {
    SceneInfo info;
    std::vector<Handle<Object>> roots;
};

std::vector<OpenScene>& Open() {
    static std::vector<OpenScene> open;
    return open;
}

bool Names(const SceneInfo& info, std::string_view scene) { return info.path == scene || info.name == scene; }

std::vector<std::string> BuildList() {
    std::vector<std::string> paths;
    if (!Assets::Exists(Scenes::kBuildList)) return paths;
    const Node doc = ParseYamlFile(Assets::Resolve(Scenes::kBuildList).string(), Scenes::kBuildList);
    const Node& scenes = doc.At("scenes");
    if (!scenes.IsSequence()) throw ContentError(scenes, "expected a list of scene files");
    for (const Node& entry : scenes.Items()) {
        if (!Assets::Exists(entry.Scalar())) throw ContentError(entry, "no scene file '" + entry.Scalar() + "'");
        paths.push_back(entry.Scalar());
    }
    return paths;
}

// Tells the scenes apart by address, so closing has to be a reference to an element of Open()
// itself, not a copy.
bool BelongsToAnotherScene(const Object& root, const OpenScene& closing) {
    for (const OpenScene& scene : Open()) {
        if (&scene == &closing) continue;
        for (const Handle<Object>& h : scene.roots)
            if (h.Get() == &root) return true;
    }
    return false;
}

} // namespace

std::vector<SceneInfo> Scenes::Loaded() {
    std::vector<SceneInfo> infos;
    for (const OpenScene& scene : Open())
        infos.push_back(scene.info);
    return infos;
}

int Scenes::LoadedCount() { return static_cast<int>(Open().size()); }

bool Scenes::IsLoaded(std::string_view scene) {
    return std::any_of(Open().begin(), Open().end(), [&](const OpenScene& s) { return Names(s.info, scene); });
}

int Scenes::BuildCount() { return static_cast<int>(BuildList().size()); }

std::string Scenes::BuildPath(int index) {
    const auto paths = BuildList();
    return index >= 0 && index < static_cast<int>(paths.size()) ? paths[static_cast<std::size_t>(index)] : "";
}

int Scenes::BuildIndex(std::string_view scene) {
    const auto paths = BuildList();
    for (std::size_t i = 0; i < paths.size(); ++i)
        if (paths[i] == scene || NameOf(paths[i]) == scene) return static_cast<int>(i);
    return -1;
}

std::string Scenes::NameOf(std::string_view path) {
    if (const auto slash = path.rfind('/'); slash != std::string_view::npos) path.remove_prefix(slash + 1);
    // The folder is gone by now, so a dot in a folder name does no harm, and only the last
    // extension is cut: 'maps/v1.2/cave.old.yaml' gives 'cave.old'.
    if (const auto dot = path.rfind('.'); dot != std::string_view::npos) path = path.substr(0, dot);
    return std::string(path);
}

bool Scenes::Unload(std::string_view scene) {
    auto& open = Open();
    const auto it = std::find_if(open.begin(), open.end(), [&](const OpenScene& s) { return Names(s.info, scene); });
    if (it == open.end()) return false;
    // The game may have destroyed a root already, so its handle can be empty; a persistent root
    // outlives its scene.
    for (const Handle<Object>& h : it->roots)
        if (Object* o = h.Get(); o && !o->IsDestroyed() && !o->Persistent()) o->Destroy();
    if (it == open.begin()) {
        // What the game made at run time goes with the first scene.
        for (const auto& o : World::Main().Objects())
            if (!o->IsDestroyed() && !o->IsTemplate() && !o->Persistent() && !o->transform().Parent() &&
                !BelongsToAnotherScene(*o, *it))
                o->Destroy();
    }
    // Erased last, because the loop above still compares against this entry. The next scene in the
    // list then becomes the first.
    open.erase(it);
    return true;
}

void Scenes::Forget() {
    Open().clear();
    detail::AbandonSceneLoads();
}

void detail::SceneOpened(const std::string& path, LoadSceneMode mode, const std::vector<Object*>& roots) {
    auto& open = Open();
    if (mode == LoadSceneMode::Single) open.clear();
    OpenScene scene;
    scene.info = {path, Scenes::NameOf(path), Scenes::BuildIndex(path)};
    for (Object* root : roots)
        scene.roots.emplace_back(root);
    open.push_back(std::move(scene));
    // Handlers get a copy: one that opens or closes a scene changes the vector, which could leave
    // a reference into it dangling.
    const SceneInfo info = open.back().info;
    Scenes::loaded.Raise(info);
}

} // namespace engine
