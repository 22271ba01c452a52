// The pin-level elements on their own, in a small world with the game playing: pins, substances, holders.
#include "elements_fixture.h"
#include "engine/content/templates.h"
#include "engine/physics/physics2d.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/elements/holders/count_multi_target.h"
#include "game/elements/holders/holder.h"
#include "game/elements/pins/pull_pin2d.h"
#include "game/elements/pins/repeat_pin2d.h"
#include "game/elements/pins/rotate_pin2d.h"
#include "game/elements/substances/lava_seed2d.h"
#include "game/elements/substances/water_seed2d.h"
#include "game/flow/game_manager.h"
#include "game/state/observer.h"

#include <string>
#include <vector>

namespace {

// Small scenes are written as YAML text, built in the fixture's world and driven by direct calls
// or by physics, then read after a set number of frames, 60 to the second. Pins are started
// through MovePin and holders through TriggerMultiElement, both of which depend on the game state
// the fixture sets to playing. Two tests switch that state to show that nothing happens outside
// play.
constexpr const char* kDrop = R"(
name: Drop
components:
  - type: %s
    col: "@"
  - type: Rigidbody2D
  - type: CircleCollider2D
    radius: 0.17
)";

// Puts the component's type in place of the two characters of the placeholder. The template must
// contain it: with none found, replace would throw.
std::string Drop(const char* kind) {
    std::string yaml(kDrop);
    yaml.replace(yaml.find("%s"), 2, kind);
    return yaml;
}

TEST_F(ElementsTest, LavaFallingOnWaterSetsBothToStoneAndTheStoneSpreadsToWaterResting) {
    auto& water = Make(Drop("WaterSeed2D"));
    auto& lava = Make(Drop("LavaSeed2D"));
    // This drop is the control. It lies 3 units from the place where the other two meet, so it
    // shares the floor and the time but not the contact.
    auto& later = Make(Drop("WaterSeed2D"));
    Make("name: Floor\ncomponents:\n  - type: EdgeCollider2D\n    points: [[-3, 0], [3, 0]]\n");
    water.transform().SetPosition({0, 0.2f, 0});
    // The lava starts more than a unit above the water and needs about half of the 60 frames to
    // reach it.
    lava.transform().SetPosition({0, 1.5f, 0});
    later.transform().SetPosition({3.0f, 0.2f, 0});
    Heard heard;
    heard.Note(game::Observer::LavaMelt, "LavaMelt");
    Frames(60);
    EXPECT_TRUE(water.CompareTag("SmallRock"));
    EXPECT_TRUE(lava.CompareTag("SmallRock"));
    EXPECT_EQ(water.GetComponent<game::WaterSeed2D>()->StateInLevel(), game::StateInLevel::Off);
    EXPECT_FALSE(heard.names.empty());
    EXPECT_FALSE(later.CompareTag("SmallRock")) << "a drop that met no stone stays water";

    // Now it is dropped where the stones lie, with no fresh lava about, so a change can only come
    // from touching stone.
    later.transform().SetPosition({0, 1.0f, 0});
    Frames(60);
    EXPECT_TRUE(later.CompareTag("SmallRock"));
}

