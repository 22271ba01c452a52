// Keys, doors and spring pads on their own, with a walker that can take keys and be bounced.
#include "elements_fixture.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/transform.h"
#include "game/elements/doors/door_key.h"
#include "game/state/observer.h"

namespace {

// The tests move plain bodies into a key's or a pad's trigger and read the result from the doors,
// the body's velocity and the events raised. This walker is what makes a body count: it takes
// keys, which it tallies, and it is also the mark of something a spring may launch. Bodies have no
// gravity, so any vertical speed comes from the pad. Waits are counted in frames at 60 to the
// second and set against the half-second slide and cooldown.
class Walker final : public engine::Component, public game::IKeyTrigger, public game::ISpring {
public:
    void OnTriggerKey() override { ++keys; }
    int keys = 0;
};

constexpr const char* kBody = R"(
name: Body
components:
  - type: Rigidbody2D
    gravityScale: 0
  - type: CircleCollider2D
    radius: 0.3
)";

// Each door names its own picture, block and end point by path, so the two can move independently.
// The key is a trigger at the origin, 3 units short of the first door.
constexpr const char* kGroup = R"(
name: Doors
components:
  - type: DoorKeyController
children:
  - name: Key
    components:
      - type: Key
      - type: CircleCollider2D
        isTrigger: true
        radius: 0.5
  - name: DoorA
    position: [3, 0, 0]
    components:
      - type: Door
        doorImage: "@DoorA/Picture"
        doorCollider: "@DoorA/Block"
        endPos: "@DoorA/End"
        duration: 0.5
    children:
      - name: Picture
      - name: Block
      - name: End
        position: [0, 2, 0]
  - name: DoorB
    position: [6, 0, 0]
    components:
      - type: Door
        doorImage: "@DoorB/Picture"
        doorCollider: "@DoorB/Block"
        endPos: "@DoorB/End"
        duration: 0.5
    children:
      - name: Picture
      - name: Block
      - name: End
        position: [0, 2, 0]
)";

class DoorsTest : public ElementsTest {
protected:
    // The flag decides whether the body gets the Walker component, and that component carries the
    // spring interface too. The spring tests therefore pass true although no key is involved.
    engine::Object& Walking(engine::vec2 at, bool takesKeys) {
        engine::Object& body = Make(kBody);
        body.transform().SetPosition({at, 0});
        if (takesKeys) body.AddComponent<Walker>();
        return body;
    }
};

TEST_F(DoorsTest, OnlyAKeyTakerOpensTheDoorsAndOnlyTheClosedOnesMove) {
    auto& group = Make(kGroup);
    Frames(1);
    auto* doorB = group.transform().Find("DoorB")->object().GetComponent<game::Door>();
    // B is opened by hand first, so that the key later finds one door open and one closed. 40
    // frames are about 0.67 s, longer than its slide of 0.5 s.
    doorB->OpenTheDoor();
    Frames(40);
    ASSERT_FALSE(doorB->object().ActiveSelf());

    // The same body in the same place as the walker below, without the component; the difference
    // in outcome can only come from that.
    auto& stranger = Walking({0, 0}, false);
    Frames(5);
    EXPECT_TRUE(group.transform().Find("Key")->object().ActiveSelf()) << "a body that takes no keys leaves it";
    stranger.Destroy();

    Heard heard;
    heard.Note(game::Observer::SoundCollectKey, "SoundCollectKey");
    auto& walker = Walking({0, 0}, true);
    Frames(5);
    EXPECT_EQ(walker.GetComponent<Walker>()->keys, 1);
    EXPECT_FALSE(group.transform().Find("Key")->object().ActiveSelf());
    EXPECT_EQ(heard.names.size(), 1u);
    engine::Object& doorA = group.transform().Find("DoorA")->object();
    EXPECT_TRUE(doorA.GetComponent<game::Door>()->IsOpened());
    // Together with the 5 frames above this is at most a third of a second into a slide of half a
    // second. The block should then be somewhere around half its width; the wide tolerance covers
    // not knowing in which frame the key was taken.
    Frames(15);
    EXPECT_NEAR(group.transform().Find("DoorA/Block")->LocalScale().x, 0.5f, 0.2f) << "narrowing, linearly";
    Frames(30);
    EXPECT_FALSE(doorA.ActiveSelf()) << "an opened door leaves after its slide";
}

TEST_F(DoorsTest, ASpringLaunchesOneBodyPerCooldown) {
    Make("name: Pad\ncomponents:\n  - type: Spring\n    force: 5\n    cooldown: 0.5\n  - type: BoxCollider2D\n"
         "    isTrigger: true\n    size: [4, 1]\n");
    // The pad reaches from -2 to 2, so both bodies stand on it from the first frame and compete
    // for the same launch.
    auto& first = Walking({-1, 0}, true);
    auto& second = Walking({1, 0}, true);
    Frames(5);
    const float a = first.GetComponent<engine::Rigidbody2D>()->Velocity().y;
    const float b = second.GetComponent<engine::Rigidbody2D>()->Velocity().y;
    // Exactly one may be moving: the comparison fails when both were launched as well as when
    // neither was. Which one goes first is left open.
    EXPECT_TRUE((a > 0) != (b > 0)) << "one of the two is launched";
    EXPECT_NEAR(std::max(a, b), 5, 0.01f) << "an impulse of the force on a body of mass 1";
    auto& waiting = a > 0 ? second : first;
    auto& launched = a > 0 ? first : second;
    // With the launched body gone, the next launch has only one candidate.
    launched.Destroy();
    // 35 frames on top of the first 5 are about 0.67 s, past the cooldown of 0.5 s.
    Frames(35);
    EXPECT_GT(waiting.GetComponent<engine::Rigidbody2D>()->Velocity().y, 0) << "the other goes at the next cooldown";
}

TEST_F(DoorsTest, ASensorReachingOverASpringLaunchesNothing) {
    Make("name: Pad\ncomponents:\n  - type: Spring\n  - type: BoxCollider2D\n    isTrigger: true\n    size: [4, 1]\n");
    // It carries the Walker, so it would be launched if its collider were solid; the trigger flag
    // set next is the only reason for it not to be.
    auto& sensing = Walking({0, 0}, true);
    sensing.GetComponent<engine::CircleCollider2D>()->SetIsTrigger(true);
    Frames(5);
    EXPECT_EQ(sensing.GetComponent<engine::Rigidbody2D>()->Velocity().y, 0) << "only a body stands on the pad";
}

} // namespace
