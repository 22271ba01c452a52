/*
 * Tests the preference store and the profile folder against real files, with child processes where
 * a crash, an exit or a second copy of the game is needed. Values are set in memory and read back
 * from there at once, and a world frame passes the changes on to be saved. Reopening the folder
 * then shows what really reached the disk. Both Open calls return nothing on success and a
 * sentence on failure, so the tests expect false from a good open. The store and the profile are
 * process-wide, so a test that opens one also closes it.
 */
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/profile.h"
#include "engine/support/temp_folder.h"

#include <chrono>
#include <climits>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::Preferences;
namespace fs = std::filesystem;

class PreferencesTest : public ::testing::Test {
protected:
    // Each test starts with an empty store in a new folder.
    void SetUp() override {
        engine::Log::ResetCounts();
        ASSERT_FALSE(Preferences::Open(folder.Path()));
    }
    // Closes the store while its folder still exists; the folder is a member and goes only after
    // this.
    void TearDown() override {
        Preferences::Close();
        engine::World::Main().Clear();
        EXPECT_EQ(engine::Log::ErrorCount(), 0);
    }
    // One step of the world, which is when the changes set since the last step are passed on for
    // saving.
    void Frame() { engine::World::Main().Frame(1.0f / 60.0f); }
    // Closing drops what is held in memory, so reads after this show what was saved.
    void Reopen() {
        Preferences::Close();
        ASSERT_FALSE(Preferences::Open(folder.Path()));
    }
    // Size of the write-ahead log beside the store. Commits are appended to it, so an unchanged
    // size means that nothing was written.
    std::uintmax_t JournalSize() const {
        return fs::file_size(folder / (std::string(Preferences::kFileName) + "-wal"));
    }

    test_support::TempFolder folder;
};

TEST_F(PreferencesTest, ValuesOfEachKindSurviveAReopenExactly) {
    struct Case {
        const char* key;
        int i;
        float f;
        std::string s;
    };
    // Chosen for the edges: the limits of int, floats near the ends of their range, an empty
    // string, text outside ASCII, line breaks and both kinds of quotes. The 8 keeps the nul and
    // what follows it: 4 + 1 + 3 bytes.
    const std::vector<Case> cases = {
        {"INDEX_LEVEL_CURRENT", 1, 0.0f, ""},
        {"smallest", INT_MIN, -3.4e38f, "\xF0\x9F\x92\x84 lipstick"},
        {"largest", INT_MAX, 0.1f, std::string("with\0nul", 8)},
        {"achieve_coin", -1, 1e-30f, "line\nbreak 'quoted' \"double\""},
    };
    for (const Case& c : cases) {
        Preferences::SetInt(std::string(c.key) + ".i", c.i);
        Preferences::SetFloat(std::string(c.key) + ".f", c.f);
        Preferences::SetString(std::string(c.key) + ".s", c.s);
        EXPECT_EQ(Preferences::GetInt(std::string(c.key) + ".i", 7), c.i) << "reads come from memory at once";
    }
    Frame();
    Reopen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Preferences::GetInt(std::string(c.key) + ".i", 7), c.i);
        // Compared without tolerance, since a float must come back bit for bit. The default, 7, is
        // no case's value, so a lost key shows up.
        EXPECT_EQ(Preferences::GetFloat(std::string(c.key) + ".f", 7.0f), c.f);
        EXPECT_EQ(Preferences::GetString(std::string(c.key) + ".s", "x"), c.s);
    }
}

TEST_F(PreferencesTest, AKeyHoldsOneKindAndReadingAnotherGivesTheDefault) {
    Preferences::SetInt("CURRENCY_TOTAL", 5);
    // The key exists but holds an int, so both reads fall back to the default; the 5 is not
    // converted.
    EXPECT_EQ(Preferences::GetFloat("CURRENCY_TOTAL", 2.5f), 2.5f);
    EXPECT_EQ(Preferences::GetString("CURRENCY_TOTAL", "none"), "none");
    EXPECT_EQ(Preferences::GetInt("missing", 9), 9);
    // Setting another kind replaces the int, so after the reopen the int read gives its default.
    Preferences::SetFloat("CURRENCY_TOTAL", 1.5f);
    Frame();
    Reopen();
    EXPECT_EQ(Preferences::GetInt("CURRENCY_TOTAL", -1), -1);
    EXPECT_EQ(Preferences::GetFloat("CURRENCY_TOTAL"), 1.5f);
    EXPECT_TRUE(Preferences::HasKey("CURRENCY_TOTAL"));
}

TEST_F(PreferencesTest, DeletionsAndDeleteAllAreSavedAndAFrameCanRefillAfterDeleteAll) {
    Preferences::SetInt("a", 1);
    Preferences::SetInt("b", 2);
    Preferences::SetString("c", "three");
    Frame();
    Preferences::DeleteKey("a");
    // Deleting a key that was never set does nothing and must not upset the frame's save.
    Preferences::DeleteKey("never-there");
    Frame();
    Reopen();
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_EQ(Preferences::GetInt("b"), 2);

    Preferences::SetInt("x", 10);
    // Has to drop x, set in this same frame and not yet saved, as well as the saved keys.
    Preferences::DeleteAll();
    Preferences::SetInt("b", 2); // the same value it had before the clear must still be written
    EXPECT_FALSE(Preferences::HasKey("c"));
    Frame();
    Reopen();
    EXPECT_FALSE(Preferences::HasKey("c"));
    EXPECT_FALSE(Preferences::HasKey("x"));
    EXPECT_EQ(Preferences::GetInt("b", -1), 2);
}

