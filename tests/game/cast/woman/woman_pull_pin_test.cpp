/*
 * Plays the woman's real template in fixture levels and checks how hazards, gifts, food and the
 * level's goal change her state, her stored shape and the outcome of the level. The fixture starts
 * a level and creates her in it; tests then call her methods or raise observer events and let
 * simulated time run. Results are read from the flow's game state, the stored data, the recorded
 * popup events and the list of clips she has played. That list fills only while Watch runs, so
 * tests about animation use it in place of Seconds. Two derived fixtures repeat one scenario over
 * a set of parameters.
 */
#include "engine/animation/clip.h"
#include "engine/animation/player.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/cast/woman/woman_pull_pin.h"
#include "game/cast/woman/women_anim.h"
#include "game/elements/gifts/element_gift.h"
#include "game/elements/gifts/free_item_element.h"
#include "game/elements/pins/pin2d.h"
#include "game/flow/flow_fixture.h"
#include "game/levels/pin/level.h"

#include <algorithm>

namespace game {
namespace {

/// The woman's real template standing in a fixture pin level that is being played.
class WomanTest : public test::FlowTest {
protected:
    // Level data that she reads at her start must be set before this call, because she is created
    // here and lives through her first frame before it returns.
    void Play() {
        Open(1);
        Flow().StartGame();
        level = Levels().currentLevel.Get();
        woman = engine::Instantiate(std::string_view("prefabs/cast/woman_level.yaml"), &level->transform())
                    .GetComponent<WomanPullPin>();
        Frames(1);
    }
    // Builds a bare gift under the level, so level must already be set. No frame is run here; the
    // caller decides whether the gift is there before or after the woman.
    ElementGift& Gift(TypeElement kind, TypeDatingItem dating, int value) {
        engine::Object& o = engine::World::Main().Create("Gift");
        o.transform().SetParent(&level->transform());
        auto& gift = o.AddComponent<ElementGift>();
        gift.typeElement = kind;
        gift.typeDatingItem = dating;
        gift.valueChangeWhenEat = value;
        return gift;
    }
    /// She takes food or drink that says it changes her by two steps, and the clips play out.
    void Eat(TypeGift kind, TypeBadFood badFood = TypeBadFood::Normal) {
        // The stored shape is set before Play so that she is created with it. Starting from 100
        // leaves room to see a slimming step down to 50.
        Data::SetCurrentWomenShapeId(100);
        Play();
        Observer::DrinkBadWaterDone.Subscribe(*woman, [this] { ++swollen; });
        engine::Object& o = engine::World::Main().Create("Food");
        o.transform().SetParent(&level->transform());
        auto& food = o.AddComponent<ElementItem>();
        food.typeElement = TypeElement::Food;
        food.Type = kind;
        // Two steps is deliberately more than the one step good food is expected to give: 100 ends
        // at 50, where two steps of fifty would end at 0.
        food.valueChangeWhenEat = 2;
        food.typeBadFood = badFood;
        woman->WomenActionWithElementGift(food, false);
        // Twenty seconds let the eating clips, the outcome clips and the popup follow one another
        // before any test looks at the result.
        Watch(20);
    }
    /// Runs the seconds, noting every clip she plays, in order, once each time it becomes current.
    void Watch(float seconds) {
        // Without a player under her, mixer is null and no clip is noted, which the tests catch by
        // asserting that played is not empty or by looking for a named clip.
        auto* mixer = woman->object().GetComponentInChildren<engine::AnimationPlayer>();
        // Seconds become frames at sixty a second, so Watch(8) runs 480 frames. Stepping one frame
        // at a time keeps short clips from slipping by unseen.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            Frames(1);
            // Comparing with the last entry folds a clip that stays current into one entry, while
            // a clip that returns after another is noted again. A change of state on the same clip
            // name does not show.
            if (const engine::AnimationState* state = mixer ? mixer->Current() : nullptr)
                if (played.empty() || played.back() != state->Clip().name) played.push_back(state->Clip().name);
        }
    }
    // Matches part of a clip name at any point in the record, so it tells whether a clip ran but
    // not when or how often.
    [[nodiscard]] bool Played(std::string_view part) const {
        return std::ranges::any_of(played, [part](const std::string& n) { return n.find(part) != std::string::npos; });
    }
    [[nodiscard]] long Count(const char* event) { return std::count(Heard().begin(), Heard().end(), event); }
    Level* level = nullptr;
    WomanPullPin* woman = nullptr;
    int swollen = 0;
    std::vector<std::string> played;
};

TEST_F(WomanTest, ADirtyLossEndsInExactlyOneLoseScreenAfterHerLossClip) {
    Play();
    woman->WomenLoseDirty();
    // Checked without running a frame, so the loss must reach her within the call. The popup may
    // come later and is counted after six seconds.
    EXPECT_EQ(woman->womenState, WomenState::Lose) << "the level lost at once and told her";
    Seconds(6);
    EXPECT_EQ(Count("ShowPopupLose"), 1);
    EXPECT_EQ(Flow().gameState, GameState::LoseGame);
}

TEST_F(WomanTest, ALossWhileSheIsBeingMadeOverStillShowsTheLoseScreen) {
    Play();
    // The state is set by hand because what matters is the loss arriving during Save, a state in
    // which hazards are ignored.
    woman->womenState = WomenState::Save; // the delivery zone caught a makeup gift
    Flow().OnLoseGame("Story");
    EXPECT_EQ(woman->womenState, WomenState::Lose);
    Seconds(6);
    EXPECT_EQ(Count("ShowPopupLose"), 1);
    // A makeover in progress must not turn the outcome into a win after the loss has been
    // accepted.
    EXPECT_EQ(Count("ShowPopupWin"), 0);
}

TEST_F(WomanTest, LavaFallingOnHerBurnsHerAndLosesTheLevelWithOneScreen) {
    Play();
    int burnt = 0;
    Observer::WomenFire.Subscribe(*woman, [&] { ++burnt; });
    const engine::vec3 chest = woman->posVfx->Position();
    engine::Instantiate(std::string_view("prefabs/elements/lava_seed.yaml"), &level->transform())
        .transform()
        .SetPosition({chest.x, chest.y + 1.5f, 0});
    Seconds(8);
    // Burning may be reported more than once, so any positive count passes; the lose screen below
    // must still come exactly once.
    EXPECT_GE(burnt, 1);
    EXPECT_EQ(Flow().gameState, GameState::LoseGame);
    EXPECT_EQ(Count("ShowPopupLose"), 1);
}

TEST_F(WomanTest, HazardsLeaveAWonOrFrozenWomanAlone) {
    Play();
    // In both states the laser and the bomb must leave the game running. The game state is checked
    // after the pair, so a loss from either one fails the row.
    for (WomenState blocked : {WomenState::Win, WomenState::Save}) {
        woman->womenState = blocked;
        woman->ExecuteLaserTrigger();
        woman->ForceBombCompleted();
        EXPECT_EQ(Flow().gameState, GameState::PlayingGame);
    }
    // The counterpart to the loop: the same laser trigger does lose the level once she is in a
    // state that does not block it. Without it the loop would also pass if the trigger did
    // nothing.
    woman->womenState = WomenState::Eat;
    woman->ExecuteLaserTrigger();
    EXPECT_EQ(Flow().gameState, GameState::LoseGame);
}

TEST_F(WomanTest, ShapeGiftsMoveTheirOwnShapeAndAnEverydayOneLeavesTheDatingShapeAlone) {
    Play();
    // A step is worth 50 and the result stays within 0 to 100. A good choice of 2 from 50 would
    // give -50 and ends at 0; a bad one would give 150 and ends at 100. A bad choice at 100 stays
    // there. An everyday gift of 1 takes the ordinary shape from 100 to 50 and leaves the dating
    // shape at 70.
    const struct {
        TypeDatingItem dating;
        int value, datingFrom, datingTo, shapeTo;
    } cases[] = {
        {TypeDatingItem::GoodChoice, 2, 50, 0, 100},
        {TypeDatingItem::BadChoise, 2, 50, 100, 100},
        {TypeDatingItem::BadChoise, 1, 100, 100, 100},
        {TypeDatingItem::None, 1, 70, 70, 50},
    };
    for (const auto& c : cases) {
        // Both ids are stored afresh for each row, since the previous row has changed them and the
        // expected values count from these starts.
        Data::SetCurrentWomenShapeId(100);
        Data::SetCurrentWomenShapeDatingId(c.datingFrom);
        woman->SetupShapeByElementShape(Gift(TypeElement::Shape, c.dating, c.value));
        EXPECT_EQ(Data::CurrentWomenShapeDatingId(), c.datingTo);
        EXPECT_EQ(Data::CurrentWomenShapeId(), c.shapeTo);
    }
}

TEST_F(WomanTest, ASkipHandsOverTheGiftsDataWithoutDecidingTheLevel) {
    Play();
    engine::Object& o = engine::World::Main().Create("Top");
    o.transform().SetParent(&level->transform());
    auto& top = o.AddComponent<SkinItemElement>();
    top.typeElement = TypeElement::Skin;
    top.itemType = ItemType::Top;
    top.idSkin = 3;
    top.typeDatingItem = TypeDatingItem::GoodChoice; // the dating look keeps its own ids, no catalog needed
    // The skip takes its gift from goodElement, so the skin is assigned there before the event is
    // raised.
    level->goodElement = top;
    Observer::SkipLevel.Raise(*level);
    EXPECT_EQ(Data::CurrentWomenTopDatingId(), 3);
    EXPECT_EQ(level->ValueWhenWinDating(), 1);
    // The gift's id and dating value have been taken over, yet her state is not Win. The six
    // seconds that follow make sure that no delayed win arrives either.
    EXPECT_NE(woman->womenState, WomenState::Win);
    Seconds(6);
    EXPECT_EQ(Count("WinLevel"), 0);
}

TEST_F(WomanTest, GoodFoodSlimsHerByFiftyWhateverTheGiftSaysAndWins) {
    Eat(TypeGift::Good_Food);
    // One step of fifty from the 100 stored by Eat, although the food was given a value of 2.
    EXPECT_EQ(Data::CurrentWomenShapeId(), 50);
    EXPECT_EQ(Flow().gameState, GameState::WinGame);
    EXPECT_EQ(Count("ShowPopupWin"), 1);
    EXPECT_EQ(swollen, 0);
}

TEST_F(WomanTest, BadDrinkSwellsHerWithoutAShapeChangeAndLosesWithOneScreen) {
    Eat(TypeGift::Bad_Drink);
    // The shape stays at the starting 100 despite the value of 2 on the drink; the swelling is
    // seen through its event, which must come once.
    EXPECT_EQ(Data::CurrentWomenShapeId(), 100);
    EXPECT_EQ(Flow().gameState, GameState::LoseGame);
    EXPECT_EQ(Count("ShowPopupLose"), 1);
    EXPECT_EQ(Count("ShowPopupWin"), 0);
    EXPECT_EQ(swollen, 1);
}

TEST_F(WomanTest, FoodTakesTheHandPoseOfTheSideSheStandsOn) {
    Play();
    engine::Object& hand = engine::World::Main().Create("Hand");
    // One hand serves both passes while each side gets new food, so no pose from the first pass
    // can carry over.
    for (const DirectionWomen side : {DirectionWomen::Right, DirectionWomen::Left}) {
        SCOPED_TRACE(engine::EnumName(side));
        woman->directionWomen = side;
        engine::Object& o = engine::World::Main().Create("Food");
        o.transform().SetParent(&level->transform());
        auto& food = o.AddComponent<ElementItem>();
        food.transformWomanFood.Position = {1, 2, 3};
        // The left pose differs from the right in x and scale alone. Right must give x 1 at full
        // scale and left x -1 at half scale, while y and z stay 2 and 3, so picking the wrong pose
        // shows up at once.
        food.transformWomanFoodLeft.Position = {-1, 2, 3};
        food.transformWomanFoodLeft.Scale = engine::vec3(0.5f);
        Frames(1);
        food.CallMove(hand.transform(), {}, true);
        EXPECT_EQ(o.transform().Parent(), &hand.transform());
        const bool left = side == DirectionWomen::Left;
        EXPECT_EQ(o.transform().LocalPosition(), engine::vec3(left ? -1 : 1, 2, 3));
        EXPECT_EQ(o.transform().LocalScale(), engine::vec3(left ? 0.5f : 1.0f));
    }
}

TEST_F(WomanTest, SheTakesAHammerToThrowIntoHerHandInItsHeldPose) {
    Play();
    engine::Object& o = engine::World::Main().Create("Hammer");
    o.transform().SetParent(&level->transform());
    auto& hammer = o.AddComponent<FreeItemElement>();
    hammer.typeElement = TypeElement::Weapon;
    hammer.typeFreeItem = TypeFreeItem::Hammer;
    hammer.posInCharacter = {0.1f, -0.2f, 0.05f};
    hammer.rotationWhenInCharacter = {0, 90, 0};
    Frames(1);
    woman->WomenActionWithElementGift(hammer, false);
    // A hammer without a parent counts as not in hand. The prefix accepts either hand, whatever
    // follows anchor.hand in the name.
    const auto inHand = [&o] {
        const engine::Transform* parent = o.transform().Parent();
        return parent && parent->object().Name().starts_with("anchor.hand");
    };
    // Waits up to 300 frames, five seconds at sixty a second, and stops on the first frame the
    // hammer is in her hand, so the pose is checked right after the handover.
    for (int frame = 0; frame < 300 && !inHand(); ++frame)
        Frames(1);
    // An assertion and not an expectation, because the local pose means nothing while the hammer
    // still hangs under the level.
    ASSERT_TRUE(inHand());
    EXPECT_TRUE(o.ActiveSelf());
    EXPECT_EQ(o.transform().LocalPosition(), hammer.posInCharacter);
    EXPECT_EQ(o.transform().LocalEulerAngles(), hammer.rotationWhenInCharacter);
}

/// What the level holds, and the clip she is to settle in while she waits for it.
struct Waiting {
    TargetLevel target;
    TypeElement gift;
    /// Her first pin pulled before she settles.
    bool pinPulled;
    // Part of the name of the last clip she reaches, not the whole name.
    const char* clip;
};

// Adds the parameter to the woman's fixture, so Gift, Watch and the clip record are shared with
// the plain tests.
class WomanWaitingTest : public WomanTest, public testing::WithParamInterface<Waiting> {};

TEST_P(WomanWaitingTest, SheWaitsInTheMoodOfWhatTheLevelBringsHer) {
    // The steps of Play are spelled out here because the goal and the gift must be in the level
    // before the game starts and before she is created. level is assigned before Gift, which
    // parents the gift to it.
    const Waiting c = GetParam();
    Open(1);
    Levels().currentLevel->targetLevel = c.target;
    level = Levels().currentLevel.Get();
    Gift(c.gift, TypeDatingItem::None, 1);
    Flow().StartGame();
    woman = engine::Instantiate(std::string_view("prefabs/cast/woman_level.yaml"), &level->transform())
                .GetComponent<WomanPullPin>();
    Frames(1);
    if (c.pinPulled)
        if (Pin2D* pin = level->object().GetComponentInChildren<Pin2D>()) Observer::OnMovePin.Raise(*pin);
    Watch(8);
    ASSERT_FALSE(played.empty());
    // Looks at the last clip noted, so moods she passes through on the way do not matter as long
    // as she settles in the expected one.
    EXPECT_NE(played.back().find(c.clip), std::string::npos) << "she ends in " << played.back();
}

// With a single goal a weapon makes her happy and a free item sad. With an enemy to kill and a pin
// pulled, the weapon gives the taking pose while the free item still leaves her sad.
INSTANTIATE_TEST_SUITE_P(Levels, WomanWaitingTest,
                         testing::Values(Waiting{TargetLevel::Single, TypeElement::Weapon, false, "idleStandHappy"},
                                         Waiting{TargetLevel::Single, TypeElement::FreeItem, false, "idleStandSad"},
                                         Waiting{TargetLevel::KillEnemy, TypeElement::Weapon, true, "idleStandTake"},
                                         Waiting{TargetLevel::KillEnemy, TypeElement::FreeItem, true, "idleStandSad"}));

TEST_F(WomanTest, WashingOffTheMudOfHerClothesSheWinsInHerBath) {
    Play();
    engine::Object& o = engine::World::Main().Create("Mud");
    o.transform().SetParent(&level->transform());
    // The mud is identified by its element type alone and has to be in the level before the win
    // animation is asked for.
    o.AddComponent<SkinItemElement>().typeElement = TypeElement::Mud;
    woman->GetComponent<WomenAnim>()->PlayAnimWin({});
    Watch(1);
    ASSERT_FALSE(played.empty());
    // Compares the full clip name, unlike the checks that search for part of one, and requires the
    // bath to be the last clip after a second.
    EXPECT_EQ(played.back(), "bathIdle");
}

TEST_F(WomanTest, InALevelThatDressedHerALossGoesOnEvenFromTheClipAlreadyPlaying) {
    Play();
    level->targetLevel = TargetLevel::Multi;
    level->isForceChangeOutFit = true;
    auto& anim = *woman->GetComponent<WomenAnim>();
    // Puts her into the opening loss clip first, so that PlayAnimLose asks for a clip that is
    // already current. Ten frames leave it partly played.
    anim.playAnimByAnimancer->PlayAnim(anim.startStandLose);
    Frames(10);
    int ended = 0;
    anim.PlayAnimLose([&ended] { ++ended; });
    Watch(6);
    // The callback must come exactly once: none would leave the level without its lose screen, and
    // two would ask for it twice.
    EXPECT_EQ(ended, 1) << "her loss goes on to its screen";
}

/// Bad food, by how it makes her lose.
class WomanBadFoodTest : public WomanTest, public testing::WithParamInterface<TypeBadFood> {};

// Each kind must play its own clips and not the other's, so every check compares against spicy in
// both directions. The loss itself is the same for both.
TEST_P(WomanBadFoodTest, SpicyFoodBurnsHerMouthWhereOrdinaryBadFoodUpsetsHerStomach) {
    Eat(TypeGift::Bad_Food, GetParam());
    const bool spicy = GetParam() == TypeBadFood::Spicy;
    EXPECT_EQ(Played("loseStandStartSpicy"), spicy);
    EXPECT_EQ(Played("loseStandLoopSpicy"), spicy);
    EXPECT_EQ(Played("loseBadFoodStart"), !spicy);
    EXPECT_EQ(Flow().gameState, GameState::LoseGame);
    EXPECT_EQ(Count("ShowPopupLose"), 1);
}

// Names each case after its enum value, so a failure reads as Normal or Spicy and not as an index.
INSTANTIATE_TEST_SUITE_P(Kinds, WomanBadFoodTest, testing::Values(TypeBadFood::Normal, TypeBadFood::Spicy),
                         [](const auto& info) { return std::string(engine::EnumName(info.param)); });

} // namespace
} // namespace game
