/*
 * Follows pooled objects from template to instance and back. Spawning finds or makes the pool for
 * a template and takes an idle instance or builds one, and despawning switches the instance off
 * and parks it under its pool. Counter components record the notifications on the way. Delays run
 * on game time, so the tests count frames of 1/60 s to land just before and just after a deadline.
 */
#include "engine/content/templates.h"
#include "engine/content/type.h"
#include "engine/core/clock.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "tamsel/fixture.h"
#include "tamsel/pool/magic_pool.h"
#include "tamsel/pool/pool_preset.h"

namespace pool_test {

using engine::Object;
using engine::vec3;
using Tamsel::MagicPool;

const engine::quat kNoTurn(1, 0, 0, 0);

/// Counts what it hears; with `spawn` set it spawns that template from its own OnSpawn.
class Counter final : public engine::Component, public Tamsel::IPoolable {
public:
    // A handle and not a pointer, so it reads as empty once its target is gone.
    engine::Handle<Object> spawn;
    int spawns = 0, despawns = 0;
    // Makes the field known to the engine's type system, so that a value set on a template's
    // Counter reaches the instances built from it.
    static void Describe(engine::Type<Counter>& type) { type.Field("spawn", &Counter::spawn); }
    void OnSpawn() override {
        ++spawns;
        if (Object* t = spawn.Get()) MagicPool::Spawn(*t, vec3(0), kNoTurn);
    }
    void OnDespawn() override { ++despawns; }
};
ENGINE_TYPE(Counter)

class PoolTest : public tamsel_test::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Tamsel::Runtime::AutoInitialize();
        Frames(1);
        puff = &engine::Templates::FromText("name: Puff\ncomponents: [{type: Counter}]\n", "puff.yaml");
    }
    void TearDown() override {
        // Pools are looked up by template, so they go before the templates are cleared.
        MagicPool::Reset();
        engine::Templates::Clear();
        FrameworkTest::TearDown();
    }
    Object& Spawn(vec3 at = vec3(0)) { return *MagicPool::Spawn(*puff, at, kNoTurn); }
    Object* puff = nullptr;
};

TEST_F(PoolTest, ADespawnedInstanceWaitsUnderItsPoolAndComesBack) {
    Object& a = Spawn(vec3(1, 2, 3));
    Tamsel::Pool* pool = MagicPool::GetPool(*puff);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->object().Name(), "[Pool] Puff");
    EXPECT_EQ(a.transform().Parent(), nullptr);
    EXPECT_EQ(a.transform().Position(), vec3(1, 2, 3));
    EXPECT_TRUE(a.ActiveInHierarchy());
    EXPECT_EQ(a.GetComponent<Counter>()->spawns, 1);

    MagicPool::Despawn(a);
    EXPECT_FALSE(a.ActiveSelf());
    EXPECT_EQ(a.transform().Parent(), &pool->transform());
    EXPECT_EQ(a.GetComponent<Counter>()->despawns, 1);
    // The same address shows that the idle instance was reused and no second one was built.
    EXPECT_EQ(&Spawn(), &a);
    EXPECT_EQ(MagicPool::Pools().size(), 1u);
}

TEST_F(PoolTest, TheLongestWaitingInstanceComesFirst) {
    Object& a = Spawn();
    Object& b = Spawn();
    MagicPool::Despawn(a);
    MagicPool::Despawn(b);
    // Idle instances queue first in, first out: a was returned before b and so leaves before it.
    EXPECT_EQ(&Spawn(), &a);
    EXPECT_EQ(&Spawn(), &b);
}