TEST_F(ElementsTest, ABadHolderLosesOnlyOnceMoreThanItsPercentageHasArrived) {
    auto& holder = Make(R"(
name: Sink
components:
  - type: Holder
    typeHolder: Bad
    percentLose: 30
    countMultiTarget: "@Label"
children:
  - name: Label
    components:
      - type: CountMultiTarget
        totalElement: 10
)");
    Frames(1);
    auto* label = holder.GetComponentInChildren<game::CountMultiTarget>();
    // Set again after the first frame, so the percentages below are out of ten whatever that frame
    // left there.
    label->totalElement = 10;
    std::vector<bool> forced;
    Heard heard;
    game::Observer::CheckLose.Subscribe(heard, [&forced](bool force) { forced.push_back(force); });
    auto& counting = *holder.GetComponent<game::Holder>();
    // Three of ten make 30 per cent, which equals percentLose and is still allowed; the fourth
    // makes 40 and loses.
    for (int i = 0; i < 3; ++i)
        counting.TriggerMultiElement({});
    EXPECT_TRUE(forced.empty()) << "30 per cent is not more than 30";
    EXPECT_EQ(label->GetPercent(), 30);
    counting.TriggerMultiElement({});
    ASSERT_EQ(forced.size(), 1u);
    EXPECT_TRUE(forced[0]);

    // The holder's own count runs on to 4 + 10 = 14 while the label stops at its total of 10, so
    // the two numbers must not be taken for each other.
    for (int i = 0; i < 10; ++i)
        counting.TriggerMultiElement({});
    EXPECT_EQ(label->GetPercent(), 100) << "the label never passes its total";
    EXPECT_EQ(counting.countMultiElement, 14);

    flow->gameState = game::GameState::WaitingResult;
    counting.TriggerMultiElement({});
    EXPECT_EQ(counting.countMultiElement, 14) << "nothing is counted once play waits for the result";
}

constexpr const char* kPullPin = R"(
name: Pin
tag: Pin
components:
  - type: PullPin2D
    BoxPhysic2D: "@"
  - type: BoxCollider2D
    size: [3, 0.5]
)";

TEST_F(ElementsTest, APullPinAnnouncesItsMoveSlidesOutAndIgnoresTouchesMeanwhile) {
    auto& object = Make(kPullPin);
    Frames(1);
    Heard heard;
    game::Observer::OnMovePin.Subscribe(heard, [&heard](game::Pin2D&) { heard.names.push_back("OnMovePin"); });
    heard.Note(game::Observer::OnMovePullPin, "OnMovePullPin");
    heard.Note(game::Observer::SoundMovePullPin, "SoundMovePullPin");
    auto& pin = *object.GetComponent<game::PullPin2D>();
    pin.MovePin();
    // The second call arrives while the pin is moving and must add nothing: the list below would
    // otherwise hold some event twice. The same list also fixes the order in which the three are
    // raised.
    pin.MovePin();
    EXPECT_EQ(heard.names, (std::vector<std::string>{"OnMovePin", "OnMovePullPin", "SoundMovePullPin"}));
    Frames(70);
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_TRUE(pin.IsDragged);
}

TEST_F(ElementsTest, APinDoesNotMoveUnlessTheGameIsPlaying) {
    auto& object = Make(kPullPin);
    Frames(1);
    flow->gameState = game::GameState::WaitingResult;
    object.GetComponent<game::PullPin2D>()->MovePin();
    // Read straight after the call, without a frame, because a pin that accepted the move would
    // already have left Idle.
    EXPECT_EQ(object.GetComponent<game::PullPin2D>()->pinState, game::PinState::Idle);
}

TEST_F(ElementsTest, ASlidePinHeadsForTheEndItIsNotAt) {
    struct Case {
        float fromPos1;
        float expectedX;
    };
    // The cases sit on both sides of a limit of 0.4 from Pos1. At 0.39 the pin still counts as
    // being at Pos1 and goes to x 4; at 0.4 it no longer does and returns to 0, as it does from
    // the middle.
    for (const Case c : {Case{0.39f, 4.0f}, Case{0.4f, 0.0f}, Case{2.0f, 0.0f}}) {
        SCOPED_TRACE(c.fromPos1);
        auto& object = Make(R"(
name: Slide
tag: Pin
components:
  - type: RepeatPin2D
    PinType: Repeat
    pinTypeMove: MoveTranslate
    Pos1: "@Pos1"
    Pos2: "@Pos2"
children:
  - {name: Pos1, position: [0, 0, 0]}
  - {name: Pos2, position: [4, 0, 0]}
)");
        Frames(1);
        auto& pin = *object.GetComponent<game::RepeatPin2D>();
        // The two ends are children of the pin and would travel along with it, leaving it no fixed
        // goal. Their world positions are kept, the ends are detached, and the positions are put
        // back before the pin is moved.
        const engine::vec3 p1 = pin.Pos1->Position();
        const engine::vec3 p2 = pin.Pos2->Position();
        pin.Pos1->SetParent(nullptr);
        pin.Pos2->SetParent(nullptr);
        pin.Pos1->SetPosition(p1);
        pin.Pos2->SetPosition(p2);
        object.transform().SetPosition({c.fromPos1, 0, 0});
        pin.MovePin();
        Frames(90);
        EXPECT_NEAR(object.transform().Position().x, c.expectedX, 1e-3f);
        EXPECT_EQ(pin.pinState, game::PinState::Idle);
        object.Destroy();
        Frames(1);
    }
}

