/*
 * Measures the per-frame cost of two animation loads: many running tweens, and a deep bone chain
 * blending two clips. Each benchmark builds its scene in the shared main world before the timed
 * loop, steps 1/60 s per iteration, and clears the world at the end so its objects don't carry
 * over.
 */
#include "engine/animation/player.h"
#include "engine/animation/tween.h"
#include "engine/core/clock.h"
#include "engine/scene/world.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

class Owner : public engine::Component {};

// The game's pool size: 200 tweens and 125 sequences running at once.
void TweenUpdate(benchmark::State& state) {
    engine::Tweening::SetCapacity(200, 125);
    auto& o = engine::World::Main().Create("owner");
    auto& owner = o.AddComponent<Owner>();
    // One pass of 1e6 s takes 60 million steps of 1/60 s, and endless looping keeps the load
    // constant even beyond that.
    for (int i = 0; i < 200; ++i)
        owner.Tweens().Move(o.transform(), engine::vec3(1e6f), 1e6f).SetLoops(-1, engine::LoopType::Yoyo);
    for (int i = 0; i < 125; ++i)
        owner.Tweens()
            .Sequence()
            .AppendInterval(1e6f)
            .Append(owner.Tweens().Value(0.f, 1.f, 1e6f, [](float) {}))
            .SetLoops(-1);
    for (auto _ : state) {
        // Update takes no time step, so the clock has to move first.
        engine::Clock::Main().BeginFrame(1 / 60.f);
        engine::Tweening::Update();
    }
    engine::Tweening::Reset();
    engine::World::Main().Clear();
}
BENCHMARK(TweenUpdate);

// A 60-bone character cross-fading between two clips that key every bone's rotation.
void PlayerCrossFade(benchmark::State& state) {
    auto& world = engine::World::Main();
    auto& root = world.Create("character");
    engine::AnimationClip clips[2];
    engine::Transform* parent = &root.transform();
    for (int c = 0; c < 2; ++c) {
        clips[c].name = "clip" + std::to_string(c);
        clips[c].length = 1;
        clips[c].loop = true;
    }
    std::string path;
    for (int b = 0; b < 60; ++b) {
        const std::string name = "bone" + std::to_string(b);
        parent = &world.Create(name, parent).transform();
        // Each bone hangs from the previous one, so the path gains a segment each time: bone0,
        // bone0/bone1, bone0/bone1/bone2.
        path += (b ? "/" : "") + name;
        for (int c = 0; c < 2; ++c) {
            engine::ClipTrack t;
            t.path = path;
            t.property = engine::TrackProperty::Rotation;
            for (int k = 0; k <= 30; ++k) {
                // Over 31 keys the z angle reaches 30 in clip 0 and 60 in clip 1, so the blended
                // poses differ.
                const engine::quat q = engine::EulerToQuat({0, 0, static_cast<float>(k * (c + 1))});
                t.times.push_back(static_cast<float>(k) / 30);
                t.values.insert(t.values.end(), {q.x, q.y, q.z, q.w});
            }
            clips[c].tracks.push_back(t);
        }
    }
    auto& player = root.AddComponent<engine::AnimationPlayer>();
    player.Play(clips[0]);
    player.Advance(0.5f);
    // Half a second into the first clip, start a fade too long to finish while timing.
    player.Play(clips[1], 1e6f);
    for (auto _ : state)
        player.Advance(1 / 60.f);
    world.Clear();
}
BENCHMARK(PlayerCrossFade);

} // namespace
