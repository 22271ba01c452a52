// What a burst of effects costs: an explosion from the effect service's pool against a fresh copy of its
// template each time, both given back (or destroyed) at once, one frame run per spawn.
#include "engine/content/templates.h"
#include "engine/scene/pool.h"
#include "engine/scene/world.h"
#include "game/feedback/effects/visual_effects_controller.h"

#include <benchmark/benchmark.h>

namespace {

constexpr const char* kExplosion = "prefabs/effects/explosion.yaml";

void SpawnPooled(benchmark::State& state) {
    auto& world = engine::World::Main();
    auto& level = world.Create("Level");
    auto& effects = world.Create("Effects").AddComponent<game::VisualEffectsController>();
    effects.visualEffectDatas = {{game::VisualEffectType::Explosion, {&engine::Templates::Load(kExplosion)}}};
    for (auto _ : state) {
        effects.SpawnEffect(game::VisualEffectType::Explosion, {0, 0, 0}, &level.transform(), std::nullopt, true, 0);
        world.Frame(1 / 60.f);
    }
    engine::Pool::Clear();
    world.Clear();
    engine::Templates::Clear();
}
BENCHMARK(SpawnPooled);

void InstantiateEach(benchmark::State& state) {
    auto& world = engine::World::Main();
    auto& level = world.Create("Level");
    const engine::Object& explosion = engine::Templates::Load(kExplosion);
    for (auto _ : state) {
        engine::Instantiate(explosion, &level.transform()).Destroy();
        world.Frame(1 / 60.f);
    }
    world.Clear();
    engine::Templates::Clear();
}
BENCHMARK(InstantiateEach);

} // namespace
