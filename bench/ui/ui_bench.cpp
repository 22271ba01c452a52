// Costs of the interface's per-frame work: hit tests over a full screen and text layout.
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Adds a child with a rectangle of the given size and position, and returns that rectangle so that
// it can serve as a parent itself.
engine::RectTransform& Rect(engine::Transform& parent, engine::vec2 size, engine::vec2 at) {
    auto& o = engine::World::Main().Create("R", &parent, std::make_unique<engine::RectTransform>());
    auto& r = *engine::RectOf(o);
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(at);
    return r;
}

// A shop screen's worth of touchable elements: 500 images over ten panels.
void HitTestOverFiveHundredGraphics(benchmark::State& state) {
    engine::Input::SetScreenSize({1080, 1920});
    auto& root = engine::World::Main().Create("Canvas", nullptr, std::make_unique<engine::RectTransform>());
    root.AddComponent<engine::CanvasScaler>();
    root.AddComponent<engine::Canvas>();
    for (int p = 0; p < 10; ++p) {
        // Panel centres run from -800 to 820 in steps of 180, the panel height, so neighbours
        // touch without a gap.
        auto& panel = Rect(root.transform(), {1000, 180}, {0, -800.f + p * 180});
        // Images 18 wide stand 20 apart, centred from -490 to 490, which leaves gaps of 2.
        for (int i = 0; i < 50; ++i)
            Rect(panel, {18, 18}, {-490.f + i * 20, 0}).object().AddComponent<engine::Image>();
    }
    float x = 0;
    for (auto _ : state) {
        // The point moves 7 to the right per test and starts over after 1001, so the hits vary
        // between images and gaps.
        x = x > 1000 ? 0 : x + 7;
        benchmark::DoNotOptimize(engine::EventSystem::HitTest({x + 40, 960}));
    }
    // Each call of the function builds its own canvas, so the old one has to go.
    engine::World::Main().Clear();
}
BENCHMARK(HitTestOverFiveHundredGraphics);

void LayOutAWrappedParagraph(benchmark::State& state) {
    engine::TextSettings s;
    s.fontSize = 44;
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::LayoutText(
            "Pull the pins so that the water reaches her, <color=#FFC53D>collect the gold</color> and keep the "
            "lava away. <b>Three stars</b> give a bonus wheel spin.",
            s, {900, 600}));
}
BENCHMARK(LayOutAWrappedParagraph);

} // namespace
