/*
 * Runs the localization code against three small YAML tables, so the expected strings sit beside
 * the tests that check them. Setup writes the tables to a temporary directory, makes it the
 * content root and resets the localization state; teardown resets again and restores the old root
 * before deleting the directory. The tests look up terms, switch languages and compare warning
 * counts with a baseline taken at the end of setup. The last two check that text components
 * measure themselves and follow the language.
 */
#include "engine/content/assets.h"
#include "engine/ui/localization.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

#include <filesystem>
#include <fstream>

namespace {

class LocalizationTest : public ui_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        previous = engine::Assets::ContentRoot();
        // The process id keeps test processes running side by side out of each other's directory.
        // Tests within one process reuse the path in turn, since teardown removes it.
        root = std::filesystem::temp_directory_path() / ("pp_text_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "text");
        Write("en",
              "Shop:\n  Title: Shop\n  Price: \"{coins} coins\"\nDaily: \"Day {day}: {coins} coins\"\nOnlyEn: Hello\n"
              "Win:\n  one: \"Win one level\"\n  other: \"Win {value} levels\"\nOnlyOther:\n  other: \"{value} x\"\n"
              "Language:\n  Thousands: \",\"\n");
        Write("fr", "Shop:\n  Title: Boutique\n  Price: \"{coins} pièces\"\nDaily: \"Jour {day} : {coins} pièces\"\n"
                    "Win:\n  one: \"{value} niveau\"\n  other: \"{value} niveaux\"\n"
                    "Language:\n  Thousands: \" \"\n");
        Write("de", "Win:\n  one: \"{value} Level\"\n  other: \"{value} Level\"\nLanguage:\n  Thousands: \".\"\n");
        engine::Assets::SetContentRoot(root);
        engine::Localization::Reset();
        // Tests compare against this baseline, so a warning logged during setup does not count.
        warnings = engine::Log::WarningCount();
    }
    void TearDown() override {
        engine::Localization::Reset();
        engine::Assets::SetContentRoot(previous);
        std::filesystem::remove_all(root);
        UiFixture::TearDown();
    }
    void Write(const std::string& code, const std::string& yaml) {
        // The stream is a temporary, so the file is flushed and closed when this statement ends,
        // before the engine reads it.
        std::ofstream(root / "text" / (code + ".yaml")) << yaml;
    }
    std::filesystem::path root, previous;
    int warnings = 0;
};

TEST_F(LocalizationTest, TermsTakeParametersInTheCurrentLanguage) {
    using engine::Localization;
    EXPECT_EQ(Localization::Translate("Daily", {{"day", "3"}, {"coins", "250"}}), "Day 3: 250 coins");
    Localization::SetLanguage("fr");
    EXPECT_EQ(Localization::Language(), "fr");
    // The slash steps into nested keys: Price under Shop.
    EXPECT_EQ(Localization::Translate("Shop/Price", {{"coins", "90"}}), "90 pièces");
    EXPECT_EQ(Localization::Format("{a} {missing}", {{"a", "x"}}), "x {missing}");
}

TEST_F(LocalizationTest, AMissingTermFallsBackAndIsLoggedOnce) {
    using engine::Localization;
    Localization::SetLanguage("fr");
    EXPECT_EQ(Localization::Translate("OnlyEn"), "Hello");
    // The repeat must log nothing: the count below is one above the baseline, not two.
    EXPECT_EQ(Localization::Translate("OnlyEn"), "Hello");
    EXPECT_EQ(engine::Log::WarningCount(), warnings + 1);
    EXPECT_EQ(Localization::Translate("Nowhere/Term"), "Nowhere/Term");
    EXPECT_EQ(engine::Log::WarningCount(), warnings + 2);
    // There is no xx.yaml, so the switch throws, and it must leave French in force.
    EXPECT_THROW(Localization::SetLanguage("xx"), engine::ContentError);
    EXPECT_EQ(Localization::Language(), "fr");
}

