/*
 * Checks how a level number becomes a level in the world. The number is first mapped to a
 * template, in order up to the last one and looping after it, and the template is then built as an
 * inactive level of the kind it holds. The controller keeps a separate handle for each kind, so
 * the tests look both at the handle that should be set and at those that should be empty.
 * Rebuilding, failed builds and challenge levels must not leave an earlier level behind.
 */
#include "engine/content/templates.h"
#include "flow_fixture.h"
#include "game/levels/challenge/level_challenge.h"
#include "game/state/game_config.h"

#include <set>

namespace game {
namespace {

using LevelControllerTest = test::FlowTest;

// One row of the mapping table: the two tuning values, the level asked for and the template it
// must play.
struct Mapping {
    int maxLevel;
    int startLoopLevel;
    int level;
    int templateNumber;
};

// Needs no scene, because the mapping is a static function of the number and the tuning passed in.
class TemplateNumberTest : public ::testing::TestWithParam<Mapping> {};

// Past maxLevel the number wraps over the templates from startLoopLevel to maxLevel. With 100 and
// 21 the loop is 80 long, so level 180 is its last step and plays 100, and level 181 plays 21
// again.
TEST_P(TemplateNumberTest, ALevelNumberPlaysItsTemplateAndLoopsPastTheLast) {
    const Mapping c = GetParam();
    GameConfig game;
    game.maxLevel = c.maxLevel;
    game.startLoopLevel = c.startLoopLevel;
    EXPECT_EQ(LevelController::TemplateNumber(c.level, game), c.templateNumber);
}

// In the rows with odd tuning, a start of 0 acts as 1, so with two templates levels 3 and 4 play 1
// and 2. A start of 101 acts as 100, a maxLevel of 0 still yields template 1, and so does level 0.
INSTANTIATE_TEST_SUITE_P(
    Loops, TemplateNumberTest,
    ::testing::Values(Mapping{100, 21, 1, 1}, Mapping{100, 21, 100, 100}, Mapping{100, 21, 101, 21},
                      Mapping{100, 21, 180, 100}, Mapping{100, 21, 181, 21},
                      // The loop may be the last template alone.
                      Mapping{100, 100, 101, 100}, Mapping{100, 100, 250, 100},
                      // Tuning outside the templates' range stays inside it: no template 0, no division by 0.
                      Mapping{2, 0, 3, 1}, Mapping{2, 0, 4, 2}, Mapping{100, 101, 101, 100},
                      Mapping{100, 101, 150, 100}, Mapping{0, 0, 5, 1}, Mapping{100, 21, 0, 1}));

TEST(TemplateNumberRandomTest, ARandomLoopPlaysOneTemplateInTheLoopForEachNumber) {
    GameConfig game;
    game.maxLevel = 30;
    game.startLoopLevel = 11;
    game.levelLoopType = LevelLoopType::RandomLoop;
    std::set<int> seen;
    for (int level = 31; level < 200; ++level) {
        const int t = LevelController::TemplateNumber(level, game);
        ASSERT_GE(t, 11);
        ASSERT_LE(t, 30);
        // The choice must depend on the number and the tuning alone; drawing afresh on each call
        // would fail here.
        EXPECT_EQ(LevelController::TemplateNumber(level, game), t) << "a replay plays what the player saw";
        seen.insert(t);
    }
    // The loop holds 20 templates, 11 to 30, and 169 levels are tried, so more than 15 different
    // ones leaves room for chance but not for a choice stuck on a few.
    EXPECT_GT(seen.size(), 15u) << "the loop spreads over its templates";
    EXPECT_EQ(LevelController::TemplateNumber(7, game), 7) << "the first pass plays in order";
}

struct Built {
    int level;
    TypeLevel kind;
};

class BuildTest : public test::FlowTest, public ::testing::WithParamInterface<Built> {};

TEST_P(BuildTest, ALevelIsBuiltInactiveAsTheKindItsTemplateHolds) {
    const Built c = GetParam();
    Open(c.level);
    LevelController& levels = Levels();
    EXPECT_EQ(levels.TypeLevelCurrent(), c.kind);
    EXPECT_EQ(levels.realIndexLevel, c.level);
    // These four checks together require that the handle of the expected kind is set and the other
    // three are empty.
    EXPECT_EQ(static_cast<bool>(levels.currentLevel), c.kind == TypeLevel::Korvanel);
    EXPECT_EQ(static_cast<bool>(levels.currentLevelPuzzle), c.kind == TypeLevel::Veskar1);
    EXPECT_EQ(static_cast<bool>(levels.currentLevelLong), c.kind == TypeLevel::Long);
    EXPECT_EQ(static_cast<bool>(levels.currentLevelSelect), c.kind == TypeLevel::Select);
    // Counts the visits, because the check inside the callback would pass unnoticed if no level
    // were visited.
    int built = 0;
    levels.WithCurrentLevel([&built](const auto& level) {
        EXPECT_FALSE(level.object().ActiveSelf());
        ++built;
    });
    EXPECT_EQ(built, 1);
}

// Template 5 holds a pin level and a puzzle level: the pin level wins.
INSTANTIATE_TEST_SUITE_P(Kinds, BuildTest,
                         ::testing::Values(Built{1, TypeLevel::Korvanel}, Built{2, TypeLevel::Veskar1},
                                           Built{4, TypeLevel::Long}, Built{5, TypeLevel::Korvanel},
                                           Built{6, TypeLevel::Select}));

// Level 8 wraps to template 1, which shows both in the real index and in the object's name.
TEST_F(LevelControllerTest, ALoopedLevelIsNamedSoAndRebuildingLeavesOneLevel) {
    Open(8);
    ASSERT_TRUE(Levels().currentLevel);
    EXPECT_EQ(Levels().realIndexLevel, 1);
    EXPECT_EQ(Levels().currentLevel->object().Name(), "Level 1(Loop)");
    const std::size_t objects = engine::World::Main().ObjectCount();
    Levels().PrepareLevel();
    // Gives the replaced level a frame to leave the world before the objects are counted again.
    Frames(1);
    EXPECT_EQ(engine::World::Main().ObjectCount(), objects);
}

TEST_F(LevelControllerTest, AMissingOrEmptyTemplateIsReportedAndLeavesNoLevel) {
    Open(1);
    // Widens the range past both numbers asked for below, so that neither counts as a looped
    // level.
    Tuning().maxLevel = 9;
    // One error for each of the two calls that follow.
    expectedErrors = 2;
    Levels().GenerateLevel(7);
    Levels().GenerateLevel(8);
    EXPECT_FALSE(Levels().currentLevel);
    EXPECT_FALSE(Levels().currentLevelPuzzle);
    EXPECT_FALSE(Levels().currentLevelLong);
    EXPECT_FALSE(Levels().currentLevelSelect);
}

TEST_F(LevelControllerTest, AChallengeLevelReplacesTheStoryLevelUntilTheNextIsPrepared) {
    Open(1);
    // Kept as a plain pointer because the controller's own handle is empty once the level is
    // replaced.
    const Level* story = Levels().currentLevel.Get();
    const auto& challenge =
        *engine::Templates::FromText("name: Lipstick 1\ncomponents: [{type: LevelChallenge}]\n", "lipstick_1.yaml")
             .GetComponent<LevelChallenge>();
    Levels().GenerateLevelChallenge(challenge);
    EXPECT_FALSE(story->IsAlive());
    EXPECT_FALSE(Levels().currentLevel);
    ASSERT_TRUE(Levels().currentLevelChallenge);
    EXPECT_TRUE(Levels().currentLevelChallenge->object().ActiveSelf());
    EXPECT_EQ(Levels().TypeLevelCurrent(), TypeLevel::Korvanel) << "a challenge leaves the story kind alone";

    const LevelChallenge* played = Levels().currentLevelChallenge.Get();
    Levels().PrepareLevel();
    EXPECT_FALSE(played->IsAlive());
    EXPECT_TRUE(Levels().currentLevel);
}

// Level 2 is a puzzle, so showing and hiding must work through the puzzle handle and not through
// the pin level's.
TEST_F(LevelControllerTest, HidingAndShowingReachTheLevelThatExists) {
    Open(2);
    Levels().ShowCurrentLevel();
    EXPECT_TRUE(Levels().currentLevelPuzzle->object().ActiveSelf());
    Levels().HideCurrentLevel();
    EXPECT_FALSE(Levels().currentLevelPuzzle->object().ActiveSelf());
}

} // namespace
} // namespace game
