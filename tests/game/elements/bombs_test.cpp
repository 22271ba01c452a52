// Bombs, TNT groups and the kill zone on their own: what sets them off, what the blast does to what it reaches.
#include "elements_fixture.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics3d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/transform.h"
#include "game/elements/bombs/bomb2d.h"
#include "game/elements/bombs/bomb_tnt_controller.h"
#include "game/elements/substances/water_seed2d.h"
#include "game/state/observer.h"

#include <string>

namespace {

// Each test places a few bodies by hand, lets the world run a counted number of frames and then
// reads what exploded, moved or vanished. Frames stand for time at 60 to the second, so the counts
// are chosen to fall before or after a fall, a fuse or a delay. Blasts come about in three ways:
// by contact, by a direct call on the bomb, or through the group's detonator. What a blast causes
// elsewhere is read from the observer's events. The mask 4096 is 1 << 12, so this bomb's blast is
// blocked by layer 12, the layer the wall in the shielding test is put on.
constexpr const char* kBomb = R"(
name: Bomb
components:
  - type: Bomb2D
    radiusDestroy: 2
    layerBlockBomb: 4096
  - type: Rigidbody2D
  - type: CircleCollider2D
    radius: 0.4
)";

// Without gravity the drop stays where a test puts it, so only a blast or a falling bomb can bring
// about a meeting.
constexpr const char* kWater = R"(
name: Water
tag: Water
components:
  - type: WaterSeed2D
    col: "@"
  - type: Rigidbody2D
    gravityScale: 0
  - type: CircleCollider2D
    radius: 0.17
)";

constexpr const char* kShelf = "name: Shelf\ncomponents:\n  - type: BoxCollider2D\n    size: [4, 0.2]\n";

class BombsTest : public ElementsTest {
protected:
    engine::Object& At(const char* yaml, engine::vec2 position) {
        engine::Object& o = Make(yaml);
        o.transform().SetPosition({position, 0});
        return o;
    }
    static game::Bomb2D& BombOf(engine::Object& o) { return *o.GetComponent<game::Bomb2D>(); }
};

TEST_F(BombsTest, ABombRestsOnWhatCannotBeBombedAndGoesOffOnAParticle) {
    // The bomb's underside starts at 0.6 - 0.4 = 0.2 and the shelf's top is at 0.1, so it drops a
    // short way and then rests there for most of the second.
    auto& bomb = At(kBomb, {0, 0.6f});
    auto& shelf = At(kShelf, {0, 0});
    Frames(60);
    EXPECT_FALSE(BombOf(bomb).IsExploded()) << "shelves and pins carry no reaction to a blast";

    // With the shelf gone the bomb falls on to the drop. They meet when their centres are 0.4 +
    // 0.17 = 0.57 apart, after a fall of roughly 0.9, which takes under half of the 60 frames.
    shelf.SetActive(false);
    At(kWater, {0, -1.0f});
    Heard heard;
    heard.Note(game::Observer::BombExplosion, "BombExplosion");
    Frames(60);
    EXPECT_TRUE(BombOf(bomb).IsExploded());
    // One entry, not just some: the event must be raised once however many contacts the bomb has.
    EXPECT_EQ(heard.names.size(), 1u);
    EXPECT_FALSE(bomb.ActiveSelf()) << "the bomb is gone once its blast has run";
}

TEST_F(BombsTest, TheBlastHandsOverWhatItSeesAndOnlyPushesWhatIsShielded) {
    struct Case {
        bool shielded;
        bool handedOver;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.shielded ? "shielded" : "in the open");
        auto& bomb = At(kBomb, {0, 0});
        // Nothing holds the bomb up here; without this it would sink away from the line on which
        // the water and the wall are placed.
        bomb.GetComponent<engine::Rigidbody2D>()->SetGravityScale(0);
        // At 1.5 the drop is inside the blast radius of 2 in both cases, so the wall alone decides
        // the outcome.
        auto& water = At(kWater, {1.5f, 0});
        engine::Object* wall = nullptr;
        if (c.shielded) {
            // The wall covers x from 0.7 to 0.9. The bomb ends at 0.4 and the drop begins at 1.33,
            // so it stands between them and touches neither.
            wall = &At("name: Wall\nlayer: 12\ncomponents:\n  - type: BoxCollider2D\n    size: [0.2, 3]\n", {0.8f, 0});
        }
        Frames(1);
        BombOf(bomb).Exploding(nullptr);
        Frames(15);
        // Being handed over shows as a swap of physics: the drop has a 3D body and has lost its 2D
        // circle. A shielded drop keeps the circle and merely gains speed.
        EXPECT_EQ(water.GetComponent<engine::Rigidbody>() != nullptr, c.handedOver);
        EXPECT_EQ(water.GetComponent<engine::CircleCollider2D>() == nullptr, c.handedOver);
        if (!c.handedOver) {
            EXPECT_GT(water.GetComponent<engine::Rigidbody2D>()->Velocity().x, 0) << "pushed away";
        }

        bool rechecked = false;
        Heard heard;
        // The flag stays set once an unforced check has come; a forced one does not count, since
        // that is a different message.
        game::Observer::CheckLose.Subscribe(heard, [&](bool force) { rechecked = rechecked || !force; });
        // With the 15 frames before, this is 205 frames or about 3.4 s since the blast, past the 3
        // s a thrown drop has left.
        Frames(3 * 60 + 10);
        EXPECT_EQ(!water.ActiveSelf(), c.handedOver) << "thrown water leaves 3 s after it was told";
        EXPECT_EQ(rechecked, c.handedOver);
        // The next round uses the same places, so everything from this one has to be gone, and a
        // frame passes before it begins.
        bomb.Destroy();
        water.Destroy();
        if (wall) wall->Destroy();
        Frames(1);
    }
}

