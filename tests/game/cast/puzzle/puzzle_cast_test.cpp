// The puzzle house's walker, enemies and traps on their own, in a small world with the game playing.
#include "../../elements/elements_fixture.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/pool.h"
#include "engine/scene/transform.h"
#include "game/cast/puzzle/bitch_puzzle.h"
#include "game/cast/puzzle/character_puzzle.h"
#include "game/cast/puzzle/enemy_puzzle.h"
#include "game/cast/puzzle/women_level_puzzle.h"
#include "game/elements/puzzle/puzzle_props.h"
#include "game/flow/game_manager.h"
#include "game/state/observer.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// Counts lost levels for all the tests here. Tests that run several cases set losses back to 0
// between them, and extra handlers are tied to heard as well.
class PuzzleCastTest : public ElementsTest {
protected:
    void SetUp() override {
        ElementsTest::SetUp();
        game::Observer::CheckLosePuzzle.Subscribe(heard, [this](bool) { ++losses; });
    }
    engine::Tracked heard;
    int losses = 0;
};

// The box is 0.5 high and its middle is at -0.25, so the walking surface lies at y 0. It reaches
// 20 to each side, enough for the walks below.
constexpr const char* kFloor = R"(
name: Floor
tag: Wall
components:
  - type: BoxCollider2D
    size: [40, 0.5]
    offset: [0, -0.25]
)";

// In these templates "@" links to a component on the object itself and "@Model" to the child of
// that name.
constexpr const char* kWalker = R"(
name: Walker
components:
  - type: CharacterStatePuzzle
  - type: CharacterPuzzle
    characterStatePuzzle: "@"
    modelCharacter: "@Model"
children:
  - name: Model
)";

TEST_F(PuzzleCastTest, AnEndDuringTheStartTurnKeepsTheWalkerWhereSheFell) {
    for (const game::StateCharacter end : {game::StateCharacter::Die, game::StateCharacter::Lose}) {
        SCOPED_TRACE(static_cast<int>(end));
        auto& walker = *Make(kWalker).GetComponent<game::CharacterPuzzle>();
        Frames(1);
        // This starts her opening turn. The end state comes three frames later, in the middle of
        // it, and the 30 frames after that give the turn time to finish and, if it could, to
        // overwrite the state.
        game::Observer::OnMoveKeyPin.Raise();
        Frames(3);
        walker.SetState(end);
        Frames(30);
        EXPECT_EQ(walker.State(), end);
        walker.object().Destroy();
        Frames(1);
    }
}

// Other code here depends on this text. The children list must stay last, because the sensor test
// appends another child to it, and WalkingWoman searches for the wearMask line character by
// character. Her body is 0.8 wide, so it reaches 0.4 to each side.
constexpr const char* kWoman = R"(
name: Woman
tag: Player
layer: 8
components:
  - type: Rigidbody2D
    constraints: 4
  - type: BoxCollider2D
    size: [0.8, 2.5]
    offset: [0, 1.3]
  - type: WomenStatePuzzle
    womenAnimPuzzle: "@"
    womenPuzzle: "@"
  - type: WomenLevelPuzzle
    characterStatePuzzle: "@"
    modelCharacter: "@Model"
    raycastCheckOnGround: "@Feet"
    layerCheckTurnAround: 1
    animLevelPuzzle: "@"
  - type: PlayAnimByAnimancer
    mixer: "@Model"
  - type: WomenAnimLevelPuzzle
    playAnimByAnimancer: "@"
    womenPuzzle: "@"
    wearMask: {clip: "models/woman.glb#wearMask"}
children:
  - name: Model
    components: [{type: AnimationPlayer}]
  - name: Feet
    position: [0, 0.15, 0]
)";

