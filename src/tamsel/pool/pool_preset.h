#pragma once
/// Designer-made pool contents: a preset lists templates and how many idle instances of each to make, a
/// PoolEntry in a screen installs one (and forgets every pool when the screen goes), and a PoolDespawner
/// sends its own instance back a set time of game time after each spawn.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "tamsel/core/base_mono.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Object;
template <class T> class Type;
} // namespace engine

namespace Tamsel {

struct PoolObject {
    engine::Handle<engine::Object> prefab;
    int size = 0;
    [[nodiscard]] const engine::Object* Prefab() const { return prefab.Get(); }
    [[nodiscard]] int Size() const { return size; }
    static void Describe(engine::Type<PoolObject>& type);
};

struct PoolPreset {
    std::string developerDescription;
    std::string poolName;
    std::vector<PoolObject> poolObjects;
    [[nodiscard]] const std::vector<PoolObject>& PoolObjects() const { return poolObjects; }
    [[nodiscard]] const std::string& GetName() const { return poolName; }
    static void Describe(engine::Type<PoolPreset>& type);
};

class PoolEntry final : public BaseMono {
public:
    std::shared_ptr<PoolPreset> poolPreset;
    static void Describe(engine::Type<PoolEntry>& type);
    void Awake() override;
    void OnDestroy() override;
};

class PoolDespawner final : public BaseMono {
public:
    float time = 0;
    static void Describe(engine::Type<PoolDespawner>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    engine::Tween timer_;
};

} // namespace Tamsel
