/*
 * Pins down the tween engine's timing: when values move, in which order callbacks fire, and how
 * loops, delays, sequences, groups and synchronised tweens share out the frames. Most tests build
 * a tween over a float, play it, advance the world by frames of a fixed length and compare the
 * value or the recorded callback log. With 0.1 s frames a linear tween from 0 to 10 over 1 s gains
 * 1 a frame, which gives many of the expected numbers. Later tests use transforms, graphics and
 * rectangles to check partial writes and destroyed targets.
 */
#include "engine/core/clock.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "tamsel/fixture.h"
#include "tamsel/tween/shortcuts.h"
#include "tamsel/tween/ui_shortcuts.h"
#include "tamsel/util/c_random.h"

#include <string>
#include <vector>

namespace {

using Tamsel::ResetMode;
using Tamsel::Tween;
using Tamsel::TweenPtr;

// Holds the float that FloatTo tweens and the log that Record fills. Both are reached through a
// captured this, so a tween made here must not tick after the fixture is gone.
class TweenTest : public tamsel_test::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Tamsel::Runtime::AutoInitialize();
        Frames(1, 0.001f);
    }
    // The start comes from the getter and not from an argument, so a second tween made in the same
    // test begins where value was left.
    TweenPtr FloatTo(float to, float duration) {
        return Tween::To<float>([this] { return value; }, [this](float v) { value = v; }, [to] { return to; },
                                duration);
    }
    // Callbacks of every slot, recorded by name.
    void Record(Tween& t, const std::string& name) {
        // Setting a slot replaces what was in it, so a test that needs its own callback as well
        // must use a slot Record does not fill or set it afterwards.
        t.OnStart([this, name] { log.push_back(name + ".start"); })
            .OnStartLate([this, name] { log.push_back(name + ".startLate"); })
            .OnLoop([this, name] { log.push_back(name + ".loop"); })
            .OnReset([this, name] { log.push_back(name + ".reset"); })
            .OnComplete([this, name] { log.push_back(name + ".complete"); })
            .OnKill([this, name] { log.push_back(name + ".kill"); })
            .OnCompleteOrKill([this, name] { log.push_back(name + ".completeOrKill"); });
    }
    float value = 0;
    std::vector<std::string> log;
};

TEST_F(TweenTest, APlayedTweenRunsLinearlyOnTheUnscaledClockAfterItsHandleIsDropped) {
    FloatTo(10, 1)->Play();
    // A tween on the scaled clock would stand still from here on. Reaching 5 after five frames
    // shows that the default clock ignores the scale.
    engine::Clock::Main().SetTimeScale(0);
    Frames(5, 0.1f);
    EXPECT_NEAR(value, 5, 1e-4f);
    // Six frames and not five, so that the total passes 1 s even if the summed float steps fall
    // slightly short.
    Frames(6, 0.1f);
    EXPECT_FLOAT_EQ(value, 10);
    // The main clock is shared, so the scale has to go back to 1 for the tests that follow.
    engine::Clock::Main().SetTimeScale(1);
}

TEST_F(TweenTest, AwaitingEndsOnCompletionOrOnCancel) {
    auto& o = engine::World::Main().Create("waiter");
    auto& owner = o.AddComponent<engine::Component>();
    auto t = FloatTo(10, 0.3f);
    t->Play();
    t->OnCompleteOrKill({}); // replacing the slot does not lose the wait
    bool finished = false;
    // The tween and token are parameters by value because they are then kept in the coroutine's
    // frame. The captures are not: they stay in this lambda object, which must outlive both
    // routines.
    auto wait = [&](TweenPtr tween, std::stop_token token) -> engine::Routine {
        auto w = tween->AwaitCompleteOrKill(token);
        co_await w;
        finished = true;
    };
    owner.StartRoutine(wait(t, {}));
    Frames(2, 0.1f);
    EXPECT_FALSE(finished);
    Frames(3, 0.1f);
    EXPECT_TRUE(finished);

    std::stop_source cancel;
    auto u = FloatTo(20, 5);
    u->Play();
    finished = false;
    owner.StartRoutine(wait(u, cancel.get_token()));
    cancel.request_stop();
    Frames(2, 0.1f);
    EXPECT_TRUE(finished);
    // Cancelling the wait also ends the tween, and where it stands: it counts as completed, yet
    // value never reaches 20.
    EXPECT_TRUE(u->IsCompleted());
    EXPECT_LT(value, 20);
}