TEST_F(ElementsTest, TheRailReachesFromStopToStopAndItsLengthOverItsSpeedIsTheSlidePinsPace) {
    auto& level = Make(R"(
name: Level
children:
  - {name: End1, position: [1, 2, 0]}
  - {name: End2, position: [5, 2, 0]}
  - template: prefabs/elements/pins/slide_rail.yaml
    name: Rail
    position: [3, 2, 0]
    MoldingPin: {Length: 4, speedMove: 2, Head1Pos: "@End1", Head2Pos: "@End2"}
  - name: Slide
    tag: Pin
    position: [1, 2, 0]
    components:
      - type: RepeatPin2D
        PinType: Repeat
        pinTypeMove: MoveTranslate
        Pos1: "@End1"
        Pos2: "@End2"
        moldingPin: "@Rail"
)");
    engine::Transform& rail = *level.transform().Find("Rail");
    engine::Transform& groove = *rail.Find("Groove/Look");
    // The sprite runs from -0.5 to 0.5 in its own space. Carrying both edges into the world
    // measures the width with every scale above it included.
    const float width = glm::length(groove.TransformPoint({0.5f, 0, 0}) - groove.TransformPoint({-0.5f, 0, 0}));
    EXPECT_NEAR(width, 4, 1e-4f) << "the groove's unit sprite is stretched to the rail's length";
    // No frame has run yet, so the rail must have laid itself out while it was being built.
    EXPECT_NEAR(glm::length(rail.Find("Stop1")->Position() - engine::vec3(1, 2, 0)), 0, 1e-4f);
    EXPECT_NEAR(glm::length(rail.Find("Stop2")->Position() - engine::vec3(5, 2, 0)), 0, 1e-4f);

    Frames(1);
    engine::Transform& slide = *level.transform().Find("Slide");
    slide.GetComponent<game::RepeatPin2D>()->MovePin();
    // Length 4 at speed 2 takes 2 s. After 60 frames the pin should be at 1 + 4 / 2 = 3, and 126
    // frames are 2.1 s, enough to reach 5.
    Frames(60);
    EXPECT_NEAR(slide.Position().x, 3, 0.15f) << "halfway after 1 s of 2";
    Frames(66);
    EXPECT_NEAR(slide.Position().x, 5, 1e-3f);
}

TEST_F(ElementsTest, ARotatePinTurnsJustShortOfHalfATurnAndBackOnTheNextTouch) {
    // Three values of angleRotate with one expected result: the turn must not depend on that
    // field.
    for (const float angle : {0.0f, 180.0f, 270.0f}) {
        SCOPED_TRACE(angle);
        auto& object = Make(R"(
name: Bar
tag: Pin
components:
  - type: RotatePin2D
    PinType: Rotate
    pinTypeMove: MoveTranslate
)");
        auto& pin = *object.GetComponent<game::RotatePin2D>();
        pin.angleRotate = angle;
        Frames(1);
        pin.MovePin();
        Frames(70);
        EXPECT_NEAR(object.transform().EulerAngles().z, 179.9f, 0.05f);
        pin.MovePin();
        Frames(70);
        const float back = object.transform().EulerAngles().z;
        // An angle a hair below zero is read as nearly 360, so both ends of the range count as
        // back at the start.
        EXPECT_TRUE(back < 0.05f || back > 359.95f) << back;
        object.Destroy();
        Frames(1);
    }
}

} // namespace
