#pragma once
/// Pools of reusable instances, one per template object. A spawn takes the instance that has waited
/// longest (or makes one) and places it; a despawn puts it back, at once or after a delay of game time.
/// Every spawn and despawn is heard through the two events and by the instance's IPoolable components.
///
///     engine::Object* puff = Tamsel::MagicPool::Spawn(smoke, at, engine::quat(1, 0, 0, 0));
///     Tamsel::MagicPool::Despawn(*puff, 2);
///
/// Pools never shrink but by destruction. Spawning and despawning may nest (an OnSpawn that spawns).
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "tamsel/core/action.h"
#include "tamsel/core/base_mono.h"

#include <vector>

namespace engine {
class Object;
class Transform;
} // namespace engine

namespace Tamsel {

class Pool;
struct PoolPreset;

class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnSpawn() = 0;
    virtual void OnDespawn() = 0;
};

class MagicPool {
public:
    static inline ActionEvent<engine::Object&> OnSpawned, OnDespawned;

    /// An instance at a world position and rotation, without a parent.
    static engine::Object* Spawn(const engine::Object& prefab, engine::vec3 position, engine::quat rotation);
    /// An instance under parent, at the parent's world position (the origin without one).
    static engine::Object* Spawn(const engine::Object& prefab, engine::Transform* parent, engine::quat rotation,
                                 bool worldPositionStays);
    template <class T> static T* Spawn(const T& component, engine::vec3 position, engine::quat rotation) {
        return Typed<T>(Spawn(component.object(), position, rotation));
    }
    template <class T>
    static T* Spawn(const T& component, engine::Transform* parent, engine::quat rotation, bool worldStaysPosition) {
        return Typed<T>(Spawn(component.object(), parent, rotation, worldStaysPosition));
    }

    /// Back to its pool after `delay` seconds of game time (within the call for 0 or less). An object that
    /// no pool made is destroyed after the delay instead, without any event.
    static void Despawn(engine::Object& toDespawn, float delay = 0);
    static void Despawn(const engine::Component& component, float delay = 0);

    /// The template's pool, or nullptr; makes none.
    [[nodiscard]] static Pool* GetPool(const engine::Object& prefab);
    [[nodiscard]] static const std::vector<engine::Handle<Pool>>& Pools() { return pools_; }
    static void InstallPoolPreset(const PoolPreset* preset);
    static void DestroyPool(Pool* pool);
    static void DestroyPool(const engine::Object& instance);
    static void DestroyAllPools();
    /// Forgets every pool and listener; destroys nothing.
    static void Reset();

private:
    template <class T> static T* Typed(engine::Object* o);
    static Pool& FindOrCreate(const engine::Object& prefab);
    static void Place(engine::Object& instance, engine::Transform* parent, bool worldPositionStays,
                      engine::vec3 position, engine::quat rotation);
    static void ReturnNow(engine::Object& instance);
    static inline std::vector<engine::Handle<Pool>> pools_;
};

class Poolable;

/// The idle instances of one template, under the pool's own object "[Pool] <template name>".
class Pool final : public BaseMono {
public:
    /// The first call sets the pool up; later ones change nothing.
    void Init(const engine::Object& prefab, engine::Transform& parent);
    /// The longest-waiting idle instance, or a new inactive one.
    Poolable& Get();
    /// Adds `count` new idle instances.
    void Populate(int count);
    /// Both ignore an instance of another template.
    void Add(Poolable& poolable);
    void Remove(Poolable& poolable);

    [[nodiscard]] const engine::Object* Prefab() const { return prefab_.Get(); }
    [[nodiscard]] engine::Transform* Parent() const { return parent_.Get(); }
    [[nodiscard]] std::vector<Poolable*> Poolables() const;

private:
    Poolable& Create();
    engine::Handle<engine::Object> prefab_;
    engine::Handle<engine::Transform> parent_;
    std::vector<engine::Handle<Poolable>> idle_;
    bool initialized_ = false;
};

/// Added by the pool to every instance it makes.
class Poolable final : public BaseMono, public IPoolable {
public:
    /// The first call only; a missing template is std::invalid_argument ("prefab").
    void Init(Pool& pool, const engine::Object* prefab, bool startActive);
    [[nodiscard]] Tamsel::Pool* Pool() const { return pool_.Get(); }
    [[nodiscard]] const engine::Object* Prefab() const { return prefab_; }
    [[nodiscard]] bool IsActive() const { return isActive_; }

    void OnSpawn() override { isActive_ = true; }
    void OnDespawn() override { isActive_ = false; }
    void OnDestroy() override;

private:
    engine::Handle<Tamsel::Pool> pool_;
    const engine::Object* prefab_ = nullptr;
    bool isActive_ = false;
    bool initialized_ = false;
};

template <class T> T* MagicPool::Typed(engine::Object* o) { return o ? o->GetComponent<T>() : nullptr; }

} // namespace Tamsel