TEST_F(TweenTest, ArrayFormsBuildOneTweenerPerCommonIndex) {
    std::vector<float> v(4, 0);
    std::vector<std::function<float()>> gets, ends;
    std::vector<std::function<void(float)>> sets;
    for (std::size_t i = 0; i < 4; ++i) {
        if (i < 3) gets.push_back([&v, i] { return v[i]; });
        if (i < 2) sets.push_back([&v, i](float x) { v[i] = x; });
        ends.push_back([] { return 1.f; });
    }
    // There are three getters, two setters and four ends, so the shortest list decides and indices
    // 2 and 3 stay at 0.
    auto t = Tween::To<float>(gets, sets, ends, 1);
    EXPECT_FLOAT_EQ(t->GetDuration(), 2); // two tweeners, durations summed
    t->Complete();
    EXPECT_EQ(v, (std::vector<float>{1, 1, 0, 0}));
}

TEST_F(TweenTest, NothingMovesUntilPlayed) {
    auto t = FloatTo(10, 1);
    Frames(5, 0.1f);
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(t->IsPlaying());
}

TEST_F(TweenTest, LoopsRunTheirCallbacksInOrderAndCompleteOnce) {
    auto t = FloatTo(10, 0.2f);
    t->SetLoops(1, ResetMode::InitialValues);
    Record(*t, "t");
    t->Play();
    Frames(5, 0.1f);
    // One loop means one repeat, so there are two runs. The loop callback comes at the end of the
    // repeat, after its start callbacks and just before completion, while reset marks the jump
    // back between the runs.
    EXPECT_EQ(log, (std::vector<std::string>{"t.start", "t.startLate", "t.reset", "t.start", "t.startLate", "t.loop",
                                             "t.complete", "t.completeOrKill"}));
}

TEST_F(TweenTest, IncrementalLoopsCarryOnFromTheLastEnd) {
    auto t = FloatTo(10, 0.2f);
    // Two loops make three runs, each adding 10 to the end of the last. Ten frames of 0.1 s cover
    // the 0.6 s this takes.
    t->SetLoops(2, ResetMode::IncrementalValues).Play();
    Frames(10, 0.1f);
    EXPECT_FLOAT_EQ(value, 30);
    EXPECT_TRUE(t->IsCompleted());
}

TEST_F(TweenTest, NegativeLoopCountsLoopUntilCompleted) {
    auto t = FloatTo(10, 0.1f);
    t->SetLoops(-5);
    EXPECT_EQ(t->Loops(), -1);
    t->Play();
    Frames(20, 0.1f);
    EXPECT_TRUE(t->IsPlaying());
    log.clear();
    Record(*t, "t");
    // Complete is the way out of an endless loop. The log was cleared and filled anew after the
    // start, so it shows that no loop or reset callback fires on this path.
    t->Complete();
    EXPECT_EQ(log, (std::vector<std::string>{"t.complete", "t.completeOrKill"}));
    EXPECT_FLOAT_EQ(t->GetNormalizedProgress(), 1);
}

TEST_F(TweenTest, AZeroDurationTweenFinishesInsidePlay) {
    auto t = FloatTo(4, 0);
    Record(*t, "t");
    t->Play();
    EXPECT_EQ(value, 4);
    // Play runs the whole tween before it reaches the late start callback, so startLate comes
    // after complete here, unlike in a tween that lasts.
    EXPECT_EQ(log, (std::vector<std::string>{"t.start", "t.complete", "t.completeOrKill", "t.startLate"}));
}

TEST_F(TweenTest, KillLeavesAPausedTweenAlone) {
    auto t = FloatTo(10, 1);
    Record(*t, "t");
    t->Play();
    Frames(2, 0.1f);
    t->Pause();
    log.clear();
    t->Kill();
    EXPECT_TRUE(log.empty());
    // The elapsed time reads 0 although the tweener keeps its place. Two frames had brought value
    // to 2, so one more after Play gives 3, not 1.
    EXPECT_EQ(t->GetElapsed(), 0);
    t->Play(); // resumes where its tweener stood
    Frames(1, 0.1f);
    EXPECT_NEAR(value, 3, 1e-4f);
}

