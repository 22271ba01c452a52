// The game in each of its languages: every language has every term, the game starts in the system's language
// or the player's pick, the settings screen switches it, and no screen's text spills out of its place.
#include "engine/content/assets.h"
#include "engine/content/node.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/localization.h"
#include "engine/ui/text.h"
#include "game/flow/game_manager.h"
#include "game/screens/challenge/challenge_screens.h"
#include "game/screens/home/popup_home.h"
#include "game/screens/popup_controller.h"
#include "game/screens/settings/popup_setting.h"
#include "game/state/data.h"
#include "phone_game.h"
#include "platform/services/service_settings.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The names of the files under text/. English is the measure for the others, and the settings
// arrows are expected to step through the languages in this same order.
const std::vector<std::string> kLanguages = {"en", "es", "fr", "de", "pt"};
// Stands in for the number in a label's {value} place when the screens are measured.
constexpr const char* kWideNumber = "188";

// Turns nested maps into paths, so that "one" inside "win_levels" inside "Tasks" becomes
// "Tasks/win_levels/one". The top level has no prefix and so gets no leading slash. A value that
// is neither a map nor a scalar is kept as an empty text, which the test of the terms then
// reports.
void Flatten(const engine::Node& n, const std::string& prefix, std::map<std::string, std::string>& out) {
    if (n.IsMap()) {
        for (const auto& [key, value] : n.Entries())
            Flatten(value, prefix.empty() ? key : prefix + "/" + key, out);
    } else {
        out[prefix] = n.IsScalar() ? n.Scalar() : "";
    }
}

// Reads the language's own file and does not ask Localization, so the result is what that file
// holds and does not depend on the language in use.
std::map<std::string, std::string> Terms(const std::string& language) {
    const std::string path = "text/" + language + ".yaml";
    std::map<std::string, std::string> terms;
    Flatten(engine::ParseYamlFile(engine::Assets::Resolve(path).string(), path), "", terms);
    return terms;
}

// The names in braces, without the braces. Being a set, it ignores order and repeats: "{value} of
// {total}" and "{total}: {value}" give the same places, so a translation is free to reorder its
// sentence.
std::set<std::string> Places(const std::string& text) {
    std::set<std::string> out;
    static const std::regex place(R"(\{(\w+)\})");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), place); it != std::sregex_iterator(); ++it)
        out.insert((*it)[1]);
    return out;
}

TEST(Languages, EveryLanguageHasEveryEnglishTermWithTheSamePlaces) {
    const auto english = Terms("en");
    // English is compared with itself too, which is how an empty English text is found.
    for (const std::string& language : kLanguages) {
        const auto terms = Terms(language);
        for (const auto& [term, text] : english) {
            auto it = terms.find(term);
            // Recorded without stopping, so one run lists every missing term; the iterator must
            // not be read past this point.
            if (it == terms.end()) {
                ADD_FAILURE() << language << " lacks " << term;
                continue;
            }
            EXPECT_FALSE(it->second.empty()) << language << " " << term;
            // A singular may say "once" where the number would be; every other form keeps the places.
            if (!term.ends_with("/one")) {
                EXPECT_EQ(Places(it->second), Places(text)) << language << " " << term;
            }
        }
        // The other direction: a misspelled term shows up twice, as lacking under its right name
        // and as added under the wrong one.
        for (const auto& [term, text] : terms)
            EXPECT_TRUE(english.contains(term)) << language << " adds " << term;
    }
}

TEST(Languages, EveryTermTheContentNamesExists) {
    const auto english = Terms("en");
    static const std::regex named(R"(term: ([A-Za-z0-9_/]+))");
    // Two steps up from text/en.yaml is the content root, so the search covers every YAML file of
    // the content and not just the texts.
    const fs::path root = engine::Assets::Resolve("text/en.yaml").parent_path().parent_path();
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".yaml") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // The regex iterator points into the string it searches, so the text needs a name that
        // outlives the loop; a temporary would be gone after the first step.
        const std::string content = text.str();
        for (auto it = std::sregex_iterator(content.begin(), content.end(), named); it != std::sregex_iterator();
             ++it) {
            const std::string term = (*it)[1];
            // A counted term is a map of its plural forms, so content names "Tasks/win_levels"
            // while the flattened file has "Tasks/win_levels/other".
            EXPECT_TRUE(english.contains(term) || english.contains(term + "/other"))
                << entry.path().lexically_relative(root).string() << " names " << term;
        }
    }
}

