/*
 * Exercises the free functions in Tamsel::C for scaled time, delays, paths, files, transforms and
 * hierarchy walks. The tests share one fixture and build their objects in the main world.
 * C::timeScale is global state, so the fixture puts it back after each test. The delay and timer
 * tests step a number of frames and then count how often their callbacks ran.
 */
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "tamsel/fixture.h"
#include "tamsel/util/c_files.h"
#include "tamsel/util/c_time.h"
#include "tamsel/util/c_transform.h"

#include <fstream>

namespace {

namespace C = Tamsel::C;

class CTest : public tamsel_test::FrameworkTest {
protected:
    void TearDown() override {
        // A scale of 0 left behind by TimeScales would otherwise carry over into the delay and
        // timer tests.
        C::timeScale = 1;
        FrameworkTest::TearDown();
    }
};

TEST_F(CTest, TimeScales) {
    C::timeScale = 0.5f;
    // Durations are divided by the scale and frame deltas multiplied by it: 2 / 0.5 = 4 and 2 *
    // 0.5 = 1.
    EXPECT_FLOAT_EQ(C::AdjustDuration(2), 4);
    EXPECT_FLOAT_EQ(C::AdjustDeltaTime(2), 1);
    C::timeScale = 0;
    // A stopped clock yields a duration of 0, not the infinity that dividing by the scale would
    // give.
    EXPECT_FLOAT_EQ(C::AdjustDuration(2), 0);
    EXPECT_FLOAT_EQ(C::GetTimeScale(static_cast<C::ETimeScale>(7)), 1);
    EXPECT_FLOAT_EQ(C::FramesToDuration(45), 1.5f);
    EXPECT_FLOAT_EQ(C::DampenFactor(-1, 3), 1);
    EXPECT_FLOAT_EQ(C::DampenFactor(0, 3), 0);
}

TEST_F(CTest, ExecuteDelayOfZeroEndsWithoutAFrame) {
    auto r = C::ExecuteDelay(0);
    // The coroutine starts suspended, and this single resume must carry it to its end.
    r.Raw().resume();
    EXPECT_TRUE(r.Done());
}

TEST_F(CTest, CachedActionRunsOnceEvenWhenItRefillsItsOwnField) {
    std::function<void()> slot;
    int runs = 0;
    slot = [&] {
        ++runs;
        slot = [&] { runs += 100; }; // destroys the running callable unless a copy is called
    };
    C::CallCacheCleanAction(slot);
    EXPECT_EQ(runs, 1);
    // The slot ends up empty although the callable refilled it while running, so the second call
    // finds nothing to run.
    EXPECT_FALSE(slot);
    C::CallCacheCleanAction(slot);
    EXPECT_EQ(runs, 1);

    slot = [] { throw std::runtime_error("failed"); };
    EXPECT_THROW(C::CallCacheCleanAction(slot), std::runtime_error);
    // After an exception the callable stays in the slot and could be called again.
    EXPECT_TRUE(slot);
}

TEST_F(CTest, DelayStopsWithItsBehaviour) {
    auto& o = engine::World::Main().Create("o");
    auto& owner = o.AddComponent<engine::Component>();
    int called = 0;
    C::Delay(owner, 0.05f, [&] { ++called; });
    C::Delay(owner, 0.5f, [&] { called += 10; });
    Frames(6);
    EXPECT_EQ(called, 1);
    // Deactivating the object ends the pending 0.5 s delay; had it survived the next 60 frames,
    // called would be 11.
    o.SetActive(false);
    Frames(60);
    EXPECT_EQ(called, 1);
}

TEST_F(CTest, AttachedTimersFireWithTheirOwnerOnly) {
    auto& o = engine::World::Main().Create("o");
    auto& owner = o.AddComponent<engine::Component>();
    int fired = 0, updates = 0;
    C::AttachTimer(
        owner, 0.1f, [&] { ++fired; }, [&](float) { ++updates; }, true);
    // 13 frames of 1/60 s make about 0.217 s, so the repeating 0.1 s timer fires twice.
    Frames(13, 1 / 60.f);
    EXPECT_EQ(fired, 2);
    EXPECT_GT(updates, 0);
    o.DestroyImmediate();
    Frames(30, 1 / 60.f);
    EXPECT_EQ(fired, 2);
}

TEST_F(CTest, DirectoryPaths) {
    EXPECT_EQ(C::GetDirectoryPath("a/b/c.txt"), "a/b");
    // A trailing separator is dropped together with the segment before it.
    EXPECT_EQ(C::GetDirectoryPath("a/b/"), "a");
    EXPECT_EQ(C::GetDirectoryPath("a\\b\\c"), "a\\b");
    EXPECT_THROW((void)C::GetDirectoryPath("plain"), std::out_of_range);
    expectedErrors = 1; // the message it logs first
    EXPECT_EQ(C::CombinePathAndFilename("a/b", "c"), "a/b/c");
    EXPECT_EQ(C::CombinePathAndFilename("a/b/", "c"), "a/b/c");
    EXPECT_EQ(C::CombinePathAndFilename("a\\b\\", "c"), "a\\b\\c");
    EXPECT_EQ(C::GetExtension("x/y.tar.gz"), ".gz");
    // A dot in a directory name does not count as the start of an extension.
    EXPECT_EQ(C::GetExtension("x.d/file"), "");
}

TEST_F(CTest, FilesAndDirectories) {
    const std::string root = folder.string();
    C::CreateDirectory(root + "/one/two");
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is listed or moved.
    std::ofstream(root + "/f.txt") << "x";
    // Names come back relative to the root, and the nested "two" is left out.
    EXPECT_EQ(C::GetDirectories(root, false), (std::vector<std::string>{"one"}));
    EXPECT_EQ(C::GetFiles(root, false), (std::vector<std::string>{"f.txt"}));
    EXPECT_THROW(C::CopyFile(root + "/f.txt", root + "/f.txt"), std::filesystem::filesystem_error);
    C::MoveFile(root + "/f.txt", root + "/g.txt");
    EXPECT_TRUE(C::FileExists(root + "/g.txt"));
    // Deleting something that does not exist is no error, and its timestamp reads as the epoch.
    C::DeleteFile(root + "/missing");
    C::DeleteDirectory(root + "/missing");
    EXPECT_EQ(C::GetTimestamp(root + "/missing"), std::chrono::system_clock::time_point{});
    EXPECT_GT(C::GetTimestamp(root + "/g.txt"), std::chrono::system_clock::time_point{});
}

TEST_F(CTest, SettingOneScaleComponentKeepsTheOthers) {
    auto& o = engine::World::Main().Create("o");
    o.transform().SetLocalScale({1.2f, 1.2f, 1});
    C::SetLocalScale(o.transform(), 0.f);
    EXPECT_EQ(o.transform().LocalScale(), engine::vec3(0, 1.2f, 1));

    auto& parent = engine::World::Main().Create("p");
    parent.transform().SetLocalScale({4, 1, 1});
    auto& child = engine::World::Main().Create("c", &parent.transform());
    child.transform().SetLocalScale({1, 3, 1});
    // The wanted world scale is divided by the parent's: 2 / 4 = 0.5 on x, while y and z stay as
    // they were.
    C::SetLossyScale(child.transform(), 2.f);
    EXPECT_EQ(child.transform().LocalScale(), engine::vec3(0.5f, 3, 1));
}

TEST_F(CTest, HierarchyWalks) {
    auto& w = engine::World::Main();
    auto& r = w.Create("R");
    auto& a = w.Create("A", &r.transform());
    auto& a1 = w.Create("X", &a.transform());
    w.Create("X", &r.transform());
    std::vector<std::string> order;
    C::InverseTraverseHierarchy(r.transform(), [&](engine::Transform& t) { order.push_back(t.object().Name()); });
    // Children come before their parent and siblings keep their order: the X under A, A, the X
    // under R, then R.
    EXPECT_EQ(order, (std::vector<std::string>{"X", "A", "X", "R"}));
    EXPECT_EQ(C::FindDeepChildDepthFirst(r.transform(), "X"), &a1.transform());
    // Breadth first meets the shallower X under R before the one under A.
    EXPECT_NE(C::FindDeepChildBreadthFirst(r.transform(), "X"), &a1.transform());
    EXPECT_EQ(C::FindDeepChildBreadthFirst(r.transform(), "R"), &r.transform());
    int visits = 0;
    // Depth 1 covers R and its two direct children but not the X under A.
    C::TraverseHierarchy(
        r.transform(), [&](engine::Transform&) { ++visits; }, 1);
    EXPECT_EQ(visits, 3);
    for (auto* t : {&r, &a, &a1})
        t->SetLayer(5);
    auto layered = C::GetObjectsOfLayerInChilds(r, 5);
    // R has the layer too but is not its own child; deeper matches precede their parents.
    EXPECT_EQ(layered, (std::vector<engine::Transform*>{&a1.transform(), &a.transform()}));
    engine::Transform* none = nullptr;
    EXPECT_FALSE(C::TryGetChild(a1.transform(), none));
    EXPECT_EQ(none, nullptr);
}

} // namespace
