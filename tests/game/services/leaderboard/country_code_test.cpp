// The countries of the leaderboard: every code has its flag and name, and any text finds an entry.
#include "engine/content/assets.h"
#include "engine/fixture.h"
#include "engine/render/sprite.h"
#include "game/services/leaderboard/country_code.h"

#include <gtest/gtest.h>

namespace Tamsel::GameService {
namespace {

// Each test gets a freshly built fixture, so the initializer below runs once per test, after the
// EngineTest base is constructed and before SetUp.
class CountryCodeTest : public test::EngineTest {
protected:
    std::shared_ptr<CountryCode> countries = engine::Assets::Load<CountryCode>(CountryCode::kPath);
};

TEST_F(CountryCodeTest, TheAssetHoldsEveryCodeInOrderWithAFlagAndAName) {
    // Asserted, not expected, because the loop below indexes the list up to kCountryCount and
    // would run past the end of a shorter one.
    ASSERT_EQ(countries->countryCodeDatas.size(), static_cast<std::size_t>(kCountryCount));
    for (int i = 0; i < kCountryCount; ++i) {
        const CountryCodeData& entry = countries->countryCodeDatas[static_cast<std::size_t>(i)];
        // Position matters as well as content, because a numeric text such as "225" is looked up
        // by place.
        EXPECT_EQ(entry.code, kCountryCodes[static_cast<std::size_t>(i)]);
        EXPECT_TRUE(entry.icon) << entry.code;
        EXPECT_FALSE(entry.name.empty()) << entry.code;
    }
}

// Codes match exactly, so "us" and "US " both miss. A whole number counts as a position: "225"
// gives US and "0" gives AD. Numbers outside the list, below zero or too long for an int fall back
// to AD, as does "7x", whose leading digit is not taken alone.
TEST_F(CountryCodeTest, ATextThatNamesNoCountryGivesTheFirstEntry) {
    const struct {
        const char* text;
        const char* code;
    } cases[] = {
        {"US", "US"},  {"225", "US"}, {"ZW", "ZW"}, {"0", "AD"},           {"", "AD"},   {"us", "AD"},
        {"US ", "AD"}, {"242", "AD"}, {"-1", "AD"}, {"99999999999", "AD"}, {"7x", "AD"}, {"<b>FR</b>", "AD"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(countries->Get(c.text).code, c.code) << '"' << c.text << '"';
}

} // namespace
} // namespace Tamsel::GameService