TEST(Languages, CountsTakeTheirLanguagesPluralAndNumberFormat) {
    // One count for the singular and one with a thousands separator. French takes its singular for
    // 0 as well, and groups its digits with a no-break space, so an ordinary space there would
    // fail.
    struct Case {
        const char *language, *count, *expected;
    } cases[] = {
        {"en", "1", "Win 1 level"},     {"en", "12500", "Win 12,500 levels"},
        {"es", "1", "Gana 1 nivel"},    {"es", "12500", "Gana 12.500 niveles"},
        {"fr", "0", "Gagne 0 niveau"},  {"fr", "12500", "Gagne 12\u00a0500 niveaux"},
        {"de", "1", "Gewinne 1 Level"}, {"de", "12500", "Gewinne 12.500 Level"},
        {"pt", "1", "Vença 1 fase"},    {"pt", "12500", "Vença 12.500 fases"},
    };
    for (const Case& c : cases) {
        engine::Localization::SetLanguage(c.language);
        EXPECT_EQ(engine::Localization::Translate("Tasks/win_levels", {{"value", c.count}}), c.expected)
            << c.language << " " << c.count;
    }
    // The language is shared by the whole process and would otherwise stay Portuguese for the next
    // test.
    engine::Localization::SetLanguage("en");
}

using test::Shape;

// Each test here runs once for each screen shape listed at the end of the file.
class GameLanguages : public test::PhoneGame {
protected:
    // The services get the system's language before the game launches, because the game picks its
    // language as it starts.
    void LaunchHome(const std::string& system) {
        platform::ServiceSettings settings;
        settings.language = system;
        platform::Services::Use(settings);
        StartAtLevel(3);
        // The class name is needed: this method hides the base one of the same name, and a bare
        // call would look for the version that takes a language.
        PhoneGame::LaunchHome();
    }
};

TEST_P(GameLanguages, TheGameStartsInTheSystemsLanguageWhenItHasItsTexts) {
    LaunchHome("de");
    EXPECT_EQ(engine::Localization::Language(), "de");
    const auto* home = game::PopupController::Instance()->Get<game::PopupHome>();
    ASSERT_NE(home, nullptr);
    // The label is read as well as the setting, which shows that the choice reached the screen.
    EXPECT_EQ(home->transform().Find("Play/Label")->object().GetComponent<engine::Text>()->text, "Spielen");
}

// No text file has this name, so the game has to fall back.
TEST_P(GameLanguages, AnUnknownSystemLanguageStartsInEnglish) {
    LaunchHome("xx");
    EXPECT_EQ(engine::Localization::Language(), "en");
}

TEST_P(GameLanguages, TheSettingsArrowsSwitchTheLanguageAndThePickIsKept) {
    // Stored before the launch and different from the system's German, so French can come only
    // from the player's pick.
    ASSERT_FALSE(host->SetPreference("LANGUAGE", "\"fr\""));
    LaunchHome("de");
    EXPECT_EQ(engine::Localization::Language(), "fr") << "the player's pick over the system's";
    ASSERT_TRUE(TapButton("Settings"));
    Seconds(0.6f);
    auto* settings = game::PopupController::Instance()->Get<game::PopupSetting>();
    ASSERT_TRUE(settings && settings->object().ActiveSelf());
    engine::Transform* name = settings->transform().Find("Panel/Language/Name");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->object().GetComponent<engine::Text>()->text, "Français");
    // From French one step on is German.
    ASSERT_TRUE(TapButton("Next"));
    EXPECT_EQ(engine::Localization::Language(), "de");
    // The kept pick has to change along with the language in use, or the next start would go back
    // to French.
    EXPECT_EQ(game::Data::Language(), "de");
    EXPECT_EQ(name->object().GetComponent<engine::Text>()->text, "Deutsch");
    auto* title = settings->transform().Find("Panel/Title/Label")->object().GetComponent<engine::Text>();
    EXPECT_EQ(title->text, "Optionen") << "every label on screen follows at once";
    // Two steps back from German pass French and end on Spanish.
    ASSERT_TRUE(TapButton("Previous"));
    ASSERT_TRUE(TapButton("Previous"));
    EXPECT_EQ(engine::Localization::Language(), "es");
    // Four steps on from Spanish are French, German, Portuguese and, round the end, English.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(TapButton("Next"));
    EXPECT_EQ(engine::Localization::Language(), "en") << "past the last it comes round to the first";
}

