// The proof of every level the content holds, story levels and challenge stages alike, found by file so that a
// new level is proved without a line of code: each is entered as a player enters it and played with real touches.
// Its stored solution wins it whatever the seed and however unsteady the finger; left alone it is neither won
// nor lost; its stored wrong play (which every level past the first few has) loses it onto the lose screen;
// pulling every pin at once does not win it; every pin's handle is clear for a finger on the narrowest and the
// widest phones; and a challenge stage's walls, pins and lipsticks stand clear of the strip of buttons and labels
// over it on every phone.
//
// Each level's checks are separate tests, so ctest runs the proof in parallel. The sanitizer build plays each
// solution once: the other checks prove the content's physics, not the code's memory (the lose screens run under
// the sanitizers in the wrong-move tests), and the release build runs them all.
#include "engine/content/assets.h"
#include "engine/content/codec.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/elements/wall_tube.h"
#include "game/flow/game_manager.h"
#include "game/screens/challenge/challenge_screens.h"
#include "game/screens/popup_controller.h"
#include "level_play.h"
#include "level_proof.h"
#include "play_file.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace playtest {
void PrintTo(const StoredLevel& level, std::ostream* out) { *out << level.base; }
} // namespace playtest

namespace {

/// How far a touch may come early or late and the level still be won.
constexpr float kUnsteadySeconds = 0.2f;
/// How long a level is watched: for its result after a play, and when nobody touches it.
constexpr float kResultSeconds = 15;
constexpr float kAloneSeconds = 15;
/// The longest a lose screen may wait behind an ending's cutscene.
constexpr float kLoseScreenSeconds = 45;
/// The story levels up to this one teach a pin each; every later one stores a wrong play.
constexpr int kLastTutorialLevel = 7;
/// A level with this many pins or more must not be won by pulling all of them at once.
constexpr int kPinsForAPuzzle = 3;
/// The narrowest and the widest phones the pins must fit, as frame sizes.
struct Aspect {
    int width, height;
};
constexpr Aspect kAspects[] = {{442, 960}, {720, 960}};
/// The phones a challenge stage's picture must fit under its top strip: the narrowest, a middling, the widest.
constexpr Aspect kStageAspects[] = {{442, 960}, {540, 960}, {720, 960}};
/// The parts of the challenge's in-level screen that lie over the stage.
const char* const kStageStrip[] = {"Top/Back", "Top/Stage", "Moves"};
/// How finely a wall is walked along, in world units.
constexpr float kWallStep = 0.1f;
const char* const kLoseScreens[] = {"PopupLose", "PopupChallengeLose", "PopupReplayLevelSelect"};

class LevelProof : public test::LevelPlay, public ::testing::WithParamInterface<playtest::StoredLevel> {
protected:
    // Each check starts the games it needs itself.
    void SetUp() override { SetUpProfile(); }
    const playtest::StoredLevel& Stored() const { return GetParam(); }

