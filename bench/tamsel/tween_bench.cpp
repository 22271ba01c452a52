/*
 * Measures a world frame while many endless float tweens run, then clears the world and resets the
 * framework for the next run.
 */
#include "engine/scene/world.h"
#include "tamsel/core/runtime.h"
#include "tamsel/tween/tween.h"
#include "tamsel/tween/tween_manager.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

// One frame of the framework's tweens: `count` float tweens advanced by the manager's per-frame step.
void BM_FrameworkTweensPerFrame(benchmark::State& state) {
    Tamsel::Runtime::AutoInitialize();
    std::vector<float> values(static_cast<std::size_t>(state.range(0)), 0);
    // The tweens keep references to these elements, so the vector must not be resized while they
    // run.
    for (auto& v : values) {
        // A duration of a million seconds keeps every tween busy throughout.
        auto t = Tamsel::Tween::To<float>([&v] { return v; }, [&v](float x) { v = x; }, [] { return 1.f; }, 1e6f);
        t->SetLoops(-1).Play();
    }
    for (auto _ : state)
        engine::World::Main().Frame(1 / 60.f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    engine::World::Main().Clear();
    Tamsel::Runtime::ResetForTests();
    Tamsel::TweenManager::ResetForTests();
}
BENCHMARK(BM_FrameworkTweensPerFrame)->Arg(100)->Arg(1000);

} // namespace
