// Content files mutated after the build: torn, filled with rubbish, with a field of the wrong kind or a reference
// to nothing. The game does not crash: it names the file in a clear message, or carries on where the file is
// one it can do without. Each case runs in a program of its own over a copy of the content.
#include "campaign.h"
#include "engine/storage/files.h"
#include "engine/support/temp_folder.h"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Mutation {
    const char* name;
    /// The content file changed, and the level the player then tries to play.
    const char* file;
    int level;
    std::function<std::string(const std::string&)> mutate;
};

/// Cut off past its middle, inside a braced mapping, as a copy stopped part-way leaves it: what remains cannot be
/// read as a whole file (a cut between two lines would leave a shorter file that is still whole).
std::string Torn(const std::string& b) {
    const std::size_t brace = b.find('{', b.size() / 2);
    return b.substr(0, brace == std::string::npos ? b.size() / 2 : brace + 1);
}
std::string Rubbish(const std::string& b) { return std::string(b.size(), '\x01'); }
std::string Replaced(const std::string& b, const std::string& from, const std::string& to) {
    std::string out = b;
    if (auto at = out.find(from); at != std::string::npos) out.replace(at, from.size(), to);
    return out;
}

const Mutation kMutations[] = {
    {"LevelTorn", "levels/level_2.yaml", 2, Torn},
    {"LevelRubbish", "levels/level_2.yaml", 2, Rubbish},
    {"LevelFieldOfTheWrongKind", "levels/level_2.yaml", 2,
     [](const std::string& b) { return Replaced(b, "targetMultiNumber: 18", "targetMultiNumber: plenty"); }},
    {"LevelReferenceToNothing", "levels/level_2.yaml", 2,
     [](const std::string& b) { return Replaced(b, "\"@Packs\"", "\"@NoSuchThing\""); }},
    {"LevelEmpty", "levels/level_2.yaml", 2, [](const std::string&) { return std::string(); }},
    {"PinPictureRubbish", "pictures/pins/pin_1_body.png", 2, Rubbish},
    {"TuningTorn", "catalogs/game_config.yaml", 1, Torn},
    {"TuningOfTheWrongKind", "catalogs/game_config.yaml", 1,
     [](const std::string& b) { return Replaced(b, "maxLevel: ", "maxLevel: many #"); }},
    {"TextsRubbish", "text/en.yaml", 1, Rubbish},
    {"WinScreenTorn", "screens/result/popup_win.yaml", 1, Torn},
    {"LevelSceneRubbish", "scenes/game_play.yaml", 1, Rubbish},
    {"MusicRubbish", "sounds/BG_Ingame.ogg", 1, Rubbish},
};

/// In the program of its own: plays the level over the mutated content and exits 0 when the game named the file
/// in a message, 1 when it played on without a word, 2 when it said something that does not name the file.
[[noreturn]] void PlayMutated(const Mutation& m) {
    std::string said;
    const std::string file = fs::path(m.file).filename().string();
    bool named = false;
    engine::Log::AddListener([&](engine::LogLevel level, std::string_view text) {
        if (level < engine::LogLevel::Warning) return;
        said = std::string(text);
        named |= said.find(file) != std::string::npos;
    });
    test::Campaign player(std::string("content_") + m.name);
    if (m.level > 1) player.StartAt(m.level);
    const auto why = player.PlayThrough(m.level);
    if (why) {
        named |= why->find(file) != std::string::npos;
        if (said.empty()) said = *why;
    }
    std::fprintf(stderr, "mutated %s: %s\n", m.file, said.empty() ? "(nothing said)" : said.c_str());
    ::_exit(named ? 0 : said.empty() ? 1 : 2);
}

class DamagedContent : public ::testing::TestWithParam<Mutation> {};

TEST_P(DamagedContent, IsNamedInAClearMessageOrDoneWithoutAndNeverCrashesTheGame) {
    const Mutation& m = GetParam();
    if (std::getenv("PP_MUTATED_CHILD")) PlayMutated(m);
    // A copy of the content that shares every file but the mutated one.
    test_support::TempFolder copy;
    const fs::path content = copy / "content";
    const std::string from = std::getenv("PP_CONTENT") ? std::getenv("PP_CONTENT") : "content";
    ASSERT_EQ(std::system(("cp -al '" + from + "' '" + content.string() + "'").c_str()), 0);
    const fs::path file = content / m.file;
    const std::string bytes = engine::Files::ReadAll(file);
    fs::remove(file);
    engine::Files::WriteAtomic(file, m.mutate(bytes));
    ASSERT_EQ(engine::Files::ReadAll(fs::path(from) / m.file), bytes) << "the shipped file was changed";

    const std::string saved = from;
    ::setenv("PP_CONTENT", content.c_str(), 1);
    const std::string filter = std::string("*DamagedContent.*/") + m.name;
    const int status = test_support::RunSelf(filter.c_str(), "PP_MUTATED_CHILD", "1");
    ::setenv("PP_CONTENT", saved.c_str(), 1);
    EXPECT_NE(status, -1) << "the game crashed";
    EXPECT_NE(status, 2) << "the game's message does not name the file";
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedContent, ::testing::ValuesIn(kMutations),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
