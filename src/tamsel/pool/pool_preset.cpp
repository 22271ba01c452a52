/*
 * Feeds preset contents to MagicPool when a PoolEntry awakes, clears its shared state when that
 * entry is destroyed, and times automatic despawns.
 */
#include "tamsel/pool/pool_preset.h"

#include "engine/content/type.h"
#include "tamsel/pool/magic_pool.h"

namespace Tamsel {

void PoolObject::Describe(engine::Type<PoolObject>& type) {
    type.Field("prefab", &PoolObject::prefab).Field("size", &PoolObject::size);
}

void PoolPreset::Describe(engine::Type<PoolPreset>& type) {
    type.Field("developerDescription", &PoolPreset::developerDescription)
        .Field("poolName", &PoolPreset::poolName)
        .Field("poolObjects", &PoolPreset::poolObjects);
}

void PoolEntry::Describe(engine::Type<PoolEntry>& type) { type.Field("poolPreset", &PoolEntry::poolPreset); }

void PoolEntry::Awake() { MagicPool::InstallPoolPreset(poolPreset.get()); }

// Reset covers pools made outside the preset too, and drops the listeners of both pool events.
void PoolEntry::OnDestroy() { MagicPool::Reset(); }

void PoolDespawner::Describe(engine::Type<PoolDespawner>& type) { type.Field("time", &PoolDespawner::time); }

void PoolDespawner::OnEnabled() {
    // The timer repeats, but a pooled object is switched off by its despawn, which ends the timer
    // through OnDisabled; the next spawn starts a fresh one.
    timer_ = Timers().Every(time, [this] { MagicPool::Despawn(object(), 0); });
}

void PoolDespawner::OnDisabled() { timer_.Kill(); }

ENGINE_TYPE(PoolObject)
ENGINE_TYPE(PoolPreset)
ENGINE_TYPE(PoolEntry)
ENGINE_TYPE(PoolDespawner)

} // namespace Tamsel
