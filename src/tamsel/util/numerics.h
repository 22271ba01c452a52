#pragma once
/// Whole numbers held in a float (so that they can also be infinite), and big-endian bytes of numbers.
#include <algorithm>
#include <any>
#include <bit>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace Tamsel {

/// The number kind behind a numeric type, numbered as stored files know it.
enum class TypeCode : std::int32_t { Single = 13 };

/// Numeric types that are built from bytes, 64-bit integers or 64-bit floats.
class INumeric {
public:
    virtual ~INumeric() = default;
    [[nodiscard]] virtual std::vector<std::uint8_t> ToByteArray() const = 0;
    virtual void FromByteArray(std::span<const std::uint8_t> bytes) = 0;
    [[nodiscard]] virtual TypeCode GetUnderlyingTypeCode() const = 0;
    virtual void FromLong(std::int64_t value) = 0;
    virtual void FromDouble(double value) = 0;
};

namespace Numerics {

/// The value's bytes, most significant first (floats as their IEEE 754 bits).
template <class T>
requires std::is_arithmetic_v<T> &&(!std::is_same_v<T, bool>)
    [[nodiscard]] std::vector<std::uint8_t> GetBytes(T value) {
    using Bits = std::conditional_t<sizeof(T) == 8, std::uint64_t,
                                    std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint16_t>>;
    static_assert(sizeof(T) == sizeof(Bits));
    const auto bits = std::bit_cast<Bits>(value);
    std::vector<std::uint8_t> out(sizeof(T));
    for (std::size_t i = 0; i < sizeof(T); ++i)
        out[i] = static_cast<std::uint8_t>(bits >> (8 * (sizeof(T) - 1 - i)));
    return out;
}

/// The number whose big-endian bytes end the array; the array is left as it was. Fewer bytes than the type
/// holds are std::invalid_argument.
template <class T>
requires std::is_arithmetic_v<T> &&(!std::is_same_v<T, bool>) [[nodiscard]] T
    ToNumber(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < sizeof(T)) throw std::invalid_argument("bytes: fewer than the number holds");
    using Bits = std::conditional_t<sizeof(T) == 8, std::uint64_t,
                                    std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint16_t>>;
    Bits bits = 0;
    for (std::uint8_t b : bytes.subspan(bytes.size() - sizeof(T)))
        bits = static_cast<Bits>((bits << 8) | b);
    return std::bit_cast<T>(bits);
}
[[nodiscard]] inline float ToSingle(std::span<const std::uint8_t> b) { return ToNumber<float>(b); }
[[nodiscard]] inline double ToDouble(std::span<const std::uint8_t> b) { return ToNumber<double>(b); }
[[nodiscard]] inline std::int16_t ToInt16(std::span<const std::uint8_t> b) { return ToNumber<std::int16_t>(b); }
[[nodiscard]] inline std::int32_t ToInt32(std::span<const std::uint8_t> b) { return ToNumber<std::int32_t>(b); }
[[nodiscard]] inline std::int64_t ToInt64(std::span<const std::uint8_t> b) { return ToNumber<std::int64_t>(b); }
[[nodiscard]] inline std::uint16_t ToUInt16(std::span<const std::uint8_t> b) { return ToNumber<std::uint16_t>(b); }
[[nodiscard]] inline std::uint32_t ToUInt32(std::span<const std::uint8_t> b) { return ToNumber<std::uint32_t>(b); }
[[nodiscard]] inline std::uint64_t ToUInt64(std::span<const std::uint8_t> b) { return ToNumber<std::uint64_t>(b); }

/// A new numeric of type T filled from the data.
template <std::derived_from<INumeric> T>
requires std::default_initializable<T>
[[nodiscard]] std::unique_ptr<INumeric> CreateNumeric(std::span<const std::uint8_t> bytes) {
    auto n = std::make_unique<T>();
    n->FromByteArray(bytes);
    return n;
}
template <std::derived_from<INumeric> T>
requires std::default_initializable<T>
[[nodiscard]] std::unique_ptr<INumeric> CreateNumeric(double value) {
    auto n = std::make_unique<T>();
    n->FromDouble(value);
    return n;
}
template <std::derived_from<INumeric> T>
requires std::default_initializable<T>
[[nodiscard]] std::unique_ptr<INumeric> CreateNumeric(std::int64_t value) {
    auto n = std::make_unique<T>();
    n->FromLong(value);
    return n;
}

} // namespace Numerics

/// A whole number in a float, or an infinity (or NaN). What enters is rounded half to even the way stored
/// values were always rounded: the half step is added in single precision, so 0.49999997 gives 1. The four
/// operators round their float result down.
class DiscreteFloat final : public INumeric {
public:
    DiscreteFloat() = default;
    DiscreteFloat(float value) : _value(Round(value)) {} // NOLINT: implicit like the float it holds
    DiscreteFloat(std::int32_t value) : DiscreteFloat(static_cast<float>(value)) {} // NOLINT
    explicit DiscreteFloat(double value) : DiscreteFloat(static_cast<float>(value)) {}

    static const DiscreteFloat Zero, PositiveInfinity, NegativeInfinity;

