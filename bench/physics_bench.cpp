// A frame of 300 awake particles in a cup, through the engine (components, contact and trigger callbacks,
// transforms written back) against bare Box2D stepping the same bodies. Also counts heap allocations in a
// steady engine frame, which should be none.
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/world.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <new>

namespace {
// Runs two scenes of the same particles side by side, one through the engine's world and one on a
// plain b2World, and reports the time of each and their ratio. Both take their start positions,
// cup and swinging gravity from the same helpers, and each advances its own frame number once per
// iteration, so they meet the same gravity in the same frame. The replaced operator new counts
// allocations for the whole process; the benchmark reads the count around the engine's frame
// alone.
std::atomic<long> g_allocations{0};
}

// g++ pairs the replaced delete with the library's new and warns; both sides below are ours.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
    // Relaxed order is enough: the number is only a tally and orders no other memory.
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would pass for exhausted memory, so an empty request asks
    // for one byte.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using engine::vec2;
using engine::vec3;

constexpr int kParticles = 300;
constexpr float kRadius = 0.18f;
constexpr float kStep = 0.02f;
constexpr int kParticleLayer = 8, kSensorLayer = 9;
constexpr int kWarmFrames = 100;

// Rows of 14, filled from the bottom: particle 17 is column 3 of row 1, at (-1.3, 0.9), and the
// last, 299, lies at y = 8.9, below the rim at 12. The 0.4 spacing exceeds the 0.36 diameter, so
// no two overlap at the start.
vec2 ParticleStart(int i) {
    return {-2.5f + 0.4f * static_cast<float>(i % 14), 0.5f + 0.4f * static_cast<float>(i / 14)};
}
/// Gravity that swings from side to side, so the pile never settles and every body stays awake.
b2Vec2 Swing(int frame) {
    // The angle reaches 0.6 radians, about 34 degrees, to either side and swings back in about 126
    // frames. Only the direction changes; the strength stays 9.81.
    const float a = 0.6f * std::sin(static_cast<float>(frame) * 0.05f);
    return {9.81f * std::sin(a), -9.81f * std::cos(a)};
}

const b2Vec2 kCup[] = {{-3, 12}, {-3, 0}, {3, 0}, {3, 12}};

// The handlers do no more than add to a number, so what the frame time shows is the cost of
// delivering the callbacks.
class Counter final : public engine::Component, public engine::CollisionListener2D {
public:
    long hits = 0;
    void OnCollisionEnter2D(const engine::Collision2D&) override { ++hits; }
    void OnCollisionStay2D(const engine::Collision2D& c) override { hits += c.contactCount; }
    void OnCollisionExit2D(const engine::Collision2D&) override { ++hits; }
    void OnTriggerEnter2D(engine::Collider2D&) override { ++hits; }
    void OnTriggerStay2D(engine::Collider2D&) override { ++hits; }
    void OnTriggerExit2D(engine::Collider2D&) override { ++hits; }
};

struct EngineScene {
    int frame = 0;
    EngineScene() {
        using namespace engine;
        Physics2D::IgnoreLayerCollision(kParticleLayer, kSensorLayer);
        Object& cup = World::Main().Create("Cup");
        std::vector<vec2> edge;
        for (const b2Vec2& v : kCup)
            edge.push_back({v.x, v.y});
        cup.AddComponent<EdgeCollider2D>().SetPoints(edge);
        Object& zone = World::Main().Create("Zone");
        zone.transform().SetPosition({0, 1, 0});
        auto& box = zone.AddComponent<BoxCollider2D>();
        box.isTrigger = true;
        box.SetSize({6, 2});
        zone.AddComponent<Counter>();
        for (int i = 0; i < kParticles; ++i) {
            Object& p = World::Main().Create("Drop");
            p.SetLayer(kParticleLayer);
            p.transform().SetPosition(vec3(ParticleStart(i), 0));
            p.AddComponent<Rigidbody2D>();
            p.AddComponent<CircleCollider2D>().SetRadius(kRadius);
            p.AddComponent<Counter>();
            // The particle's own sensor, kept from the other particles by the layer matrix.
            Object& sensor = World::Main().Create("Sense", &p.transform());
            sensor.SetLayer(kSensorLayer);
            auto& s = sensor.AddComponent<CircleCollider2D>();
            s.isTrigger = true;
            s.SetRadius(kRadius * 1.2f);
        }
    }
    // The main world is shared by the process, so it is emptied here; otherwise a repeated run of
    // the benchmark would add its particles to the old ones.
    ~EngineScene() { engine::World::Main().Clear(); }
    void Frame() {
        const b2Vec2 g = Swing(frame++);
        engine::Physics2D::SetGravity({g.x, g.y});
        engine::World::Main().Frame(kStep);
    }
};