    /// A fresh game with this seed and frame size, in the level.
    void Enter(std::uint64_t seed = 1, Aspect aspect = {540, 960}) {
        playtest::HostOptions options;
        options.seed = seed;
        options.width = aspect.width;
        options.height = aspect.height;
        StartHost(options);
        const auto why = playtest::Enter(*host, Stored());
        ASSERT_FALSE(why) << *why;
        ASSERT_EQ(State(), game::GameState::PlayingGame);
    }
    std::vector<playtest::PlayStep> Read(const std::string& path) {
        std::vector<playtest::PlayStep> steps;
        const auto why = playtest::ReadPlay(path, steps);
        EXPECT_FALSE(why) << *why;
        return steps;
    }
    /// Plays the steps, then lets the level run until its result, for a while at most: the first win or loss it
    /// came to (a level may move on past it, as a story choice's ending does), PlayingGame when neither.
    game::GameState PlayToResult(const std::vector<playtest::PlayStep>& steps) {
        game::GameState first = game::GameState::PlayingGame;
        const auto watch = [&] {
            const game::GameState now = State();
            const bool result = now == game::GameState::WinGame || now == game::GameState::LoseGame;
            if (first == game::GameState::PlayingGame && result) first = now;
        };
        const auto why = host->PlaySteps(steps, watch);
        EXPECT_FALSE(why) << *why;
        for (int frame = 0;
             frame < kResultSeconds * playtest::kFramesPerSecond && first == game::GameState::PlayingGame; ++frame) {
            host->RunFrames(1);
            watch();
        }
        return first;
    }
    void ExpectWonBy(const std::vector<playtest::PlayStep>& steps, const std::string& how) {
        EXPECT_EQ(engine::EnumName(PlayToResult(steps)), "WinGame") << Stored().Solution() << " " << how;
    }
    bool LoseScreenShown() {
        for (const char* screen : kLoseScreens) {
            bool shown = false;
            host->Holds("popup", screen, shown);
            if (shown) return true;
        }
        return false;
    }
    std::vector<playtest::Target> Pins() {
        std::vector<playtest::Target> pins = host->Targets();
        std::erase_if(pins, [](const playtest::Target& t) { return t.kind != "pin"; });
        return pins;
    }
};

/// The checks of the content's physics and layout, which the release build alone runs.
class LevelSweep : public LevelProof {};
/// The layout checks of the challenge stages alone.
class StageSweep : public LevelProof {};

std::string NameOf(const ::testing::TestParamInfo<playtest::StoredLevel>& info) { return info.param.Name(); }

TEST_P(LevelProof, IsWonByItsSolution) {
    Enter();
    ExpectWonBy(Read(Stored().Solution()), "as stored");
}

TEST_P(LevelSweep, IsWonByItsSolutionWhateverTheSeed) {
    for (const std::uint64_t seed : {2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Enter(seed);
        ExpectWonBy(Read(Stored().Solution()), "with seed " + std::to_string(seed));
    }
}

TEST_P(LevelSweep, IsWonByItsSolutionPlayedEarlyOrLate) {
    const std::vector<playtest::PlayStep> solution = Read(Stored().Solution());
    const auto touches = static_cast<std::size_t>(playtest::TouchCount(solution));
    std::mt19937 draw(static_cast<unsigned>(Stored().number));
    std::uniform_real_distribution<float> unsteady(-kUnsteadySeconds, kUnsteadySeconds);
    std::vector<float> mixed(touches);
    std::generate(mixed.begin(), mixed.end(), [&] { return unsteady(draw); });
    struct Finger {
        const char* how;
        std::vector<float> shifts;
        std::uint64_t seed;
    };
    const Finger fingers[] = {
        {"with every touch early", std::vector<float>(touches, -kUnsteadySeconds), 1},
        {"with every touch late", std::vector<float>(touches, kUnsteadySeconds), 2},
        {"with touches early and late", mixed, 3},
    };
    for (const Finger& finger : fingers) {
        SCOPED_TRACE(finger.how);
        Enter(finger.seed);
        ExpectWonBy(playtest::ShiftTouches(solution, finger.shifts), finger.how);
    }
}

TEST_P(LevelSweep, LeftAloneIsNeitherWonNorLost) {
    Enter();
    Seconds(kAloneSeconds);
    EXPECT_EQ(engine::EnumName(State()), "PlayingGame");
}

TEST_P(LevelSweep, IsLostByItsWrongPlayOntoTheLoseScreen) {
    if (!engine::Assets::Exists(Stored().WrongPlay())) {
        // Every level past the first few is a choice, so a wrong one must be shown to lose: a tutorial with a
        // single thing to touch has nothing to get wrong, nor has the first challenge stage, its single pull.
        const bool tutorial = !Stored().challenge && Stored().number <= kLastTutorialLevel;
        const bool firstStage = Stored().challenge && Stored().number == 1;
        EXPECT_TRUE(tutorial || firstStage) << Stored().WrongPlay() << " is missing";
        if (tutorial) {
            Enter();
            std::vector<playtest::Target> touchable = host->Targets();
            std::erase_if(touchable, [](const playtest::Target& t) { return t.kind == "button"; });
            EXPECT_LT(touchable.size(), 2u)
                << Stored().WrongPlay() << " is missing, and the level has " << touchable.size() << " things to touch";
        }
        GTEST_SKIP() << "no wrong play stored";
    }
    Enter();
    EXPECT_EQ(engine::EnumName(PlayToResult(Read(Stored().WrongPlay()))), "LoseGame") << Stored().WrongPlay();
    for (int frame = 0; frame < kLoseScreenSeconds * playtest::kFramesPerSecond && !LoseScreenShown(); ++frame)
        host->RunFrames(1);
    EXPECT_TRUE(LoseScreenShown()) << Stored().WrongPlay() << " never reaches the lose screen";
}

TEST_P(LevelSweep, IsNotWonByPullingEveryPinAtOnce) {
    Enter();
    const std::vector<playtest::Target> pins = Pins();
    if (static_cast<int>(pins.size()) < kPinsForAPuzzle) GTEST_SKIP() << pins.size() << " pins";
    std::vector<playtest::PlayStep> everyPin;
    for (const playtest::Target& pin : pins)
        everyPin.push_back({playtest::PlayStep::Kind::Pull, pin.name, 0, "every pin at once"});
    EXPECT_NE(engine::EnumName(PlayToResult(everyPin)), "WinGame")
        << "pulling all " << pins.size() << " pins at once wins";
}

TEST_P(LevelSweep, EveryPinHandleIsClearForAFingerOnEveryPhone) {
    for (const Aspect aspect : kAspects) {
        SCOPED_TRACE(std::to_string(aspect.width) + "x" + std::to_string(aspect.height));
        Enter(1, aspect);
        for (const playtest::PinHandle& handle : playtest::PinHandles())
            if (const auto fault = playtest::HandleFault(handle))
                ADD_FAILURE() << "the handle of " << handle.pin << " " << *fault;
    }
}

/// A rectangle in the window's pixels, from the lower left.
struct Pixels {
    engine::vec2 low, high;
    [[nodiscard]] bool Meets(engine::vec2 c, float r) const {
        return c.x + r > low.x && c.x - r < high.x && c.y + r > low.y && c.y - r < high.y;
    }
};

TEST_P(StageSweep, ItsPictureStandsClearOfItsTopStripOnEveryPhone) {
    for (const Aspect aspect : kStageAspects) {
        SCOPED_TRACE(std::to_string(aspect.width) + "x" + std::to_string(aspect.height));
        Enter(1, aspect);
        auto* screen = game::PopupController::Instance()->Get<game::PopupChallengeLipstickInGame>();
        ASSERT_TRUE(screen && screen->object().ActiveSelf());
        std::vector<std::pair<std::string, Pixels>> strip;
        for (const char* path : kStageStrip) {
            const engine::Transform* part = screen->transform().Find(path);
            ASSERT_NE(part, nullptr) << path;
            auto* canvas = part->object().GetComponentInParent<engine::Canvas>(true);
            const auto corners = engine::RectOf(part->object())->WorldCorners();
            strip.emplace_back(path, Pixels{canvas->WorldToScreen(engine::vec2(corners[0])),
                                            canvas->WorldToScreen(engine::vec2(corners[2]))});
        }
        // A round piece of the picture, in world units, as the stage's camera shows it.
        const auto expectClear = [&](const engine::Object& o, engine::vec3 at, float radius) {
            const engine::Camera& camera = *playtest::GameHost::WorldCameraFor(o);
            const engine::vec3 c = camera.WorldToScreenPoint(at);
            const engine::vec3 rim = camera.WorldToScreenPoint(at + engine::vec3(radius, 0, 0));
            const float r = std::hypot(rim.x - c.x, rim.y - c.y);
            for (const auto& [path, pixels] : strip)
                if (pixels.Meets({c.x, c.y}, r)) {
                    ADD_FAILURE() << o.Name() << " at (" << at.x << ", " << at.y << ") lies under " << path;
                    return false;
                }
            return true;
        };
        for (const game::WallTube* wall : engine::World::Main().FindObjectsOfType<game::WallTube>()) {
            const engine::Transform& t = wall->transform();
            const float radius = wall->width / 2 * std::abs(t.LossyScale().y);
            bool clear = true;
            for (std::size_t i = 1; clear && i < wall->points.size(); ++i) {
                const engine::vec2 a = wall->points[i - 1], b = wall->points[i];
                const int steps = std::max(1, static_cast<int>(std::ceil(glm::length(b - a) / kWallStep)));
                for (int k = 0; clear && k <= steps; ++k)
                    clear = expectClear(wall->object(),
                                        t.TransformPoint(engine::vec3(glm::mix(a, b, k / float(steps)), 0)), radius);
            }
        }
        // Pins and lipsticks by their boxes' corners and middles.
        for (const engine::BoxCollider2D* box : engine::World::Main().FindObjectsOfType<engine::BoxCollider2D>()) {
            const engine::Object& o = box->object();
            if (box->isTrigger || !box->IsActiveAndEnabled() ||
                !(o.CompareTag("Pin") || o.CompareTag("ChallengeLipstick")))
                continue;
            const engine::vec2 half = box->size / 2.0f;
            for (const engine::vec2 corner : {engine::vec2(-half.x, -half.y), engine::vec2(half.x, -half.y),
                                              engine::vec2(-half.x, half.y), half, engine::vec2(0)})
                if (!expectClear(o, o.transform().TransformPoint(engine::vec3(box->offset + corner, 0)), 0)) break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStoredLevel, LevelProof, ::testing::ValuesIn(playtest::StoredLevels()), NameOf);
#ifndef PP_SANITIZED
/// The challenge stages, without the story levels.
std::vector<playtest::StoredLevel> ChallengeStages() {
    std::vector<playtest::StoredLevel> stages = playtest::StoredLevels();
    std::erase_if(stages, [](const playtest::StoredLevel& level) { return !level.challenge; });
    return stages;
}

INSTANTIATE_TEST_SUITE_P(EveryStoredLevel, LevelSweep, ::testing::ValuesIn(playtest::StoredLevels()), NameOf);
INSTANTIATE_TEST_SUITE_P(EveryChallengeStage, StageSweep, ::testing::ValuesIn(ChallengeStages()), NameOf);
#else
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LevelSweep);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(StageSweep);
#endif

TEST(StoredPlays, AShiftedPlayKeepsItsTouchesInOrderAndItsLength) {
    using Kind = playtest::PlayStep::Kind;
    const std::vector<playtest::PlayStep> play = {{Kind::Pull, "A", 0, ""}, {Kind::Wait, "", 1, ""},
                                                  {Kind::Pull, "B", 0, ""}, {Kind::Wait, "", 0.1f, ""},
                                                  {Kind::Pull, "C", 0, ""}, {Kind::Wait, "", 3, ""}};
    // A early (kept at the start), B late, C early: C cannot pass B.
    const auto shifted = playtest::ShiftTouches(play, {-0.2f, 0.2f, -0.2f});
    std::vector<std::string> order;
    float clock = 0, lastTouch = 0;
    std::vector<float> at;
    for (const auto& step : shifted) {
        if (step.IsTouch()) {
            order.push_back(step.name);
            at.push_back(clock);
            lastTouch = clock;
        } else {
            clock += step.seconds;
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "C"}));
    ASSERT_EQ(at.size(), 3u);
    EXPECT_FLOAT_EQ(at[0], 0);
    EXPECT_FLOAT_EQ(at[1], 1.2f);
    EXPECT_FLOAT_EQ(at[2], 1.2f);
    EXPECT_FLOAT_EQ(clock - lastTouch, 3);
}

TEST(StoredPlays, AStepThatIsNoStepIsReportedWithItsLine) {
    std::vector<playtest::PlayStep> steps;
    const auto why = playtest::ReadPlay("levels/level_1.yaml", steps);
    ASSERT_TRUE(why);
    EXPECT_NE(why->find("levels/level_1.yaml:"), std::string::npos) << *why;
}

} // namespace
