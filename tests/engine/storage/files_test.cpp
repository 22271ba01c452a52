/*
 * Exercises the file helpers on real files in a temporary folder made for each test. Writing is
 * atomic: a reader finds the old content or the new, even when the writer is killed halfway. Copy
 * and Move refuse to replace what is there, and SetAside picks a fresh name instead. Failures come
 * as filesystem_error, except for deleting or asking about something that is missing, which is
 * quiet.
 */
#include "engine/storage/files.h"
#include "engine/support/temp_folder.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace {

using engine::Files;
namespace fs = std::filesystem;

TEST(Files, AnAtomicWriteKilledAtAnyMomentLeavesTheOldFileOrTheNewOne) {
    test_support::TempFolder folder;
    const fs::path file = folder / "masterdata_0.data";
    // One MiB of one letter and half a MiB of another: a partly written or mixed file matches
    // neither in length or content.
    const std::string a(1 << 20, 'a'), b(1 << 19, 'b');
    Files::WriteAtomic(file, a);
    for (int round = 0; round < 5; ++round) {
        pid_t child = test_support::ForkReady([&](auto ready) {
            ready();
            // Far more rounds than fit into the wait below, so the child is still writing when it
            // is killed.
            for (int i = 0; i < 100000; ++i)
                Files::WriteAtomic(file, i % 2 ? a : b);
        });
        // Waits 3, 10, 17, 24 and 31 ms, so the kill falls at a different point of a write in each
        // round.
        std::this_thread::sleep_for(std::chrono::milliseconds(3 + 7 * round));
        test_support::Kill(child);
        const std::string now = Files::ReadAll(file);
        EXPECT_TRUE(now == a || now == b) << "round " << round << ": " << now.size() << " bytes";
    }
}

TEST(Files, AnAtomicWriteReplacesTheFileAndLeavesNothingBeside) {
    test_support::TempFolder folder;
    Files::WriteAtomic(folder / "save", "first");
    // Empty content is a proper write: it must leave an empty file, not the old text or no file.
    Files::WriteAtomic(folder / "save", "");
    EXPECT_EQ(Files::ReadAll(folder / "save"), "");
    // The list holds the target alone, so no temporary file has stayed behind.
    EXPECT_EQ(Files::ListFiles(folder.Path()), std::vector<fs::path>{folder / "save"});
    // The parent folder is not created on the way; a missing one is an error.
    EXPECT_THROW(Files::WriteAtomic(folder / "missing" / "save", "x"), fs::filesystem_error);
    EXPECT_THROW(Files::ReadAll(folder / "missing"), fs::filesystem_error);
}

TEST(Files, MoveAndCopyNeverReplaceAnExistingDestination) {
    test_support::TempFolder folder;
    Files::WriteAtomic(folder / "a", "A");
    Files::WriteAtomic(folder / "b", "B");
    EXPECT_THROW(Files::Copy(folder / "a", folder / "b"), fs::filesystem_error);
    EXPECT_THROW(Files::Move(folder / "a", folder / "b"), fs::filesystem_error);
    // The refused copy and move must also leave the destination's content as it was.
    EXPECT_EQ(Files::ReadAll(folder / "b"), "B");
    EXPECT_THROW(Files::Move(folder / "none", folder / "c"), fs::filesystem_error);

    Files::Copy(folder / "a", folder / "c");
    Files::Move(folder / "b", folder / "d");
    EXPECT_EQ(Files::ReadAll(folder / "c"), "A");
    EXPECT_EQ(Files::ReadAll(folder / "d"), "B");
    EXPECT_FALSE(Files::Exists(folder / "b"));
}

TEST(Files, MissingThingsAreQuietWhereTheyMayBeMissing) {
    test_support::TempFolder folder;
    // Neither call may throw, as the wanted state, nothing there, already holds.
    Files::Delete(folder / "none");
    Files::DeleteTree(folder / "none");
    // A missing file has the clock's zero time, which is older than any file just written.
    EXPECT_EQ(Files::LastWriteTime(folder / "none"), std::chrono::system_clock::time_point{});
    EXPECT_FALSE(Files::Exists(folder.Path())) << "a folder is no file";
    EXPECT_FALSE(Files::DirectoryExists(folder / "none"));
}

TEST(Files, FoldersAreMadeListedAndRemovedWhole) {
    test_support::TempFolder folder;
    Files::CreateDirectories(folder / "b" / "deep" / "er");
    // The folder exists already, and asking for it again must not fail.
    Files::CreateDirectories(folder / "b" / "deep");
    Files::CreateDirectories(folder / "a");
    Files::WriteAtomic(folder / "z.txt", "z");
    Files::WriteAtomic(folder / "b" / "deep" / "f", "f");
    // Only the direct children, in name order although b was made first; "deep" is not listed.
    EXPECT_EQ(Files::ListDirectories(folder.Path()), (std::vector<fs::path>{folder / "a", folder / "b"}));
    EXPECT_EQ(Files::ListFiles(folder.Path()), std::vector<fs::path>{folder / "z.txt"});
    // Five seconds of slack, as file times can be coarser than the system clock or lag a little
    // behind it.
    const auto before = std::chrono::system_clock::now() - std::chrono::seconds(5);
    EXPECT_GT(Files::LastWriteTime(folder / "z.txt"), before);
    // Moves a folder with its contents; the tree that is then deleted still holds a file two
    // levels down.
    Files::Move(folder / "b", folder / "c");
    Files::DeleteTree(folder / "c");
    EXPECT_FALSE(Files::DirectoryExists(folder / "c"));
    EXPECT_TRUE(Files::DirectoryExists(folder / "a"));
}

TEST(Files, SettingAsideNeverOverwritesAnEarlierOne) {
    test_support::TempFolder folder;
    Files::WriteAtomic(folder / "save", "one");
    // Moves the file to the first free number and returns the new path. The second call finds 1
    // taken and uses 2.
    EXPECT_EQ(Files::SetAside(folder / "save"), folder / "save.damaged-1");
    Files::WriteAtomic(folder / "save", "two");
    EXPECT_EQ(Files::SetAside(folder / "save"), folder / "save.damaged-2");
    EXPECT_EQ(Files::ReadAll(folder / "save.damaged-1"), "one");
    EXPECT_EQ(Files::ReadAll(folder / "save.damaged-2"), "two");
    EXPECT_FALSE(Files::Exists(folder / "save"));
}

} // namespace
