/*
 * Checks how PlayAnimByAnimancer starts clips on an AnimationPlayer and when it runs the callbacks
 * it is given. The fixture puts both components on one object and joins them through mixer, and
 * the tests then step frames and read the player's current clip, time and weights. Sixty frames
 * make one second, so the 0.5 s win clip ends after 30. The play forms differ in whether they
 * restart a running clip and how often they report its end.
 */
#include "engine/fixture.h"
#include "engine/scene/world.h"
#include "game/cast/play_anim_by_animancer.h"

#include <memory>

namespace game {
namespace {

// Builds a clip in memory with just the data the tests read, so no model file is needed. Events
// are optional, and only the attack clip has one.
std::shared_ptr<engine::AnimationClip> Clip(std::string name, float length, bool loop,
                                            std::vector<engine::ClipEvent> events = {}) {
    auto c = std::make_shared<engine::AnimationClip>();
    c->name = std::move(name);
    c->length = length;
    c->loop = loop;
    c->events = std::move(events);
    return c;
}

class PlayAnimTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto& woman = engine::World::Main().Create("Woman");
        player = &woman.AddComponent<engine::AnimationPlayer>();
        anim = &woman.AddComponent<PlayAnimByAnimancer>();
        anim->mixer = player;
    }
    engine::AnimationPlayer* player = nullptr;
    PlayAnimByAnimancer* anim = nullptr;
    ClipTransition idle{Clip("idle", 1.0f, true)};
    ClipTransition win{Clip("win", 0.5f, false)};
    ClipTransition attack{Clip("attack", 0.6f, false, {{"attack", 0.5f}})};
};

TEST_F(PlayAnimTest, ASecondCallForAPlayingClipNeitherRestartsItNorRunsItsCompletion) {
    int first = 0, second = 0;
    anim->PlayAnim(win, [&] { ++first; });
    // 15 frames are 0.25 s, half of the win clip. The time checked below would be near 0 if the
    // second call had restarted it.
    Frames(15);
    anim->PlayAnim(win, [&] { ++second; });
    EXPECT_GT(player->Current()->Time(), 0.2f);
    Frames(60);
    EXPECT_EQ(first, 1) << "the end notification repeats every frame, the completion runs once";
    EXPECT_EQ(second, 0);
}

TEST_F(PlayAnimTest, ALoopingClipAskedForAgainGoesOnWithoutARestart) {
    anim->PlayAnim(idle);
    Frames(150); // two and a half loops
    anim->PlayAnim(idle);
    // The time runs on across loops and does not wrap: 150 frames give 2.5 s on a 1 s clip. A
    // restart would put it back to 0.
    EXPECT_GT(player->Current()->Time(), 2.0f);
}

TEST_F(PlayAnimTest, OneTimeRestartsAPlayingClipAndCompletesOnce) {
    int ends = 0;
    anim->PlayAnim(win);
    Frames(15);
    anim->PlayAnimOneTime(win, [&] { ++ends; });
    EXPECT_FLOAT_EQ(player->Current()->Time(), 0.0f);
    Frames(60);
    EXPECT_EQ(ends, 1);
}

TEST_F(PlayAnimTest, AFadeIsAFractionOfTheClipLengthAndZeroSwitchesAtOnce) {
    anim->PlayAnim(idle, {}, 0.0f);
    EXPECT_FLOAT_EQ(player->StateOf(*idle.clip)->Weight(), 1.0f);
    // The fade is 0.5 of a 0.5 s clip, or 15 frames. After 6 frames idle still has some weight,
    // and after 18 win has all of it. Were the fade in seconds, it would take 30 frames and the
    // last check would fail.
    anim->PlayAnim(win, {}, 0.5f); // 0.25 s of fade
    Frames(6);
    EXPECT_GT(player->StateOf(*idle.clip)->Weight(), 0.0f);
    Frames(12);
    EXPECT_FLOAT_EQ(player->StateOf(*win.clip)->Weight(), 1.0f);
}

TEST_F(PlayAnimTest, TheDirectionPicksTheClipAndAnUnknownOnePlaysNothing) {
    ClipTransition left{Clip("left", 1, false)}, right{Clip("right", 1, false)};
    const struct {
        int direction;
        const engine::AnimationClip* expected;
    } cases[] = {{0, left.clip.get()}, {1, right.clip.get()}, {2, nullptr}};
    for (const auto& c : cases) {
        player->Stop();
        // Idle plays first in each round, so an unknown direction can be seen to leave it running.
        // A null expected clip in the table stands for that case.
        anim->PlayAnimNoEvent(idle);
        anim->PlayAnimByDirection(static_cast<DirectionWomen>(c.direction), left, right);
        const engine::AnimationClip* current = &player->Current()->Clip();
        EXPECT_EQ(current, c.expected ? c.expected : idle.clip.get()) << "direction " << c.direction;
    }
}

TEST_F(PlayAnimTest, NamedAndTimedEventsRunInsideTheClip) {
    int hits = 0, loots = 0, ends = 0;
    anim->PlayAnim(attack, "attack", [&] { ++hits; }, {});
    Frames(40);
    EXPECT_EQ(hits, 1);
    // The 0.35 is a fraction of the clip: 0.35 * 0.5 s = 0.175 s, which falls between frame 10
    // (0.167 s) and frame 20 (0.333 s).
    anim->PlayAnimAddEvent(
        win, [&] { ++loots; }, 0.35f, [&] { ++ends; });
    Frames(10);
    EXPECT_EQ(loots, 0);
    Frames(10);
    EXPECT_EQ(loots, 1);
    Frames(20);
    EXPECT_GT(ends, 1) << "this form hears every end notification until another clip takes over";
}

TEST_F(PlayAnimTest, WithoutAPlayerNothingPlaysAndNothingCompletes) {
    int ends = 0;
    player->object().DestroyImmediate();
    auto& alone = engine::World::Main().Create("Alone").AddComponent<PlayAnimByAnimancer>();
    for (PlayAnimByAnimancer* a : {anim, &alone}) {
        a->PlayAnim(win, [&] { ++ends; });
        a->PlayAnimOneTime(win, [&] { ++ends; });
        a->PlayAnimNoEvent(win);
        a->PauseAllAnimWhenFreeze();
    }
    // One second is twice the length of win, so a completion that had been registered would have
    // run by now.
    Frames(60);
    EXPECT_EQ(ends, 0);
}

TEST_F(PlayAnimTest, FreezingStopsTheCharacterWhereSheIs) {
    anim->PlayAnim(idle);
    Frames(10);
    // The time is taken before the freeze and compared ten frames later, so even one frame of
    // progress would show.
    const float time = player->Current()->Time();
    anim->PauseAllAnimWhenFreeze();
    Frames(10);
    EXPECT_FLOAT_EQ(player->Current()->Time(), time);
}

} // namespace
} // namespace game
