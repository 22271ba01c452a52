// How each free item reaches the one it is for: which go straight into her hands, which show themselves and
// fly, and which show themselves and let her reaction begin where they stand.
#include "elements_fixture.h"
#include "engine/content/codec.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/elements/gifts/free_item_element.h"

#include <string>

namespace {

using game::FreeItemElement;
using game::TypeFreeItem;

// One parameterised test sends each kind of item to a hand and samples how often the reaction has
// run at three moments: on return from the call, after the showing and after the flight. The
// callback itself records where the item was and whose child it was at that instant, since later
// frames may change both. A table gives the expected timing, place and visibility for each kind. A
// separate test covers an item sent to an enemy, where nothing may happen.
constexpr const char* kItem = R"(
name: Item
position: [3, 4, 0]
components:
  - type: FreeItemElement
    typeElement: FreeItem
    typeFreeItem: %s
    timeMove: 0.5
    durationZoom: 0.4
    coll: "@"
    rid: "@"
    transformWomanFreeItem: {Position: [0.1, 0.2, 0.3], Rotation: [0, 0, 30]}
  - type: Rigidbody2D
  - type: BoxCollider2D
    size: [1, 1]
)";

// The kind is written by its enum name, so the text parsed from the YAML and the value in the
// table cannot drift apart.
std::string Item(TypeFreeItem kind) {
    std::string yaml(kItem);
    yaml.replace(yaml.find("%s"), 2, std::string(engine::EnumName(kind)));
    return yaml;
}

// These are told apart by the first sample that finds the reaction counted: straight after
// CallMove, after 66 frames, or only after the 60 that follow.
enum class Arrives { AtOnce, AfterShowing, AfterFlight };

struct Delivery {
    TypeFreeItem kind;
    Arrives arrives;
    /// Already in its place at the anchor when the reaction begins.
    bool settledFirst;
    /// Still seen, in its pose at the anchor, once it has arrived.
    bool staysVisible;
};

class FreeItemDeliveryTest : public ElementsTest, public testing::WithParamInterface<Delivery> {};

TEST_P(FreeItemDeliveryTest, ReachesHerInTheOrderAndPlaceOfItsKind) {
    const Delivery c = GetParam();
    engine::Object& item = Make(Item(c.kind));
    engine::Object& hand = engine::World::Main().Create("Hand");
    hand.transform().SetPosition({-2, -3, 0});
    Frames(1);
    // Taken after the first frame, so it is the place the item really has when it is called, not
    // necessarily the one in the template.
    const engine::vec3 from = item.transform().Position();

    int reactions = 0;
    bool settled = false;
    engine::vec3 reachedAt{0};
    // The last argument is true here and false in the enemy test; the item is otherwise asked in
    // the same way.
    item.GetComponent<FreeItemElement>()->CallMove(
        hand.transform(),
        [&] {
            ++reactions;
            settled = item.transform().Parent() == &hand.transform();
            reachedAt = item.transform().Position();
        },
        true);
    const int atOnce = reactions;
    Frames(66); // turned and zoomed, not yet flown
    const int afterShowing = reactions;
    Frames(60);

    EXPECT_EQ(atOnce, c.arrives == Arrives::AtOnce ? 1 : 0);
    // The count is cumulative, so a kind that arrived at once still shows 1 here. Only those that
    // fly are at 0.
    EXPECT_EQ(afterShowing, c.arrives == Arrives::AfterFlight ? 0 : 1);
    // Checked at the very end: a reaction that began early must not be repeated on landing.
    ASSERT_EQ(reactions, 1);
    EXPECT_EQ(settled, c.settledFirst);
    EXPECT_EQ(item.transform().Parent(), &hand.transform());
    // Where her reaction finds it: where it showed itself, or already in its pose at the hand.
    const engine::vec3 expected = c.arrives == Arrives::AfterShowing ? from : engine::vec3(-1.9f, -2.8f, 0.3f);
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(reachedAt[axis], expected[axis], 1e-4f) << "axis " << axis;
    EXPECT_EQ(item.ActiveSelf(), c.staysVisible);
    // Hidden items are children of the hand too, but their pose there is not part of what is
    // promised.
    if (c.staysVisible) {
        EXPECT_EQ(item.transform().LocalPosition(), engine::vec3(0.1f, 0.2f, 0.3f));
        EXPECT_EQ(item.transform().LocalEulerAngles(), engine::vec3(0, 0, 30));
    }
}

// Perfume is the odd one among the kinds that show themselves: the reaction begins like that of
// the flower, yet the item is hidden by the end.
INSTANTIATE_TEST_SUITE_P(Kinds, FreeItemDeliveryTest,
                         testing::Values(Delivery{TypeFreeItem::Key, Arrives::AtOnce, true, true},
                                         Delivery{TypeFreeItem::Hammer, Arrives::AtOnce, true, true},
                                         Delivery{TypeFreeItem::NoelGift, Arrives::AtOnce, true, true},
                                         Delivery{TypeFreeItem::RottenEgg, Arrives::AtOnce, true, true},
                                         Delivery{TypeFreeItem::DogBowl, Arrives::AfterFlight, true, false},
                                         Delivery{TypeFreeItem::ChickenToy, Arrives::AfterFlight, true, false},
                                         Delivery{TypeFreeItem::Iphone, Arrives::AfterShowing, false, true},
                                         Delivery{TypeFreeItem::Flower, Arrives::AfterShowing, false, true},
                                         Delivery{TypeFreeItem::Bag1, Arrives::AfterShowing, false, true},
                                         Delivery{TypeFreeItem::Bag2, Arrives::AfterShowing, false, true},
                                         Delivery{TypeFreeItem::Perfume, Arrives::AfterShowing, false, false}),
                         [](const testing::TestParamInfo<Delivery>& info) {
                             // The test framework needs unique names of letters, digits and
                             // underscores, which the enum names are.
                             return std::string(engine::EnumName(info.param.kind));
                         });

TEST_F(ElementsTest, AFreeItemHeadedForAnEnemyStaysWhereItIs) {
    engine::Object& item = Make(Item(TypeFreeItem::Flower));
    engine::Object& enemy = engine::World::Main().Create("Enemy");
    Frames(1);
    const engine::vec3 from = item.transform().Position();
    int reactions = 0;
    item.GetComponent<FreeItemElement>()->CallMove(
        enemy.transform(), [&] { ++reactions; }, false);
    // Three seconds, longer than the 126 frames in which every kind in the table has arrived, so a
    // late reaction would be caught.
    Frames(180);
    EXPECT_EQ(reactions, 0);
    EXPECT_NE(item.transform().Parent(), &enemy.transform());
    EXPECT_EQ(item.transform().Position(), from);
}

} // namespace