TEST_F(PoolTest, EventsHearEverySpawnAndDespawn) {
    std::vector<std::string> heard;
    MagicPool::OnSpawned.Add(Tamsel::MakeAction<Object&>([&](Object& o) { heard.push_back("+" + o.Name()); }));
    MagicPool::OnDespawned.Add(Tamsel::MakeAction<Object&>([&](Object& o) { heard.push_back("-" + o.Name()); }));
    Object& a = Spawn();
    MagicPool::Despawn(a);
    Object& stranger = engine::World::Main().Create("Stranger");
    // This object belongs to no pool, so the delay ends in its destruction and neither event is
    // raised.
    MagicPool::Despawn(stranger, 0.5f);
    EXPECT_EQ(heard, (std::vector<std::string>{"+" + a.Name(), "-" + a.Name()}));
    // 20 frames are 0.33 s, short of the 0.5 s delay; another 20 make 0.67 s.
    Frames(20);
    EXPECT_FALSE(stranger.IsDestroyed());
    Frames(20);
    EXPECT_EQ(engine::World::Main().FindObject("Stranger"), nullptr);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(PoolTest, ADelayedDespawnWaitsGameTimeAndForgetsADestroyedInstance) {
    Object& a = Spawn();
    MagicPool::Despawn(a, 1);
    // 50 frames are 0.83 s, and 15 more make 1.08 s, just past the delay of 1.
    Frames(50);
    EXPECT_TRUE(a.ActiveSelf());
    Frames(15);
    EXPECT_FALSE(a.ActiveSelf());

    engine::Handle<Object> b = &Spawn();
    MagicPool::Despawn(*b, 1);
    // Destroyed while its return is still pending, so the delayed call must notice that the
    // instance no longer exists.
    b->Destroy();
    Frames(70); // nothing left to return, and nothing fails
    EXPECT_FALSE(b);
}

TEST_F(PoolTest, ADestroyedIdleInstanceIsNeverHandedOut) {
    Object& a = Spawn();
    Object& b = Spawn();
    MagicPool::Despawn(a);
    MagicPool::Despawn(b);
    a.DestroyImmediate();
    // The destroyed instance has left the idle list, which now holds b alone. The second spawn
    // below therefore has to build a new object.
    EXPECT_EQ(MagicPool::GetPool(*puff)->Poolables().size(), 1u);
    EXPECT_EQ(&Spawn(), &b);
    EXPECT_NE(&Spawn(), &a);
}

TEST_F(PoolTest, PresetsFillPoolsAndAddUpWhenInstalledTwice) {
    Object& spark = engine::Templates::FromText("name: Spark\n", "spark.yaml");
    Tamsel::PoolPreset preset;
    preset.poolObjects = {{puff, 3}, {&spark, 0}};
    MagicPool::InstallPoolPreset(&preset);
    MagicPool::InstallPoolPreset(&preset);
    // Each install adds its 3 to what is already there, giving 6. A count of 0 still creates the
    // pool, only without instances.
    EXPECT_EQ(MagicPool::GetPool(*puff)->Poolables().size(), 6u);
    ASSERT_NE(MagicPool::GetPool(spark), nullptr);
    EXPECT_TRUE(MagicPool::GetPool(spark)->Poolables().empty());
}

TEST_F(PoolTest, ResetForgetsEveryPool) {
    Spawn();
    Tamsel::Pool* first = MagicPool::GetPool(*puff);
    MagicPool::Reset();
    EXPECT_EQ(MagicPool::GetPool(*puff), nullptr);
    Spawn();
    EXPECT_NE(MagicPool::GetPool(*puff), first);
}

TEST_F(PoolTest, AnInstanceWhosePoolIsGoneIsDestroyedOnDespawn) {
    Object& a = Spawn();
    // The instance is in use and not parked under the pool, so it outlives it and has nowhere to
    // return to.
    MagicPool::DestroyAllPools();
    EXPECT_TRUE(MagicPool::Pools().empty());
    MagicPool::Despawn(a);
    EXPECT_TRUE(a.DestroyPending());
}

// An OnSpawn that spawns again must not disturb the notification it is part of.
TEST_F(PoolTest, SpawningInsideOnSpawnNotifiesEachInstanceOnce) {
    Object& outer =
        engine::Templates::FromText("name: Outer\ncomponents: [{type: Counter}, {type: Counter}]\n", "outer.yaml");
    // The first of two counters does the nested spawn, so it happens before the second has been
    // notified. If both spawns shared one working list, the second counter could be skipped or
    // called twice.
    outer.GetComponents<Counter>()[0]->spawn = puff;
    Object& o = *MagicPool::Spawn(outer, vec3(0), kNoTurn);
    const auto counters = o.GetComponents<Counter>();
    EXPECT_EQ(counters[0]->spawns, 1);
    EXPECT_EQ(counters[1]->spawns, 1);
    // Poolables lists idle instances only, and the nested Puff is in use.
    EXPECT_EQ(MagicPool::GetPool(*puff)->Poolables().size(), 0u);
}

TEST_F(PoolTest, ADespawnerReturnsItsInstanceAfterGameTime) {
    Object& timed =
        engine::Templates::FromText("name: Timed\ncomponents: [{type: PoolDespawner, time: 2}]\n", "timed.yaml");
    Object& a = *MagicPool::Spawn(timed, vec3(0), kNoTurn);
    // 110 frames are 1.83 s, under the despawner's 2; 15 more make 2.08 s.
    Frames(110);
    EXPECT_TRUE(a.ActiveSelf());
    Frames(15);
    EXPECT_FALSE(a.ActiveSelf());

    // Takes the parked instance out again, which is why a is the one checked below, and its timer
    // starts anew.
    MagicPool::Spawn(timed, vec3(0), kNoTurn);
    engine::Clock::Main().SetTimeScale(0);
    // Five seconds of frames pass, but at scale 0 no game time does.
    Frames(300);
    EXPECT_TRUE(a.ActiveSelf());
    // The base fixture does not reset the scale, so it is put back for later tests.
    engine::Clock::Main().SetTimeScale(1);
}

} // namespace pool_test
