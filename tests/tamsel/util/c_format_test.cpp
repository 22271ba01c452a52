/*
 * Pins down the exact text that number, clock, vector and array formatting give, and the values or
 * exceptions that come from reading text. The functions under test are called with literal input
 * and compared with literal output, so the tests share no state and run in any order. Loops over
 * tables stream the input into the failure message, which tells a broken row from its neighbours.
 */
#include "tamsel/util/c_format.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

namespace C = Tamsel::C;

// Digits past the second decimal are cut off: 1239 gives 1.23K, where rounding would give 1.24K.
TEST(CFormat, LargeNumbersAreShortenedWithoutRounding) {
    const std::pair<long long, const char*> numbers[] = {{999, "999"},
                                                         {1000, "1K"},
                                                         {1200, "1.2K"},
                                                         {1239, "1.23K"},
                                                         {12345, "12.34K"},
                                                         {123456, "123.45K"},
                                                         {1234567, "1.23M"},
                                                         {-1234, "-1.23K"},
                                                         {-999, "-999"},
                                                         {0, "0"},
                                                         {1234567890123LL, "1.23T"}};
    for (const auto& [n, text] : numbers)
        EXPECT_EQ(C::ToAlphabet(n), text) << n;
    // Past T the suffix is a pair of letters that advances every three digits. Sixteen digits give
    // AA and nineteen give AB; 94 digits are 26 steps past AA, so the second letter wraps and the
    // first moves on to BA.
    EXPECT_EQ(C::ToAlphabet("1234567890123456"), "1.23AA");
    EXPECT_EQ(C::ToAlphabet("12345678901234567"), "12.34AA");
    EXPECT_EQ(C::ToAlphabet("1234567890123456789"), "1.23AB");
    EXPECT_EQ(C::ToAlphabet(std::string(94, '1')), "1.11BA");
    EXPECT_EQ(C::ToAlphabet("1234.99"), "1.23K");
    EXPECT_EQ(C::ToAlphabet("-1234"), "-1.23K");
    EXPECT_THROW((void)C::ToAlphabet(""), std::out_of_range);
    EXPECT_THROW((void)C::ToAlphabet("12a4"), std::invalid_argument);
}

TEST(CFormat, ClockTexts) {
    struct Case {
        float t;
        bool h, m, s, ms;
        std::optional<std::string> want;
    };
    // A unit that is switched off upwards flows into the next one, so 3725 seconds without hours
    // read 62:05. Seconds do not take in missing minutes: 125 gives 05. Hours and seconds with no
    // minutes between them have no text at all.
    const Case cases[] = {
        {3725.5f, true, true, true, true, "01:02:05.500"},
        {3725, false, true, true, false, "62:05"},
        {5.05f, false, false, true, true, "05.050"},
        {125, false, false, true, false, "05"},
        {3725, true, true, true, false, "01:02:05"},
        {3725, true, false, true, false, std::nullopt},
        // A rounded 999.6 milliseconds must not read as a thousand.
        {0.9996f, false, false, true, true, "00.999"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(C::FloatToTimeString(c.t, c.h, c.m, c.s, c.ms), c.want) << c.t;
}

TEST(CFormat, TimeTextsReadBack) {
    // The reader wants a colon before the milliseconds, although the writer above puts a dot
    // there.
    EXPECT_FLOAT_EQ(C::TimeStringToFloat("01:02:03:500"), 3723.5f);
    // Hours that are not a number count as zero, leaving 2 * 60 + 3 + 0.5.
    EXPECT_FLOAT_EQ(C::TimeStringToFloat("aa:02:03:500"), 123.5f);
    EXPECT_THROW((void)C::TimeStringToFloat("1:02:03"), std::invalid_argument);
    EXPECT_THROW((void)C::TimeStringToFloat("01:02:03.500"), std::out_of_range);
}

TEST(CFormat, WhiteSpaceScans) {
    EXPECT_EQ(C::IndexOfNonWhiteSpace("  x"), 2);
    EXPECT_EQ(C::IndexOfNonWhiteSpace("   "), -1);
    EXPECT_EQ(C::IndexOfNonWhiteSpace("\xC2\xA0y"), 2); // a no-break space is white space too
    EXPECT_EQ(C::LastIndexOfNonWhiteSpace("x  "), 0);
    // The second argument is the index where the backward scan starts, here on the space.
    EXPECT_EQ(C::LastIndexOfNonWhiteSpace("ab c", 2), 1);
    EXPECT_EQ(C::LastIndexOfNonWhiteSpace(""), -1);
}

TEST(CFormat, VectorsAreTaggedTexts) {
    EXPECT_EQ(C::ParseToString(glm::ivec2(1, 2)), R"({"$v2Int":"1:2"})");
    EXPECT_EQ(C::ParseToString(glm::ivec3(1, 2, 3)), R"({"$v3Int":"1.0:2.0:3.0"})");
    EXPECT_EQ(C::ParseToString(engine::vec2(1.5f, 2)), R"({"$v2":"1.5:2.0"})");
    // The number format applies to each component, while the pattern picks components by index,
    // here the last and then the first.
    EXPECT_EQ(C::ParseToString(engine::vec4(1, 2, 3, 4), ".2f", "{3}|{0}"), R"({"$v4":"4.00|1.00"})");
    EXPECT_EQ(C::ParseToString(engine::vec3(1, 2, 3), ""), R"({"$v3":"1.0:2.0:3.0"})");
}

TEST(CFormat, ArraysAsCode) {
    EXPECT_EQ(C::ToCodeString(std::vector<int>{1, 2, 3}), "{ 1, 2, 3 }");
    EXPECT_EQ(C::ToCodeString(std::vector<std::vector<int>>{{1, 2}, {3, 4}}), "{\n\t{ 1, 2 },\n\t{ 3, 4 }\n}");
    EXPECT_EQ(C::ToCodeString(std::vector<const char*>{nullptr, "x"}), "{ null, \"x\" }");
    // An empty list gives empty text, not a pair of braces.
    EXPECT_EQ(C::ToCodeString(std::vector<int>{}), "");
    EXPECT_EQ(C::ToCodeString(std::vector<int>{7, 8}, [](int v) { return std::to_string(v * 2); }), "{ 14, 16 }");
    EXPECT_EQ(C::Format("#{:02X}{:02X}", 255, 8), "#FF08");
}

} // namespace
