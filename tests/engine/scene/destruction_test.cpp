/*
 * Checks what happens when objects are destroyed at awkward moments: inside their own update,
 * while a handle points at them, together with a parent, or in the middle of an event. Destroy
 * leaves the object alive until the end of the frame, while DestroyImmediate runs the hooks before
 * it returns. Handles become empty once their object is gone. The components write to a shared log
 * or count their calls, so the tests can check the order as well as the result.
 */
#include "engine/content/type.h"
#include "engine/core/event.h"
#include "engine/fixture.h"

#include <string>
#include <vector>

namespace {

using test::EngineTest;

// Shared by the tests that use SelfDestroyer, which clear it before they create anything.
std::vector<std::string> g_log;

/// Destroys its own object from inside its own update, as a shop cell does inside its own click.
class SelfDestroyer : public engine::Component {
public:
    bool immediate = false;
    void Update() override {
        g_log.push_back("update");
        if (immediate)
            object().DestroyImmediate();
        else
            object().Destroy();
        // Runs after the destroy call has returned, so the object must still be there to answer
        // even after DestroyImmediate.
        g_log.push_back(object().IsAlive() ? "still alive" : "dead");
    }
    void OnDisable() override { g_log.push_back("disable"); }
    void OnDestroy() override { g_log.push_back("destroy"); }
};

using DestructionTest = EngineTest;

TEST_F(DestructionTest, DeferredDestroyInsideOwnUpdateRunsHooksAtFrameEnd) {
    g_log.clear();
    auto& o = engine::World::Main().Create("cell");
    o.AddComponent<SelfDestroyer>();
    engine::Handle<engine::Object> handle(o);
    Frames(1);
    // "still alive" comes before "disable", which shows that Destroy put the hooks off until the
    // update was over.
    EXPECT_EQ(g_log, (std::vector<std::string>{"update", "still alive", "disable", "destroy"}));
    EXPECT_FALSE(handle);
    Frames(1); // freed; nothing runs again
    EXPECT_EQ(g_log.size(), 4u);
}

TEST_F(DestructionTest, ImmediateDestroyInsideOwnUpdateRunsHooksInsideTheCall) {
    g_log.clear();
    auto& o = engine::World::Main().Create("cell");
    o.AddComponent<SelfDestroyer>().immediate = true;
    Frames(2);
    // The hooks now stand between "update" and "dead". Two frames ran but "update" appears once,
    // so the dead component is not updated again.
    EXPECT_EQ(g_log, (std::vector<std::string>{"update", "disable", "destroy", "dead"}));
}

TEST_F(DestructionTest, UsingAnEmptyHandleThrowsAndTheLoopLogsAndGoesOn) {
    class UsesDeadTarget : public engine::Component {
    public:
        engine::Handle<engine::Object> target;
        int updates = 0;
        void Update() override {
            // Counted before the line that throws, so the count shows the component is updated
            // again in the frame after its first failure.
            ++updates;
            target->SetName("boom");
        }
    };
    auto& victim = engine::World::Main().Create("victim");
    auto& user = engine::World::Main().Create("user").AddComponent<UsesDeadTarget>();
    user.target = &victim;
    victim.DestroyImmediate();
    Frames(2);
    EXPECT_EQ(user.updates, 2);
    // Two frames, one throw in each, and so two logged errors.
    EXPECT_EQ(engine::Log::ErrorCount(), 2);
    expectedErrors = 2;
}

TEST_F(DestructionTest, DestroyingAParentTakesChildrenAndTheirHandles) {
    auto& parent = engine::World::Main().Create("parent");
    auto& child = engine::World::Main().Create("child", &parent.transform());
    engine::Handle<engine::Object> c(child);
    parent.Destroy();
    // Destroy has only marked the parent so far; the child's handle empties at the end of the
    // frame.
    EXPECT_TRUE(c);
    Frames(1);
    EXPECT_FALSE(c);
    EXPECT_EQ(engine::World::Main().ObjectCount(), 0u);
}

/// Listens to an event and destroys another listener's object during the raise.
class Listener : public engine::Component {
public:
    // One event shared by all listeners, so one listener can remove another while the event is
    // being raised.
    static inline engine::Event<int> Ping;
    engine::Handle<engine::Object> victim;
    int heard = 0;
    void OnEnable() override { Ping.Subscribe(this, &Listener::OnPing); }
    void OnDisable() override { Ping.Unsubscribe(this, &Listener::OnPing); }
    void OnPing(int) {
        ++heard;
        // Destroying the victim runs its OnDisable inside this call, which unsubscribes it while
        // Raise is still going through the listeners.
        if (auto* v = victim.Get()) v->DestroyImmediate();
    }
};

TEST_F(DestructionTest, AListenerDestroyedDuringARaiseIsNotCalledAfterwards) {
    // AddComponent enables at once, so a subscribes before b and is called first. Its handler
    // destroys b before b's turn comes.
    auto& a = engine::World::Main().Create("a").AddComponent<Listener>();
    auto& b = engine::World::Main().Create("b").AddComponent<Listener>();
    a.victim = &b.object();
    Listener::Ping.Raise(1);
    EXPECT_EQ(a.heard, 1);
    EXPECT_EQ(b.heard, 0);
    EXPECT_EQ(Listener::Ping.Count(), 1u);
}

} // namespace
