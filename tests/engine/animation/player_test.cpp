/*
 * Plays animation clips in a real world, frame by frame, and checks what they write to transforms,
 * colours, morph weights and active flags, and which callbacks fire in which order. The fixture
 * puts a player on a root object with a child called "Arm"; clips built in memory find nodes by
 * name, and callbacks append strings to one list that the tests compare. Time moves through
 * World::Frame with steps the test picks, so expected values follow from frame counts. Further
 * tests parse clips from YAML text, mirror them, and load them through a template from a temporary
 * content folder.
 */
#include "engine/animation/player.h"
#include "engine/animation/targets.h"
#include "engine/content/assets.h"
#include "engine/content/node.h"
#include "engine/content/templates.h"
#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using engine::AnimationClip;
using engine::AnimationPlayer;
using engine::AnimationState;
using engine::FadeMode;
using engine::TrackProperty;

/// A clip that slides "Arm" along x from 0 to `reach` over its length.
AnimationClip Slide(std::string name, float length, bool loop, float reach = 1) {
    AnimationClip c;
    c.name = std::move(name);
    c.length = length;
    c.loop = loop;
    engine::ClipTrack t;
    t.path = "Arm";
    t.property = TrackProperty::Position;
    t.times = {0, length};
    // Values lie key after key, three floats per key: (0, 0, 0) at time 0 and (reach, 0, 0) at
    // `length`. With a reach of 0 the clip still writes the arm's position and so pins it to the
    // origin.
    t.values = {0, 0, 0, reach, 0, 0};
    c.tracks.push_back(t);
    return c;
}

// Keeps two morph weights in plain memory, so a test can read what a track wrote without needing a
// mesh. The index is not checked and must be 0 or 1.
struct Face : engine::Component, engine::MorphTarget {
    float weights[2] = {0, 0};
    int MorphCount() const override { return 2; }
    float MorphWeight(int i) const override { return weights[i]; }
    void SetMorphWeight(int i, float w) override { weights[i] = w; }
};

// Remembers the last colour written to it. One test also uses it as a plain listener, where just
// its lifetime matters.
struct Picture : engine::Component, engine::ColorTarget {
    engine::Color color;
    engine::Color Color() const override { return color; }
    void SetColor(engine::Color c) override { color = c; }
};

// Gives each test a root object with a player and one child to animate. The raw pointers refer to
// objects in the main world, so they must not be used once a test has destroyed root or the world
// has been cleared.
class Player : public ::testing::Test {
protected:
    void SetUp() override {
        // TearDown checks the error count, so errors logged by an earlier test must not carry over
        // into this one.
        engine::Log::ResetCounts();
        engine::World::Main().SetDrawing(false); // players run whether or not anything is drawn
        root = &engine::World::Main().Create("Woman");
        // The name must equal the track path in Slide, which is looked up beneath the player's own
        // object.
        arm = &engine::World::Main().Create("Arm", &root->transform()).transform();
        player = &root->AddComponent<AnimationPlayer>();
    }
    // The main world is shared between tests, so it is emptied and drawing is turned back on. The
    // error check comes last so that errors logged while the objects go away count as well.
    void TearDown() override {
        engine::World::Main().Clear();
        engine::World::Main().SetDrawing(true);
        EXPECT_EQ(engine::Log::ErrorCount(), 0);
    }
    // Advances the main world n times by dt seconds. A quarter of a second is exact in binary, so
    // four frames add up to exactly 1 and the tests can name the very frame on which a clip ends.
    static void Frames(int n, float dt = 0.25f) {
        for (int i = 0; i < n; ++i)
            engine::World::Main().Frame(dt);
    }
    // The returned callback copies the text but points at the fixture, so it can be called just as
    // long as the test is alive.
    std::function<void()> Note(std::string what) {
        return [this, what] { calls.push_back(what); };
    }
    engine::Object* root = nullptr;
    engine::Transform* arm = nullptr;
    AnimationPlayer* player = nullptr;
    std::vector<std::string> calls;
};

