/*
 * Spawns objects from templates through the pool and checks when they are reused, returned or
 * dropped. A despawned instance is switched off and kept for its template, and the next spawn
 * hands out the same object, placed afresh. The pool must also cope with instances destroyed
 * behind its back and with objects it never made.
 */
#include "engine/content/templates.h"
#include "engine/fixture.h"
#include "engine/scene/pool.h"

namespace {

using PoolTest = test::EngineTest;

TEST_F(PoolTest, ADespawnedInstanceComesBackOnTheNextSpawnWithTheTemplatesPlacement) {
    auto& puff = engine::Templates::FromText("name: Puff\nposition: [1, 2, 0]\n", "puff.yaml");
    auto& level = engine::World::Main().Create("Level");
    engine::Object& first = engine::Pool::Spawn(puff, &level.transform());
    EXPECT_TRUE(first.ActiveInHierarchy());
    // Moved away so the later check shows that spawning puts the template's position (1, 2, 0)
    // back.
    first.transform().SetLocalPosition({9, 9, 9});
    engine::Pool::Despawn(first);
    EXPECT_FALSE(first.ActiveInHierarchy());
    EXPECT_EQ(engine::Pool::FreeCount(puff), 1u);
    engine::Object& again = engine::Pool::Spawn(puff, &level.transform());
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.transform().LocalPosition(), engine::vec3(1, 2, 0));
    EXPECT_EQ(again.transform().Parent(), &level.transform());
}

TEST_F(PoolTest, ADelayedDespawnWaitsItsTimeAndADestroyedInstanceIsForgotten) {
    auto& puff = engine::Templates::FromText("name: Puff\n", "puff.yaml");
    auto& level = engine::World::Main().Create("Level");
    engine::Object& a = engine::Pool::Spawn(puff, &level.transform());
    engine::Pool::Despawn(a, 0.5f);
    // The delay of 0.5 s must end between the 20th and the 40th frame; at sixty frames a second
    // those are 0.33 s and 0.67 s.
    Frames(20);
    EXPECT_TRUE(a.ActiveInHierarchy());
    Frames(20);
    EXPECT_FALSE(a.ActiveInHierarchy());

    // The instance of a is free by now and is taken again, which leaves no free one behind.
    engine::Object& b = engine::Pool::Spawn(puff, &level.transform());
    engine::Pool::Despawn(b, 0.5f);
    level.Destroy(); // b goes with its parent before its return is due
    // Long enough for the delayed return to fall due. The destroyed instance must not then be
    // added to the free ones.
    Frames(60);
    EXPECT_EQ(engine::Pool::FreeCount(puff), 0u);
    engine::Pool::Clear();
}

TEST_F(PoolTest, DespawningWhatNoPoolMadeDestroysIt) {
    auto& loose = engine::World::Main().Create("Loose");
    engine::Handle<engine::Object> h(loose);
    engine::Pool::Despawn(loose);
    Frames(1);
    EXPECT_FALSE(h);
}

} // namespace