TEST_F(PuzzleCastTest, OnlyHerFirstDeathCountsAndALaterOneLeavesHerEnding) {
    Make(kFloor);
    auto& woman = *Make(kWoman).GetComponent<game::WomenLevelPuzzle>();
    Frames(1);
    // The first death does everything: it sets isDead, changes the state and reports one loss.
    woman.Die(game::CharacterDieType::Fire);
    EXPECT_TRUE(woman.isDead);
    EXPECT_EQ(woman.State(), game::StateCharacter::Die);
    EXPECT_EQ(losses, 1);
    // The level's loss turns her to her lose clip; a rock landing afterwards must not take it back.
    woman.SetState(game::StateCharacter::Lose);
    woman.Die(game::CharacterDieType::Trap);
    EXPECT_EQ(woman.State(), game::StateCharacter::Lose);
    EXPECT_EQ(losses, 1);
}

TEST_F(PuzzleCastTest, AMaskTakenMidTurnFinishesTheTurnAndSheWalksOn) {
    Make(kFloor);
    auto& woman = *Make(kWoman).GetComponent<game::WomenLevelPuzzle>();
    Frames(1);
    woman.SetState(game::StateCharacter::Run);
    // Back starts a turn first; she does not walk the new way until it is done. TakeMask then
    // breaks in after six frames, so the rest of the turn has to be made up once the mask is on.
    woman.ChangeDirection(game::TypeDirection::Back);
    ASSERT_EQ(woman.State(), game::StateCharacter::TurnAround);
    Frames(6);
    woman.TakeMask();
    ASSERT_EQ(woman.State(), game::StateCharacter::WearMask);
    Frames(120);
    EXPECT_EQ(woman.State(), game::StateCharacter::Run);
    // The direction is -1 for left and 1 for right. If the broken turn had been dropped she would
    // run on with 1, still facing the old way.
    EXPECT_EQ(woman.directionVariable, -1);
    const float x = woman.transform().Position().x;
    Frames(30);
    EXPECT_LT(woman.transform().Position().x, x) << "she walks the new way";
}

constexpr const char* kFatThief = R"(
name: Thief
tag: Enemy
components:
  - type: FatThiefEnemyPuzzle
    enemyType: FatThief
    enemyFaceDirection: Right
    groundLayer: 1
    targetLayer: 1
    mainTransform: "@Model"
    posRaycast: "@Sight"
children:
  - name: Model
  - {name: Sight, position: [0, 1.3, 0]}
)";

constexpr const char* kGemAhead = R"(
name: GemAhead
tag: Gem
position: [4, 1, 0]
components:
  - type: BoxCollider2D
    size: [0.5, 0.5]
)";

TEST_F(PuzzleCastTest, AFrozenFatThiefStaysWhereHeFroze) {
    Make(kFloor);
    Make(kGemAhead);
    struct Case {
        bool frozen;
        bool moves;
    };
    // The thief left alone is the control: he must move within ten frames, or the frozen one
    // standing still would prove nothing.
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.frozen);
        auto& thief = *Make(kFatThief).GetComponent<game::FatThiefEnemyPuzzle>();
        thief.transform().SetPosition({0, 0.1f, 0});
        Frames(1);
        if (c.frozen) thief.DieIce();
        Frames(10);
        EXPECT_EQ(thief.transform().Position().x > 0.1f, c.moves);
        EXPECT_EQ(thief.EnemyState() == game::EnemyState::Freeze, c.frozen);
        thief.object().Destroy();
        // A frame passes after Destroy so that the old thief is gone before the next case makes
        // its own.
        Frames(1);
    }
}

constexpr const char* kThief = R"(
name: Thief
tag: Enemy
components:
  - type: EnemyPuzzle
    enemyFaceDirection: Left
    groundLayer: 1
    targetLayer: 1
    mainTransform: "@Model"
    posRaycast: "@Sight"
children:
  - name: Model
  - {name: Sight, position: [0, 1.3, 0]}
)";

// The box spans y 1.15 to 1.65. A thief placed at 0.1 looks from 0.1 + 1.3 = 1.4, right at its
// middle. Changing either height can make the ray miss.
constexpr const char* kTarget = R"(
name: Target
tag: Player
position: [-3, 1.4, 0]
components:
  - type: BoxCollider2D
    size: [0.5, 0.5]
)";