TEST_F(Player, AClipPlayedBeforeItsNodeExistsMovesItOncePlayedAgainAfter) {
    const AnimationClip clip = Slide("idle", 1, true);
    arm->object().SetName("NotYet"); // the model under the player has not built its bones yet
    player->Play(clip, 0);
    Frames(1);
    arm->object().SetName("Arm");
    player->Play(clip, 0);
    Frames(2);
    // Two frames of 0.25 s carry a unit slide to 0.5 or further, so the 0.1 merely tells movement
    // from none.
    EXPECT_GT(arm->LocalPosition().x, 0.1f) << "the second play binds the clip to the node now there";
}

// The end handler is not a one-time event. It fires on the update that reaches normalised time 1
// and again on each later update while the clip stays current: here on frames 4, 5 and 6, which
// makes three calls.
TEST_F(Player, TheEndFiresAtOneAndEveryUpdateAfterForLoopsAndOneShots) {
    const AnimationClip clips[] = {Slide("once", 1, false), Slide("cycle", 1, true)};
    for (const AnimationClip& clip : clips) {
        const bool loop = clip.loop;
        calls.clear();
        player->Restart(clip).OnEnd(*player, Note("end"));
        Frames(3);
        EXPECT_TRUE(calls.empty()) << "loop " << loop;
        EXPECT_TRUE(player->IsPlaying(clip));
        Frames(1); // normalised time 1
        EXPECT_EQ(calls.size(), 1u) << "loop " << loop;
        EXPECT_FALSE(player->IsPlaying(clip)) << "its end has passed";
        Frames(2);
        EXPECT_EQ(calls.size(), 3u) << "loop " << loop;
        player->Stop();
    }
}

// A clip's end is heard while the clip is current and its object active. Both ways of losing that
// are tried, with enough frames to have passed the end otherwise.
TEST_F(Player, ReplacedClipsAndInactivePlayersHearNoEnd) {
    const AnimationClip a = Slide("a", 1, false), b = Slide("b", 10, false);
    player->Play(a).OnEnd(*player, Note("a end"));
    Frames(2);
    // Clip a stands at 0.5 of its 1 s here. The eight frames that follow are worth 2 s, and b
    // lasts 10 s, so an end heard in that time could come from a alone.
    player->Play(b, 0.5f);
    Frames(8);
    EXPECT_TRUE(calls.empty());

    player->Play(a).OnEnd(*player, Note("a again"));
    root->SetActive(false);
    Frames(8);
    EXPECT_TRUE(calls.empty());
    root->SetActive(true);
    // Four frames are exactly 1 s and give each handler one call. That works out if a began again
    // from its start and its time stood still while the object was inactive; otherwise the end
    // would have been reached earlier and the handlers called more often.
    Frames(4);
    // Handlers belong to the clip's one state, so the first one is heard too once the clip is current again.
    EXPECT_EQ(calls, (std::vector<std::string>{"a end", "a again"}));
}

TEST_F(Player, ACompletionMayStartAnotherClip) {
    const AnimationClip take = Slide("take", 0.5f, false), eat = Slide("eat", 1, false, 5);
    // Two frames reach the end of take at 0.5 s. Its handler starts eat from inside the player's
    // update, and eat's own handler follows four frames later, after 1 s.
    player->Play(take).OnceEnd(*player, [&] {
        calls.push_back("take done");
        player->Play(eat).OnceEnd(*player, Note("eat done"));
    });
    // Adds a second end handler to the same state, behind the first. When the end comes, the first
    // handler has already replaced the clip, so this one must be skipped. Both arms of the
    // conditional are void, so a null state would just leave the handler out.
    player->StateOf(take) == nullptr ? void() : player->StateOf(take)->OnEnd(*player, Note("take again"));
    Frames(2);
    EXPECT_EQ(calls, std::vector<std::string>{"take done"}) << "the later handler of a replaced clip stays silent";
    EXPECT_TRUE(player->IsPlaying(eat));
    Frames(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"take done", "eat done"}));
    // The reach of 5 tells eat's last pose from that of take, which stops at 1.
    EXPECT_FLOAT_EQ(arm->LocalPosition().x, 5);
}

