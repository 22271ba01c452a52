// A profile damaged between two runs: the files torn, truncated or replaced with rubbish, a stale lock, and stored
// values of the wrong kind or out of range. The game starts on it with a warning at most, sets a damaged file
// aside rather than write over it, and a player gets into a level and wins it.
#include "campaign.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/profile.h"
#include "engine/support/temp_folder.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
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

const Damage kDamages[] = {
    {"StoreTruncated", engine::Preferences::kFileName, Half, {}, true},
    {"StoreRubbish", engine::Preferences::kFileName, Rubbish, {}, true},
    {"StoreJournalRubbish", "preferences.sqlite-wal", Rubbish, {}, false},
    {"SaveFileRubbish", "masterdata_0.data", Rubbish, {}, true},
    {"StoreBitsFlipped", engine::Preferences::kFileName, Flipped, {}, true},
    {"SaveFileEmpty", "masterdata_0.data", Nothing, {}, false},
    {"ServiceJournalRubbish", "journal.jsonl", Rubbish, {}, false},
    {"ConsentRubbish", "consent", Rubbish, {}, false},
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

class DamagedProfile : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedProfile, StartsWithAWarningAtMostKeepsTheDamagedFileAndPlaysOn) {
    const Damage& damage = GetParam();
    test_support::TempFolder profile;
    {
        test::Campaign first(profile.Path(), {}, {});
        const auto why = first.PlayThrough(kLevelPlayed - 1);
        ASSERT_FALSE(why) << *why;
        first.Host().RunFrames(playtest::kFramesPerSecond);
    }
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

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedProfile, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
