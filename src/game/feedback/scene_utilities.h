#pragma once
/// Small helpers the level elements, characters, screens and the rope builder share.
#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <string_view>
#include <vector>

namespace engine {
class Collider2D;
}

namespace game {

class Utility {
public:
    Utility() = delete;
    /// Destroys every child now, the last first, so that the holder can be filled again at once.
    static void Clear(engine::Transform& holder);
    static void IgnoreCollision2DListColliderWithCollider(const std::vector<engine::Collider2D*>& list,
                                                          engine::Collider2D& collider);
    static void IgnoreCollision2DListColliderWithCollider(engine::Collider2D& collider,
                                                          const std::vector<engine::Collider2D*>& list);
    static void IgnoreCollision2DListColliderWithListCollider(const std::vector<engine::Collider2D*>& a,
                                                              const std::vector<engine::Collider2D*>& b);
};

/// The screens' form of the same clearing.
class UtilEx {
public:
    UtilEx() = delete;
    static void Clear(engine::Transform& holder) { Utility::Clear(holder); }
};

/// What the rope builder needs.
class ObjectUtils {
public:
    ObjectUtils() = delete;
    /// value wrapped into [0, count); 0 when count is not positive.
    [[nodiscard]] static int Repeat(int value, int count);
    /// The element at the wrapped index; the list must not be empty.
    template <class T> [[nodiscard]] static const T& GetRepeat(const std::vector<T>& list, int index) {
        return list[static_cast<std::size_t>(Repeat(index, static_cast<int>(list.size())))];
    }
    static engine::Object& InstantiatePrefab(const engine::Object& original, engine::Transform* parent);
    /// The first descendant of that name, depth first (a bone or an anchor of a model's copy), or nullptr.
    [[nodiscard]] static engine::Transform* FindDescendant(const engine::Transform& root, std::string_view name);
    /// Destroys the objects carrying a T on the holder and its active descendants, the last found first: now, or
    /// at the end of the frame.
    template <class T> static void ClearChildrenOfType(engine::Transform& holder, bool immediate) {
        std::vector<T*> found = holder.object().GetComponentsInChildren<T>();
        for (auto it = found.rbegin(); it != found.rend(); ++it)
            DestroyObject((*it)->object(), immediate);
    }
    /// The mean of the vectors; zero for none.
    [[nodiscard]] static engine::vec3 AverageVectors(const std::vector<engine::vec3>& vectors);
    /// Every T in the scene, inactive ones too.
    template <class T> [[nodiscard]] static std::vector<T*> GetSceneObjectsOfType() {
        return engine::World::Main().FindObjectsOfType<T>(true);
    }

private:
    static void DestroyObject(engine::Object& object, bool immediate);
};

} // namespace game
