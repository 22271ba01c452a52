// A profile damaged between two runs: the files torn, truncated or replaced with rubbish, a stale lock, and stored
// values of the wrong kind or out of range. The game starts on it with a warning at most, sets a damaged file
// aside rather than write over it, and a player gets into a level and wins it.
#include "campaign.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/profile.h"
#include "engine/support/temp_folder.h"

#include <csignal>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// The level the first run reaches, and so the one the damaged profile comes back to.
constexpr int kLevelPlayed = 3;

struct Damage {
    const char* name;
    /// The file the damage replaces, relative to the profile; empty when values are damaged instead.
    const char* file;
    /// What the file becomes: from the bytes it held.
    std::function<std::string(const std::string&)> bytes;
    /// Stored values of the wrong kind or out of range, set with the playtest's `set` (quoted texts).
    std::vector<std::pair<const char*, const char*>> values;
    /// True when the game must keep the damaged file, as it was, beside a fresh one.
    bool setAside;
};

std::string Half(const std::string& b) { return b.substr(0, b.size() / 2); }
std::string Rubbish(const std::string& b) { return std::string(std::max<std::size_t>(b.size(), 4096), '\x5a'); }
std::string Nothing(const std::string&) { return {}; }
std::string Flipped(const std::string& b) {
    std::string out = b;
    for (std::size_t i = out.size() / 3; i < out.size(); i += 97)
        out[i] = static_cast<char>(~out[i]);
    return out;
}
std::string DeadOwner(const std::string&) { return "999999999\n"; }
/// Reminders each with one field of another kind or past what a clock or a counter holds, and entries that are no
/// reminder at all.
std::string RemindersOfTheWrongKind(const std::string&) {
    return R"([{"id": "seven"}, {"id": 3, "title": 5}, {"id": 4, "at": "tomorrow"}, {"id": 5, "badge": "x"},
 {"id": 6, "reschedule": "yes"}, {"id": 7, "at": 9223372036854775807}, {"id": 2147483647}, 17, null, "reminder"])";
}

const Damage kDamages[] = {
    {"StoreTruncated", engine::Preferences::kFileName, Half, {}, true},
    {"StoreRubbish", engine::Preferences::kFileName, Rubbish, {}, true},
    {"StoreJournalRubbish", "preferences.sqlite-wal", Rubbish, {}, false},
    {"SaveFileRubbish", "masterdata_0.data", Rubbish, {}, true},
    {"StoreBitsFlipped", engine::Preferences::kFileName, Flipped, {}, true},
    {"SaveFileEmpty", "masterdata_0.data", Nothing, {}, false},
    {"ServiceJournalRubbish", "journal.jsonl", Rubbish, {}, false},
    {"ConsentRubbish", "consent", Rubbish, {}, false},
    {"RemindersRubbish", "notifications.json", Rubbish, {}, false},
    {"RemindersOfTheWrongKind", "notifications.json", RemindersOfTheWrongKind, {}, false},
    {"DeviceIdRubbish", "device_id", Rubbish, {}, false},
    {"StaleLock", engine::Profile::kLockName, DeadOwner, {}, false},
    {"ValuesOfTheWrongKind",
     nullptr,
     {},
     {{"CURRENCY_TOTAL", "\"lots\""},
      {"INDEX_LEVEL_CURRENT", "2.5"},
      {"CURRENT_PIN_ID", "\"gold\""},
      {"DAILY_REWARD_DAY_INDEX", "\"monday\""},
      {"VIBRATE_STATE", "\"on\""},
      {"created_timestamp", "17"}},
     false},
    {"ValuesOutOfRange",
     nullptr,
     {},
     {{"CURRENCY_TOTAL", "-500"},
      {"CURRENT_PIN_ID", "99999"},
      {"CURRENT_WOMEN_TOP_ID", "-42"},
      {"CURRENT_WOMEN_HAIR_ID", "2147483647"},
      {"DAILY_REWARD_DAY_INDEX", "1000"},
      {"GIFT_PROGRESS_AMOUNT", "-2147483648"},
      {"CURRENT_CHALLENGE_LIPSTICK_LEVEL", "-3"},
      {"LivingRoomWindow", "500"},
      {"created_timestamp", "\"31/31/31\""}},
     false},
};

/// A profile that has played a level, for the runs that follow.
void PlayFirstRun(const fs::path& profile) {
    test::Campaign first(profile, {}, {});
    const auto why = first.PlayThrough(kLevelPlayed - 1);
    ASSERT_FALSE(why) << *why;
}

