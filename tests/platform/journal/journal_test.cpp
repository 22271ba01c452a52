/*
 * Writes service calls to the journal in a temporary profile and reads them back as JSON. The
 * fixture opens the profile first, because records go to files in the open profile's folder. The
 * tests cover the fields of a line, the turnover between the current and the old file, writers on
 * several threads, and calls made with no profile open.
 */
#include "engine/fixture.h"
#include "engine/storage/profile.h"
#include "engine/support/temp_folder.h"
#include "platform/journal/journal.h"

#include <nlohmann/json.hpp>
#include <thread>

namespace {

using engine::Profile;
using nlohmann::json;
using platform::Journal;

class JournalTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_FALSE(Profile::Open(folder.Path()));
    }
    void TearDown() override {
        // The limit is shared by the process, so a small one would carry over into the next test.
        Journal::SetLimit(Journal::kDefaultLimit);
        Profile::Close();
        EngineTest::TearDown();
    }
    test_support::TempFolder folder;
};

TEST_F(JournalTest, EachRecordIsOneLineWithItsServiceCallTimeAndFields) {
    Journal::Record("analytics", "LogEvent", json{{"name", "level_start"}, {"level", 3}});
    Journal::Record("haptics", "Vibrate");
    auto lines = Journal::Read();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["service"], "analytics");
    EXPECT_EQ(lines[0]["call"], "LogEvent");
    EXPECT_EQ(lines[0]["name"], "level_start");
    EXPECT_EQ(lines[0]["level"], 3);
    EXPECT_TRUE(lines[0].contains("frame"));
    EXPECT_EQ(lines[0]["time"].get<std::string>().size(), 20u) << lines[0]["time"];
    EXPECT_EQ(lines[1]["call"], "Vibrate");
    EXPECT_EQ(Journal::Read("haptics").size(), 1u);
    EXPECT_EQ(Journal::File(), folder / Journal::kFileName);
}

TEST_F(JournalTest, TheFilesStayWithinTheirLimitAndKeepTheNewestLines) {
    // Each line takes over 50 bytes, so 200 of them far exceed the 2000 bytes both files may hold
    // together and the oldest must go.
    Journal::SetLimit(1000);
    for (int i = 0; i < 200; ++i)
        Journal::Record("ads", "Show", json{{"n", i}});
    EXPECT_LE(std::filesystem::file_size(folder / Journal::kFileName), 1000u);
    EXPECT_LE(std::filesystem::file_size(folder / Journal::kOldFileName), 1000u);
    auto lines = Journal::Read();
    ASSERT_GT(lines.size(), 5u);
    // Consecutive numbers across both files mean the old file is read before the current one.
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_EQ(lines[i]["n"].get<int>(), lines[i - 1]["n"].get<int>() + 1) << "in order, with no gap";
    EXPECT_EQ(lines.back()["n"], 199);
}

TEST_F(JournalTest, LinesFromManyThreadsStayWhole) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 50; ++i)
                Journal::Record("native", "Loaded", json{{"thread", t}, {"text", std::string(100, 'x')}});
        });
    for (auto& thread : threads)
        thread.join();
    // 4 threads times 50 records; a lost or torn line would lower the count.
    EXPECT_EQ(Journal::Read("native").size(), 200u);
}

TEST_F(JournalTest, NothingIsRecordedWithoutAProfile) {
    Profile::Close();
    Journal::Record("analytics", "LogEvent");
    EXPECT_TRUE(Journal::Read().empty());
    // Reopening the same folder shows that the earlier record was not kept back for later either.
    ASSERT_FALSE(Profile::Open(folder.Path()));
    EXPECT_TRUE(Journal::Read().empty());
}

} // namespace