TEST_F(BombsTest, TwoBombsTouchingBothGoOffButATouchedTntWaits) {
    // The centres are 1.2 apart and the radii add up to 0.8, so the upper bomb has to fall 0.4
    // before the two touch. The shelf's top at -0.4 is just where the lower one ends, which keeps
    // it in place to be hit.
    auto& one = At(kBomb, {0, 0});
    auto& two = At(kBomb, {0, 1.2f});
    auto& shelf = At(kShelf, {0, -0.5f});
    Frames(60);
    EXPECT_TRUE(BombOf(one).IsExploded());
    EXPECT_TRUE(BombOf(two).IsExploded());
    shelf.Destroy();

    // Five units to the side, out of reach of the first pair's radius of 2.
    auto& tnt = At("name: TNT\ncomponents:\n  - type: BombTNT\n  - type: Rigidbody2D\n  - type: BoxCollider2D\n"
                   "    size: [1, 1]\n",
                   {5, 0});
    At("name: Floor\ncomponents:\n  - type: BoxCollider2D\n    size: [4, 0.2]\n", {5, -0.7f});
    auto& third = At(kBomb, {5, 1.5f});
    Frames(60);
    EXPECT_TRUE(BombOf(third).IsExploded()) << "a plain bomb goes off on a TNT crate";
    EXPECT_FALSE(tnt.GetComponent<game::BombTNT>()->IsExploded()) << "the crate ignores touches";
}

// The counterpart of the touched crate that waits: the same crate and floor, but what lands is a
// RockPullPin. From y 2 the rock falls about 1.3 to the crate's top, a little over half of the 60
// frames.
TEST_F(BombsTest, AFallingRockSetsOffTheTntCrateItLandsOn) {
    auto& tnt = At("name: TNT\ncomponents:\n  - type: BombTNT\n  - type: Rigidbody2D\n  - type: BoxCollider2D\n"
                   "    size: [1, 1]\n",
                   {0, 0});
    At("name: Floor\ncomponents:\n  - type: BoxCollider2D\n    size: [4, 0.2]\n", {0, -0.7f});
    At("name: Rock\ncomponents:\n  - type: RockPullPin\n  - type: Rigidbody2D\n  - type: CircleCollider2D\n"
       "    radius: 0.3\n",
       {0, 2});
    Frames(60);
    EXPECT_TRUE(tnt.GetComponent<game::BombTNT>()->IsExploded());
}

// The two crates stand 6 apart with a blast radius of 1, so neither can set off the other and each
// explosion must come from the controller or a direct call. They have no Rigidbody2D and need no
// floor. Only A is given a fuse, and the controller's list is not written here: the test expects
// it to hold both after the first frame.
constexpr const char* kGroup = R"(
name: Group
components:
  - type: BombTNTController
children:
  - name: A
    position: [-3, 0, 0]
    components:
      - type: BombTNT
        radiusDestroy: 1
        fireBomb: "@A/Fuse"
      - type: BoxCollider2D
        size: [1, 1]
    children:
      - name: Fuse
  - name: B
    position: [3, 0, 0]
    components:
      - type: BombTNT
        radiusDestroy: 1
      - type: BoxCollider2D
        size: [1, 1]
  - name: Detonator
    position: [0, -3, 0]
    components:
      - type: DetonatorTNT
      - type: BoxCollider2D
        isTrigger: true
        size: [1, 0.5]
)";