TEST_F(Player, APlayerDestroyedByItsOwnEventHearsNoMore) {
    AnimationClip clip = Slide("boom", 1, false);
    clip.events.push_back({"blast", 0.5f});
    // Handlers are tied to a listener's lifetime. This listener survives, so the silence checked
    // below has to come from the player being gone and not from a dead listener.
    auto& listener = engine::World::Main().Create("listener").AddComponent<Picture>(); // outlives the player
    AnimationState& s = player->Play(clip);
    s.OnEvent("blast", listener, [this] { root->DestroyImmediate(); });
    s.OnEvent("blast", listener, Note("after"));
    s.OnComplete(listener, Note("complete"));
    // One frame of 2 s passes the event at 0.5 and the end at 1 together, so the later callbacks
    // are already due when the first one destroys the player.
    Frames(1, 2.f);
    EXPECT_TRUE(calls.empty());
}

TEST_F(Player, ALongFrameLosesNoEvent) {
    AnimationClip clip = Slide("cycle", 1, true);
    clip.events.push_back({"step", 0.5f});
    AnimationState& s = player->Play(clip);
    s.OnEvent("step", *player, Note("step"));
    s.AddEvent(0.9f, *player, Note("late"));
    s.OnComplete(*player, Note("loop"));
    // Asking for an event the clip does not have yields false and must not log an error, since
    // TearDown would fail on one.
    EXPECT_FALSE(s.OnEvent("missing", *player, Note("never")));
    // A single step of 2.6 s over a 1 s loop passes 0.5, 0.9, 1, 1.5, 1.9, 2 and 2.5, and stops
    // short of 2.9. The callbacks must come in that order of time, not grouped by handler.
    Frames(1, 2.6f);
    EXPECT_EQ(calls, (std::vector<std::string>{"step", "late", "loop", "step", "late", "loop", "step"}));
}

TEST_F(Player, EventsAtTheStartFireOnTheFirstUpdate) {
    AnimationClip clip = Slide("hit", 1, false);
    clip.events.push_back({"attack", 0});
    clip.events.push_back({"done", 1});
    player->Play(clip).OnEvent("attack", *player, Note("attack"));
    player->StateOf(clip)->OnEvent("done", *player, Note("done"));
    // The first update moves time from 0 to 0.25. An event at exactly 0 must count as passed by
    // that step, although time started on it and never crossed it.
    Frames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"attack"});
    // Seven frames in all bring the clock to 1.75 s, well past the end at 1, so a repeated "done"
    // would show up.
    Frames(6);
    EXPECT_EQ(calls, (std::vector<std::string>{"attack", "done"})) << "one-shot events fire once";
}

// Switches back to a clip that is still half faded in. With FixedSpeed the missing 0.5 of weight
// is covered at the rate of a full 1 s fade, which takes 0.5 s or two frames. With FixedDuration
// the fade takes its whole second, four frames, however little is missing.
TEST_F(Player, APartlyFadedStateFinishesProportionallySooner) {
    struct Case {
        FadeMode mode;
        int framesToFull; // frames of 0.25 s after the switch back
    };
    for (const Case& c : {Case{FadeMode::FixedSpeed, 2}, Case{FadeMode::FixedDuration, 4}}) {
        const AnimationClip a = Slide("a", 10, true), b = Slide("b", 10, true);
        player->Play(a);
        Frames(1);
        player->Play(b, 1, c.mode);
        Frames(2);
        ASSERT_FLOAT_EQ(player->StateOf(b)->Weight(), 0.5f);
        player->Play(a, 1, c.mode);
        Frames(c.framesToFull - 1);
        // Checking one frame early as well pins the arrival to exactly framesToFull; a fade that
        // finished too soon would fail here.
        EXPECT_LT(player->StateOf(a)->Weight(), 1);
        Frames(1);
        EXPECT_FLOAT_EQ(player->StateOf(a)->Weight(), 1) << static_cast<int>(c.mode);
        EXPECT_FLOAT_EQ(player->StateOf(b)->Weight(), 0) << static_cast<int>(c.mode);
        player->Stop();
    }
}

TEST_F(Player, CrossFadesBlendThePoseAndOneShotsHoldTheirLastPose) {
    const AnimationClip reach = Slide("reach", 1, false, 4), rest = Slide("rest", 1, false, 0);
    player->Play(reach);
    // Six frames run 0.5 s past the end of the 1 s clip. The arm must stay on the last key,
    // neither starting over nor dropping back.
    Frames(6);
    EXPECT_FLOAT_EQ(arm->LocalPosition().x, 4) << "held";
    player->Play(rest, 1);
    Frames(2); // half-way: reach at 4 weighs 0.5, rest at 0 weighs 0.5
    EXPECT_NEAR(arm->LocalPosition().x, 2, 1e-4f);
    Frames(2);
    EXPECT_FLOAT_EQ(arm->LocalPosition().x, 0);
}