// Every text of every screen, shown or not, in every language: none may spill out of its rectangle. Texts that
// code fills keep their content placeholders here, which are as long as what the code writes.
TEST_P(GameLanguages, NoScreenTextSpillsOutOfItsPlaceInAnyLanguage) {
    LaunchHome("en");
    std::vector<std::string> spills;
    int checked = 0;
    for (const std::string& language : kLanguages) {
        engine::Localization::SetLanguage(language);
        for (const auto& popup : game::PopupController::Instance()->popups) {
            const game::Popup* screen = popup.Get();
            if (!screen) continue;
            // A screen never shown has not woken yet: its labels take their terms as showing it would.
            // Places the code fills get a wide number of the kind it writes (a level, a day, a count).
            for (engine::LocalizedText* label : screen->object().GetComponentsInChildren<engine::LocalizedText>(true))
                if (!label->term.empty()) label->SetParameter("value", kWideNumber);
            // The argument takes in inactive objects too, so hidden panels and screens that were
            // never opened are measured.
            for (engine::Text* text : screen->object().GetComponentsInChildren<engine::Text>(true)) {
                // The order of the conditions counts: empty texts are left out, and the counter
                // goes up before the measuring, so texts that fit are counted as well as those
                // that spill.
                if (!text->text.empty() && ++checked && text->Overflows())
                    spills.push_back(language + " " + text->transform().Path() + ": \"" + text->text + "\"");
            }
        }
    }
    engine::Localization::SetLanguage("en");
    // Guards against passing with nothing measured. The count runs over all five languages, so 500
    // is about a hundred texts in each.
    EXPECT_GT(checked, 500) << "the screens' texts were all seen";
    std::string list;
    for (const std::string& s : spills)
        list += "\n  " + s;
    EXPECT_TRUE(spills.empty()) << spills.size() << " texts spill over:" << list;
}

// The messages the leaderboard, the name entry and the challenge's stages write from code are empty in their
// screens' files, so the check above never sees them: each is written here, with a wide error code, into the label that
// shows it.
TEST_P(GameLanguages, TheMessagesWrittenByCodeFitTheirPlaceInAnyLanguage) {
    LaunchHome("en");
    // The screen is the name of the popup's object, the label is a path below it. Several messages
    // share one label, so each is written and measured before the next replaces it.
    const struct {
        const char *screen, *label, *term;
    } messages[] = {
        {"PopupNotification", "Panel/Message", "Screen/Leaderboard/LoginFailed"},
        {"PopupNotification", "Panel/Message", "Screen/Leaderboard/OwnWorldFailed"},
        {"PopupNotification", "Panel/Message", "Screen/Leaderboard/OwnCountryFailed"},
        {"PopupNotification", "Panel/Message", "Screen/Leaderboard/WorldFailed"},
        {"PopupNotification", "Panel/Message", "Screen/Leaderboard/CountryFailed"},
        {"PopupLeaderboard", "Panel/Warning", "Screen/Leaderboard/NoFriends"},
        {"PopupEnterName", "Frame/Warning", "Screen/EnterName/TooLong"},
        {"PopupEnterName", "Frame/Warning", "Screen/EnterName/Blank"},
        {"PopupEnterName", "Frame/Warning", "Screen/EnterName/NameTaken"},
        {"PopupEnterName", "Frame/Warning", "Screen/EnterName/SaveFailed"},
        {"PopupChallenge", "Templates/Stage/Status", game::ChallengeItem::LevelWonString},
        {"PopupChallenge", "Templates/Stage/Status", game::ChallengeItem::LevelUnlockString},
        {"PopupChallenge", "Templates/Stage/Status", game::ChallengeItem::LevelLockString},
    };
    std::vector<std::string> spills;
    for (const std::string& language : kLanguages) {
        engine::Localization::SetLanguage(language);
        for (const auto& m : messages) {
            engine::Text* text = nullptr;
            for (const auto& popup : game::PopupController::Instance()->popups)
                if (popup.Get() && popup->object().Name() == m.screen)
                    if (engine::Transform* found = popup->transform().Find(m.label))
                        text = found->object().GetComponent<engine::Text>();
            // A renamed screen, a moved label or a label without a text all end here as null, and
            // the message names the place.
            ASSERT_NE(text, nullptr) << m.screen << "/" << m.label;
            // Asked separately, because whatever Translate gives for an absent term might still
            // fit its label.
            EXPECT_TRUE(engine::Localization::Has(m.term)) << language << " lacks " << m.term;
            // The error code is one word of 18 letters, with no space at which a line could break.
            text->SetText(engine::Localization::Translate(m.term, {{"value", "ServiceUnavailable"}}));
            if (text->Overflows()) spills.push_back(language + " " + m.term + ": \"" + text->text + "\"");
        }
    }
    engine::Localization::SetLanguage("en");
    std::string list;
    for (const std::string& s : spills)
        list += "\n  " + s;
    EXPECT_TRUE(spills.empty()) << spills.size() << " messages spill over:" << list;
}

// A narrow phone and a 3:4 screen of the same height, 442 and 720 wide, since a text that fits one
// layout may spill in the other.
INSTANTIATE_TEST_SUITE_P(Aspects, GameLanguages, ::testing::Values(Shape{442, 960}, Shape{720, 960}), test::ShapeName);

} // namespace
