/*
 * Reuses instances by keeping one Pool per template object and a Poolable mark on every instance a
 * pool makes. A spawn finds or creates the pool, takes an idle instance from its queue, places it,
 * then raises OnSpawned and calls OnSpawn. A despawn looks for the mark: a marked instance goes
 * back to the pool it remembers, an unmarked one is destroyed. The pool list and both events are
 * static, so all callers share them until Reset. Pools and instances refer to each other through
 * handles, since either side may be destroyed first.
 */
#include "tamsel/pool/magic_pool.h"

#include "engine/content/templates.h"
#include "engine/content/type.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "tamsel/pool/pool_preset.h"

#include <algorithm>
#include <stdexcept>

namespace Tamsel {
namespace {

using engine::Object;

// The IPoolable components of an instance, gathered into a reused list. Each nested spawn or despawn
// takes its own list, so an OnSpawn that spawns again never refills the list being walked.
class PoolableList {
public:
    PoolableList() {
        // When an OnSpawn spawns again, the outer walk holds the one free list, so the inner one
        // finds none and starts its own. Both come back afterwards, leaving two for later use.
        if (!Free().empty()) {
            list_ = std::move(Free().back());
            Free().pop_back();
        }
    }
    ~PoolableList() {
        // Clearing keeps the capacity, so the next user can refill the list without allocating.
        list_.clear();
        Free().push_back(std::move(list_));
    }
    PoolableList(const PoolableList&) = delete;
    PoolableList& operator=(const PoolableList&) = delete;
    std::vector<IPoolable*>& operator*() { return list_; }

private:
    static std::vector<std::vector<IPoolable*>>& Free() {
        static std::vector<std::vector<IPoolable*>> free(1);
        return free;
    }
    std::vector<IPoolable*> list_;
};

void Notify(Object& instance, bool spawned) {
    PoolableList found;
    (*found).reserve(32);
    // ReturnNow switches a pooled instance off before notifying, so the flag is true for a
    // despawn.
    instance.GetComponentsInChildren(*found, !spawned);
    for (IPoolable* p : *found)
        spawned ? p->OnSpawn() : p->OnDespawn();
}

engine::Routine DelayedDespawn(engine::Handle<Object> instance, float delay) {
    co_await engine::Seconds(delay);
    // The instance may have been destroyed during the wait, so the handle is resolved only now.
    if (Object* o = instance.Get()) MagicPool::Despawn(*o, 0);
}

engine::Routine DelayedDestroy(float delay, engine::Handle<Object> instance) {
    co_await engine::Seconds(delay);
    if (Object* o = instance.Get()) o->Destroy();
}

} // namespace

Pool* MagicPool::GetPool(const Object& prefab) {
    // Templates are matched by address, so two with the same name get separate pools.
    for (const auto& h : pools_)
        if (Pool* p = h.Get(); p && p->Prefab() == &prefab) return p;
    return nullptr;
}

Pool& MagicPool::FindOrCreate(const Object& prefab) {
    if (Pool* found = GetPool(prefab)) return *found;
    Object& holder = engine::World::Main().Create("[Pool] " + prefab.Name());
    Pool& pool = holder.AddComponent<Pool>();
    pool.Init(prefab, holder.transform());
    pools_.emplace_back(pool);
    return pool;
}

void MagicPool::Place(Object& instance, engine::Transform* parent, bool worldPositionStays, engine::vec3 position,
                      engine::quat rotation) {
    instance.SetActive(true);
    instance.transform().SetParent(parent, worldPositionStays);
    // Set after parenting, so the requested position holds whatever SetParent did to it. Listeners
    // and OnSpawn come last and see the instance active and in place.
    instance.transform().SetPositionAndRotation(position, rotation);
    if (!OnSpawned.Empty()) OnSpawned.Raise(instance);
    Notify(instance, true);
}

Object* MagicPool::Spawn(const Object& prefab, engine::vec3 position, engine::quat rotation) {
    Object& instance = FindOrCreate(prefab).Get().object();
    Place(instance, nullptr, true, position, rotation);
    return &instance;
}

Object* MagicPool::Spawn(const Object& prefab, engine::Transform* parent, engine::quat rotation,
                         bool worldPositionStays) {
    Object& instance = FindOrCreate(prefab).Get().object();
    Place(instance, parent, worldPositionStays, parent ? parent->Position() : engine::vec3(0), rotation);
    return &instance;
}

void MagicPool::Despawn(const engine::Component& component, float delay) { Despawn(component.object(), delay); }

void MagicPool::Despawn(Object& toDespawn, float delay) {
    if (toDespawn.GetComponent<Poolable>() == nullptr) {
        if (delay > 0)
            engine::Routines::Start(toDespawn, DelayedDestroy(delay, engine::Handle<Object>(toDespawn)));
        else
            toDespawn.Destroy();
        return;
    }
    if (delay > 0) {
        engine::Routines::Start(toDespawn, DelayedDespawn(engine::Handle<Object>(toDespawn), delay));
        return;
    }
    ReturnNow(toDespawn);
}

void MagicPool::ReturnNow(Object& instance) {
    Poolable& poolable = *instance.GetComponent<Poolable>();
    // A pool that is gone or about to go can't take the instance back, so it is destroyed instead.
    // This is how instances still in use end after DestroyPool, which destroys only the idle ones.
    if (Pool* pool = poolable.Pool(); pool && !pool->object().DestroyPending()) {
        instance.SetActive(false);
        instance.transform().SetParent(pool->Parent(), true);
        pool->Add(poolable);
    } else {
        instance.Destroy();
    }
    if (!OnDespawned.Empty()) OnDespawned.Raise(instance);
    Notify(instance, false);
}

void MagicPool::InstallPoolPreset(const PoolPreset* preset) {
    if (preset == nullptr) return;
    for (const PoolObject& row : preset->PoolObjects())
        if (const Object* prefab = row.Prefab()) FindOrCreate(*prefab).Populate(row.Size());
}

void MagicPool::DestroyPool(Pool* pool) {
    if (pool == nullptr) return;
    // Poolables() returns a separate list, so Poolable::OnDestroy may remove entries from the pool
    // without disturbing this loop.
    for (Poolable* idle : pool->Poolables())
        idle->object().Destroy();
    pool->object().Destroy();
    std::erase_if(pools_, [pool](const engine::Handle<Pool>& h) { return h.Get() == pool || !h; });
}

void MagicPool::DestroyPool(const Object& instance) {
    if (const Poolable* p = instance.GetComponent<Poolable>()) DestroyPool(p->Pool());
}

void MagicPool::DestroyAllPools() {
    // DestroyPool erases from pools_, so the walk needs a copy.
    const auto all = pools_;
    for (const auto& h : all)
        DestroyPool(h.Get());
    pools_.clear();
}

void MagicPool::Reset() {
    // Instances keep their own handle to their pool and can still return to it, but the next spawn
    // of that template creates a new pool.
    pools_.clear();
    OnSpawned.Clear();
    OnDespawned.Clear();
}

void Pool::Init(const Object& prefab, engine::Transform& parent) {
    if (initialized_) return;
    initialized_ = true;
    prefab_ = const_cast<Object*>(&prefab);
    parent_ = &parent;
    idle_.reserve(64);
}

Poolable& Pool::Create() {
    Object& made = engine::Instantiate(*prefab_, parent_.Get());
    Poolable& poolable = made.AddComponent<Poolable>();
    poolable.Init(*this, prefab_.Get(), false);
    return poolable;
}

Poolable& Pool::Get() {
    while (!idle_.empty()) {
        // Oldest first, dropping dead entries on the way: from [destroyed, B, C] this returns B
        // and leaves [C].
        engine::Handle<Poolable> first = idle_.front();
        idle_.erase(idle_.begin());
        if (Poolable* p = first.Get(); p && !p->object().DestroyPending()) return *p;
    }
    return Create();
}

void Pool::Populate(int count) {
    // Always makes new instances, whatever is already idle: 3 idle and a count of 5 give 8. Zero
    // or less adds none. No event or OnSpawn is raised.
    for (int i = 0; i < count; ++i)
        Add(Create());
}

void Pool::Add(Poolable& poolable) {
    if (poolable.Prefab() != prefab_.Get()) return;
    idle_.emplace_back(poolable);
}

void Pool::Remove(Poolable& poolable) {
    if (poolable.Prefab() != prefab_.Get()) return;
    // Also sweeps out entries whose instance no longer exists.
    std::erase_if(idle_, [&](const engine::Handle<Poolable>& h) { return h.Get() == &poolable || !h; });
}

std::vector<Poolable*> Pool::Poolables() const {
    std::vector<Poolable*> out;
    for (const auto& h : idle_)
        if (Poolable* p = h.Get()) out.push_back(p);
    return out;
}

void Poolable::Init(Tamsel::Pool& pool, const Object* prefab, bool startActive) {
    if (initialized_) return;
    // Checked before the flag is set, so a failed call leaves the component free to be initialised
    // later.
    if (prefab == nullptr) throw std::invalid_argument("prefab");
    initialized_ = true;
    pool_ = &pool;
    prefab_ = prefab;
    object().SetActive(startActive);
}

void Poolable::OnDestroy() {
    if (Tamsel::Pool* pool = pool_.Get()) pool->Remove(*this);
}

ENGINE_TYPE(Pool)
ENGINE_TYPE(Poolable)

} // namespace Tamsel
