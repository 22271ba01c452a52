// The debug screen's number fields take whole numbers only; anything else leaves the setting alone.
#include "game/screens/debug/popup_debug.h"

#include <gtest/gtest.h>
#include <optional>
#include <string_view>

namespace {

struct Case {
    std::string_view text;
    std::optional<int> number;
};

TEST(PopupDebug, ANumberFieldReadsWholeNumbersAndIgnoresEverythingElse) {
    const Case cases[] = {
        {"12", 12},
        {"0", 0},
        {"-3", -3},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"12a", std::nullopt},
        {" 7", std::nullopt},
        {"99999999999", std::nullopt},
        {"2147483647", 2147483647},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::PopupDebug::ParseNumber(c.text), c.number) << "'" << c.text << "'";
}

} // namespace
