#pragma once
/// Templates: object trees written in YAML, parsed once into hidden template objects and cloned from then on.
///
///     name: Pin                       # an object; every key is optional
///     tag: Pin
///     layer: Stone                    # a layer name or number
///     position: [0, 2, 0]             # local; rotation is Euler degrees, scale one number or three
///     components:
///       - type: PullPin2D
///         TimeMove: 1.2
///         BoxPhysic2D: "@Body"        # a reference inside this file, by path from its root
///     children:
///       - template: prefabs/pin_skin.yaml   # another template, with overrides:
///         name: Skin
///         SpriteRenderer: {color: "#ffc53d"}   # edits the first component of that type ("Type#1" the second)
///         patch:
///           "Handle/Glow": {active: false}     # edits a descendant of the nested template
///
/// An interface object has `rect:` with the fields of its rectangle. Any unknown key, type, field, reference or
/// file is a ContentError naming the file and line; nothing is skipped.
#include "engine/content/scenes.h"
#include "engine/scene/object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Templates {
public:
    /// The template of a content file, built on first use.
    static Object& Load(std::string_view path);
    /// Builds a template from YAML text (tests and tools); `name` stands for the file in messages.
    static Object& FromText(std::string_view yaml, std::string_view name);
    /// Lets go of the template of a content file, if it is built, with what only it holds (its pictures among
    /// them); copies made of it live on, and the next Load builds it again. For templates used once at a time,
    /// such as levels.
    static void Release(std::string_view path);
    /// Whether the template of a content file is built now.
    [[nodiscard]] static bool IsLoaded(std::string_view path);
    static void Clear();
};

/// Copies a template or a live subtree under parent (keeping local placement). References inside the subtree
/// (handles, bindings, joints) point into the copy. An active copy wakes and enables inside this call.
Object& Instantiate(const Object& original, Transform* parent = nullptr);
Object& Instantiate(std::string_view templatePath, Transform* parent = nullptr);
/// The copy's counterpart of a component of the original.
template <class T> T& Instantiate(const T& component, Transform* parent = nullptr) {
    const Object& original = component.object();
    Object& copy = Instantiate(original, parent);
    const auto& from = original.Components();
    const auto& to = copy.Components();
    for (std::size_t i = 0, j = 0; i < from.size() && j < to.size(); ++i) {
        if (!from[i]->IsAlive()) continue;
        if (from[i].get() == &component) return dynamic_cast<T&>(*to[j]);
        ++j;
    }
    throw std::logic_error("component missing from its copy");
}

/// Opens a scene file (`objects: [...]`): alone, in place of every non-persistent object, or added beside the open
/// scenes (see Scenes).
void LoadScene(std::string_view path, LoadSceneMode mode = LoadSceneMode::Single);

/// A scene read while the frames go on: one root object is built a frame, and the scene switches in at the first
/// frame at which it is built and its activation is allowed. Loads switch in in the order they were started, so
/// a scene added after one loaded alone is not swept away by it.
class SceneLoad {
public:
    /// From 0 to 0.9 while building, 0.9 while waiting for activation, 1 once switched in.
    [[nodiscard]] float Progress() const;
    [[nodiscard]] bool IsDone() const { return done_; }
    /// The content error that stopped it, or empty.
    [[nodiscard]] const std::string& Error() const { return error_; }
    /// The roots built so far, still templates (inactive, in no scene): what a loading screen may prepare from
    /// before they switch in.
    [[nodiscard]] std::vector<Object*> Built() const;
    void SetAllowActivation(bool allow) { allow_ = allow; }
    [[nodiscard]] bool AllowActivation() const { return allow_; }

private:
    friend std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view path, LoadSceneMode mode);
    friend struct SceneLoader;
    std::string path_;
    LoadSceneMode mode_ = LoadSceneMode::Single;
    std::size_t total_ = 0;
    std::vector<Handle<Object>> built_;
    bool allow_ = true;
    bool done_ = false;
    std::string error_;
};

/// Starts reading a scene file; the file itself is parsed at once, so a missing or broken file is a ContentError
/// here. A fault found while building later ends the load with Error() set and logged, the current scene intact.
std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view path, LoadSceneMode mode = LoadSceneMode::Single);

} // namespace engine
