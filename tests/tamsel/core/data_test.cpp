/*
 * Tests the save map through real files in the fixture's folder. A typical test initialises Data,
 * saves values, drops the state in memory and initialises again, so that whatever it then reads
 * must have come from disk. Each profile has its own file, and changing profile writes one and
 * reads the other. A damaged file is set aside and the map starts empty, while a file that cannot
 * be read at all leaves the current profile in place.
 */
#include "tamsel/fixture.h"

#include <fstream>
#include <string>

namespace {

using Tamsel::Data;

class SaveFile : public tamsel_test::FrameworkTest {
protected:
    // Has to match the name Data itself uses: profile 3 is masterdata_3.data.
    std::filesystem::path File(int profile) const {
        return folder / ("masterdata_" + std::to_string(profile) + ".data");
    }
    void Write(const std::filesystem::path& p, const std::string& bytes) const {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    // Counts the files whose name contains the fragment; each comparison adds 0 or 1.
    int Leftovers(const std::string& fragment) const {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(folder))
            n += e.path().filename().string().find(fragment) != std::string::npos;
        return n;
    }
};

TEST_F(SaveFile, FirstLaunchCreatesAnEmptyFileAndFocusLossWritesTheMap) {
    Data::Init();
    EXPECT_TRUE(std::filesystem::exists(File(0)));
    EXPECT_EQ(std::filesystem::file_size(File(0)), 0u);
    Data::Save<int>("coins", 120);
    Data::Save<std::string>("name", "Ada");
    Data::Save<std::vector<float>>("marks", {1.5f, 2});
    Tamsel::Runtime::NotifyFocus(false);
    EXPECT_GT(std::filesystem::file_size(File(0)), 0u);
    // No temporary file may remain once the write is done.
    EXPECT_EQ(Leftovers(".tmp"), 0);

    Data::ResetForTests();
    Data::Init();
    EXPECT_EQ(Data::Load<int>("coins"), 120);
    EXPECT_EQ(Data::Load<std::string>("name"), "Ada");
    EXPECT_EQ(Data::Load<std::vector<float>>("marks"), (std::vector<float>{1.5f, 2}));
}

TEST_F(SaveFile, MissingKeysAreAnErrorOrAFalseTry) {
    Data::Init();
    try {
        (void)Data::Load<int>("gems");
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "No data saved with key: gems");
    }
    int value = 7;
    EXPECT_FALSE(Data::TryLoad("gems", value));
    // A failed TryLoad does not leave the variable alone: the 7 is replaced by 0.
    EXPECT_EQ(value, 0);
    Data::Save<int>("gems", 1);
    Data::Save<int>("gems", 2);
    EXPECT_TRUE(Data::TryLoad("gems", value));
    EXPECT_EQ(value, 2);
    // Deleting a key that was never saved is allowed and leaves the others in place.
    Data::DeleteKey("absent");
    EXPECT_TRUE(Data::HasKey("gems"));
}

TEST_F(SaveFile, AGarbageFileIsSetAsideAndTheGameStartsEmpty) {
    Write(File(0), "this is not a save file at all, just noise");
    // The warning counter runs on across tests, so only the difference is checked.
    int warnings = engine::Log::WarningCount();
    Data::Init();
    EXPECT_FALSE(Data::HasKey("coins"));
    EXPECT_EQ(engine::Log::WarningCount(), warnings + 1);
    EXPECT_EQ(Leftovers(".damaged-"), 1);
    // With the damaged file moved away, the same profile can be saved and read again.
    Data::Save<int>("coins", 5);
    Data::Save();
    Data::ResetForTests();
    Data::Init();
    EXPECT_EQ(Data::Load<int>("coins"), 5);
}

TEST_F(SaveFile, ATruncatedFileCountsAsDamaged) {
    Data::Init();
    Data::Save<std::string>("name", "a long enough name to cut");
    Data::Save();
    const auto size = std::filesystem::file_size(File(0));
    // Cuts only the last five bytes, so the start of the file is intact. The whole file still
    // counts as damaged and no part of it is loaded.
    std::filesystem::resize_file(File(0), size - 5);
    Data::ResetForTests();
    Data::Init();
    EXPECT_FALSE(Data::HasKey("name"));
    EXPECT_EQ(Leftovers(".damaged-"), 1);
}

TEST_F(SaveFile, ChangingProfileSavesTheOldAndLoadsTheNew) {
    Data::Init();
    Data::Save<int>("level", 4);
    Data::ChangeProfile(3);
    EXPECT_TRUE(std::filesystem::exists(File(3)));
    EXPECT_FALSE(Data::HasKey("level"));
    Data::ChangeProfile(0);
    // No explicit save was made, so the 4 can only come from the write that ChangeProfile did on
    // leaving.
    EXPECT_EQ(Data::Load<int>("level"), 4);
    const auto written = std::filesystem::last_write_time(File(0));
    // Changing to the profile that is already active must not rewrite its file, hence the same
    // write time.
    Data::ChangeProfile(0);
    EXPECT_EQ(std::filesystem::last_write_time(File(0)), written);
}

TEST_F(SaveFile, AFailedLoadKeepsTheCurrentProfile) {
    Data::Init();
    Data::Save<int>("level", 4);
    std::filesystem::create_directory(File(2)); // a folder where the file should be: it cannot be read
    EXPECT_ANY_THROW(Data::ChangeProfile(2));
    EXPECT_EQ(Data::Profile(), 0);
    EXPECT_EQ(Data::Load<int>("level"), 4);
    // Goes to profile 0, which the failed change left active.
    Data::Save();
    Data::ResetForTests();
    Data::Init();
    EXPECT_EQ(Data::Load<int>("level"), 4);
}

TEST_F(SaveFile, SaveListenersMayStillChangeTheMap) {
    Data::Init();
    // This overload only puts a value in the map and does not start another write. Listeners run
    // before the map is written, so "late" is part of the same save.
    Data::OnSaveEvent.Add(Tamsel::MakeAction([] { Data::Save<int>("late", 9); }));
    Data::Save();
    Data::ResetForTests();
    Data::Init();
    EXPECT_EQ(Data::Load<int>("late"), 9);
}

} // namespace
