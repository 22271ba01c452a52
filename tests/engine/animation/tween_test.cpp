/*
 * Runs tweens, timers and sequences on the main world and checks their values, the order of their
 * callbacks and what becomes of them when they are killed or their owner or target is destroyed.
 * Tests start them from a plain component, step the world by hand and compare a shared list of
 * strings or captured locals. A replaced operator new counts allocations, so one test can show
 * that running tweens add none to a frame. The easing curves are checked on their own, without a
 * world.
 */
#include "engine/animation/tween.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

#include <atomic>
#include <cstdlib>
#include <gtest/gtest.h>
#include <new>
#include <string>
#include <thread>
#include <vector>

namespace {

// Goes up and is never reset, so a test takes the difference between two readings.
std::atomic<long> g_allocations{0};
// Tweens run on the main thread; the workers of other modules (requests, sound, saving) allocate on their own
// schedule, whatever test left them running.
const std::thread::id g_mainThread = std::this_thread::get_id();

} // namespace

// Counts the main thread's allocations so that a steady frame can be shown to make none.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    if (std::this_thread::get_id() == g_mainThread) ++g_allocations;
    // malloc may return null for a size of 0, which would look like a failure here, while operator
    // new has to return a usable pointer. Hence at least one byte is asked for.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// The memory came from malloc, so both forms of delete must hand it to free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::vec3;

class Owner : public engine::Component {};

// Provides an object with an owner component for each test. Many callbacks capture the fixture or
// a test's locals, so no tween may live on into the next test.
class Tweens : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::ResetCounts();
        // The clock is shared and several tests change its scale, so it is set to 1 both before
        // and after each test.
        engine::Clock::Main().SetTimeScale(1);
        object = &engine::World::Main().Create("owner");
        owner = &object->AddComponent<Owner>();
    }
    void TearDown() override {
        // Drops the remaining tweens and timers before the world clears away the objects they
        // move.
        engine::Tweening::Reset();
        engine::World::Main().Clear();
        engine::Clock::Main().SetTimeScale(1);
        EXPECT_EQ(engine::Log::ErrorCount(), 0);
    }
    static void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i)
            engine::World::Main().Frame(dt);
    }
    engine::Object* object = nullptr;
    Owner* owner = nullptr;
    std::vector<std::string> calls;
};

TEST_F(Tweens, AZeroSecondTimerFiresAtALaterUpdateNeverInsideTheCall) {
    owner->Timers().After(0, [this] { calls.push_back("fired"); });
    EXPECT_TRUE(calls.empty());
    Frames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"fired"});
}

TEST_F(Tweens, AZeroSecondTimerMadeByATimerWaitsForTheNextUpdate) {
    // The inner timer is created in the middle of an update and is due at once. Were it run in
    // that same update, a timer that keeps starting itself again would never let the frame end.
    owner->Timers().After(0, [this] {
        calls.push_back("outer");
        owner->Timers().After(0, [this] { calls.push_back("inner"); });
    });
    Frames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"outer"});
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(Tweens, TimersDueAtTheSameUpdateFireInCreationOrder) {
    struct Case {
        const char* name;
        float delay;
    };
    // The delays are out of order on purpose. When one frame passes them all, creation order wins
    // over due time, so c at 0.25 comes before a at 0.05.
    const Case cases[] = {{"c", 0.25f}, {"a", 0.05f}, {"d", 0.25f}, {"b", 0.05f}, {"e", 0.3f}};
    for (const Case& c : cases)
        owner->Timers().After(c.delay, [this, name = c.name] { calls.emplace_back(name); });
    Frames(1, 0.5f); // one long frame: all are due together
    EXPECT_EQ(calls, (std::vector<std::string>{"c", "a", "d", "b", "e"}));
}