// An enemy looks left only once its right ray meets something.
constexpr const char* kWallRight = R"(
name: WallRight
tag: Wall
position: [8, 1, 0]
components: [{type: BoxCollider2D, size: [0.5, 4]}]
)";

TEST_F(PuzzleCastTest, AnEnemyThatLosesSightOnTheLeftTakesATargetOnTheRight) {
    Make(kFloor);
    Make(kWallRight);
    auto& thief = *Make(kThief).GetComponent<game::EnemyPuzzle>();
    thief.transform().SetPosition({0, 0.1f, 0});
    engine::Object& target = Make(kTarget);
    Frames(2);
    EXPECT_EQ(thief._targetDir, game::TypeTarget::Left);
    EXPECT_LT(thief.transform().Position().x, 0);
    // The target jumps behind him but stays nearer than the wall at 8, so the ray to the right
    // meets the target first. He must turn, cross his starting point and end up on the positive
    // side.
    target.transform().SetPosition({5, 1.4f, 0});
    Frames(30);
    EXPECT_EQ(thief._targetDir, game::TypeTarget::Right);
    EXPECT_EQ(thief.enemyFaceDirection, game::EnemyFaceDirection::Right);
    EXPECT_GT(thief.transform().Position().x, 0);
}

TEST_F(PuzzleCastTest, TrapsLeaveAPinLevelsPlayerAlone) {
    // A pin level's player carries the tag but is no walker. The spikes still ring, which shows the touch.
    struct Case {
        const char* trap;
        int rings;
    };
    int rings = 0;
    game::Observer::SoundSpikeTrap.Subscribe(heard, [&rings] { ++rings; });
    // Each entry is a whole component in braces, since the template text it is added to ends right
    // after the dash. Only the spikes ring on touch, before anything asks whether a walker was
    // hit.
    const Case cases[] = {
        {"{type: BatTrap}", 0}, {"{type: GhostTrap}", 0}, {"{type: SpiderTrap}", 0}, {"{type: SpikeTrap}", 1}};
    for (const auto [trap, expectedRings] : cases) {
        SCOPED_TRACE(trap);
        rings = 0;
        engine::Object& t = Make(std::string(R"(
name: Trap
components:
  - type: Rigidbody2D
    bodyType: Kinematic
    gravityScale: 0
  - type: CircleCollider2D
    isTrigger: true
    radius: 0.5
  - )") + trap + "\n");
        // Trap and player are both made at the origin, so their circles overlap from the start.
        // Without gravity the player stays there.
        engine::Object& player = Make(R"(
name: Player
tag: Player
components:
  - type: Rigidbody2D
    gravityScale: 0
  - type: CircleCollider2D
    radius: 0.5
)");
        Frames(5);
        EXPECT_TRUE(t.ActiveSelf());
        EXPECT_EQ(losses, 0);
        EXPECT_EQ(rings, expectedRings);
        t.Destroy();
        player.Destroy();
        Frames(1);
    }
}

// The trap covers x 1.5 to 2.5. The sensor ends at 1.7 and so overlaps it by 0.2, while her body
// ends at 0.4. Moving her to x 2 then puts the body itself inside the trap.
TEST_F(PuzzleCastTest, TrapsAnswerHerBodyAndNotTheSensorThatReachesAhead) {
    // Her enemy sensor reaches 1.7 to each side; a trap 2 away overlaps it but not her.
    Make(kFloor);
    for (const char* trap : {"BatTrap", "GhostTrap", "SpiderTrap", "SpikeTrap"}) {
        SCOPED_TRACE(trap);
        losses = 0;
        engine::Object& t = Make(std::string(R"(
name: Trap
position: [2, 1.3, 0]
components:
  - type: Rigidbody2D
    bodyType: Kinematic
  - type: CircleCollider2D
    isTrigger: true
    radius: 0.5
  - type: )") + trap + "\n");
        // The added child carries her tag and layer, so neither of these can tell the sensor from
        // the body. The text continues the children list that ends kWoman.
        engine::Object& woman = Make(std::string(kWoman) + R"(
  - name: Reach
    tag: Player
    layer: 8
    components:
      - type: BoxCollider2D
        isTrigger: true
        size: [3.4, 2]
        offset: [0, 1.3]
)");
        Frames(10);
        EXPECT_EQ(losses, 0) << "the sensor alone touched the trap";
        woman.transform().SetPosition({2, 0, 0});
        Frames(5);
        EXPECT_EQ(losses, 1) << "her body walked into it";
        t.Destroy();
        woman.Destroy();
        Frames(1);
    }
}

// Hold lies 1 to her left, the side she faces, so an egg leaves from in front of her. She needs
// the animation player and the attack clip, because the throw comes part of the way through that
// clip.
constexpr const char* kRival = R"(
name: Rival
tag: Enemy
components:
  - type: BitchPuzzle
    enemyType: Bitch
    enemyFaceDirection: Left
    groundLayer: 1
    targetLayer: 1
    mainTransform: "@Model"
    enemyPuzzleAnim: "@"
    posRaycast: "@Sight"
    rottenEggBulletPuzzle: prefabs/cast/puzzle/rotten_egg.yaml
    holdToThrowTransform: "@Hold"
  - type: PlayAnimByAnimancer
    mixer: "@Model"
  - type: EnemyPuzzleAnim
    playAnimByAnimancer: "@"
    attack: {clip: "models/rival.glb#attack"}
    attackAt: 0.4706
children:
  - name: Model
    components: [{type: AnimationPlayer}]
  - {name: Sight, position: [0, 1.3, 0]}
  - {name: Hold, position: [-1, 1.3, 0]}
)";

class RivalTest : public PuzzleCastTest {
protected:
    /// Eggs in flight, and eggs broken and back in the pool, after the rival has watched a target on her left.
    static std::size_t EggsThrown(bool freezeHer, game::EnemyState& state);
};

std::size_t RivalTest::EggsThrown(bool freezeHer, game::EnemyState& state) {
    Make(kFloor);
    // Something on her right, or she never looks left.
    Make(R"(
name: WallRight
tag: Wall
position: [8, 1, 0]
components: [{type: BoxCollider2D, size: [0.5, 4]}]
)");
    Make(R"(
name: Target
tag: Player
position: [-6, 1.3, 0]
components: [{type: BoxCollider2D, size: [0.5, 2]}]
)");
    auto& rival = *Make(kRival).GetComponent<game::BitchPuzzle>();
    rival.transform().SetPosition({0, 0.1f, 0});
    Frames(2);
    state = rival.EnemyState();
    // This returns 0, the same number the frozen test expects. That test tells the two apart by
    // the state, which would not be Freeze here.
    if (state != game::EnemyState::Attack) return 0;
    if (freezeHer) rival.DieIce();
    Frames(90);
    state = rival.EnemyState();
    // A broken egg goes back to the pool and is no longer found in the world. Adding both counts
    // catches an egg whether it is still flying or has already burst.
    return engine::World::Main().FindObjectsOfType<game::RottenEggBulletPuzzle>(false).size() +
           engine::Pool::FreeCount(engine::Templates::Load("prefabs/cast/puzzle/rotten_egg.yaml"));
}

TEST_F(RivalTest, SheThrowsWhileTheWomanIsInLine) {
    game::EnemyState state{};
    EXPECT_GE(EggsThrown(false, state), 1u);
    EXPECT_EQ(state, game::EnemyState::Attack) << "throwing again";
}

TEST_F(RivalTest, FrozenBeforeHerThrowSheThrowsNothingAndStaysFrozen) {
    game::EnemyState state{};
    EXPECT_EQ(EggsThrown(true, state), 0u);
    EXPECT_EQ(state, game::EnemyState::Freeze);
}

TEST_F(PuzzleCastTest, AnEggTumblesOnlyOnceThrownAndKeepsItsTilt) {
    auto& egg = *engine::Instantiate(std::string_view("prefabs/cast/puzzle/rotten_egg.yaml"))
                     .GetComponent<game::RottenEggBulletPuzzle>();
    egg.transform().SetPosition({0, 3, 0});
    // The tumbling is done on the Spin child, so the root can keep its 30 degree tilt for the
    // whole flight.
    const engine::Transform& spin = *egg.transform().Find("Spin");
    Frames(10);
    EXPECT_NEAR(spin.LocalEulerAngles().z, 0, 1e-3f) << "still before the throw";
    egg.BeingThrown(true);
    Frames(10);
    // The absolute value accepts a spin in either direction.
    EXPECT_GT(std::abs(spin.LocalEulerAngles().z), 10.0f) << "tumbling in flight";
    EXPECT_NEAR(egg.transform().EulerAngles().z, 30, 0.5f);
}

} // namespace