// The listener is declared before the world, which keeps a plain pointer to it, and so is
// destroyed after it.
struct BareScene {
    struct Listener final : b2ContactListener {
        long hits = 0;
        void BeginContact(b2Contact*) override { ++hits; }
        void EndContact(b2Contact*) override { ++hits; }
    } listener;
    b2World world{{0, -9.81f}};
    int frame = 0;
    BareScene() {
        world.SetContactListener(&listener);
        b2BodyDef cupDef;
        b2Body* cup = world.CreateBody(&cupDef);
        for (int i = 0; i < 3; ++i) {
            b2EdgeShape e;
            e.SetTwoSided(kCup[i], kCup[i + 1]);
            cup->CreateFixture(&e, 0);
        }
        b2BodyDef zoneDef;
        zoneDef.position.Set(0, 1);
        b2Body* zone = world.CreateBody(&zoneDef);
        b2PolygonShape box;
        // SetAsBox takes half extents: 3 by 1 gives a zone 6 wide and 2 high, from the cup's floor
        // up to y = 2.
        box.SetAsBox(3, 1);
        b2FixtureDef zf;
        zf.shape = &box;
        zf.isSensor = true;
        zone->CreateFixture(&zf);
        for (int i = 0; i < kParticles; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            const vec2 at = ParticleStart(i);
            def.position.Set(at.x, at.y);
            b2Body* b = world.CreateBody(&def);
            b2CircleShape c;
            c.m_radius = kRadius;
            b2FixtureDef f;
            f.shape = &c;
            f.density = 1;
            f.friction = 0.4f;
            f.filter.categoryBits = 1 << 1;
            // CreateFixture copies the shape, so the local shapes may go out of scope. The sensor
            // fixture below keeps the default density of 0 and adds no mass to the body.
            b->CreateFixture(&f);
            b2CircleShape s;
            s.m_radius = kRadius * 1.2f;
            b2FixtureDef sf;
            sf.shape = &s;
            sf.isSensor = true;
            sf.filter.categoryBits = 1 << 2;
            // Clears the particles' category bit from the sensor's mask. Box2D needs both fixtures
            // to accept each other, so this one side is enough to stop the pair; the cup and the
            // zone, in the default category, still meet the sensor.
            sf.filter.maskBits = 0xFFFF & ~(1 << 1);
            b->CreateFixture(&sf);
        }
    }
    void Frame() {
        world.SetGravity(Swing(frame++));
        // Waking a body also resets its sleep timer, so none drops out of the step. The loop
        // counts towards the bare scene's time.
        for (b2Body* b = world.GetBodyList(); b; b = b->GetNext())
            b->SetAwake(true);
        world.Step(kStep, 8, 3);
    }
};

using Clock = std::chrono::steady_clock;

void BM_ParticleFrame(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    EngineScene engineScene;
    BareScene bare;
    // Two simulated seconds let the particles fall and pile up before anything is measured. Both
    // scenes warm up equally, so timing starts at frame 100 in each.
    for (int i = 0; i < kWarmFrames; ++i) {
        engineScene.Frame();
        bare.Frame();
    }
    double engineSeconds = 0, bareSeconds = 0;
    long allocations = 0, frames = 0;
    for (auto _ : state) {
        const long before = g_allocations.load(std::memory_order_relaxed);
        auto t0 = Clock::now();
        engineScene.Frame();
        auto t1 = Clock::now();
        // Taken before the bare frame runs, so that Box2D's allocations there are not charged to
        // the engine.
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        bare.Frame();
        auto t2 = Clock::now();
        engineSeconds += std::chrono::duration<double>(t1 - t0).count();
        bareSeconds += std::chrono::duration<double>(t2 - t1).count();
        ++frames;
    }
    // The library's own time covers both scenes together, so the separate means are worked out
    // here, from seconds to milliseconds.
    state.counters["engine_ms"] = 1e3 * engineSeconds / static_cast<double>(frames);
    state.counters["box2d_ms"] = 1e3 * bareSeconds / static_cast<double>(frames);
    // A ratio of 2 would mean that the engine's frame takes twice as long as the bare step.
    state.counters["ratio"] = engineSeconds / bareSeconds;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["bodies"] = engine::Physics2D::BodyCount();
}
BENCHMARK(BM_ParticleFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