TEST_F(Tweens, StartsByItselfRunsOnScaledTimeAndDefaultsToOutQuad) {
    auto& t = object->transform();
    owner->Tweens().Move(t, vec3(10, 0, 0), 1.0f);
    EXPECT_FLOAT_EQ(t.Position().x, 0);
    engine::Clock::Main().SetTimeScale(0.5f);
    // At t = 0.5 OutQuad gives 1 - 0.5 * 0.5 = 0.75, hence x = 7.5. A linear ease would give 5, so
    // this checks the default ease along with the time scale.
    Frames(1, 1.0f); // half a second of scaled time
    EXPECT_NEAR(t.Position().x, 7.5f, 1e-4f);
    Frames(1, 1.0f);
    EXPECT_FLOAT_EQ(t.Position().x, 10);
}

TEST_F(Tweens, UnscaledTweensIgnoreTheTimeScale) {
    auto& t = object->transform();
    owner->Tweens().Move(t, vec3(10, 0, 0), 1.0f).SetEase(Ease::Linear).SetUnscaled();
    // A scale of 0 stops scaled time altogether. The tween still covers 0.5 s in five frames,
    // which is half of its way to 10.
    engine::Clock::Main().SetTimeScale(0);
    Frames(5);
    EXPECT_NEAR(t.Position().x, 5, 1e-4f);
}

TEST_F(Tweens, KillSkipsTheCompletionAndFiresTheKillCallback) {
    // Takes and returns the handle by value. The callbacks go to the tween that the handle refers
    // to, so the copies a caller holds see the same tween.
    auto record = [this](Tween t) {
        t.OnComplete([this] { calls.push_back("complete"); }).OnKill([this] { calls.push_back("kill"); });
        return t;
    };
    struct Case {
        const char* name;
        std::vector<std::string> expected;
    };
    auto& t = object->transform();

    Tween live = record(owner->Tweens().Move(t, vec3(1), 1));
    Frames(1);
    live.Kill();
    EXPECT_EQ(calls, std::vector<std::string>{"kill"}) << "a running tween";
    EXPECT_FALSE(live.IsActive());
    live.Kill();
    EXPECT_EQ(calls.size(), 1u) << "killing twice";

    calls.clear();
    Tween{}.Kill(); // an empty handle
    Tween done = record(owner->Tweens().Move(t, vec3(2), 0.1f));
    // Two frames outlast the 0.1 s tween, so Kill arrives after it has completed and must stay
    // silent.
    Frames(2);
    done.Kill();
    EXPECT_EQ(calls, std::vector<std::string>{"complete"}) << "a finished tween is not killed";

    calls.clear();
    record(owner->Tweens().Move(t, vec3(3), 1));
    record(owner->Tweens().Scale(t, 2.f, 1));
    // The move and the scale both act on this transform, so both are killed, and the count of
    // killed tweens is returned.
    EXPECT_EQ(engine::Tweening::KillTarget(&t), 2);
    Frames(20);
    EXPECT_EQ(calls, (std::vector<std::string>{"kill", "kill"})) << "by target";

    calls.clear();
    Tween self;
    // The callback reads self by reference. That works because the first step comes in a later
    // frame, when the assignment is done.
    self = record(owner->Tweens().Move(t, vec3(4), 1)).OnUpdate([&self] { self.Kill(); });
    Frames(20);
    EXPECT_EQ(calls, std::vector<std::string>{"kill"}) << "from its own callback";
    // The earlier move left x at 2, and this one heads for 4. After one frame of 0.1 s OutQuad
    // gives 0.1 * 1.9 = 0.19, hence 2 + 2 * 0.19 = 2.38.
    EXPECT_NEAR(t.Position().x, 2 + 2 * 0.1f * 1.9f, 1e-3f) << "stopped after its first step";
}