namespace {

// A walking woman, with what lies ahead of her at x 3.
class PuzzleAheadTest : public PuzzleCastTest {
protected:
    // Makes the floor and a woman already running to the right, and puts both in made so that a
    // test can clear them away. Things lying ahead of her should be made before the call, because
    // a frame passes inside it.
    game::WomenLevelPuzzle& WalkingWoman() {
        made.push_back(&Make(kFloor));
        // With the clip in which she picks things up.
        std::string yaml(kWoman);
        const std::string mask = "    wearMask: {clip: \"models/woman.glb#wearMask\"}\n";
        // The clip is added by replacing a known line. If that line in kWoman changes, find
        // returns npos and replace throws std::out_of_range.
        yaml.replace(yaml.find(mask), mask.size(),
                     mask + "    collect: {clip: \"models/woman.glb#collect\"}\n    collectLootAt: 0.5\n");
        made.push_back(&Make(yaml));
        auto& woman = *made.back()->GetComponent<game::WomenLevelPuzzle>();
        Frames(1);
        woman.directionVariable = 1;
        woman.SetState(game::StateCharacter::Run);
        return woman;
    }
    std::vector<engine::Object*> made;
};

// The cloud covers x 2.5 to 3.5 and reaches from the floor to y 2.4, so she cannot pass without
// touching it.
constexpr const char* kGas = R"(
name: Gas
position: [3, 1.2, 0]
components:
  - type: PoisonGas
  - type: BoxCollider2D
    size: [1, 2.4]
)";