    /// Marks for the designers' editor: hide the infinity choice, or hold an edited value to a range.
    struct HideInfinityCheckbox {};
    struct ConfigAttribute {
        virtual ~ConfigAttribute() = default;
        [[nodiscard]] virtual float Normalize(float value) const = 0;
    };
    /// The larger of the value and 0; NaN stays NaN.
    struct NonNegative final : ConfigAttribute {
        [[nodiscard]] float Normalize(float value) const override {
            return std::isnan(value) ? value : std::max(value, 0.f);
        }
    };
    /// 1 for a value of 0 or less; anything else, NaN included, unchanged.
    struct Positive final : ConfigAttribute {
        [[nodiscard]] float Normalize(float value) const override { return value <= 0 ? 1.f : value; }
    };

    [[nodiscard]] static bool IsNaN(DiscreteFloat f);
    [[nodiscard]] static bool IsInfinity(DiscreteFloat f);
    [[nodiscard]] static bool IsPositiveInfinity(DiscreteFloat f);
    [[nodiscard]] static bool IsNegativeInfinity(DiscreteFloat f);
    [[nodiscard]] static bool IsReal(DiscreteFloat f);

    /// valueForInfinity for either infinity, 0 for NaN, else the magnitude truncated, 2147483647 at most.
    [[nodiscard]] std::int32_t ToStandardMetricInt(std::int32_t valueForInfinity) const;

    /// Infinities give the smallest integer, NaN 0; the rest truncates and is held to the 32-bit range.
    explicit operator std::int32_t() const;
    operator float() const { return _value; }  // NOLINT
    operator double() const { return _value; } // NOLINT

    DiscreteFloat& operator++() { return Raw(_value + 1); }
    DiscreteFloat& operator--() { return Raw(_value - 1); }
    DiscreteFloat operator+() const { return *this; }
    DiscreteFloat operator-() const { return Make(-_value); }
    friend DiscreteFloat operator+(DiscreteFloat a, DiscreteFloat b) { return Make(Floor(a._value + b._value)); }
    friend DiscreteFloat operator-(DiscreteFloat a, DiscreteFloat b) { return Make(Floor(a._value - b._value)); }
    friend DiscreteFloat operator*(DiscreteFloat a, DiscreteFloat b) { return Make(Floor(a._value * b._value)); }
    friend DiscreteFloat operator/(DiscreteFloat a, DiscreteFloat b) { return Make(Floor(a._value / b._value)); }
    // Plain float comparisons: anything against NaN is false.
    friend bool operator==(DiscreteFloat a, DiscreteFloat b) { return a._value == b._value; }
    friend bool operator<(DiscreteFloat a, DiscreteFloat b) { return a._value < b._value; }
    friend bool operator>(DiscreteFloat a, DiscreteFloat b) { return a._value > b._value; }
    friend bool operator<=(DiscreteFloat a, DiscreteFloat b) { return a._value <= b._value; }
    friend bool operator>=(DiscreteFloat a, DiscreteFloat b) { return a._value >= b._value; }

    /// Equality in which NaN equals NaN.
    [[nodiscard]] bool Equals(float other) const;
    [[nodiscard]] bool Equals(DiscreteFloat other) const { return Equals(other._value); }
    template <class T>
    requires std::is_arithmetic_v<T>
    [[nodiscard]] bool Equals(T other) const { return Equals(static_cast<float>(other)); }
    /// Ordering in which NaN comes first and equals NaN.
    [[nodiscard]] int CompareTo(float other) const;
    [[nodiscard]] int CompareTo(DiscreteFloat other) const { return CompareTo(other._value); }
    /// Against a held float only; an empty holder counts as smaller, anything else is std::invalid_argument.
    [[nodiscard]] int CompareTo(const std::any& other) const;
    [[nodiscard]] std::size_t GetHashCode() const;
    [[nodiscard]] std::string ToString() const;
    [[nodiscard]] TypeCode GetTypeCode() const { return TypeCode::Single; }

    /// The held value as another number: bool is "not 0"; integers round to the nearest (halves to even) and are
    /// std::overflow_error outside the target's range; floats take the value.
    template <class T>
    requires std::is_arithmetic_v<T>
    [[nodiscard]] T To() const {
        if constexpr (std::is_same_v<T, bool>)
            return _value != 0;
        else if constexpr (std::is_floating_point_v<T>)
            return static_cast<T>(_value);
        else
            return static_cast<T>(CheckedWhole(static_cast<double>(std::numeric_limits<T>::lowest()),
                                               static_cast<double>(std::numeric_limits<T>::max())));
    }

    [[nodiscard]] std::vector<std::uint8_t> ToByteArray() const override { return Numerics::GetBytes(_value); }
    /// The float of the array's last four bytes, big-endian, rounded.
    void FromByteArray(std::span<const std::uint8_t> bytes) override;
    [[nodiscard]] static DiscreteFloat FromBytes(std::span<const std::uint8_t> bytes);
    [[nodiscard]] TypeCode GetUnderlyingTypeCode() const override { return TypeCode::Single; }
    /// The nearest float, not rounded further.
    void FromLong(std::int64_t value) override { _value = static_cast<float>(value); }
    /// Rounded in double precision, then narrowed.
    void FromDouble(double value) override;

    /// The rounding every value goes through on the way in.
    [[nodiscard]] static float Round(float f);
    [[nodiscard]] static double Round(double f);

private:
    static DiscreteFloat Make(float raw) {
        DiscreteFloat d;
        d._value = raw;
        return d;
    }
    DiscreteFloat& Raw(float raw) {
        _value = raw;
        return *this;
    }
    static float Floor(float f);
    [[nodiscard]] double CheckedWhole(double lowest, double highest) const;

    float _value = 0;
};

} // namespace Tamsel