TEST_F(Tweens, NothingRunsAfterTheOwnerOrTargetIsDestroyed) {
    auto& other = engine::World::Main().Create("moved");
    int steps = 0;
    // The moved object is not the owner's, so it survives the owner and can show that nothing
    // moves it any more.
    Tween byOwner = owner->Tweens()
                        .Move(other.transform(), vec3(10), 1)
                        .OnUpdate([&] { ++steps; })
                        .OnComplete([this] { calls.push_back("complete"); })
                        .OnKill([this] { calls.push_back("kill"); });
    owner->Timers().After(0.5f, [this] { calls.push_back("timer"); });
    auto& target = engine::World::Main().Create("target");
    Tween byTarget =
        owner->Tweens().Move(target.transform(), vec3(5), 1).OnComplete([this] { calls.push_back("target complete"); });
    Frames(2);
    target.Destroy();
    Frames(1);
    const vec3 at = other.transform().Position();
    const int before = steps;
    // By now 0.3 s have passed, so the 0.5 s timer and the 1 s move are still pending. The 20
    // frames that follow would have finished both.
    object->DestroyImmediate();
    Frames(20);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(steps, before);
    EXPECT_EQ(other.transform().Position(), at);
    byOwner.Kill();
    EXPECT_TRUE(calls.empty()) << "no kill callback for a dead owner";
    EXPECT_FALSE(byTarget.IsActive());
    EXPECT_EQ(engine::Tweening::ActiveCount(), 0);
}

TEST_F(Tweens, AnOwnerDestroyedInsideACallbackHearsNoMore) {
    // With a single loop, the step completion and the completion fall due in the same update. The
    // first destroys the owner, so the second must not run.
    owner->Tweens()
        .Value(0.f, 1.f, 0.1f, [](float) {})
        .OnStepComplete([this] { object->DestroyImmediate(); })
        .OnComplete([this] { calls.push_back("complete"); });
    Frames(2);
    EXPECT_TRUE(calls.empty());
}

TEST_F(Tweens, DeactivatingTheOwnerDoesNotStopItsTweens) {
    owner->Timers().After(0.2f, [this] { calls.push_back("fired"); });
    object->SetActive(false);
    Frames(3);
    EXPECT_EQ(calls, std::vector<std::string>{"fired"});
}

TEST_F(Tweens, RotationsTakeTheShortWayUnlessToldOtherwise) {
    struct Case {
        engine::RotateMode mode;
        float halfway;
    };
    // From 350 to 10 the short way is 20 degrees up through 0, so half-way is 0. Beyond360 takes
    // the numbers as written and goes 340 degrees down, so half-way is 180.
    for (const Case& c : {Case{engine::RotateMode::Fast, 0}, Case{engine::RotateMode::Beyond360, 180}}) {
        auto& t = object->transform();
        t.SetLocalEulerAngles({0, 0, 350});
        owner->Tweens().LocalRotate(t, {0, 0, 10}, 1, c.mode).SetEase(Ease::Linear);
        Frames(5);
        const float z = t.LocalEulerAngles().z;
        // An angle close to 0 may read as 359.99. Taking the smaller distance to 0 around the
        // circle makes both readings equal.
        EXPECT_NEAR(std::min(z, 360 - z), std::min(c.halfway, 360 - c.halfway), 1e-2f) << static_cast<int>(c.mode);
        Frames(5);
        EXPECT_NEAR(t.LocalEulerAngles().z, 10, 1e-2f);
    }
}

TEST_F(Tweens, LoopsEndWhereTheirTypeSays) {
    struct Case {
        LoopType type;
        int loops;
        float end;
    };
    // From 0 to 2: Restart ends each loop at 2, Yoyo is back at 0 after an even count and at 2
    // after an odd one, and Incremental adds 2 per loop, so three loops end at 6.
    const Case cases[] = {
        {LoopType::Restart, 3, 2}, {LoopType::Yoyo, 2, 0}, {LoopType::Yoyo, 3, 2}, {LoopType::Incremental, 3, 6}};
    for (const Case& c : cases) {
        float value = -1;
        int steps = 0;
        owner->Tweens()
            .Value(0.f, 2.f, 0.5f, [&](float v) { value = v; })
            .SetLoops(c.loops, c.type)
            .OnStepComplete([&] { ++steps; });
        Frames(1, 0.3f);
        Frames(1, 10); // a long frame runs every loop it passes
        EXPECT_FLOAT_EQ(value, c.end) << static_cast<int>(c.type) << " x" << c.loops;
        EXPECT_EQ(steps, c.loops);
    }
}