TEST_F(Player, FlatAnimationsReportTheEntryBeforeTheGeneralCompletionOnceForAOneShot) {
    player->Completed.Subscribe(*player, [this](AnimationState&) { calls.push_back("general"); });
    const AnimationClip tap = Slide("tap", 0.5f, false);
    player->Play(tap).OnComplete(*player, Note("entry"));
    // Ten frames are 2.5 s, five times the clip's length, yet both completions come once. That
    // sets them apart from OnEnd, which repeats on each update past the end.
    Frames(10);
    EXPECT_EQ(calls, (std::vector<std::string>{"entry", "general"}));
}

TEST_F(Player, ACallerMayLoopAOneShotClip) {
    const AnimationClip tap = Slide("tap", 0.5f, false);
    AnimationState& s = player->Play(tap);
    // Looping is changed on the state; the clip itself is const and remains a one-shot.
    s.SetLoop(true);
    s.OnComplete(*player, Note("tap"));
    // Eight frames are 2 s, which is four passes of the 0.5 s clip and one completion for each.
    Frames(8);
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(Player, PauseStopsTimeAndEvents) {
    const AnimationClip clip = Slide("c", 1, false);
    player->Play(clip).OnEnd(*player, Note("end"));
    Frames(2);
    player->SetPaused(true);
    Frames(10);
    EXPECT_TRUE(calls.empty());
    // Time rests at the 0.5 s reached before the pause, so the two frames after it land exactly on
    // the end.
    EXPECT_FLOAT_EQ(player->Current()->Time(), 0.5f);
    player->SetPaused(false);
    Frames(2);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(Player, ColourTracksTintTheEnginesImagesTextsAndSprites) {
    // Holding the three different components by their common interface lets one loop check them
    // all.
    std::vector<engine::ColorTarget*> tinted;
    auto& image = engine::World::Main().Create("Image", &root->transform());
    image.AddComponent<engine::RectTransform>();
    tinted.push_back(&image.AddComponent<engine::Image>());
    auto& text = engine::World::Main().Create("Text", &root->transform());
    text.AddComponent<engine::RectTransform>();
    tinted.push_back(&text.AddComponent<engine::Text>());
    tinted.push_back(
        &engine::World::Main().Create("Sprite", &root->transform()).AddComponent<engine::SpriteRenderer>());
    AnimationClip clip;
    clip.name = "fade";
    clip.length = 1;
    // The eight values are two keys of four: (1, 1, 1, 1) at 0 and (1, 0, 0, 0) at 1. After two
    // frames, half-way, red is still 1 while green and alpha are 0.5, so these two show that the
    // track was applied.
    for (const char* node : {"Image", "Text", "Sprite"})
        clip.tracks.push_back(
            {node, TrackProperty::Color, "", engine::Interpolation::Linear, {0, 1}, {1, 1, 1, 1, 1, 0, 0, 0}, 4});
    player->Play(clip);
    Frames(2);
    for (engine::ColorTarget* target : tinted) {
        EXPECT_NEAR(target->Color().g, 0.5f, 1e-4f);
        EXPECT_NEAR(target->Color().a, 0.5f, 1e-4f);
    }
}

TEST_F(Player, ColourAlphaMorphAndActiveTracksReachTheirTargets) {
    auto& pictureObject = engine::World::Main().Create("Picture", &root->transform());
    Picture& picture = pictureObject.AddComponent<Picture>();
    Face& face = pictureObject.AddComponent<Face>();
    AnimationClip clip;
    clip.name = "flash";
    clip.length = 1;
    engine::ClipTrack colour{"Picture", TrackProperty::Color,     "", engine::Interpolation::Linear,
                             {0, 1},    {1, 0, 0, 1, 0, 0, 1, 1}, 4};
    engine::ClipTrack alpha{"Picture", TrackProperty::Alpha, "", engine::Interpolation::Linear, {0, 1}, {1, 0.5f}, 1};
    engine::ClipTrack active{"Arm", TrackProperty::Active, "", engine::Interpolation::Linear, {0, 0.5f}, {1, 0}, 1};
    engine::ClipTrack morph{"Picture", TrackProperty::MorphWeights, "", engine::Interpolation::Linear,
                            {0, 1},    {0, 100, 150, 100},          2};
    clip.tracks = {colour, active, morph};
    player->Play(clip);
    // At 0.5 s the morph keys (0, 100) and (150, 100) give 75 and 100, red to blue gives 0.5 of
    // each, and the active track has just reached its last key, 0, which switches the arm off.
    Frames(2);
    EXPECT_FLOAT_EQ(face.weights[0], 75);
    EXPECT_FLOAT_EQ(face.weights[1], 100);
    EXPECT_NEAR(picture.color.r, 0.5f, 1e-5f);
    EXPECT_NEAR(picture.color.b, 0.5f, 1e-5f);
    EXPECT_FALSE(arm->object().ActiveSelf());
    AnimationClip fade;
    fade.name = "fade";
    fade.length = 1;
    fade.tracks = {alpha};
    // The alpha track changes just the fourth component of the picture's colour. After four frames
    // it stands on its last key, 0.5.
    player->Play(fade);
    Frames(4);
    EXPECT_FLOAT_EQ(picture.color.a, 0.5f);
}

TEST(ClipAsset, ReadsYamlAndMirrorsTheOtherSide) {
    const char* text = R"(name: wave
length: 1
loop: true
events:
  - {name: throw, time: 0.5}
tracks:
  - path: Body/arm.L
    property: Position
    keys:
      - [0, [1, 2, 3]]
      - [1, [2, 2, 3]]
  - path: Body/arm.L
    property: Rotation
    interpolation: Step
    keys:
      - [0, [0, 90, 0]]
)";
    const AnimationClip clip = engine::ParseClip(engine::ParseYaml(text, "wave.yaml"));
    ASSERT_EQ(clip.tracks.size(), 2u);
    EXPECT_EQ(clip.events[0].name, "throw");
    // Mirroring swaps the side in the path, from arm.L to arm.R, negates x of a position and keeps
    // y. The new name is passed in, as the mirrored clip is a clip of its own.
    const AnimationClip other = engine::MirrorClip(clip, "waveRight");
    EXPECT_EQ(other.tracks[0].path, "Body/arm.R");
    EXPECT_FLOAT_EQ(other.tracks[0].values[0], -1);
    EXPECT_FLOAT_EQ(other.tracks[0].values[1], 2);
    // Rotations are written as Euler degrees in the YAML but stored as x, y, z, w. The quaternion
    // constructor takes w first, hence q[3] in front. The mirrored 90 degrees become -90, which
    // reads back as 270.
    const auto& q = other.tracks[1].values; // a quarter turn about y turns the other way
    EXPECT_NEAR(engine::QuatToEuler(engine::quat(q[3], q[0], q[1], q[2])).y, 270, 1e-3f);
}

TEST(ClipAsset, ErrorsNameTheLine) {
    struct Case {
        const char* text;
        int line;
    };
    // In order: an unknown property, a key at 2 in a clip of length 1, an unknown field, and an
    // event time above 1. Lines count from 1 and point at the offending entry, not at the start of
    // the clip.
    const Case cases[] = {
        {"name: a\nlength: 1\ntracks:\n  - property: Wobble\n    keys: [[0, 1]]\n", 4},
        {"name: a\nlength: 1\ntracks:\n  - property: Alpha\n    keys: [[0, 1], [2, 0]]\n", 5},
        {"name: a\nlength: 1\nspeed: 2\n", 3},
        {"name: a\nlength: 1\nevents:\n  - {name: x, time: 1.5}\n", 4},
    };
    for (const Case& c : cases) {
        try {
            engine::ParseClip(engine::ParseYaml(c.text, "bad.yaml"));
            // Reached when nothing was thrown. The failure is recorded without leaving the loop,
            // so the remaining cases still run.
            ADD_FAILURE() << c.text;
        } catch (const engine::ContentError& e) {
            // With a start position of 0, rfind can match nowhere but at the beginning, so this
            // asks that the message starts with the file name and line.
            EXPECT_EQ(std::string(e.what()).rfind("bad.yaml:" + std::to_string(c.line) + ":", 0), 0u) << e.what();
        }
    }
}

} // namespace

