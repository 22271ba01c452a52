/*
 * Stateless helpers for emptying holders, switching off collisions between groups of colliders,
 * and searching, indexing and averaging for code that builds objects. The list forms of the
 * collision helper all end in the one that takes a list and a single collider.
 */
#include "game/feedback/scene_utilities.h"

#include "engine/content/templates.h"
#include "engine/physics/physics2d.h"

namespace game {

void Utility::Clear(engine::Transform& holder) {
    // A copy: each destruction takes its child out of the list.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::vector<engine::Transform*> children = holder.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        (*it)->object().DestroyImmediate();
}

void Utility::IgnoreCollision2DListColliderWithCollider(const std::vector<engine::Collider2D*>& list,
                                                        engine::Collider2D& collider) {
    for (engine::Collider2D* c : list)
        engine::Physics2D::IgnoreCollision(*c, collider);
}

void Utility::IgnoreCollision2DListColliderWithCollider(engine::Collider2D& collider,
                                                        const std::vector<engine::Collider2D*>& list) {
    IgnoreCollision2DListColliderWithCollider(list, collider);
}

void Utility::IgnoreCollision2DListColliderWithListCollider(const std::vector<engine::Collider2D*>& a,
                                                            const std::vector<engine::Collider2D*>& b) {
    // Covers every pair across the two lists: 3 colliders against 2 make 6 calls. Pairs within one
    // list are not touched.
    for (engine::Collider2D* c : b)
        IgnoreCollision2DListColliderWithCollider(a, *c);
}

int ObjectUtils::Repeat(int value, int count) {
    // Also keeps the remainder below from dividing by zero.
    if (count <= 0) return 0;
    const int r = value % count;
    // The remainder takes the sign of value: for a count of 4, -1 gives -1 and becomes 3, while 9
    // gives 1 and stays.
    return r < 0 ? r + count : r;
}

engine::Object& ObjectUtils::InstantiatePrefab(const engine::Object& original, engine::Transform* parent) {
    return engine::Instantiate(original, parent);
}

// The root's own name is not tested. A child is compared before its descendants, and its whole
// branch before the next sibling, so a deep match in the first branch wins over a direct child
// further on.
engine::Transform* ObjectUtils::FindDescendant(const engine::Transform& root, std::string_view name) {
    for (engine::Transform* child : root.Children()) {
        if (child->object().Name() == name) return child;
        if (engine::Transform* found = FindDescendant(*child, name)) return found;
    }
    return nullptr;
}

engine::vec3 ObjectUtils::AverageVectors(const std::vector<engine::vec3>& vectors) {
    // Without this the division below would be by zero.
    if (vectors.empty()) return engine::vec3(0.0f);
    engine::vec3 sum(0.0f);
    for (const engine::vec3& v : vectors)
        sum += v;
    return sum / static_cast<float>(vectors.size());
}

void ObjectUtils::DestroyObject(engine::Object& object, bool immediate) {
    if (immediate)
        object.DestroyImmediate();
    else
        object.Destroy();
}

} // namespace game