TEST_F(Tweens, AnEndlessIncrementalSpinAddsTheSameTurnEveryLoop) {
    float angle = 0;
    Tween spin = owner->Tweens()
                     .Value(0.f, 179.9f, 1, [&](float v) { angle = v; })
                     .SetEase(Ease::Linear)
                     .SetLoops(-1, LoopType::Incremental);
    Frames(25); // 2.5 s
    // Two and a half loops of 179.9 make 449.75. The value has to keep growing across the loop
    // borders instead of wrapping or falling back to 0.
    EXPECT_NEAR(angle, 179.9f * 2.5f, 1e-2f);
    EXPECT_TRUE(spin.IsActive());
    // An endless tween reports a negative total duration.
    EXPECT_LT(spin.TotalDuration(), 0);
}

TEST_F(Tweens, SpeedBasedTweensTakeDistanceOverSpeed) {
    auto& t = object->transform();
    bool done = false;
    // The third argument is a speed here. The distance from the origin to (3, 4, 0) is 5, so at
    // 2.5 per second the move takes 2 s, or 20 frames, and after 19 of them x is 3 * 1.9 / 2 =
    // 2.85.
    owner->Tweens().Move(t, vec3(3, 4, 0), 2.5f).SetSpeedBased().SetEase(Ease::Linear).OnComplete([&] { done = true; });
    Frames(19);
    EXPECT_FALSE(done);
    EXPECT_NEAR(t.Position().x, 3 * 1.9f / 2, 1e-3f);
    Frames(1);
    EXPECT_TRUE(done);
}

TEST_F(Tweens, DelayAndStartCallback) {
    float value = -1;
    owner->Tweens()
        .Value(0.f, 1.f, 1, [&](float v) { value = v; })
        .SetDelay(0.5f)
        .SetEase(Ease::Linear)
        .OnStart([this] { calls.push_back("start"); });
    Frames(4);
    EXPECT_TRUE(calls.empty());
    // The -1 is still there, which shows that the setter is not even called with the start value
    // during the delay.
    EXPECT_FLOAT_EQ(value, -1);
    Frames(2);
    EXPECT_EQ(calls, std::vector<std::string>{"start"});
    // Of the 0.6 s passed, 0.5 s were delay, which leaves 0.1 s of a linear 1 s tween.
    EXPECT_NEAR(value, 0.1f, 1e-4f);
}

TEST_F(Tweens, SequencesPlaceTheirPartsAndALongFrameLosesNothing) {
    float a = 0, b = 0, c = 0;
    auto& tw = *owner;
    Tween seq = tw.Tweens()
                    .Sequence()
                    .AppendInterval(1.5f)
                    .AppendCallback([this] { calls.push_back("rest done"); })
                    .Append(tw.Tweens().Value(0.f, 1.f, 1, [&](float v) { a = v; }).OnComplete([this] {
                        calls.push_back("a done");
                    }))
                    .Join(tw.Tweens().Value(0.f, 1.f, 2, [&](float v) { b = v; }))
                    .Insert(0, tw.Tweens().Value(0.f, 1.f, 0.5f, [&](float v) { c = v; }))
                    .AppendCallback([this] { calls.push_back("end"); })
                    .OnComplete([this] { calls.push_back("sequence done"); });
    // The rest fills 0 to 1.5, a runs from 1.5 to 2.5, and b is joined to a's start and runs to
    // 3.5. Insert places c at 0 without moving the rest. The last callback therefore comes at 3.5,
    // after the longer of the joined parts, not at a's end.
    EXPECT_FLOAT_EQ(seq.TotalDuration(), 3.5f);
    Frames(1, 1.0f);
    EXPECT_FLOAT_EQ(c, 1);
    EXPECT_EQ(a, 0);
    Frames(1, 1.0f); // 2 s: a and b are half-way in time
    EXPECT_EQ(calls, std::vector<std::string>{"rest done"});
    // Both have run for 0.5 s. With the default OutQuad a is at 0.75, and b, a quarter through its
    // 2 s, is at about 0.44.
    EXPECT_GT(a, 0.5f);
    EXPECT_GT(b, 0);
    EXPECT_LT(b, 1);
    Frames(1, 30.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"rest done", "a done", "end", "sequence done"}));
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(Tweens, KillingASequenceFromInsideItsCallbackStopsItsParts) {
    float a = 0;
    // Declared before it is built so that the callback can capture it by reference. The callback
    // runs in a later frame, when the handle has been assigned.
    Tween seq;
    seq = owner->Tweens()
              .Sequence()
              .AppendCallback([&] { seq.Kill(); })
              .Append(owner->Tweens().Value(0.f, 1.f, 1, [&](float v) { a = v; }))
              .OnKill([this] { calls.push_back("kill"); });
    Frames(20);
    EXPECT_EQ(calls, std::vector<std::string>{"kill"});
    EXPECT_EQ(a, 0);
    EXPECT_EQ(engine::Tweening::ActiveCount(), 0);
}

