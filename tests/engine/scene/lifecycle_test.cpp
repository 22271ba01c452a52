/*
 * Pins the order in which a component's hooks run and how they fit between the phases of a frame.
 * Recorder writes each call to a shared list, and the tests compare that list after stepping the
 * world by hand. Awake and OnEnable run as soon as a component is added to an active object, while
 * Start waits for a frame. The later tests add hooks to the world itself and check that changes
 * made during a frame neither repeat nor skip work.
 */
#include "engine/content/templates.h"
#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<std::string> g_calls;

class Recorder : public engine::Component {
public:
    std::string label = "r";
    // Makes the label a field that template text can set, as the "label: p" line further down
    // does.
    static void Describe(engine::Type<Recorder>& type) { type.Field("label", &Recorder::label); }
    void Awake() override { g_calls.push_back(label + ".Awake"); }
    void OnEnable() override { g_calls.push_back(label + ".OnEnable"); }
    void Start() override { g_calls.push_back(label + ".Start"); }
    void Update() override { g_calls.push_back(label + ".Update"); }
    void OnDisable() override { g_calls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(label + ".OnDestroy"); }
};
ENGINE_TYPE(Recorder)

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        // Emptied here rather than in TearDown, because clearing the world there can still add
        // OnDisable and OnDestroy calls to the list.
        g_calls.clear();
        engine::Log::ResetCounts();
    }
    void TearDown() override {
        engine::World::Main().Clear();
        engine::Templates::Clear();
    }
};

TEST_F(Lifecycle, AddingToAnActiveObjectWakesAndEnablesInsideTheCallAndStartsLater) {
    auto& o = engine::World::Main().Create("a");
    o.AddComponent<Recorder>();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    engine::World::Main().Frame(1 / 60.f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update"}));
}

TEST_F(Lifecycle, TemplateCopiesAreWokenThenSwitchedOff) {
    auto& t = engine::Templates::FromText("name: P\ncomponents:\n  - type: Recorder\n    label: p\n", "test.yaml");
    // Loading a template must not wake its components; only the copy made below is woken.
    EXPECT_TRUE(g_calls.empty());
    auto& copy = engine::Instantiate(t);
    // Switched off before any frame has run, so the copy has been woken and enabled but not
    // started. The frame that follows must not start it.
    copy.SetActive(false);
    engine::World::Main().Frame(1 / 60.f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.OnDisable"}));
    copy.SetActive(true);
    engine::World::Main().Frame(1 / 60.f);
    EXPECT_EQ(g_calls.back(), "p.Update");
    // Entries 0 to 2 are Awake, OnEnable and OnDisable, entry 3 is the second OnEnable, and entry
    // 4 is the Start that was held back until now.
    EXPECT_EQ(g_calls[4], "p.Start");
}

/// Adds many hooks of its own as it updates, as tweens started from a component's update do.
class HookMaker : public engine::Component {
public:
    std::vector<int> added;
    void Update() override {
        // The hooks go into the phase that is running, with order -1, ahead of the test's own hook
        // at 10. So many at once make the list grow a good deal while it is being worked through.
        for (int i = 0; i < 64; ++i)
            added.push_back(engine::World::Main().AddHook(engine::Phase::Update, -1, [] {}));
    }
    // The hooks belong to the world, not to this component, so their ids are kept and handed back
    // here.
    void OnDestroy() override {
        for (int id : added)
            engine::World::Main().RemoveHook(id);
    }
};
ENGINE_TYPE(HookMaker)

TEST_F(Lifecycle, HooksAddedByUpdatingComponentsLeaveTheLaterHooksOfThePhaseRunningOnce) {
    int later = 0;
    const int hook = engine::World::Main().AddHook(engine::Phase::Update, 10, [&later] { ++later; });
    engine::World::Main().Create("maker").AddComponent<HookMaker>();
    engine::World::Main().Frame(1 / 60.f);
    engine::World::Main().Frame(1 / 60.f);
    // Two frames, one call in each. A hook run twice or skipped because of the added ones would
    // change this number.
    EXPECT_EQ(later, 2);
    // The hook holds a reference to a local variable and must be gone before the test returns.
    engine::World::Main().RemoveHook(hook);
}

// A level shown from a late callback must have started before the next frame's touches reach its pins.
TEST_F(Lifecycle, WhatIsSwitchedOnLateInAFrameStartsBeforeTheNextFramesInput) {
    auto& o = engine::World::Main().Create("late");
    o.SetActive(false);
    o.AddComponent<Recorder>().label = "late";
    const int input = engine::World::Main().AddHook(engine::Phase::Input, 0, [] { g_calls.push_back("input"); });
    // Stands in for a late callback: the object comes on after this frame's updates, too late to
    // be started with them.
    const int late = engine::World::Main().AddHook(engine::Phase::LateUpdate, 0, [&o] { o.SetActive(true); });
    engine::World::Main().Frame(1 / 60.f);
    engine::World::Main().RemoveHook(late);
    // Drops what the first frame recorded, its own "input" among it, so the list begins with the
    // second frame.
    g_calls.clear();
    engine::World::Main().Frame(1 / 60.f);
    engine::World::Main().RemoveHook(input);
    ASSERT_GE(g_calls.size(), 2u);
    EXPECT_EQ(g_calls[0], "late.Start");
    EXPECT_EQ(g_calls[1], "input");
}

} // namespace
