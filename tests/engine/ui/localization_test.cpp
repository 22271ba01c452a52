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
        root = std::filesystem::temp_directory_path() / ("pp_text_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "text");
        Write("en",
              "Shop:\n  Title: Shop\n  Price: \"{coins} coins\"\nDaily: \"Day {day}: {coins} coins\"\nOnlyEn: Hello\n");
        Write("fr", "Shop:\n  Title: Boutique\n  Price: \"{coins} pièces\"\nDaily: \"Jour {day} : {coins} pièces\"\n");
        engine::Assets::SetContentRoot(root);
        engine::Localization::Reset();
        warnings = engine::Log::WarningCount();
    }
    void TearDown() override {
        engine::Localization::Reset();
        engine::Assets::SetContentRoot(previous);
        std::filesystem::remove_all(root);
        UiFixture::TearDown();
    }
    void Write(const std::string& code, const std::string& yaml) {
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
    EXPECT_EQ(Localization::Translate("Shop/Price", {{"coins", "90"}}), "90 pièces");
    EXPECT_EQ(Localization::Format("{a} {missing}", {{"a", "x"}}), "x {missing}");
}

TEST_F(LocalizationTest, AMissingTermFallsBackAndIsLoggedOnce) {
    using engine::Localization;
    Localization::SetLanguage("fr");
    EXPECT_EQ(Localization::Translate("OnlyEn"), "Hello");
    EXPECT_EQ(Localization::Translate("OnlyEn"), "Hello");
    EXPECT_EQ(engine::Log::WarningCount(), warnings + 1);
    EXPECT_EQ(Localization::Translate("Nowhere/Term"), "Nowhere/Term");
    EXPECT_EQ(engine::Log::WarningCount(), warnings + 2);
    EXPECT_THROW(Localization::SetLanguage("xx"), engine::ContentError);
    EXPECT_EQ(Localization::Language(), "fr");
}

TEST_F(LocalizationTest, LocalizedTextFollowsTheLanguage) {
    auto& r = Rect("Title", {400, 100});
    auto& text = r.object().AddComponent<engine::Text>();
    auto& term = r.object().AddComponent<engine::LocalizedText>();
    term.SetTerm("Shop/Title");
    EXPECT_EQ(text.text, "Shop");
    engine::Localization::SetLanguage("fr");
    EXPECT_EQ(text.text, "Boutique");
    term.SetTerm("Shop/Price");
    term.SetParameter("coins", "12");
    EXPECT_EQ(text.text, "12 pièces");
    r.object().DestroyImmediate();
    engine::Localization::SetLanguage("en"); // no one left to hear it
}

} // namespace
