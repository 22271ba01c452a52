/*
 * Pins the rounding, conversion and comparison rules of DiscreteFloat and the byte order of the
 * Numerics helpers. A DiscreteFloat holds a whole number, an infinity or NaN; construction rounds
 * to the nearest whole number, while division rounds down. Conversions to bytes put the most
 * significant byte first.
 */
#include "tamsel/util/numerics.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using Tamsel::DiscreteFloat;
namespace Numerics = Tamsel::Numerics;
using Bytes = std::vector<std::uint8_t>;

TEST(DiscreteFloatTest, EveryValueIsRoundedHalfToEvenOnTheWayIn) {
    // Ties go to the even neighbour: 2.5 to 2, but 3.5 to 4. The last three cases pin results that
    // std::nearbyint would not give, 0.49999997 to 1 and 8388609 to 8388610, so swapping the
    // rounding routine changes values.
    const std::pair<float, float> cases[] = {{2.5f, 2},        {3.5f, 4},          {-2.5f, -2},         {-3.5f, -4},
                                             {2.4f, 2},        {2.6f, 3},          {-2.6f, -3},         {0.5f, 0},
                                             {0.49999997f, 1}, {8388609, 8388610}, {-8388609, -8388610}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(static_cast<float>(DiscreteFloat(in)), out) << in;
    // Negative zero equals zero, so the sign has to be checked separately.
    EXPECT_TRUE(std::signbit(static_cast<float>(DiscreteFloat(-0.5f))));
    EXPECT_TRUE(DiscreteFloat::IsPositiveInfinity(DiscreteFloat(std::numeric_limits<float>::infinity())));
    EXPECT_TRUE(DiscreteFloat::IsNaN(DiscreteFloat(std::nanf(""))));
    Tamsel::DiscreteFloat fromDouble;
    fromDouble.FromDouble(2.5);
    EXPECT_EQ(static_cast<float>(fromDouble), 2);
}

TEST(DiscreteFloatTest, ArithmeticRoundsDown) {
    // 3.5 becomes 3, where construction would give 4; -3.5 becomes -4, which rules out truncation.
    EXPECT_EQ(static_cast<float>(DiscreteFloat(7) / DiscreteFloat(2)), 3);
    EXPECT_EQ(static_cast<float>(DiscreteFloat(-7) / DiscreteFloat(2)), -4);
    EXPECT_TRUE(DiscreteFloat::IsPositiveInfinity(DiscreteFloat(1) / DiscreteFloat(0)));
    EXPECT_TRUE(DiscreteFloat::IsNaN(DiscreteFloat(0) / DiscreteFloat(0)));
    DiscreteFloat n = 4;
    ++n;
    EXPECT_EQ(static_cast<float>(n), 5);
    EXPECT_EQ(static_cast<float>(-n), -5);
}

TEST(DiscreteFloatTest, IntegersAndComparisons) {
    const DiscreteFloat inf = DiscreteFloat::PositiveInfinity, nan(std::nanf(""));
    // The argument is returned for infinity; finite values lose their sign, and NaN gives 0.
    EXPECT_EQ(inf.ToStandardMetricInt(-1), -1);
    EXPECT_EQ(DiscreteFloat(-5).ToStandardMetricInt(-1), 5);
    EXPECT_EQ(nan.ToStandardMetricInt(-1), 0);
    // Both infinities convert to the smallest int, but a finite value that is too large, such as
    // 3e9, stops at the largest.
    EXPECT_EQ(static_cast<std::int32_t>(inf), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(static_cast<std::int32_t>(DiscreteFloat::NegativeInfinity), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(static_cast<std::int32_t>(DiscreteFloat(3e9)), 2147483647);
    EXPECT_FALSE(nan == nan);
    // Equals treats NaN as equal to itself, unlike ==, and CompareTo agrees by returning 0.
    EXPECT_TRUE(nan.Equals(nan));
    // NaN sorts before ordinary numbers.
    EXPECT_EQ(nan.CompareTo(1.f), -1);
    EXPECT_EQ(nan.CompareTo(nan), 0);
    // An empty any sorts before a number; one holding an int is refused, because the type must
    // match and is not converted.
    EXPECT_EQ(DiscreteFloat(2).CompareTo(std::any{}), 1);
    EXPECT_EQ(DiscreteFloat(2).CompareTo(std::any{3.f}), -1);
    EXPECT_THROW((void)DiscreteFloat(2).CompareTo(std::any{3}), std::invalid_argument);
    EXPECT_TRUE(DiscreteFloat(3).Equals(3));
    EXPECT_EQ(DiscreteFloat(300).To<std::int16_t>(), 300);
    // 300 exceeds 255, and the conversion throws instead of wrapping to 44.
    EXPECT_THROW((void)DiscreteFloat(300).To<std::uint8_t>(), std::overflow_error);
    EXPECT_EQ(DiscreteFloat(0).GetTypeCode(), Tamsel::TypeCode::Single);
    EXPECT_EQ(static_cast<int>(Tamsel::TypeCode::Single), 13);
}

TEST(NumericsTest, BytesAreBigEndianAndTheCallersArrayIsLeftAlone) {
    EXPECT_EQ(DiscreteFloat(1).ToByteArray(), (Bytes{0x3F, 0x80, 0, 0}));
    const Bytes one{0x3F, 0x80, 0, 0};
    EXPECT_EQ(static_cast<float>(DiscreteFloat::FromBytes(one)), 1);
    // Reading must reverse a copy, so the input has to look the same afterwards.
    EXPECT_EQ(one, (Bytes{0x3F, 0x80, 0, 0}));
    const Bytes six{1, 2, 3, 4, 5, 6};
    // With more bytes than needed, the last four are read.
    EXPECT_EQ(Numerics::ToInt32(six), 0x03040506);
    EXPECT_EQ(six, (Bytes{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Numerics::GetBytes(std::int16_t{-2}), (Bytes{0xFF, 0xFE}));
    EXPECT_EQ(Numerics::ToDouble(Numerics::GetBytes(-1.25)), -1.25);
    EXPECT_EQ(Numerics::ToUInt64(Numerics::GetBytes(std::uint64_t{0x0102030405060708})), 0x0102030405060708u);
    // Six bytes are too few for a 64-bit value; they are not padded.
    EXPECT_THROW((void)Numerics::ToInt64(six), std::invalid_argument);
    const auto made = Numerics::CreateNumeric<DiscreteFloat>(std::int64_t{7});
    EXPECT_EQ(made->ToByteArray(), Numerics::GetBytes(7.f));
}

} // namespace
