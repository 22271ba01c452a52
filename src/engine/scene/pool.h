#pragma once
/// Pools of template instances, one pool per template. Effects, particles and projectiles come from here:
///
///     Object& puff = Pool::Spawn(*smokeTemplate, &level.transform());
///     Pool::Despawn(puff, 3.0f);   // back to the pool after three seconds
///
/// A spawned instance is active under the given parent with the template's local placement. A despawned one is
/// switched off and kept under a hidden holder that survives changes of screen. An instance destroyed meanwhile
/// (with its parent, say) is simply forgotten.
#include "engine/scene/object.h"

namespace engine {

class Pool {
public:
    /// A free instance of the template, or a new copy when none is free.
    static Object& Spawn(const Object& original, Transform* parent = nullptr);
    /// Returns an instance to its pool now, or after `delay` seconds of scaled time. An object that did not come
    /// from a pool is destroyed instead.
    static void Despawn(Object& instance, float delay = 0);
    /// Free instances kept for a template.
    [[nodiscard]] static std::size_t FreeCount(const Object& original);
    /// Destroys every free instance and forgets pending returns (tests, a change of profile).
    static void Clear();
};

} // namespace engine
