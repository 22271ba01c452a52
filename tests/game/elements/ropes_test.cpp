// Ropes on their own: where a cut splits them, which piece fades, and the capsules that close their links.
#include "elements_fixture.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/transform.h"
#include "game/elements/ropes/rope.h"
#include "game/state/observer.h"

#include <string>

namespace {

/// A rope of `links` nodes lying along x from the origin, the first pinned to the world, the last too when asked.
std::string RopeYaml(int links, bool bothEnds, bool bridges = false) {
    std::string yaml = "name: Rope\ncomponents:\n  - type: Rope\n    generateStrechBridgeColliders: " +
                       std::string(bridges ? "true" : "false") + "\nchildren:\n";
    for (int i = 0; i < links; ++i) {
        const std::string name = "N" + std::to_string(i);
        // Link i is centred at 0.5 * i + 0.25 and is 0.5 long, so neighbours touch: link 4 sits at
        // 2.25 and covers 2.0 to 2.5. Each node refers to its own body and collider by name.
        yaml += "  - name: " + name + "\n    position: [" + std::to_string(i * 0.5f + 0.25f) +
                ", 0, 0]\n    components:\n      - type: RopeNode\n        rb: \"@" + name + "\"\n        col: \"@" +
                name +
                "\"\n        nodeLength: 0.5\n      - type: Rigidbody2D\n        gravityScale: 0\n"
                "      - type: BoxCollider2D\n        size: [0.5, 0.2]\n";
        // Hinges the left edge of link i to the right edge of link i - 1. For link 1 both anchors
        // fall on x = 0.5: 0.75 - 0.25 and 0.25 + 0.25.
        if (i > 0)
            yaml += "      - type: HingeJoint2D\n        connectedBody: \"@N" + std::to_string(i - 1) +
                    "\"\n        autoConnectedAnchor: false\n        anchor: [-0.25, 0]\n        connectedAnchor: "
                    "[0.25, 0]\n";
        // With no connected body named, the hinge holds the link to the world.
        if (i == 0) yaml += "      - type: HingeJoint2D\n        anchor: [-0.25, 0]\n";
        if (bothEnds && i == links - 1) yaml += "      - type: FixedJoint2D\n        anchor: [0.25, 0]\n";
    }
    return yaml;
}

class RopesTest : public ElementsTest {
protected:
    static std::vector<game::Rope*> Ropes() { return engine::World::Main().FindObjectsOfType<game::Rope>(); }
    // Looks the link up by name under the given object and dereferences the result, so the link
    // must still hang there when this is called.
    static game::RopeNode& Node(engine::Object& rope, int i) {
        return *rope.transform().Find("N" + std::to_string(i))->object().GetComponent<game::RopeNode>();
    }
    // A point 0.1 right of the centre, still inside the link's half length of 0.25. On link 4 it
    // parts links 4 and 5.
    static engine::vec3 RightHalf(game::RopeNode& n) { return n.transform().Position() + engine::vec3(0.1f, 0, 0); }
};

TEST_F(RopesTest, ACutSplitsTheRopeAndTheLoosePieceFadesSoon) {
    auto& rope = Make(RopeYaml(10, false));
    Frames(1);
    int cuts = 0;
    Heard heard;
    // A call with a pin would add 100, so the single check for 1 covers both the number of calls
    // and the null argument.
    game::Observer::CutRope.Subscribe(heard, [&](game::Pin2D* pin) { cuts += pin == nullptr ? 1 : 100; });
    Node(rope, 4).CutAt(RightHalf(Node(rope, 4)), false);
    ASSERT_EQ(cuts, 1) << "raised once, with no pin";
    std::vector<game::Rope*> ropes = Ropes();
    ASSERT_EQ(ropes.size(), 2u);
    game::Rope& source = *rope.GetComponent<game::Rope>();
    // The order of the search result isn't relied on; the source is told apart by its address.
    game::Rope& copy = *(ropes[0] == &source ? ropes[1] : ropes[0]);
    EXPECT_EQ(source.GetNodes().size(), 5u) << "the source keeps links 5 to 9";
    EXPECT_EQ(copy.GetNodes().size(), 5u) << "the copy keeps links 0 to 4";
    EXPECT_EQ(copy.GetNodes().front()->GetFixedType(), 2) << "the copy is the piece still pinned";
    EXPECT_TRUE(source.IsFadingOut());
    EXPECT_FALSE(copy.IsFadingOut());
    // The wait and the fade take 0.25 s, or 15 frames, which leaves five to spare.
    Frames(20);
    EXPECT_EQ(Ropes().size(), 1u) << "the loose piece is gone after 0.1 s and a 0.15 s fade";
}

TEST_F(RopesTest, ARopePinnedAtBothEndsFadesWhole) {
    auto& rope = Make(RopeYaml(10, true));
    Frames(1);
    Node(rope, 4).CutAt(RightHalf(Node(rope, 4)), false);
    for (game::Rope* r : Ropes())
        EXPECT_TRUE(r->IsFadingOut());
    // Half a second is enough for the short fade but far less than the 2.5 s the other piece
    // waits.
    Frames(30);
    EXPECT_EQ(Ropes().size(), 1u) << "the lower piece goes first";
    Frames(4 * 60);
    EXPECT_TRUE(Ropes().empty()) << "the upper one after 2.5 s and a 1.5 s fade";
}

TEST_F(RopesTest, CutsAtEitherEndOrOfALoneLinkDoNothing) {
    struct Case {
        int links;
        int node;
        float side;
    };
    // In each case the cut falls on a side with no neighbour: left of the first link, right of the
    // last, and beside a link that is alone.
    for (const Case c : {Case{10, 0, -0.1f}, Case{10, 9, 0.1f}, Case{1, 0, 0.1f}}) {
        auto& rope = Make(RopeYaml(c.links, false));
        Frames(1);
        game::RopeNode& n = Node(rope, c.node);
        n.CutAt(n.transform().Position() + engine::vec3(c.side, 0, 0), false);
        EXPECT_EQ(Ropes().size(), 1u) << c.links << " links, cut at " << c.node;
        // The rope has to be gone before the next case, which again expects to find exactly one.
        rope.Destroy();
        Frames(1);
    }
}

TEST_F(RopesTest, ANodeWithoutARopeReportsItAndCutsNothing) {
    auto& loose = Make("name: Loose\ncomponents:\n  - type: RopeNode\n");
    Frames(1);
    // Announced before the call, since the fixture fails a test on a logged error it wasn't told
    // to expect.
    expectedErrors = 1;
    loose.GetComponent<game::RopeNode>()->CutAt({0, 0, 0}, false);
}

TEST_F(RopesTest, BridgesCloseEveryLinkAndLeaveWithIt) {
    auto& rope = Make(RopeYaml(4, false, true));
    Frames(2);
    int bridges = 0;
    for (int i = 0; i < 4; ++i)
        bridges += Node(rope, i).stretchBridge ? 1 : 0;
    EXPECT_EQ(bridges, 3) << "one for each link between two nodes";
    auto* capsule = Node(rope, 1).stretchBridge->capCol.Get();
    ASSERT_NE(capsule, nullptr);
    // Links 0 and 1 meet at x = 0.5, so the capsule between them has next to no length.
    EXPECT_NEAR(capsule->size.x, 0, 0.05f) << "links that touch leave no gap to fill";
    // Node 1 holds the bridge to node 0, so destroying node 0 must clear node 1's reference.
    Node(rope, 0).object().Destroy();
    Frames(2);
    EXPECT_FALSE(Node(rope, 1).stretchBridge) << "its far end is gone";
}

} // namespace