// The mask covers x 0.8 to 1.6. Her body ends at 0.4 when she starts, so she has to walk to it,
// and she reaches it well before the gas at 2.5.
constexpr const char* kMaskAhead = R"(
name: Mask
tag: FaceMask
position: [1.2, 0.4, 0]
components:
  - type: FaceMask
  - type: BoxCollider2D
    isTrigger: true
    size: [0.8, 0.8]
)";

TEST_F(PuzzleAheadTest, GasLosesTheLevelUnlessSheWearsTheMaskAndThenSheWalksThroughIt) {
    for (const bool masked : {false, true}) {
        SCOPED_TRACE(masked ? "masked" : "bare-faced");
        losses = 0;
        if (masked) made.push_back(&Make(kMaskAhead));
        made.push_back(&Make(kGas));
        auto& woman = WalkingWoman();
        // Four seconds cover the walk, the time spent putting on the mask and the way through the
        // cloud.
        Frames(240);
        EXPECT_EQ(woman.IsFaceMask(), masked);
        EXPECT_EQ(losses, masked ? 0 : 1);
        if (masked) {
            // At x 4 her back edge is at 3.6, just past the end of the cloud at 3.5.
            EXPECT_GT(woman.transform().Position().x, 4.0f) << "the cloud does not stop her";
        }
        for (engine::Object* o : made)
            o->Destroy();
        made.clear();
        Frames(1);
    }
}