namespace {

// Counts calls to a method that is registered by name, so that the template text below can bind a
// clip's event to it.
class Door : public engine::Component {
public:
    int closed = 0;
    void Close() { ++closed; }
    static void Describe(engine::Type<Door>& type) { type.Method("Close", &Door::Close); }
};
ENGINE_TYPE(Door)

class ClipContent : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::ResetCounts();
        // The content root is shared by the whole process, so the old one is kept for TearDown to
        // put back.
        saved = engine::Assets::ContentRoot();
        // The process id keeps test runs going on at the same time out of each other's folder.
        root = std::filesystem::temp_directory_path() / ("clips-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "pictures");
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before anything reads it. Event times are fractions of the length: 1 is the end
        // of this 0.5 s clip.
        std::ofstream(root / "pictures/swipe.yaml") << "name: swipe\nlength: 0.5\nevents:\n  - {name: Close, time: 1}\n"
                                                       "tracks:\n  - path: Panel\n    property: Position\n"
                                                       "    keys: [[0, [-2, 0, 0]], [0.5, [2, 0, 0]]]\n";
        // This clip has no tracks of its own and names its source by a path below the content
        // root.
        std::ofstream(root / "pictures/swipe_back.yaml") << "name: swipeBack\nmirrorOf: pictures/swipe.yaml\n";
        engine::Assets::SetContentRoot(root);
    }
    void TearDown() override {
        engine::World::Main().Clear();
        engine::Templates::Clear();
        engine::Assets::SetContentRoot(saved);
        std::filesystem::remove_all(root);
        EXPECT_EQ(engine::Log::ErrorCount(), 0);
    }
    std::filesystem::path saved, root;
};