TEST_F(Tweens, ACallbackMayBuildASequenceFromRunningTweens) {
    float a = 0;
    Tween seq;
    // This tween is already scheduled on its own when the timer's callback hands it to a sequence
    // in the middle of an update. From then on the sequence alone may drive it.
    Tween later = owner->Tweens().Value(0.f, 1.f, 0.5f, [&](float v) { a = v; }).SetDelay(10);
    owner->Timers().After(0, [&] {
        seq = owner->Tweens().Sequence().AppendInterval(0.2f).Append(later).AppendCallback(
            [this] { calls.push_back("end"); });
    });
    Frames(1);
    // The interval of 0.2, the delay of 10 and the 0.5 s of the tween add up to 10.7.
    EXPECT_FLOAT_EQ(seq.TotalDuration(), 10.7f) << "its delay counts";
    Frames(110);
    EXPECT_EQ(calls, std::vector<std::string>{"end"});
    EXPECT_FLOAT_EQ(a, 1) << "the sequence runs it, delay included";
    EXPECT_EQ(engine::Tweening::ActiveCount(), 0);
}

TEST_F(Tweens, KillByIdReachesSequences) {
    int rope = 0;
    // An id may be an address or a number. The address of a local serves as a unique key here.
    owner->Tweens().Sequence().AppendInterval(1).AppendCallback([this] { calls.push_back("late"); }).SetId(&rope);
    owner->Tweens().Sequence().AppendInterval(1).SetId(7).OnKill([this] { calls.push_back("seven"); });
    EXPECT_EQ(engine::Tweening::KillId(&rope), 1);
    EXPECT_EQ(engine::Tweening::KillId(7), 1);
    Frames(20);
    EXPECT_EQ(calls, std::vector<std::string>{"seven"});
}

TEST_F(Tweens, PunchAndShakeReturnToTheStart) {
    auto& t = object->transform();
    t.SetLocalPosition(vec3(1, 2, 3));
    bool moved = false;
    // Records that the object left its place at some point; without it, a punch that did nothing
    // would pass the checks below.
    owner->Tweens().PunchPosition(t, vec3(0, 1, 0), 0.5f).OnUpdate([&] { moved |= t.LocalPosition().y != 2; });
    owner->Tweens().ShakeRotation(object->transform(), 0.5f, vec3(0, 0, 20));
    Frames(10);
    EXPECT_TRUE(moved);
    EXPECT_NEAR(glm::length(t.LocalPosition() - vec3(1, 2, 3)), 0, 1e-4f);
    EXPECT_NEAR(t.LocalEulerAngles().z, 0, 1e-3f);
}

TEST_F(Tweens, FillIsClampedAsItIsWritten) {
    struct Bar : engine::Component, engine::FillTarget {
        float fill = 0;
        float FillAmount() const override { return fill; }
        void SetFillAmount(float amount) override { fill = amount; }
    };
    Bar& bar = object->AddComponent<Bar>();
    std::vector<float> seen;
    // The tween heads for 5, and Bar stores whatever it is given, so the limit of 1 has to be
    // applied before the write.
    owner->Tweens().Fill(bar, 5, 5).OnUpdate([&] { seen.push_back(bar.fill); });
    Frames(60);
    ASSERT_FALSE(seen.empty());
    for (float f : seen)
        EXPECT_LE(f, 1);
    EXPECT_FLOAT_EQ(bar.fill, 1);
}

