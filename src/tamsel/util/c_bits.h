#pragma once
/// Bit flags, walks over the set bits of a mask, numbers held in sorted arrays, walks over arrays of any rank
/// and the numbers behind enums.
#include <any>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace engine {
class Object;
}

namespace Tamsel::C {

/// Every bit of target is set in value (a target of 0 always is).
[[nodiscard]] constexpr bool ContainBits(std::int32_t value, std::int32_t target) { return (value & target) == target; }
[[nodiscard]] constexpr bool IntersectBits(std::int32_t value1, std::int32_t value2) { return (value1 & value2) != 0; }
constexpr void RemoveBits(std::int32_t& value, std::int32_t target) { value &= ~target; }

namespace detail {
/// 8- and 16-bit values are worked on widened to 32 bits (with their sign), so the bit index is taken modulo 32
/// for every type up to 32 bits and modulo 64 for the 64-bit ones.
template <std::integral T> using BitWork =
    std::conditional_t<sizeof(T) == 8, T, std::conditional_t<std::is_signed_v<T>, std::int32_t, std::uint32_t>>;
template <std::integral T> constexpr BitWork<T> BitMask(int bit) {
    using W = std::make_unsigned_t<BitWork<T>>;
    constexpr int width = sizeof(W) * 8;
    return static_cast<BitWork<T>>(W{1} << (static_cast<unsigned>(bit) & (width - 1)));
}
} // namespace detail

template <std::integral T> constexpr void SetBit0(T& value, int bit) {
    value = static_cast<T>(static_cast<detail::BitWork<T>>(value) & ~detail::BitMask<T>(bit));
}
template <std::integral T> constexpr void SetBit1(T& value, int bit) {
    value = static_cast<T>(static_cast<detail::BitWork<T>>(value) | detail::BitMask<T>(bit));
}
template <std::integral T> constexpr void SetBit(T& value, int bit, bool is1) {
    if (is1)
        SetBit1(value, bit);
    else
        SetBit0(value, bit);
}
template <std::integral T> constexpr void ReverseBit(T& value, int bit) {
    value = static_cast<T>(static_cast<detail::BitWork<T>>(value) ^ detail::BitMask<T>(bit));
}
[[nodiscard]] constexpr bool GetBit(std::integral auto value, int bit) {
    using T = decltype(value);
    return (static_cast<detail::BitWork<T>>(value) & detail::BitMask<T>(bit)) != 0;
}

/// The indexes of the set bits of a mask, lowest first. Signed masks widen with their sign, so a 32-bit mask
/// with bit 31 set also yields 32 to 63.
class BitIterator {
public:
    explicit BitIterator(std::uint64_t mask) : _mMask(mask) {}
    explicit BitIterator(std::int64_t mask) : _mMask(static_cast<std::uint64_t>(mask)) {}
    explicit BitIterator(std::uint32_t mask) : _mMask(mask) {}
    explicit BitIterator(std::int32_t mask) : _mMask(static_cast<std::uint64_t>(static_cast<std::int64_t>(mask))) {}

    [[nodiscard]] BitIterator GetEnumerator() const { return *this; }
    bool MoveNext() {
        if (_mMask == 0) return false;
        bool bit = false;
        do {
            ++_mIndex;
            bit = (_mMask & 1u) != 0;
            _mMask >>= 1;
        } while (!bit);
        return _mIndex < 64;
    }
    [[nodiscard]] int Current() const { return _mIndex; }

    /// So that it drives a range-for.
    struct Sentinel {};
    class Cursor;
    [[nodiscard]] Cursor begin() const;
    [[nodiscard]] Sentinel end() const { return {}; }

private:
    std::uint64_t _mMask;
    int _mIndex = -1;
};

class BitIterator::Cursor {
public:
    explicit Cursor(BitIterator it) : it_(it), live_(it_.MoveNext()) {}
    int operator*() const { return it_.Current(); }
    Cursor& operator++() {
        live_ = it_.MoveNext();
        return *this;
    }
    bool operator==(Sentinel) const { return !live_; }

private:
    BitIterator it_;
    bool live_;
};
inline BitIterator::Cursor BitIterator::begin() const { return Cursor(*this); }

/// A 32-bit mask, the engine's layer masks included, widened with its sign.
[[nodiscard]] inline BitIterator IterateBitIndices(std::int32_t mask) { return BitIterator(mask); }
[[nodiscard]] inline BitIterator IterateBitIndices(std::uint32_t layerMask) {
    return BitIterator(static_cast<std::int32_t>(layerMask));
}
/// Whether the layer mask holds the layer.
[[nodiscard]] bool Contains(std::uint32_t mask, int layer);
[[nodiscard]] bool Contains(std::uint32_t mask, const engine::Object& gameobject);

/// The element of an ascending, non-empty array nearest to value; half-way goes to the larger neighbour.
template <class T> [[nodiscard]] T RoundToArray(T value, std::span<const T> array) {
    if (array.empty()) throw std::out_of_range("the array is empty");
    if (value <= array.front()) return array.front();
    if (value >= array.back()) return array.back();
    std::size_t lo = 0, hi = array.size() - 1;
    while (hi - lo > 1) {
        const std::size_t mid = (lo + hi) / 2;
        if (array[mid] == value) return value;
        if (array[mid] < value)
            lo = mid;
        else
            hi = mid;
    }
    return value - array[lo] < array[hi] - value ? array[lo] : array[hi];
}
[[nodiscard]] inline std::int32_t RoundIntToArray(std::int32_t value, std::span<const std::int32_t> array) {
    return RoundToArray(value, array);
}
[[nodiscard]] inline float RoundFloatToArray(float value, std::span<const float> array) {
    return RoundToArray(value, array);
}
/// The index of the nearest element, the earliest on a tie; -1 for none.
[[nodiscard]] int FindNearestIndex(std::span<const float> items, float value);

/// A copy of the bytes.
[[nodiscard]] inline std::vector<std::uint8_t> ToArray(std::span<const std::uint8_t> segment) {
    return {segment.begin(), segment.end()};
}

/// Callbacks of a walk over an array of any rank: the dimension, and the index of every dimension so far. The
/// index array is one for the whole walk; a callback that keeps it must copy it.
using DimensionCallback = std::function<void(int dimension, std::span<const int> indices)>;
/// Walks every element of an array of the given lengths in row-major order. An array without elements calls
/// nothing at all. onElement always hears the last dimension's number.
void Traverse(std::span<const int> lengths, const DimensionCallback& onElement,
              const DimensionCallback& beginDimension = {}, const DimensionCallback& endDimension = {});

/// The number behind an enum value, held as the enum's own underlying integer type.
template <class E>
requires std::is_enum_v<E>
[[nodiscard]] std::any ToEnumsNumericType(E e) { return static_cast<std::underlying_type_t<E>>(e); }

} // namespace Tamsel::C
