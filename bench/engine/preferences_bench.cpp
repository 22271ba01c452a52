// What saving costs the frame: the main thread only hands the frame's changes over; the writer thread commits.
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

/// An open store in a folder of its own for the length of one benchmark.
class TemporaryStore {
public:
    explicit TemporaryStore(benchmark::State& state) {
        std::string pattern = (std::filesystem::temp_directory_path() / "pp-bench-XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data());
        if (engine::Preferences::Open(folder_)) state.SkipWithError("cannot open the store");
    }
    ~TemporaryStore() {
        engine::Preferences::Close();
        std::filesystem::remove_all(folder_);
    }
    void Change(int keys, int value) {
        for (int k = 0; k < keys; ++k)
            engine::Preferences::SetInt("key_" + std::to_string(k), value);
    }

private:
    std::filesystem::path folder_;
};

/// A frame that changes `keys` values, on the main thread only (the commit goes on behind it).
void BM_FrameWithChangedPreferences(benchmark::State& state) {
    TemporaryStore store(state);
    int value = 0;
    for (auto _ : state) {
        store.Change(static_cast<int>(state.range(0)), ++value);
        engine::World::Main().Frame(1.0f / 60.0f);
        state.PauseTiming();
        engine::Preferences::Save();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FrameWithChangedPreferences)->Arg(1)->Arg(10)->Arg(1000);

/// The whole commit, waited for: what one frame's changes cost the writer thread.
void BM_CommitToDisk(benchmark::State& state) {
    TemporaryStore store(state);
    int value = 0;
    for (auto _ : state) {
        store.Change(static_cast<int>(state.range(0)), ++value);
        engine::Preferences::Save();
    }
}
BENCHMARK(BM_CommitToDisk)->Arg(1)->Arg(10)->Arg(1000);

void BM_ReadPreference(benchmark::State& state) {
    TemporaryStore store(state);
    store.Change(500, 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::Preferences::GetInt("key_250"));
}
BENCHMARK(BM_ReadPreference);

} // namespace