TEST_F(ClipContent, TemplatesLoadClipsPlayThemAndBindTheirEventsToMethods) {
    auto& t = engine::Templates::FromText(R"(name: Transition
components:
  - type: Door
  - type: AnimationPlayer
    clips: [pictures/swipe.yaml, pictures/swipe_back.yaml]
    playOnStart: swipe
    events:
      - {name: Close, callback: "@:Door.Close"}
children:
  - name: Panel
)",
                                          "transition.yaml");
    auto& copy = engine::Instantiate(t);
    auto* player = copy.GetComponent<AnimationPlayer>();
    ASSERT_NE(player->FindClip("swipeBack"), nullptr);
    // Forty frames are about 0.67 s, beyond the 0.5 s clip. It was started by playOnStart, so
    // Panel rests on the last key, x = 2, and the event at the end has been passed once.
    for (int i = 0; i < 40; ++i)
        engine::World::Main().Frame(1 / 60.f);
    EXPECT_EQ(copy.GetComponent<Door>()->closed, 1) << "a one-shot's event fires once";
    EXPECT_FLOAT_EQ(copy.transform().Find("Panel")->LocalPosition().x, 2);
    player->Play("swipeBack");
    for (int i = 0; i < 40; ++i)
        engine::World::Main().Frame(1 / 60.f);
    EXPECT_FLOAT_EQ(copy.transform().Find("Panel")->LocalPosition().x, -2) << "mirrored";
    // The mirrored clip keeps the Close event, and the binding made in the template covers it too.
    EXPECT_EQ(copy.GetComponent<Door>()->closed, 2);
}

} // namespace

namespace {

// Flat animations fade interface screens through their canvas group.
TEST_F(Player, AlphaTracksReachCanvasGroups) {
    auto& curtain =
        engine::World::Main().Create("Curtain", &root->transform(), std::make_unique<engine::RectTransform>());
    auto& group = curtain.AddComponent<engine::CanvasGroup>();
    AnimationClip c;
    c.name = "fade";
    c.length = 1;
    // The node is given no colour component, so the track has to find the group's alpha. Two
    // frames are half of the 1 s ramp from 0 to 1.
    engine::ClipTrack alpha;
    alpha.path = "Curtain";
    alpha.property = TrackProperty::Alpha;
    alpha.components = 1;
    alpha.times = {0, 1};
    alpha.values = {0, 1};
    c.tracks = {alpha};
    player->Play(c);
    Frames(2);
    EXPECT_NEAR(group.alpha, 0.5f, 0.01f);
}

} // namespace