TEST_F(PuzzleAheadTest, SheTakesTheCandyOnceAndThatMeetsTheCandyGoal) {
    std::vector<game::TargetLevelPuzzle> goals;
    game::Observer::CheckWinPuzzle.Subscribe(heard,
                                             [&goals](game::TargetLevelPuzzle goal, bool) { goals.push_back(goal); });
    engine::Object& candy = Make(R"(
name: Candy
tag: Candy
position: [2, 0.4, 0]
components:
  - type: Candy
  - type: BoxCollider2D
    isTrigger: true
    size: [0.6, 0.6]
)");
    auto& woman = WalkingWoman();
    Frames(180);
    EXPECT_EQ(woman.State(), game::StateCharacter::Collect);
    EXPECT_FALSE(candy.ActiveSelf());
    // Comparing the whole list checks the goal and the number of reports together: a second
    // pick-up would add another entry.
    EXPECT_EQ(goals, (std::vector<game::TargetLevelPuzzle>{game::TargetLevelPuzzle::CollectCandy}));
    EXPECT_EQ(losses, 0);
}

TEST_F(PuzzleCastTest, SpoiltCandyLosesTheLevel) {
    auto& candy = *Make("name: Candy\ncomponents:\n  - type: Candy\n").GetComponent<game::Candy>();
    Frames(1);
    // Called directly, with no bomb and no woman present, so the loss can only come from the candy
    // itself.
    candy.ForceBombCompleted();
    EXPECT_FALSE(candy.object().ActiveSelf());
    EXPECT_EQ(losses, 1);
}

} // namespace

// An enemy's only collider is its reach, so gas and shards meet it there.
TEST_F(PuzzleCastTest, GasAndIceThatMeetAnEnemysReachEndIt) {
    constexpr const char* kThinThief = "prefabs/cast/puzzle/thief_thin.yaml";
    constexpr const char* kGasCloud = "prefabs/elements/puzzle/poison_gas.yaml";
    struct Case {
        const char* what;
        const char* enemy;
        const char* hazard;
        engine::vec3 at;
        game::EnemyState end;
    };
    // The target stands at -5, so a thief runs left from 0. Gas at -1.8 lies in his way, while gas
    // at 4 is behind him and must leave him running. That last case shows that gas elsewhere in
    // the level does no harm.
    const Case cases[] = {
        {"a thief running at her through gas", kThinThief, kGasCloud, {-1.8f, 0, 0}, game::EnemyState::Die},
        {"the rival standing in gas", "prefabs/cast/puzzle/rival.yaml", kGasCloud, {0.3f, 0, 0}, game::EnemyState::Die},
        {"a shard falling on a thief",
         kThinThief,
         "prefabs/elements/ice_seed.yaml",
         {0, 3, 0},
         game::EnemyState::Freeze},
        {"gas behind a thief", kThinThief, kGasCloud, {4, 0, 0}, game::EnemyState::Run},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<engine::Object*> made{&Make(kFloor), &Make(kWallRight), &Make(kTarget)};
        // The target is the last entry in the list, so back() is the target here. It is moved
        // further out than its usual -3 to give the thief a longer run.
        made.back()->transform().SetPosition({-5, 1.4f, 0});
        made.push_back(&engine::Instantiate(std::string_view(c.enemy)));
        auto& enemy = *made.back()->GetComponent<game::EnemyPuzzle>();
        made.push_back(&engine::Instantiate(std::string_view(c.hazard)));
        made.back()->transform().SetPosition(c.at);
        Frames(30);
        EXPECT_EQ(enemy.EnemyState(), c.end);
        // Freezing counts as dying too, so isDie is expected for both Die and Freeze.
        EXPECT_EQ(enemy.isDie, c.end != game::EnemyState::Run);
        for (engine::Object* o : made)
            o->Destroy();
        Frames(1);
    }
}