class DamagedProfile : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedProfile, StartsWithAWarningAtMostKeepsTheDamagedFileAndPlaysOn) {
    const Damage& damage = GetParam();
    test_support::TempFolder profile;
    PlayFirstRun(profile.Path());
    ASSERT_EQ(engine::Log::ErrorCount(), 0);

    std::string damaged;
    if (damage.file) {
        const fs::path file = profile / damage.file;
        damaged = damage.bytes(engine::Files::Exists(file) ? engine::Files::ReadAll(file) : std::string());
        engine::Files::WriteAtomic(file, damaged);
    }
    test::Campaign again(profile.Path(), {}, {});
    for (const auto& [key, value] : damage.values)
        ASSERT_FALSE(again.Host().SetPreference(key, value));
    const int level = std::max(1, game::Data::CurrentLevel());
    const auto why = again.PlayThrough(level);
    ASSERT_FALSE(why) << *why;
    EXPECT_EQ(engine::Log::ErrorCount(), 0) << again.Where();
    if (damage.setAside) {
        const fs::path aside = profile / (std::string(damage.file) + ".damaged-1");
        ASSERT_TRUE(engine::Files::Exists(aside)) << "the damaged file was not kept";
        EXPECT_EQ(engine::Files::ReadAll(aside), damaged) << "the damaged file was written over";
    }
}

/// Every file of the profile and what it holds.
std::map<std::string, std::string> FilesOf(const fs::path& profile) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(profile))
        if (entry.is_regular_file()) files[entry.path().filename().string()] = engine::Files::ReadAll(entry.path());
    return files;
}

TEST(ReadOnlyProfile, IsRefusedWithASentenceAndNothingInItChanges) {
    test_support::TempFolder profile;
    PlayFirstRun(profile.Path());
    const auto before = FilesOf(profile.Path());
    // Immutable even to the administrator, where the file system allows it; else plain permissions.
    const std::string folder = "'" + profile.Path().string() + "'";
    const bool immutable = std::system(("chattr -R +i " + folder + " 2>/dev/null").c_str()) == 0;
    if (!immutable) fs::permissions(profile.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    if (!immutable && ::access(profile.Path().c_str(), W_OK) == 0) GTEST_SKIP() << "this user writes anywhere";
    {
        playtest::GameHost host({.profile = profile.Path()});
        const auto why = host.Prepare();
        ASSERT_TRUE(why) << "a profile that takes no files was opened";
        EXPECT_NE(why->find(profile.Path().string()), std::string::npos) << *why;
    }
    if (immutable)
        EXPECT_EQ(std::system(("chattr -R -i " + folder).c_str()), 0);
    else
        fs::permissions(profile.Path(), fs::perms::owner_all);
    EXPECT_EQ(FilesOf(profile.Path()), before);
}

/// In a program of its own, whose files may not grow past what they hold: plays on, and exits 0 once the game
/// said that it could not save.
[[noreturn]] void PlayOnAFullDisk(const fs::path& profile) {
    std::signal(SIGXFSZ, SIG_IGN);
    std::uintmax_t largest = 0;
    for (const auto& entry : fs::directory_iterator(profile))
        if (entry.is_regular_file()) largest = std::max(largest, entry.file_size());
    const rlimit full{largest + 1, largest + 1};
    ::setrlimit(RLIMIT_FSIZE, &full);
    bool said = false;
    engine::Log::AddListener([&](engine::LogLevel level, std::string_view text) {
        said |= level == engine::LogLevel::Error && text.find("could not be saved") != std::string_view::npos;
    });
    {
        test::Campaign player(profile, {}, {});
        player.PlayThrough(kLevelPlayed + 1);
        player.Host().RunFrames(playtest::kFramesPerSecond);
    }
    ::_exit(said ? 0 : 1);
}

TEST(FullProfile, SaysItCannotSaveAndWhatWasSavedBeforeStillOpens) {
    if (const char* child = std::getenv("PP_FULL_DISK_CHILD")) PlayOnAFullDisk(child);
    test_support::TempFolder profile;
    PlayFirstRun(profile.Path());
    EXPECT_EQ(test_support::RunSelf("FullProfile.*", "PP_FULL_DISK_CHILD", profile.Path().c_str()), 0)
        << "the game crashed, or never said that it could not save";
    ASSERT_FALSE(engine::Preferences::Open(profile.Path()));
    EXPECT_GE(engine::Preferences::GetInt("INDEX_LEVEL_CURRENT"), kLevelPlayed);
    engine::Preferences::Close();
    EXPECT_FALSE(engine::Files::Exists(profile / (std::string(engine::Preferences::kFileName) + ".damaged-1")));
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedProfile, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