TEST_F(PreferencesTest, UnchangedValuesAreNotWritten) {
    Preferences::SetInt("coins", 100);
    Preferences::SetString("name", "Mia");
    Frame();
    // Save comes before each measurement, so a write still under way is not missed or counted
    // late.
    Preferences::Save();
    const auto written = JournalSize();

    Preferences::SetInt("coins", 100);
    Preferences::SetString("name", "Mia");
    Preferences::SetInt("coins", 150); // changed and changed back within one frame
    Preferences::SetInt("coins", 100);
    Frame();
    Preferences::Save();
    EXPECT_EQ(JournalSize(), written);

    // The counter-check: a real change does make the log grow, so the equal sizes above mean
    // something.
    Preferences::SetInt("coins", 101);
    Frame();
    Preferences::Save();
    EXPECT_GT(JournalSize(), written);
}

// A frame's changes are one transaction: a process killed at any moment leaves every key of a frame from the
// same frame. The child writes frames of many keys as fast as it can; the parent kills it at varied moments.
TEST(PreferencesCrash, AKillDuringACommitLeavesWholeFrames) {
    // Enough keys to make each commit take a while, so that a kill is likely to land inside one.
    constexpr int kKeys = 3000;
    for (int round = 0; round < 6; ++round) {
        test_support::TempFolder folder;
        pid_t child = test_support::ForkReady([&](auto ready) {
            // The child leaves by _exit, which skips the cleanup and test state it took over from
            // the parent. Code 2 means the store would not open, 3 that it ran out of frames.
            if (Preferences::Open(folder.Path())) ::_exit(2);
            for (int frame = 1; frame < 100000; ++frame) {
                // All keys get the frame's number, so two different numbers in the store would
                // mean a frame saved in part.
                for (int k = 0; k < kKeys; ++k)
                    Preferences::SetInt("item_" + std::to_string(k), frame);
                engine::World::Main().Frame(1.0f / 60.0f);
                // Signalled after two frames, so the parent's wait starts when the child is
                // already busy writing.
                if (frame == 2) ready();
            }
            ::_exit(3);
        });
        // 5, 22, 39, 56, 73 and 90 ms, to meet the commits at different points.
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + round * 17));
        test_support::Kill(child);

        ASSERT_FALSE(Preferences::Open(folder.Path()));
        // Any frame will do as long as all keys agree with the first one. A store with nothing in
        // it yet gives -1 throughout and counts as whole too.
        int first = Preferences::GetInt("item_0", -1);
        int same = 0;
        for (int k = 0; k < kKeys; ++k)
            same += Preferences::GetInt("item_" + std::to_string(k), -1) == first;
        Preferences::Close();
        EXPECT_EQ(same, kKeys) << "round " << round << ": frame " << first << " was saved in part";
    }
}

TEST(PreferencesExit, AProgramThatEndsWithoutClosingStillSavesItsLastChanges) {
    test_support::TempFolder folder;
    pid_t child = ::fork();
    if (child == 0) {
        if (Preferences::Open(folder.Path())) ::_exit(2);
        Preferences::SetInt("CURRENT_PIN_ID", 4);
        // std::exit runs the exit handlers and static destructors, which _exit would skip. The
        // child calls neither a frame nor Save nor Close, so the change can only be saved on this
        // way out.
        std::exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Tells a child that could not open the store, code 2, or that crashed from one that ended
    // normally.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_FALSE(Preferences::Open(folder.Path()));
    EXPECT_EQ(Preferences::GetInt("CURRENT_PIN_ID"), 4);
    Preferences::Close();
}

// The parameter names the kind of damage; anything but "truncated" gets a file of plain garbage.
class DamagedStore : public ::testing::TestWithParam<const char*> {};

TEST_P(DamagedStore, IsSetAsideUntouchedWithAWarningAndAFreshStoreStarts) {
    test_support::TempFolder folder;
    const fs::path file = folder / Preferences::kFileName;
    // A real store with 2000 strings, cut to half its length, so the beginning looks right and the
    // rest is missing.
    if (std::string(GetParam()) == "truncated") {
        ASSERT_FALSE(Preferences::Open(folder.Path()));
        for (int k = 0; k < 2000; ++k)
            Preferences::SetString("k" + std::to_string(k), std::string(100, 'x'));
        Preferences::Close();
        // The log goes too, so that nothing can be restored from it and only the cut file counts.
        fs::remove(file.string() + "-wal");
        std::string bytes = engine::Files::ReadAll(file);
        engine::Files::WriteAtomic(file, bytes.substr(0, bytes.size() / 2));
    } else {
        engine::Files::WriteAtomic(file, std::string(8192, '?'));
    }
    // Kept to compare with the file set aside and to bring the same damage back for the second
    // attempt.
    const std::string before = engine::Files::ReadAll(file);
    std::vector<std::string> warnings;
    engine::Log::ResetCounts();
    // Holds a reference to the local list of warnings, so it is removed before the test ends.
    int listener = engine::Log::AddListener([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
    });

    // The second round puts the damage back and expects ".damaged-2", so the file set aside first
    // is not overwritten.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        if (attempt == 2) {
            // The fresh store from the first round must be closed before its file is replaced.
            Preferences::Close();
            engine::Files::WriteAtomic(file, before);
        }
        ASSERT_FALSE(Preferences::Open(folder.Path()));
        const fs::path aside = folder / (std::string(Preferences::kFileName) + ".damaged-" + std::to_string(attempt));
        ASSERT_TRUE(engine::Files::Exists(aside));
        EXPECT_EQ(engine::Files::ReadAll(aside), before) << "the damaged file is kept as it was";
        // k1 was in the store before it was cut, so finding it would mean that old data had leaked
        // into the fresh store.
        EXPECT_FALSE(Preferences::HasKey("k1"));
    }
    Preferences::SetInt("fresh", 1);
    Preferences::Save();
    Preferences::Close();
    engine::Log::RemoveListener(listener);
    // One warning for each attempt, and no error: damage is something the game goes on from.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("damaged"), std::string::npos);
    EXPECT_NE(warnings[0].find(".damaged-1"), std::string::npos);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedStore, ::testing::Values("garbage", "truncated"));

