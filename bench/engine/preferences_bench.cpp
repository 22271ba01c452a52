// What saving costs the frame: the main thread only hands the frame's changes over; the writer thread commits.
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

std::filesystem::path TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pp-bench-XXXXXX").string();
    return ::mkdtemp(pattern.data());
}

/// A frame that changes `keys` values, on the main thread only (the commit goes on behind it).
void BM_FrameWithChangedPreferences(benchmark::State& state) {
    auto folder = TempFolder();
    if (engine::Preferences::Open(folder)) state.SkipWithError("cannot open the store");
    const int keys = static_cast<int>(state.range(0));
    int value = 0;
    for (auto _ : state) {
        ++value;
        for (int k = 0; k < keys; ++k)
            engine::Preferences::SetInt("key_" + std::to_string(k), value);
        engine::World::Main().Frame(1.0f / 60.0f);
        state.PauseTiming();
        engine::Preferences::Save();
        state.ResumeTiming();
    }
    engine::Preferences::Close();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FrameWithChangedPreferences)->Arg(1)->Arg(10)->Arg(1000);

/// The whole commit, waited for: what one frame's changes cost the writer thread.
void BM_CommitToDisk(benchmark::State& state) {
    auto folder = TempFolder();
    if (engine::Preferences::Open(folder)) state.SkipWithError("cannot open the store");
    const int keys = static_cast<int>(state.range(0));
    int value = 0;
    for (auto _ : state) {
        ++value;
        for (int k = 0; k < keys; ++k)
            engine::Preferences::SetInt("key_" + std::to_string(k), value);
        engine::Preferences::Save();
    }
    engine::Preferences::Close();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_CommitToDisk)->Arg(1)->Arg(10)->Arg(1000);

void BM_ReadPreference(benchmark::State& state) {
    auto folder = TempFolder();
    if (engine::Preferences::Open(folder)) state.SkipWithError("cannot open the store");
    for (int k = 0; k < 500; ++k)
        engine::Preferences::SetInt("key_" + std::to_string(k), k);
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::Preferences::GetInt("key_250"));
    engine::Preferences::Close();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ReadPreference);

} // namespace
