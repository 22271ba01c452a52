/*
 * Pins down the bit, rounding and array-walking helpers at their edges: narrow and signed types,
 * bit numbers beyond the width, ties, empty arrays. The tests are independent of each other and
 * need no engine.
 */
#include "tamsel/util/c_bits.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

namespace C = Tamsel::C;

TEST(CBits, FlagTests) {
    EXPECT_TRUE(C::ContainBits(0b1110, 0b0110));
    // An empty mask is contained in any value.
    EXPECT_TRUE(C::ContainBits(0b1110, 0));
    EXPECT_FALSE(C::ContainBits(0b1110, 0b0001));
    EXPECT_TRUE(C::IntersectBits(0b1100, 0b0101));
    std::int32_t v = 0b1111;
    C::RemoveBits(v, 0b0101);
    EXPECT_EQ(v, 0b1010);
}

TEST(CBits, NarrowTypesWorkWidenedTo32Bits) {
    std::uint8_t u = 0;
    // The work is done in 32 bits and then cut to the type: bit 9 is lost in a byte, while 33
    // wraps to bit 1 and gives 2.
    C::SetBit1(u, 9);
    EXPECT_EQ(u, 0);
    C::SetBit1(u, 33);
    EXPECT_EQ(u, 2);
    C::ReverseBit(u, 1);
    EXPECT_EQ(u, 0);
    // Widening -128 copies its sign into bits 8 to 31, so bit 20 reads as set; the unsigned 128 is
    // filled with zeros.
    EXPECT_TRUE(C::GetBit(static_cast<std::int8_t>(-128), 20));
    EXPECT_FALSE(C::GetBit(static_cast<std::uint8_t>(128), 20));
    std::int64_t wide = 0;
    C::SetBit(wide, 40, true);
    EXPECT_EQ(wide, std::int64_t{1} << 40);
    // For 64-bit values the number wraps at 64, so 104 means bit 40, the one just set.
    C::SetBit(wide, 104, false);
    EXPECT_EQ(wide, 0);
    std::int16_t s = -1;
    C::SetBit0(s, 15);
    EXPECT_EQ(s, 0x7FFF);
}

TEST(CBits, IteratingASigned32BitMaskWidensItsSign) {
    std::vector<int> all;
    // The int -1 is widened to 64 bits with its sign, which gives 64 indices and not 32. A mask
    // with the top bit set needs an unsigned type to avoid the extra ones.
    for (int index : C::IterateBitIndices(-1))
        all.push_back(index);
    ASSERT_EQ(all.size(), 64u);
    EXPECT_EQ(all.front(), 0);
    EXPECT_EQ(all.back(), 63);
    std::vector<int> some;
    C::BitIterator it(std::uint32_t{0b100101});
    while (it.MoveNext())
        some.push_back(it.Current());
    EXPECT_EQ(some, (std::vector<int>{0, 2, 5}));
    EXPECT_FALSE(it.MoveNext());
    EXPECT_TRUE(C::Contains(0b100001u, 5));
    EXPECT_FALSE(C::Contains(0b100001u, 4));
}

TEST(CBits, SortedArraysRoundHalfWayUp) {
    const std::vector<int> ends{0, 10};
    // 5 lies exactly between 0 and 10 and goes up. Below, 2.4 is past the midpoint 1.75 of 1 and
    // 2.5, and values outside the array go to its ends.
    EXPECT_EQ(C::RoundIntToArray(5, ends), 10);
    EXPECT_EQ(C::RoundIntToArray(4, ends), 0);
    const std::vector<float> steps{0, 1, 2.5f, 10};
    EXPECT_FLOAT_EQ(C::RoundFloatToArray(2.4f, steps), 2.5f);
    EXPECT_FLOAT_EQ(C::RoundFloatToArray(-3, steps), 0);
    EXPECT_FLOAT_EQ(C::RoundFloatToArray(99, steps), 10);
    EXPECT_THROW((void)C::RoundIntToArray(1, std::vector<int>{}), std::out_of_range);
    // FindNearestIndex differs from the rounding above: a tie goes to the lower index, and an
    // empty array gives -1 instead of throwing.
    EXPECT_EQ(C::FindNearestIndex(std::vector<float>{1, 3}, 2), 0);
    EXPECT_EQ(C::FindNearestIndex({}, 2), -1);
}

TEST(CBits, TraverseWalksRowMajorAndSkipsEmptyArrays) {
    std::vector<std::string> log;
    // Builds a callback that logs its letter, the dimension and both indices, so "b1:00" is b
    // called for dimension 1 at index 0, 0.
    auto note = [&](const char* what) {
        return [&log, what](int d, std::span<const int> idx) {
            log.push_back(std::string(what) + std::to_string(d) + ":" + std::to_string(idx[0]) +
                          std::to_string(idx[1]));
        };
    };
    const int shape[] = {2, 2};
    C::Traverse(shape, note("e"), note("b"), note("x"));
    // The x entries carry the last index reached, as in "x1:01", and not one past the end.
    const std::vector<std::string> want{"b0:00", "b1:00", "e1:00", "e1:01", "x1:01",
                                        "b1:11", "e1:10", "e1:11", "x1:11", "x0:11"};
    EXPECT_EQ(log, want);
    log.clear();
    const int empty[] = {2, 0};
    C::Traverse(empty, note("e"), note("b"), note("x"));
    // With a dimension of size 0 even the outer b and x calls are left out.
    EXPECT_TRUE(log.empty());
}

TEST(CBits, EnumsGiveTheirOwnUnderlyingType) {
    enum class Small : std::uint8_t { A = 200 };
    const std::any n = C::ToEnumsNumericType(Small::A);
    // any_cast needs the exact stored type, so this would throw if the value had been widened to
    // int.
    EXPECT_EQ(std::any_cast<std::uint8_t>(n), 200);
}

} // namespace
