#include "flow_fixture.h"

#include <cstdlib>
#include <thread>

namespace game {
namespace {

using LevelProgressCrashTest = test::FlowTest;

// The child wins level 1 on a real store and reports ready at once, with no frame in between; the parent
// kills it there, as a player closing the game on the win screen would, and reads the store.
TEST_F(LevelProgressCrashTest, TheNextLevelNumberSurvivesAKillRightAfterTheWin) {
    if (const char* folder = std::getenv("PP_FLOW_CRASH_CHILD")) {
        if (engine::Preferences::Open(folder)) std::_Exit(2);
        Open(1);
        Flow().PlayCurrentLevel();
        Frames(1);
        Flow().OnWinGame("Story");
        test_support::SignalReady();
        for (;;)
            std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    test_support::TempFolder folder;
    const pid_t child =
        test_support::SpawnSelfReady("LevelProgressCrashTest.*", "PP_FLOW_CRASH_CHILD", folder.Path().c_str());
    ASSERT_GT(child, 0) << "the child did not get ready";
    test_support::Kill(child);

    ASSERT_FALSE(engine::Preferences::Open(folder.Path()));
    EXPECT_EQ(Data::CurrentLevel(), 2);
    engine::Preferences::Close();
}

} // namespace
} // namespace game