TEST_F(TweenTest, TimeScaleSetsTheClockEvenWhenTheScaleIsUnchanged) {
    auto t = FloatTo(10, 1);
    int changes = 0;
    t->OnTimeScaleChanged([&](float) { ++changes; });
    // As a float this is one step above 1, close enough to count as the same scale. The change
    // callback stays silent, but the time mode is still taken over.
    t->SetTimeScale(1.0000001f, Tamsel::TimeMode::Normal);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(t->TimeMode(), Tamsel::TimeMode::Normal);
    t->SetTimeScale(2);
    EXPECT_EQ(changes, 1);
    // Leaving the mode out does not keep the earlier one: the call puts the tween back on the
    // unscaled clock.
    EXPECT_EQ(t->TimeMode(), Tamsel::TimeMode::Unscaled);
}

TEST_F(TweenTest, ADelayHoldsEachRun) {
    FloatTo(10, 1)->Delay(0.45f).Play();
    Frames(4, 0.1f);
    EXPECT_EQ(value, 0);
    Frames(1, 0.1f); // the tick that reaches the delay also moves, by its whole frame
    // The delay ends halfway through this frame. Counting the remaining 0.05 s alone would give
    // 0.5.
    EXPECT_NEAR(value, 1, 1e-4f);
}

TEST_F(TweenTest, AJoinRunsAfterTheStepBeforeIt) {
    float a = 0, b = 0;
    auto seq = Tamsel::TweenManager::Sequence();
    seq->Append(Tween::To<float>([&] { return a; }, [&](float v) { a = v; }, [] { return 1.f; }, 0.2f));
    seq->Join(Tween::To<float>([&] { return b; }, [&](float v) { b = v; }, [] { return 1.f; }, 0.2f));
    seq->Play();
    Frames(2, 0.1f);
    EXPECT_FLOAT_EQ(a, 1);
    // Join does not run its tween beside the one before it: b has not moved by the time a is
    // finished.
    EXPECT_EQ(b, 0);
    Frames(3, 0.1f);
    EXPECT_FLOAT_EQ(b, 1);
}

TEST_F(TweenTest, CallbackStepsRunOnePerTick) {
    auto seq = Tamsel::TweenManager::Sequence();
    for (int i = 1; i <= 3; ++i)
        seq->AppendCallback([this, i] { log.push_back(std::to_string(i)); });
    seq->OnComplete([this] { log.push_back("done"); });
    seq->Play();
    // The first callback runs inside Play. Each tick then runs one more, and completion takes a
    // tick of its own after the last.
    EXPECT_EQ(log, (std::vector<std::string>{"1"}));
    Frames(1, 0.01f);
    EXPECT_EQ(log.back(), "2");
    Frames(1, 0.01f);
    EXPECT_EQ(log.back(), "3");
    Frames(1, 0.01f);
    EXPECT_EQ(log.back(), "done");
}

TEST_F(TweenTest, AStepMayKillItsOwnSequence) {
    auto seq = Tamsel::TweenManager::Sequence();
    seq->Append(FloatTo(1, 0.1f));
    // The handle is captured by reference, so the sequence's own callback does not hold a copy of
    // it.
    seq->AppendCallback([&] { seq->Kill(); });
    seq->AppendCallback([this] { log.push_back("after"); });
    seq->Play();
    Frames(4, 0.1f);
    // A killed sequence reports itself completed as well, so the empty log is what proves that the
    // last step was dropped.
    EXPECT_TRUE(seq->IsCompleted());
    EXPECT_FALSE(seq->IsPlaying());
    EXPECT_TRUE(log.empty());
    seq.reset();
}

