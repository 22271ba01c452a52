// A level-sized frame: 150 liquid particles, 60 sprites, a rope, an effect and the dressed woman, drawn offscreen
// at 540x960. Reports draw calls, triangles and heap allocations per steady frame.
#include "engine/content/assets.h"
#include "engine/content/type.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/line_renderer.h"
#include "engine/render/liquid_renderer.h"
#include "engine/render/model.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/stats.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <new>

#pragma GCC diagnostic ignored "-Wmismatched-new-delete" // the replaced new is malloc

namespace {
// Atomic because operator new may run on several threads at once. SteadyFrame compares readings
// taken before and after a stretch of work, so the absolute value does not matter.
std::atomic<long> g_allocations{0};
}

// Counts every heap allocation of the program, so that a steady frame can be checked to make none.
void* operator new(std::size_t size) {
    ++g_allocations;
    // malloc(0) may return null, which would look like a failure here, so a request for no bytes
    // asks for one.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Both forms of delete must release with free, since the replaced new takes its memory from
// malloc.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

void BuildLevel() {
    engine::World& world = engine::World::Main();
    auto& camObject = world.Create("Camera");
    camObject.transform().SetPosition({0, 0, -10});
    auto& cam = camObject.AddComponent<engine::Camera>();
    cam.orthographicSize = 5;
    // Bit 0 leaves out layer 8, where the woman's renderers are put below; otherwise the level
    // camera would draw her too.
    cam.cullingMask = 1u;
    std::vector<std::uint8_t> px(64 * 64 * 4, 200);
    auto sprite =
        std::make_shared<engine::Sprite>(std::make_shared<engine::Texture>(64, 64, engine::TextureFormat::Rgba8, px));
    for (int i = 0; i < 60; ++i) {
        auto& o = world.Create("Prop");
        // Ten columns 0.5 apart and six rows 1 apart: i = 37 is column 7, row 3, at (1, -1).
        o.transform().SetPosition({-2.5f + static_cast<float>(i % 10) * 0.5f, -4.f + static_cast<float>(i / 10), 1});
        o.AddComponent<engine::SpriteRenderer>().sprite = sprite;
    }
    for (int i = 0; i < 150; ++i) {
        auto& o = world.Create("Drop");
        // Fifteen columns and ten rows, 0.3 apart. Drop 100, the first of lava, is column 10, row
        // 6, at (1, 2.8).
        o.transform().SetPosition(
            {-2.f + static_cast<float>(i % 15) * 0.3f, 1.f + static_cast<float>(i / 15) * 0.3f, 0});
        auto& l = o.AddComponent<engine::LiquidRenderer>();
        l.kind = i < 100 ? engine::LiquidKind::Water : engine::LiquidKind::Lava;
    }
    auto& rope = world.Create("Rope").AddComponent<engine::LineRenderer>();
    for (int i = 0; i < 12; ++i)
        rope.positions.push_back({-3.f + static_cast<float>(i) * 0.5f, 4.f - static_cast<float>(i % 2) * 0.2f, 0});
    rope.widthMultiplier = 0.15f;
    auto& fx = world.Create("Sparks").AddComponent<engine::ParticleSystem>();
    fx.looping = true;
    fx.rateOverTime = 60;
    fx.maxParticles = 100;

    // The model is optional. Without it the benchmark still runs, but draws and triangles then
    // describe a smaller scene, so compare counters only between runs with the same content.
    if (engine::Assets::Exists("models/woman.glb")) {
        auto& top = world.Create("ModelCamera");
        top.transform().SetPosition({0, 0.9f, -4});
        auto& mc = top.AddComponent<engine::Camera>();
        mc.projection = engine::Projection::Perspective;
        mc.fieldOfView = 30;
        mc.depth = 1;
        // Clearing would wipe the level that the first camera has drawn.
        mc.clear = engine::CameraClear::Nothing;
        mc.cullingMask = 1u << 8;
        engine::Object& woman = engine::Assets::Load<engine::Model>("models/woman.glb")->Instantiate();
        std::vector<engine::Transform*> parts;
        for (engine::Transform* armature : woman.transform().Children())
            for (engine::Transform* child : armature->Children())
                parts.push_back(child);
        for (engine::Transform* t : parts) {
            const std::string& n = t->object().Name();
            // An underscore marks a wardrobe item, except in skin_ and anchor names. A part named
            // top_2 is switched off, top_1 stays, and a name without an underscore is left alone.
            bool item = n.find('_') != std::string::npos && !n.starts_with("skin_") && !n.starts_with("anchor");
            bool shown = n == "top_1" || n == "bottom_1" || n == "shoes_1" || n == "hair_1";
            if (item && !shown) t->object().SetActive(false);
        }
        std::vector<engine::Renderer*> renderers;
        woman.GetComponentsInChildren(renderers, true);
        for (engine::Renderer* r : renderers)
            r->object().SetLayer(8);
        woman.transform().SetLocalEulerAngles({0, 180, 0});
    }
}

void SteadyFrame(benchmark::State& state) {
    // The last argument keeps a driver already set in the environment. This has to come before the
    // display is opened.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::DisplaySettings settings;
    // With vsync on, the timed loop would measure waiting for the screen.
    settings.vsync = false;
    if (auto r = engine::Display::Open(settings); !r) {
        state.SkipWithError(r.error.c_str());
        return;
    }
    BuildLevel();
    // Warm-up frames keep first-use allocations and growing buffers out of the steady count.
    for (int i = 0; i < 10; ++i)
        engine::World::Main().Frame(1 / 60.f);
    long allocations = 0;
    for (auto _ : state) {
        // Reading the counter right around Frame keeps the benchmark library's own allocations out
        // of the sum.
        long before = g_allocations.load();
        engine::World::Main().Frame(1 / 60.f);
        allocations += g_allocations.load() - before;
    }
    {
        // What the frame costs without drawing, and what drawing alone costs.
        engine::World::Main().SetDrawing(false);
        long before = g_allocations.load();
        for (int i = 0; i < 100; ++i)
            engine::World::Main().Frame(1 / 60.f);
        state.counters["allocs/frame undrawn"] = static_cast<double>(g_allocations.load() - before) / 100;
        before = g_allocations.load();
        for (int i = 0; i < 100; ++i)
            engine::RenderPipeline::DrawFrame(false);
        state.counters["allocs/draw"] = static_cast<double>(g_allocations.load() - before) / 100;
        engine::World::Main().SetDrawing(true);
    }
    const auto& stats = engine::RenderStats::LastFrame();
    state.counters["draws"] = stats.drawCalls;
    state.counters["triangles"] = static_cast<double>(stats.triangles);
    // A fraction shows rare allocations: 3 over 1000 frames reads 0.003.
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    // The library may call this function several times with different iteration counts, and each
    // call builds its level anew, so the world must be left empty.
    engine::World::Main().Clear();
}
BENCHMARK(SteadyFrame)->Unit(benchmark::kMillisecond);

} // namespace