TEST_F(LocalizationTest, PluralFormsFollowTheLanguagesRuleAndNumbersItsSeparator) {
    using engine::Localization;
    // Counts are strings because parameters are text. Zero is plural in English but singular in
    // French, and a count that is no number, such as abc, takes the general form and goes in
    // unchanged.
    struct Case {
        const char* language;
        const char* count;
        const char* expected;
    } cases[] = {
        {"en", "1", "Win one level"},
        {"en", "0", "Win 0 levels"},
        {"en", "12500", "Win 12,500 levels"},
        {"fr", "0", "0 niveau"},
        {"fr", "1", "1 niveau"},
        {"fr", "2", "2 niveaux"},
        {"fr", "1500", "1 500 niveaux"},
        {"de", "1000000", "1.000.000 Level"},
        {"en", "abc", "Win abc levels"},
    };
    for (const Case& c : cases) {
        Localization::SetLanguage(c.language);
        EXPECT_EQ(Localization::Translate("Win", {{"value", c.count}}), c.expected) << c.language << " " << c.count;
    }
    Localization::SetLanguage("en");
    EXPECT_TRUE(Localization::Has("Win"));
    EXPECT_EQ(Localization::Translate("OnlyOther", {{"value", "1"}}), "1 x") << "a term with only one form uses it";
    EXPECT_EQ(Localization::Translate("Win"), "Win {value} levels") << "no count: the general form";
    // The sign is not a digit to group: 1234 splits as 1 and 234, while 999 is too short for a
    // separator.
    EXPECT_EQ(Localization::Number(-1234), "-1,234");
    EXPECT_EQ(Localization::Number(999), "999");
    // None of the lookups above may fall back, so the count is still the baseline.
    EXPECT_EQ(engine::Log::WarningCount(), warnings);
}

TEST_F(LocalizationTest, ATextKnowsWhenItSpillsOutOfItsRect) {
    auto& r = Rect("Label", {300, 80});
    auto& text = r.object().AddComponent<engine::Text>();
    text.fontSize = 40;
    text.SetText("Play");
    EXPECT_FALSE(text.Overflows());
    text.SetText("Ein ziemlich langes Wort: Überraschungsgeschenk");
    EXPECT_TRUE(text.Overflows()) << "wrapped into more lines than the rect holds";
    // The fields are written directly from here on, so Overflows has to work from their current
    // values and not from a result kept since SetText.
    text.wrap = false;
    text.SetText("Überraschungsgeschenke");
    EXPECT_TRUE(text.Overflows()) << "one line too wide";
    text.bestFit = true;
    text.minSize = 10;
    text.maxSize = 40;
    EXPECT_FALSE(text.Overflows()) << "best fit shrinks it until it fits";
    // At size 36 the 22 letters would have to average under 14 units each to fit in 300.
    text.minSize = 36;
    EXPECT_TRUE(text.Overflows()) << "but no smaller than its least size";
    r.object().DestroyImmediate();
}

TEST_F(LocalizationTest, LocalizedTextFollowsTheLanguage) {
    auto& r = Rect("Title", {400, 100});
    auto& text = r.object().AddComponent<engine::Text>();
    auto& term = r.object().AddComponent<engine::LocalizedText>();
    term.SetTerm("Shop/Title");
    EXPECT_EQ(text.text, "Shop");
    // No frame runs between the switch and the check, so the component must rewrite its text
    // during the call.
    engine::Localization::SetLanguage("fr");
    EXPECT_EQ(text.text, "Boutique");
    term.SetTerm("Shop/Price");
    term.SetParameter("coins", "12");
    EXPECT_EQ(text.text, "12 pièces");
    // Destroyed before the last switch, so a subscription that outlived its component would be
    // called there on a dead object.
    r.object().DestroyImmediate();
    engine::Localization::SetLanguage("en"); // no one left to hear it
}

} // namespace