TEST_F(TweenTest, CompletingASequenceRunsItsPendingCallbacksUnlessAskedNotTo) {
    auto seq = Tamsel::TweenManager::Sequence();
    seq->Append(FloatTo(5, 1));
    seq->AppendCallback([this] { log.push_back("a"); });
    seq->AppendCallback([this] { log.push_back("skipped"); }, false);
    seq->AppendCallback([this] { log.push_back("b"); });
    // The sequence was never played: Complete alone brings the tween to its end value and runs the
    // callbacks in step order.
    seq->Complete();
    EXPECT_EQ(value, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST_F(TweenTest, AGroupSumsItsChildrensDurations) {
    float a = 0, b = 0;
    auto group = Tamsel::GroupTween::Create();
    group->Add(Tween::To<float>([&] { return a; }, [&](float v) { a = v; }, [] { return 1.f; }, 1));
    group->Add(Tween::To<float>([&] { return b; }, [&](float v) { b = v; }, [] { return 1.f; }, 1));
    EXPECT_FLOAT_EQ(group->GetDuration(), 2);
    group->Play();
    Frames(5, 0.1f);
    // The children run side by side but their times are added: 0.5 s each gives 1 of 2, hence the
    // progress of one half. The group is therefore done after about 1 s of clock time, although
    // its duration says 2.
    EXPECT_NEAR(group->GetElapsed(), 1, 1e-4f);
    EXPECT_NEAR(group->GetNormalizedProgress(), 0.5f, 1e-4f);
    Frames(6, 0.1f);
    EXPECT_TRUE(group->IsCompleted());
}

TEST_F(TweenTest, ContainersRefuseNullPlayingAndNestedTweens) {
    auto seq = Tamsel::TweenManager::Sequence();
    EXPECT_THROW(seq->Append(nullptr), std::invalid_argument);
    auto playing = FloatTo(1, 1);
    playing->Play();
    seq->Append(playing);
    auto nested = FloatTo(1, 1);
    // Nothing here keeps the handle of this sequence, yet the tween still counts as nested
    // afterwards. Unlike null, playing and nested tweens are turned away without an exception.
    Tamsel::TweenManager::Sequence()->Append(nested);
    seq->Append(nested);
    EXPECT_EQ(seq->Tweens().size(), 0u);
    nested->Play(); // a child never plays on its own
    EXPECT_FALSE(nested->IsPlaying());
    EXPECT_THROW(Tamsel::CallbackTween::Create([] {}, true)->Delay(1), std::logic_error);
}

TEST_F(TweenTest, AGotoInsideTheThirdStepFinishesTheFirstTwo) {
    std::vector<float> v(3, 0);
    auto seq = Tamsel::TweenManager::Sequence();
    for (std::size_t i = 0; i < 3; ++i)
        seq->Append(Tween::To<float>([&v, i] { return v[i]; }, [&v, i](float x) { v[i] = x; }, [] { return 1.f; }, 1));
    seq->Play();
    seq->Goto(2.5f);
    // The jump is not finished in one go: it is worked off over the next ticks, which is why the
    // steps are checked one after another. The frames are tiny so that they add next to nothing to
    // the target time, and the last step ends near 2.5 - 2.
    Frames(1, 0.001f);
    EXPECT_FLOAT_EQ(v[0], 1);
    Frames(2, 0.001f);
    EXPECT_FLOAT_EQ(v[1], 1);
    Frames(2, 0.001f);
    EXPECT_NEAR(v[2], 0.5f, 0.01f);
}

TEST_F(TweenTest, ADestroyedTargetStopsTheTweenWithoutWriting) {
    auto& o = engine::World::Main().Create("o");
    auto t = Tamsel::TweenLocalScaleX(o.transform(), 0, 1);
    t->Play();
    Frames(3, 0.1f);
    o.DestroyImmediate();
    Frames(2, 0.1f);
    // Only half of the 1 s has passed, so the tween was ended by the loss of its target and not by
    // time.
    EXPECT_TRUE(t->IsCompleted());
}

TEST_F(TweenTest, OneComponentShortcutKeepsTheOthersAsTheyAre) {
    auto& o = engine::World::Main().Create("o");
    Tamsel::TweenLocalScaleX(o.transform(), 0, 1)->Play();
    Frames(5, 0.1f);
    // Changed between two ticks of a running tween: y and z must be read afresh at each write, not
    // remembered from the start.
    o.transform().SetLocalScale({o.transform().LocalScale().x, 3, 4});
    Frames(6, 0.1f);
    EXPECT_EQ(o.transform().LocalScale(), engine::vec3(0, 3, 4));
}

TEST_F(TweenTest, FastRotationTakesTheShortWayThroughZero) {
    struct Case {
        Tamsel::RotationMode mode;
        float midway;
    } cases[] = {{Tamsel::RotationMode::Fast, 0}, {Tamsel::RotationMode::Beyond360, 180}};
    for (const Case& c : cases) {
        auto& o = engine::World::Main().Create("o");
        o.transform().SetLocalEulerAngles({0, 0, 350});
        Tamsel::TweenLocalRotationZ(o.transform(), 10, 1, c.mode)->Play();
        Frames(5, 0.1f);
        EXPECT_NEAR(o.transform().LocalEulerAngles().z, c.midway, 0.01f) << static_cast<int>(c.mode);
    }
}

TEST_F(TweenTest, ALaterTweenSyncedWithAPlayingOneJumpsToItsTime) {
    auto first = FloatTo(10, 1);
    float other = 0;
    auto second = Tween::To<float>([&] { return other; }, [&](float v) { other = v; }, [] { return 10.f; }, 1);
    Tamsel::SyncWithPrimary(first)->Play();
    Frames(4, 0.1f);
    Tamsel::SyncWithPrimary(second)->Play();
    // The second tween starts at the first one's 0.4 s, so 0.6 s more finishes both.
    EXPECT_NEAR(second->GetElapsed(), 0.4f, 1e-4f);
    Frames(6, 0.1f);
    EXPECT_TRUE(first->IsCompleted());
    EXPECT_TRUE(second->IsCompleted());
    ASSERT_NE(Tamsel::TweenSynchronizer::Set("duration_1"), nullptr);
    Tamsel::Unsync(second, "other");
    EXPECT_EQ(Tamsel::TweenSynchronizer::Set("duration_1")->size(), 1u);
}

TEST_F(TweenTest, APausedTweenLeavesTheManagerAndComesBackWhenPlayed) {
    auto t = FloatTo(10, 1);
    t->Play();
    EXPECT_TRUE(t->IsAlive);
    t->Pause();
    // The paused tween is checked after a tick has passed, whereas Play puts it back at once, with
    // no frame in between.
    Frames(1, 0.1f);
    EXPECT_FALSE(t->IsAlive);
    t->Play();
    EXPECT_TRUE(t->IsAlive);
    EXPECT_EQ(engine::World::Main().FindObject("TweenManager")->Persistent(), true);
}

TEST_F(TweenTest, ColourVariantsLeaveTheOtherChannelsAlone) {
    auto& o = engine::World::Main().Create("g");
    auto& g = o.AddComponent<engine::Graphic>();
    g.color = {1, 1, 1, 0.5f};
    Tamsel::TweenColorNoAlpha(g, {1, 0, 0, 1}, 0.2f)->Play();
    Frames(3, 0.1f);
    EXPECT_EQ(g.color, engine::Color(1, 0, 0, 0.5f));
    Tamsel::TweenColorAlpha(g, 0, 0.2f)->Play();
    g.color.g = 0.25f; // someone else's change during the tween survives it
    Frames(3, 0.1f);
    EXPECT_EQ(g.color, engine::Color(1, 0.25f, 0, 0));
}

TEST_F(TweenTest, ARectangleComponentTweenOnADestroyedRectangleWritesNothing) {
    auto& o = engine::World::Main().Create("r", nullptr, std::make_unique<engine::RectTransform>());
    auto& r = static_cast<engine::RectTransform&>(o.transform());
    auto t = Tamsel::TweenSizeDeltaY(r, 10, 1);
    o.DestroyImmediate();
    t->Play();
    EXPECT_TRUE(t->IsCompleted());
}

TEST_F(TweenTest, PickRandomOfEmptyAndSingleLists) {
    EXPECT_EQ(Tamsel::C::PickRandom(std::vector<int>{}), 0);
    EXPECT_EQ(Tamsel::C::PickRandom(std::vector<int>{7}), 7);
    // An empty list yields a default value, which for int is also a valid element. The index of -1
    // is what tells the two apart.
    EXPECT_EQ(Tamsel::C::PickRandomWithIndex(std::vector<int>{}).second, -1);
}

} // namespace
