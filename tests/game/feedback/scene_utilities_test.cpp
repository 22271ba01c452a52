/*
 * Checks stateless helpers on plain values and on a few objects created in the main world: index
 * wrapping, averaging, placing a transform under its parent, emptying a holder and switching off
 * collisions between two groups. The tests share no state of their own and run no frames, so each
 * result must be there as soon as the helper returns.
 */
#include "engine/fixture.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "game/feedback/scene_utilities.h"
#include "game/feedback/transform_element.h"

namespace game {
namespace {

using SceneUtilities = test::EngineTest;

TEST_F(SceneUtilities, RepeatWrapsIntoTheCount) {
    // A C++ remainder keeps the sign of the value: -9 % 4 is -1, and adding 4 gives the expected
    // 3. A count of zero or less has no valid index, so the answer is 0 and no division by zero
    // happens.
    const struct {
        int value, count, expected;
    } cases[] = {{-1, 4, 3}, {9, 4, 1}, {-9, 4, 3}, {4, 4, 0}, {7, 0, 0}, {-3, -2, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ObjectUtils::Repeat(c.value, c.count), c.expected) << c.value << " over " << c.count;
    const std::vector<int> nodes{10, 20, 30};
    // Index -1 over three nodes wraps to 2, the last one.
    EXPECT_EQ(ObjectUtils::GetRepeat(nodes, -1), 30);
}

TEST_F(SceneUtilities, APlacementIsAppliedInTheParent) {
    auto& parent = engine::World::Main().Create("Level");
    // Moved off the origin so local and world placement differ: 5 + 1 = 6 in the world, where a
    // placement that ignored the parent would give 1.
    parent.transform().SetPosition({5, 0, 0});
    auto& gift = engine::World::Main().Create("Gift", &parent.transform());
    TransformElement place;
    place.Position = {1, 2, 0};
    // Angles are in degrees; 90 about z turns the right axis from (1, 0, 0) to (0, 1, 0).
    place.Rotation = {0, 0, 90};
    place.Scale = {2, 2, 1};
    place.SetupTransformElement(gift.transform());
    EXPECT_NEAR(gift.transform().Position().x, 6, 1e-5);
    const engine::vec3 right = gift.transform().Right();
    EXPECT_NEAR(right.x, 0, 1e-5);
    EXPECT_NEAR(right.y, 1, 1e-5) << "a quarter turn about z";
    EXPECT_EQ(gift.transform().LocalScale(), engine::vec3(2, 2, 1));
}

TEST_F(SceneUtilities, ClearingAHolderEmptiesItBeforeItReturns) {
    auto& holder = engine::World::Main().Create("Holder");
    for (const char* name : {"a", "b", "c"})
        engine::World::Main().Create(name, &holder.transform());
    // The children must be gone with no frame in between, so a caller can refill the holder
    // straight away.
    Utility::Clear(holder.transform());
    EXPECT_TRUE(holder.transform().Children().empty());
    // Repeated on the holder that is now empty, which must be accepted too.
    Utility::Clear(holder.transform());
}

TEST_F(SceneUtilities, ListsOfCollidersIgnoreEachOtherPairByPair) {
    auto make = [](const char* name) {
        return &engine::World::Main().Create(name).AddComponent<engine::BoxCollider2D>();
    };
    std::vector<engine::Collider2D*> woman{make("body"), make("feet")}, gifts{make("cake"), make("drink")};
    engine::Collider2D* wall = make("wall");
    // Two by two gives four ignored pairs, all across the lists. Pairs within one list, and
    // colliders in neither list such as the wall, must go on colliding.
    Utility::IgnoreCollision2DListColliderWithListCollider(woman, gifts);
    for (auto* w : woman)
        for (auto* g : gifts)
            EXPECT_TRUE(engine::Physics2D::GetIgnoreCollision(*w, *g));
    EXPECT_FALSE(engine::Physics2D::GetIgnoreCollision(*woman[0], *woman[1]));
    EXPECT_FALSE(engine::Physics2D::GetIgnoreCollision(*woman[0], *wall));
}

TEST_F(SceneUtilities, TheAverageOfNoVectorsIsZero) {
    // With no vectors there is nothing to divide by, so zero is returned instead of 0/0.
    EXPECT_EQ(ObjectUtils::AverageVectors({}), engine::vec3(0));
    EXPECT_EQ(ObjectUtils::AverageVectors({{0, 2, 0}, {2, 0, 4}}), engine::vec3(1, 1, 2));
}

} // namespace
} // namespace game
