// Ice, dirty water, coal, the laser, the washing machine and the tapping hand, with their real templates in a
// small world where the game is playing.
#include "elements_fixture.h"
#include "engine/animation/player.h"
#include "engine/content/templates.h"
#include "engine/physics/collider2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/elements/holders/gold_stack_holder.h"
#include "game/elements/holders/washing_holder.h"
#include "game/elements/lasers/laser.h"
#include "game/elements/pins/pull_pin2d.h"
#include "game/elements/substances/coal.h"
#include "game/elements/substances/ice_seed2d.h"
#include "game/elements/substances/lava_seed2d.h"
#include "game/elements/substances/water_dirty.h"
#include "game/elements/substances/water_seed2d.h"
#include "game/elements/tutorial/flow_tutorial.h"
#include "game/state/observer.h"

#include <functional>
#include <string>

namespace {

// Places the copy after it is made, so the given point replaces the position in the prefab. z is
// set to 0.
engine::Object& Spawn(const char* prefab, engine::vec2 at) {
    engine::Object& o = engine::Instantiate(std::string_view(prefab));
    o.transform().SetPosition({at, 0});
    return o;
}

// A flat edge at height 0 from x = -3 to 3, on which the resting substance lies and the falling
// one lands.
void Floor() {
    engine::Instantiate(engine::Templates::FromText(
        "name: Floor\ncomponents:\n  - type: EdgeCollider2D\n    points: [[-3, 0], [3, 0]]\n", "fixture"));
}

// False for a missing child as well as for a hidden one, and also when a parent is inactive. A
// check for false therefore doesn't prove that the child exists.
bool Active(const engine::Object& o, const char* child) {
    const engine::Transform* c = o.transform().Find(child);
    return c && c->object().ActiveInHierarchy();
}

// Runs a table of pairs: one substance rests on the floor, the other falls onto it, and the row's
// function checks what became of them. The two objects are still read after the meeting, so a rule
// that destroyed an object its row looks at would need a different check.
TEST_F(ElementsTest, EachMeetingOfSubstancesEndsAsItsRuleSays) {
    const struct {
        const char* resting;
        const char* falling;
        std::function<void(engine::Object& resting, engine::Object& falling)> expect;
        const char* rule;
    } cases[] = {
        {"prefabs/elements/water_seed.yaml", "prefabs/elements/ice_seed.yaml",
         [](engine::Object& water, engine::Object&) {
             // The water object itself lives on: it loses its water component and shows its Ice
             // child in place of the Water child.
             EXPECT_EQ(water.GetComponent<game::WaterSeed2D>(), nullptr);
             EXPECT_TRUE(Active(water, "Ice"));
             EXPECT_FALSE(Active(water, "Water"));
         },
         "ice freezes the water into a shard of its own"},
        {"prefabs/elements/water_seed.yaml", "prefabs/elements/water_dirty.yaml",
         [](engine::Object& water, engine::Object&) {
             EXPECT_EQ(water.GetComponent<game::WaterSeed2D>(), nullptr);
             EXPECT_TRUE(Active(water, "Dirty"));
         },
         "dirty water soils the water it touches"},
        {"prefabs/elements/water_dirty.yaml", "prefabs/elements/lava_seed.yaml",
         [](engine::Object& dirty, engine::Object& lava) {
             // The SmallRock tag marks what has turned to stone. Both sides are checked, because
             // the change has to work in both directions from a single meeting.
             EXPECT_TRUE(dirty.CompareTag("SmallRock"));
             EXPECT_TRUE(lava.CompareTag("SmallRock"));
             EXPECT_TRUE(Active(dirty, "Rock"));
         },
         "lava and dirty water set each other to stone"},
        {"prefabs/elements/ice_seed.yaml", "prefabs/elements/lava_seed.yaml",
         [](engine::Object& ice, engine::Object& lava) {
             EXPECT_TRUE(ice.CompareTag("SmallRock"));
             EXPECT_TRUE(lava.CompareTag("SmallRock"));
         },
         "lava and ice set each other to stone"},
        {"prefabs/elements/coal_1.yaml", "prefabs/elements/lava_seed.yaml",
         [](engine::Object& coal, engine::Object&) {
             EXPECT_EQ(coal.GetComponent<game::Coal>(), nullptr);
             // A failed assertion here leaves just this function, so the loop goes on with the
             // remaining rows.
             const engine::Object* drop = engine::World::Main().FindObject("Lava");
             ASSERT_NE(drop, nullptr);
             EXPECT_TRUE(drop->ActiveInHierarchy()) << "the lit lump is a drop of lava now";
             EXPECT_FALSE(drop->CompareTag("SmallRock"));
         },
         "lava lights coal"},
        {"prefabs/elements/lava_seed.yaml", "prefabs/elements/lava_seed.yaml",
         [](engine::Object& below, engine::Object& above) {
             // The counterpart to the rows above: two drops of the same kind touch, and neither
             // may take the stone tag.
             EXPECT_FALSE(below.CompareTag("SmallRock"));
             EXPECT_FALSE(above.CompareTag("SmallRock"));
         },
         "lava does nothing to lava"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        // Empties the world before the floor is laid, so that nothing left from the previous row
        // can touch the new pair.
        engine::World::Main().Clear();
        Floor();
        engine::Object& resting = Spawn(c.resting, {0, 0.25f});
        engine::Object& falling = Spawn(c.falling, {0, 1.5f});
        // One second, for the upper object to fall from 1.5 onto the one at 0.25 and for the
        // change to finish.
        Frames(60);
        c.expect(resting, falling);
    }
}

TEST_F(ElementsTest, WaterHitByIceTwiceFreezesOnce) {
    engine::Object& water = Spawn("prefabs/elements/water_seed.yaml", {0, 5});
    // Three units away from the water, so the two don't meet by themselves and the calls below are
    // the hits being tested.
    engine::Object& ice = Spawn("prefabs/elements/ice_seed.yaml", {3, 5});
    Frames(1);
    auto* drop = water.GetComponent<game::WaterSeed2D>();
    int offs = 0;
    game::Observer::LavaMelt.Subscribe(*drop, [&offs] { ++offs; });
    drop->CollisionIce(*ice.GetComponent<game::IceSeed2D>());
    // Taken between the two hits, so that the shard made by the first one can be checked again
    // after the second.
    const engine::Object* shard = &water.transform().Find("Ice")->object();
    drop->TriggerIce(*ice.GetComponent<game::IceSeed2D>());
    // The drop is marked as changing and switched off at once, but its component is removed later.
    // `drop` is read here, before the next frame, because it is no longer valid afterwards.
    EXPECT_TRUE(drop->activeChangeIce);
    EXPECT_EQ(drop->StateInLevel(), game::StateInLevel::Off);
    Frames(1);
    EXPECT_EQ(water.GetComponent<game::WaterSeed2D>(), nullptr);
    EXPECT_TRUE(shard->ActiveInHierarchy());
    // A second hit that got through would leave two ice components under the object.
    EXPECT_EQ(water.GetComponentsInChildren<game::IceSeed2D>().size(), 1u);
}

TEST_F(ElementsTest, ABlastedDropWhoseLevelWentAwayRunsNothingLater) {
    engine::Object& level = Make("name: Level\n");
    // The drop is made as a child of the level, so destroying the level takes the drop with it.
    engine::Object& water =
        engine::Instantiate(std::string_view("prefabs/elements/water_dirty.yaml"), &level.transform());
    Frames(1);
    // The blast has to come before the level is destroyed, so that any work it puts off is still
    // waiting when the drop goes away.
    water.GetComponent<game::WaterDirty>()->ForceBombCompleted();
    level.Destroy(); // a replay or a trip home
    Frames(1);
    Frames(240); // the fixture fails on any logged error, a timer on a destroyed drop among them
}

/// A level-sized stage for the beam: the emitter at the left pointing right, drops and blockers along its way.
class LaserTest : public ElementsTest {
protected:
    void SetUp() override {
        ElementsTest::SetUp();
        // Without gravity, what a test places at height 0 stays in the line of the beam.
        engine::Physics2D::SetGravity({0, 0});
        laser = Spawn("prefabs/elements/lasers/laser.yaml", {-4, 0}).GetComponent<game::Laser>();
    }
    // A post 0.4 wide and 2 high, centred on the beam's height. Its left face is 0.2 before x, so
    // a post at 1 stops the beam at 0.8. `trigger` makes it a collider that the beam should pass.
    engine::Object& Block(float x, bool trigger) {
        engine::Object& post = Make(std::string("name: Post\nlayer: 16\ncomponents:\n  - type: BoxCollider2D\n"
                                                "    size: [0.4, 2]\n    isTrigger: ") +
                                    (trigger ? "true" : "false") + "\n");
        post.transform().SetPosition({x, 0, 0});
        return post;
    }
    // Point 1 of the line is its far end. `at` throws if the line hasn't been given two points
    // yet.
    [[nodiscard]] float BeamEnd() const { return laser->laserLine->positions.at(1).x; }
    game::Laser* laser = nullptr;
};

TEST_F(LaserTest, TheBeamBoilsAwayTheWaterItCrossesAndStopsAtTheFirstSolidBlocker) {
    // The order along the beam is what counts: water at -1, ice at 0, the solid post at 1 and
    // dirty water at 2.
    engine::Object& near = Spawn("prefabs/elements/water_seed.yaml", {-1, 0});
    engine::Object& ice = Spawn("prefabs/elements/ice_seed.yaml", {0, 0});
    Block(1, false);
    engine::Object& beyond = Spawn("prefabs/elements/water_dirty.yaml", {2, 0});
    Frames(3);
    // Boiled water is switched off and not destroyed, so the reference can still be read.
    EXPECT_FALSE(near.ActiveSelf()) << "water in the beam is gone";
    EXPECT_TRUE(ice.ActiveSelf()) << "the beam passes through ice";
    EXPECT_TRUE(beyond.ActiveSelf()) << "what stands behind the blocker is safe";
    EXPECT_NEAR(BeamEnd(), 0.8f, 0.05f);
    EXPECT_TRUE(laser->laserFx->ActiveSelf());
}

TEST_F(LaserTest, ABeamThatHitsOnlyWhatItBoilsIsDrawnToItsFullReach) {
    Frames(2);
    // The reach with nothing in the way, measured once and used below as the exact length to come
    // back to.
    const float open = BeamEnd();
    EXPECT_GT(open, 50.0f);
    for (const bool triggerLeft : {false, true}) {
        SCOPED_TRACE(triggerLeft ? "a trigger on the block layer stays in the way" : "the blocker is gone");
        engine::Object& post = Block(1, false);
        Frames(3);
        // Confirms that the post really shortened the beam. Without this, the later check for full
        // length could pass on a beam that was never blocked.
        ASSERT_NEAR(BeamEnd(), 0.8f, 0.05f);
        post.Destroy();
        if (triggerLeft) Block(1, true);
        // Gives the beam time to notice that the solid post is gone before a drop is put in its
        // way.
        Frames(3);
        engine::Object& drop = Spawn("prefabs/elements/water_dirty.yaml", {2, 0});
        Frames(5);
        EXPECT_FALSE(drop.ActiveSelf());
        EXPECT_FLOAT_EQ(BeamEnd(), open) << "the beam runs on past what it boiled";
        // The effect at the beam's end belongs to a solid hit, so it must be off when the beam
        // merely boils something.
        EXPECT_FALSE(laser->laserFx->ActiveSelf());
    }
}

TEST_F(ElementsTest, TheWashingMachineCountsCleanWaterOnceAndBreaksOnDirtyWater) {
    auto& machine = *engine::Instantiate(std::string_view("prefabs/elements/holders/washing_machine.yaml"))
                         .GetComponent<game::WashingHolder>();
    Frames(1);
    auto& water = *Spawn("prefabs/elements/water_seed.yaml", {0, 5}).GetComponent<game::WaterSeed2D>();
    std::vector<bool> losses;
    game::Observer::CheckLose.Subscribe(machine, [&losses](bool force) { losses.push_back(force); });
    // Called directly, twice with the same drop, while the drop itself is still high above the
    // machine.
    machine.TriggerWater(water);
    machine.TriggerWater(water);
    EXPECT_EQ(machine.countMultiElement, 0) << "only a Multi level counts";
    EXPECT_FALSE(water.isTriggerHolder);

    // This drop isn't handed over by a call: it falls from 2.5 into the machine, so the path
    // through the colliders is tested too.
    Spawn("prefabs/elements/water_dirty.yaml", {0, 2.5f});
    Frames(60);
    EXPECT_EQ(machine.stateHolder, game::StateHolder::Broken);
    // Compares the whole list, so the loss must be raised exactly once, with `force` set.
    EXPECT_EQ(losses, std::vector<bool>{true});
    EXPECT_TRUE(machine.washingMFail->ActiveSelf());
    EXPECT_FALSE(machine.washingM->ActiveSelf());
    EXPECT_EQ(engine::World::Main().FindObject("WaterDirty"), nullptr) << "the dirty drop vanished inside";
}

TEST_F(ElementsTest, ABlastOnlyKnocksTheGoldStackAwayWhileLavaMeltsItAndLosesTheLevel) {
    // An empty `losses` list means that no loss may be raised at all. The stack disappears in both
    // cases, so the losses and the holder state are what tell a blast from lava.
    const struct {
        bool lava;
        std::vector<bool> losses;
        game::StateHolder state;
    } cases[] = {{false, {}, game::StateHolder::Normal}, {true, {true}, game::StateHolder::Broken}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lava ? "lava" : "a blast");
        auto& stack = *engine::Instantiate(std::string_view("prefabs/elements/holders/gold_stack.yaml"))
                           .GetComponent<game::GoldStackHolder>();
        Frames(1);
        std::vector<bool> losses;
        game::Observer::CheckLose.Subscribe(stack, [&losses](bool force) { losses.push_back(force); });
        // The lava is placed at (6, 6), away from the stack, and passed in by hand, so the handler
        // is tested without a real contact.
        if (c.lava)
            stack.TriggerLava(*Spawn("prefabs/elements/lava_seed.yaml", {6, 6}).GetComponent<game::LavaSeed2D>());
        else
            stack.ForceBombCompleted();
        EXPECT_FALSE(stack.object().ActiveSelf());
        EXPECT_EQ(losses, c.losses);
        EXPECT_EQ(stack.stateHolder, c.state);
        // Clears the stack, which owns the handler, before `losses` goes out of scope, as the
        // handler holds a reference to it.
        engine::World::Main().Clear();
    }
}

class FlowTutorialTest : public ElementsTest {
protected:
    void SetUp() override {
        ElementsTest::SetUp();
        for (const char* name : {"A", "B"})
            pins.push_back(&Make(std::string("name: ") + name + "\ncomponents:\n  - type: PullPin2D\n")
                                .GetComponent<game::PullPin2D>()
                                ->object());
        engine::Object& hand = engine::Instantiate(std::string_view("prefabs/elements/flow_tutorial_hand.yaml"));
        tutorial = hand.GetComponent<game::FlowTutorial>();
        // Pins and hand positions are matched by index: entry 0 of `listTransform` is where the
        // hand points for pin 0. Both lists are filled before the first frame, so the tutorial
        // starts with them in place.
        tutorial->ListPin = {pins[0]->GetComponent<game::Pin2D>(), pins[1]->GetComponent<game::Pin2D>()};
        tutorial->listTransform.resize(2);
        tutorial->listTransform[0].Position = {-1, 2, 0};
        tutorial->listTransform[1].Position = {1, -3, 0};
        Frames(1);
    }
    // Raises the event that a pulled pin would raise, so the tutorial can be stepped without
    // moving a pin.
    void Move(int pin) { game::Observer::OnMovePin.Raise(*pins[pin]->GetComponent<game::Pin2D>()); }
    // Checks the object and the mesh separately. After the last pin the object stays active while
    // the hand is hidden, whereas giving up switches the object off.
    [[nodiscard]] bool HandShown() const {
        return tutorial->object().ActiveInHierarchy() && tutorial->meshSke->Enabled();
    }
    [[nodiscard]] engine::vec3 HandAt() const { return tutorial->ske->transform().Position(); }
    std::vector<engine::Object*> pins;
    game::FlowTutorial* tutorial = nullptr;
};

TEST_F(FlowTutorialTest, TheHandWalksThePinsInOrderAndHidesAfterTheLast) {
    ASSERT_TRUE(HandShown());
    EXPECT_FLOAT_EQ(HandAt().x, -1);
    // The position set for pin 0 has z = 0, so the -0.5 is added by the tutorial.
    EXPECT_FLOAT_EQ(HandAt().z, -0.5f) << "in front of the level";
    Move(0);
    ASSERT_TRUE(HandShown());
    EXPECT_FLOAT_EQ(HandAt().x, 1);
    EXPECT_FLOAT_EQ(HandAt().y, -3);
    Move(1);
    EXPECT_FALSE(HandShown());
    EXPECT_TRUE(tutorial->object().ActiveSelf()) << "done, not given up";
}

TEST_F(FlowTutorialTest, APinMovedOutOfTurnEndsTheTutorial) {
    // Pin 1 moves while the hand still points at pin 0.
    Move(1);
    EXPECT_FALSE(tutorial->object().ActiveSelf());
    // Moving the right pin afterwards must neither bring the tutorial back nor advance its index.
    Move(0);
    EXPECT_FALSE(tutorial->object().ActiveSelf());
    EXPECT_EQ(tutorial->currentPinTutorial, 0);
}

} // namespace