TEST_F(Tweens, BodiesMoveThroughTheirBodyInterface) {
    struct Body : engine::Component, engine::BodyMotion2D {
        engine::vec2 at{0};
        float angle = 0;
        int moves = 0;
        engine::vec2 BodyPosition() const override { return at; }
        float BodyRotation() const override { return angle; }
        void MovePosition(engine::vec2 p) override { at = p, ++moves; }
        void MoveRotation(float a) override { angle = a; }
    };
    Body& body = object->AddComponent<Body>();
    owner->Tweens().BodyMove(body, {4, 2}, 1);
    // Going from 0 to 270 is a plain change of a number for a body, whereas a transform in Fast
    // mode would turn 90 degrees the other way.
    owner->Tweens().BodyRotate(body, 270, 1);
    Frames(10);
    EXPECT_EQ(body.at, engine::vec2(4, 2));
    EXPECT_FLOAT_EQ(body.angle, 270) << "no short way for bodies";
    // One write per frame over ten frames, with no extra one at the start or the end.
    EXPECT_EQ(body.moves, 10);
}

TEST_F(Tweens, RunningTweensAddNoAllocationToAFrame) {
    // Room is reserved before anything is measured, so that filling the lists later does not show
    // up as a cost per frame. Two frames are then run before the baseline is taken.
    engine::Tweening::SetCapacity(200, 125);
    Frames(2);
    long start = g_allocations.load();
    Frames(10);
    const long frameCost = g_allocations.load() - start; // the frame loop's own
    auto& t = object->transform();
    for (int i = 0; i < 50; ++i) {
        // A length of 100 s keeps these tweens running through the measured frames, so neither
        // completion nor removal is part of the count.
        owner->Tweens().Move(t, vec3(static_cast<float>(i)), 100);
        owner->Timers().After(100, [this] { calls.push_back("x"); });
    }
    owner->Tweens().Sequence().AppendInterval(50).Append(owner->Tweens().Scale(t, 2.f, 10));
    // The first updates of the new tweens are left out of the measurement, which is about steady
    // running.
    Frames(2);
    const long before = g_allocations.load();
    Frames(10);
    EXPECT_EQ(g_allocations.load() - before, frameCost);
}

TEST(EaseCurves, KnownPoints) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // Not all curves end at 1: Parabolic is back at 0 when t is 1. The Anticipate value fits t * t
    // * (3t - 2) at its lowest point, t = 4/9: 16/81 * (-2/3) = -32/243. The value made by the
    // cast must return t unchanged.
    const Case cases[] = {
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::Accelerate, 0.5f, 0.25f},
        {Ease::Decelerate, 0.5f, 0.75f},
        {Ease::InExpo, 0, 0},
        {Ease::OutExpo, 1, 1},
        {Ease::InOutElastic, 1, 1},
        {Ease::InBack, 1, 1},
        {Ease::OutBack, 0, 0},
        {Ease::Parabolic, 1, 0},
        {Ease::Sine, 0.5f, 1},
        {Ease::Anticipate, 4.f / 9, -32.f / 243},
        {Ease::Bounce, 1.5f / 2.75f, 0.75f},
        {Ease::OutBounce, 1, 1},
        {Ease::InOutSine, 0.5f, 0.5f},
        {static_cast<Ease>(40), 0.3f, 0.3f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(engine::EaseCurve(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease) << " at " << c.t;
    // OutBack overshoots its goal before settling. The peak is searched for in steps of 0.001, and
    // the tolerance leaves room for it to fall between two samples.
    float peak = 0;
    for (int i = 0; i <= 1000; ++i)
        peak = std::max(peak, engine::EaseCurve(Ease::OutBack, i / 1000.f));
    EXPECT_NEAR(peak, 1.1f, 2e-3f);
}

} // namespace