TEST(SecondCopy, IsRefusedWithASentenceNamingTheOtherProcessAndAdmittedOnceItEnds) {
    test_support::TempFolder folder;
    // The child opens the profile and the store, signals, and then sleeps holding both until it is
    // killed.
    pid_t child = test_support::ForkReady([&](auto ready) {
        if (engine::Profile::Open(folder.Path())) ::_exit(2);
        if (Preferences::Open(folder.Path())) ::_exit(2);
        ready();
        ::pause();
    });
    auto refused = engine::Profile::Open(folder.Path());
    ASSERT_TRUE(refused);
    // The whole sentence is compared, as it is what the player would read; the number is the
    // child's process id.
    EXPECT_EQ(*refused, "Another copy of the game (process " + std::to_string(child) +
                            ") is already using the profile " + folder.Path().string() + ".");
    // Tried although the profile was refused, because the store has a guard of its own.
    auto store = Preferences::Open(folder.Path());
    ASSERT_TRUE(store) << "the store refuses a second user on its own too";
    EXPECT_NE(store->find("Another copy of the game"), std::string::npos);
    EXPECT_FALSE(Preferences::IsOpen());

    test_support::Kill(child); // a killed game leaves no lock behind
    EXPECT_FALSE(engine::Profile::Open(folder.Path()));
    EXPECT_FALSE(Preferences::Open(folder.Path()));
    Preferences::Close();
    engine::Profile::Close();
}

TEST(ProfileFolder, ThatCannotBeCreatedIsOneSentenceAndNothingIsClaimed) {
    test_support::TempFolder folder;
    // A plain file stands where a parent folder would be needed, so creating the profile folder is
    // bound to fail.
    engine::Files::WriteAtomic(folder / "file", "not a folder");
    engine::Log::ResetCounts();
    auto failure = engine::Profile::Open(folder / "file" / "profile");
    ASSERT_TRUE(failure);
    // rfind with position 0 can match only at the start, so this asks whether the message begins
    // with these words.
    EXPECT_EQ(failure->rfind("Cannot create the profile folder ", 0), 0u) << *failure;
    EXPECT_EQ(failure->back(), '.');
    EXPECT_EQ(failure->find('\n'), std::string::npos);
    EXPECT_FALSE(engine::Profile::IsOpen());
    // The failure is only returned; logging it is left to the caller.
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST(ProfileFolder, DefaultsToTheDataHomeOrTheHomeFolder) {
    const char* oldData = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // Copied before the variables are changed, as setenv may make the pointers from getenv
    // invalid. Afterwards the pointers serve only to tell whether a variable was set.
    std::string savedData = oldData ? oldData : "", savedHome = oldHome ? oldHome : "";
    ::setenv("XDG_DATA_HOME", "/data", 1);
    ::setenv("HOME", "/home/mia", 1);
    EXPECT_EQ(engine::Profile::DefaultFolder(), fs::path("/data/pinpolish"));
    ::setenv("XDG_DATA_HOME", "", 1);
    // An empty XDG_DATA_HOME counts as not set, so the folder falls back to .local/share under
    // HOME.
    EXPECT_EQ(engine::Profile::DefaultFolder(), fs::path("/home/mia/.local/share/pinpolish"));
    // Puts the environment back for later tests in this process. A variable that was not set is
    // removed, not left empty.
    oldData ? ::setenv("XDG_DATA_HOME", savedData.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
    oldHome ? ::setenv("HOME", savedHome.c_str(), 1) : ::unsetenv("HOME");
}

} // namespace