constexpr const char* kWalker = R"(
name: Walker
tag: Player
components:
  - type: Rigidbody2D
  - type: CircleCollider2D
    radius: 0.3
)";

TEST_F(BombsTest, TheDetonatorSetsOffTheWholeGroupOnceAndTheGroupClearsAway) {
    auto& group = Make(kGroup);
    Frames(1);
    auto& controller = *group.GetComponent<game::BombTNTController>();
    ASSERT_EQ(controller.listBombDetonator.size(), 2u);
    game::BombTNT& a = *controller.listBombDetonator[0].Get();
    game::BombTNT& b = *controller.listBombDetonator[1].Get();
    EXPECT_FALSE(a.fireBomb.Get()->ActiveSelf()) << "the fuse is hidden until the group is set off";

    // One crate already gone to lava is skipped when the group goes.
    b.ForceBombCompleted();
    Frames(30);
    ASSERT_TRUE(b.IsExploded());
    EXPECT_FALSE(a.IsExploded());
    EXPECT_TRUE(group.ActiveSelf());

    // The walker's circle reaches down to -2.9 and the plunger's top is at -2.75, so they overlap
    // from the start and the fuse is lit within the next frames.
    At(kWalker, {0, -2.6f});
    // 8 frames are about 133 ms, too short for the fuse to burn down; the 12 after them bring it
    // to about 333 ms.
    Frames(8);
    EXPECT_TRUE(controller.bombTrigger.Get()->IsTrigger());
    EXPECT_TRUE(a.fireBomb.Get()->ActiveSelf());
    EXPECT_FALSE(a.IsExploded()) << "the fuse burns 150 ms first";
    Frames(12);
    EXPECT_TRUE(a.IsExploded());
    // Half a second, twice the delay the group waits before it leaves.
    Frames(30);
    EXPECT_FALSE(group.ActiveSelf()) << "the group leaves 250 ms after its last blast";
}

TEST_F(BombsTest, OnlyABodyTreadsOnTheDetonatorNotASensorAheadOfIt) {
    auto& group = Make(kGroup);
    Frames(1);
    auto& controller = *group.GetComponent<game::BombTNTController>();
    engine::Object& walker = At(kWalker, {0, -2.6f});
    // What she notices ahead of her reaches the plunger before her feet do.
    walker.GetComponent<engine::CircleCollider2D>()->SetIsTrigger(true);
    // Her body must hover in the plunger's box; falling through it would end the overlap before
    // the check.
    walker.GetComponent<engine::Rigidbody2D>()->SetGravityScale(0);
    Frames(8);
    EXPECT_FALSE(controller.bombTrigger.Get()->IsTrigger());
    walker.GetComponent<engine::CircleCollider2D>()->SetIsTrigger(false);
    // Up here her circle ends at -1.9, clear of the plunger. Going out and coming back makes a new
    // contact as a solid body, instead of relying on the change of the flag during an overlap.
    walker.transform().SetPosition({0, -1.6f, 0});
    Frames(2);
    walker.transform().SetPosition({0, -2.9f, 0});
    Frames(8);
    EXPECT_TRUE(controller.bombTrigger.Get()->IsTrigger());
}

TEST_F(BombsTest, TheKillZoneTakesWaterWithAReCheckAndBallsWithout) {
    struct Case {
        const char* tag;
        bool recheck;
    };
    At("name: Floor\ncomponents:\n  - type: DestroyBallRegion\n  - type: BoxCollider2D\n    size: [20, 1]\n", {0, -2});
    // Only the tag differs between the rounds, so the zone must decide by it. Gold is the control:
    // it lands on the same floor and stays.
    for (const Case c : {Case{"Water", true}, Case{"LavaSeed", true}, Case{"Ball", false}, Case{"Gold", false}}) {
        SCOPED_TRACE(c.tag);
        auto& fallen = At((std::string("name: Fallen\ntag: ") + c.tag +
                           "\ncomponents:\n  - type: Rigidbody2D\n  - type: CircleCollider2D\n    radius: 0.2\n")
                              .c_str(),
                          {0, 0});
        // Counter and listener live for one round, so each tag starts from zero.
        int rechecks = 0;
        Heard heard;
        game::Observer::CheckLose.Subscribe(heard, [&](bool) { ++rechecks; });
        // The fall from -0.2 to the floor's top at -1.5 takes about half of this second.
        Frames(60);
        const bool taken = std::string(c.tag) != "Gold";
        EXPECT_EQ(!fallen.ActiveSelf(), taken);
        EXPECT_EQ(rechecks, c.recheck ? 1 : 0);
        fallen.Destroy();
        Frames(1);
    }
}

} // namespace
