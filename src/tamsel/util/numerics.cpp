/*
 * Rounds, converts and compares whole numbers held in a float. Both public Round functions share
 * one template, and the byte and double inputs pass through them before being stored. The two
 * conversions to 32-bit integers settle infinity, NaN and range before they cast, because casting
 * an out-of-range float is undefined in C++. Equals and CompareTo give NaN a fixed place, which
 * the plain operators do not.
 */
#include "tamsel/util/numerics.h"

#include <cmath>
#include <fmt/format.h>
#include <functional>
#include <limits>

namespace Tamsel {

const DiscreteFloat DiscreteFloat::Zero{0.f};
// The constructor rounds this too, but infinity plus a half is still infinity and floor returns it
// unchanged.
const DiscreteFloat DiscreteFloat::PositiveInfinity{std::numeric_limits<float>::infinity()};
const DiscreteFloat DiscreteFloat::NegativeInfinity{-std::numeric_limits<float>::infinity()};

namespace {
// Only exact halves need the even test: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2 and -3.5 gives -4.
template <class F> F RoundWhole(F f) {
    const double wide = static_cast<double>(f);
    double whole = 0;
    const double fraction = std::modf(wide, &whole);
    // fmod keeps the sign, so an odd negative leaves -1; comparing with 0 works on both sides.
    const bool even = std::fmod(whole, 2.0) == 0;
    if (f >= 0) {
        if (fraction != 0.5) return std::floor(f + F(0.5));
        return static_cast<F>(even ? whole : whole + 1);
    }
    // NaN fails the f >= 0 test and arrives here, where ceil passes it on as NaN.
    if (fraction != -0.5) return std::ceil(f - F(0.5));
    return static_cast<F>(even ? whole : whole - 1);
}
} // namespace

float DiscreteFloat::Round(float f) { return RoundWhole(f); }
double DiscreteFloat::Round(double f) { return RoundWhole(f); }
float DiscreteFloat::Floor(float f) { return std::floor(f); }

bool DiscreteFloat::IsNaN(DiscreteFloat f) { return std::isnan(f._value); }
bool DiscreteFloat::IsInfinity(DiscreteFloat f) { return std::isinf(f._value); }
bool DiscreteFloat::IsPositiveInfinity(DiscreteFloat f) { return std::isinf(f._value) && f._value > 0; }
bool DiscreteFloat::IsNegativeInfinity(DiscreteFloat f) { return std::isinf(f._value) && f._value < 0; }
bool DiscreteFloat::IsReal(DiscreteFloat f) { return std::isfinite(f._value); }

std::int32_t DiscreteFloat::ToStandardMetricInt(std::int32_t valueForInfinity) const {
    if (std::isinf(_value)) return valueForInfinity;
    if (std::isnan(_value)) return 0;
    const double magnitude = std::trunc(std::abs(static_cast<double>(_value)));
    // 2147483647 has no exact float, so the comparison is made in double. A held 2147483648 meets
    // the bound and gives the maximum.
    return magnitude >= 2147483647.0 ? std::numeric_limits<std::int32_t>::max() : static_cast<std::int32_t>(magnitude);
}

DiscreteFloat::operator std::int32_t() const {
    // Must come before the range checks, which would turn positive infinity into the maximum. A
    // finite 3e9 does reach them and gives 2147483647.
    if (std::isinf(_value)) return std::numeric_limits<std::int32_t>::min();
    if (std::isnan(_value)) return 0;
    const double t = std::trunc(static_cast<double>(_value));
    if (t >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (t <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(t);
}

bool DiscreteFloat::Equals(float other) const { return _value == other || (std::isnan(_value) && std::isnan(other)); }

int DiscreteFloat::CompareTo(float other) const {
    // NaN is settled first because it is neither less nor greater than anything, so the last line
    // would report it equal to every number.
    if (std::isnan(_value)) return std::isnan(other) ? 0 : -1;
    if (std::isnan(other)) return 1;
    return _value < other ? -1 : _value > other ? 1 : 0;
}

int DiscreteFloat::CompareTo(const std::any& other) const {
    if (!other.has_value()) return 1;
    // any_cast matches the exact type, so a held double or int, or even a DiscreteFloat, goes on
    // to the throw.
    if (const float* f = std::any_cast<float>(&other)) return CompareTo(*f);
    throw std::invalid_argument("other: must be a float");
}

std::size_t DiscreteFloat::GetHashCode() const { return std::hash<float>{}(_value); }
std::string DiscreteFloat::ToString() const { return fmt::format("{}", _value); }

double DiscreteFloat::CheckedWhole(double lowest, double highest) const {
    const double whole = std::nearbyint(static_cast<double>(_value));
    // The range test is negated so that NaN, which fails both comparisons, throws as well. A held
    // 300 asked for as an 8-bit unsigned number throws here.
    if (!(whole >= lowest && whole <= highest)) throw std::overflow_error("the value does not fit the number type");
    return whole;
}

// With fewer than four bytes ToSingle throws before the assignment, so the old value stays.
void DiscreteFloat::FromByteArray(std::span<const std::uint8_t> bytes) { _value = Round(Numerics::ToSingle(bytes)); }

DiscreteFloat DiscreteFloat::FromBytes(std::span<const std::uint8_t> bytes) {
    DiscreteFloat d;
    d.FromByteArray(bytes);
    return d;
}

// Rounding before narrowing matters: a double 0.49999997 becomes 0 here, while the same value
// rounded as a float becomes 1.
void DiscreteFloat::FromDouble(double value) { _value = static_cast<float>(Round(value)); }

} // namespace Tamsel
