/*
 * Turns numbers, times, vectors and nested arrays into text, reads a time back, and finds where
 * text starts or ends between white space. Both white-space searches decode one UTF-8 character at
 * a time and test it. Each ParseToString overload picks a tag and number format for VectorText,
 * and CodeString supplies the callbacks that write braces and separators while Traverse moves
 * through the array.
 */
#include "tamsel/util/c_format.h"

#include "engine/input/input.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <fmt/args.h>
#include <stdexcept>

namespace Tamsel::C {

namespace {
constexpr std::string_view kSuffixes[] = {"K", "M", "B", "T"};
// The four suffixes cover 4 to 15 digits, three lengths each; from here the letter pairs take
// over.
constexpr std::size_t kFirstLetterDigits = 16;
} // namespace

std::string ToAlphabet(std::string_view value) {
    if (value.empty()) throw std::out_of_range("no number to shorten");
    const bool negative = value.front() == '-';
    std::string_view digits = value.substr(negative ? 1 : 0);
    // The part after the dot is dropped unread, so "12.5" gives "12".
    digits = digits.substr(0, digits.find('.'));
    if (digits.empty()) throw std::invalid_argument("not a number: " + std::string(value));
    for (char c : digits)
        if (c < '0' || c > '9') throw std::invalid_argument("not a number: " + std::string(value));
    const std::size_t n = digits.size();
    if (n <= 3) return std::string(value.substr(0, (negative ? 1 : 0) + n));

    // The group is the one to three digits before the first thousands break, and two more serve as
    // decimals. 1234567 has n = 7, group = 1 and lead = 123, which gives "1.23" and the suffix at
    // (7 - 4) / 3 = 1, "M".
    const std::size_t group = n % 3 == 0 ? 3 : n % 3;
    unsigned long long lead = 0;
    for (char c : digits.substr(0, std::min(group + 2, n)))
        lead = lead * 10 + static_cast<unsigned>(c - '0');
    std::string text = negative ? "-" : "";
    text += std::to_string(lead / 100);
    // Trailing zeros are dropped: 50 reads ".5", 5 reads ".05" and 0 adds nothing.
    if (const unsigned long long cents = lead % 100; cents != 0)
        text += cents % 10 == 0 ? fmt::format(".{}", cents / 10) : fmt::format(".{:02}", cents);

    if (n < kFirstLetterDigits) return text + std::string(kSuffixes[(n - 4) / 3]);
    // 16 to 18 digits give k = 0, "AA", 19 give "AB", and 94 reach k = 26, "BA".
    const std::size_t k = (n - kFirstLetterDigits) / 3;
    text += static_cast<char>('A' + k / 26);
    text += static_cast<char>('A' + k % 26);
    return text;
}

std::optional<std::string> FloatToTimeString(float t, bool hours, bool minutes, bool seconds, bool milliseconds) {
    // The conversion of a value out of range, infinity included, gives the smallest integer.
    const int s = std::isfinite(t) && std::abs(t) < 2147483648.f ? static_cast<int>(t) : INT_MIN;
    // A rounded 999.6 would read as a whole second more than `ss` says.
    const double m = std::min(std::round(std::fmod(static_cast<double>(t) * 1000.0, 1000.0)), 999.0);
    // For an infinite or NaN time fmod gives NaN and std::min passes it on, so it must become 0
    // before the integer cast.
    const int ms = std::isfinite(m) ? static_cast<int>(m) : 0;
    // mh is the minute within the hour, mt the total for the forms without hours. 3725.5 gives h =
    // 1, mh = 2, mt = 62 and ss = 5: "01:02:05.500" or "62:05.500".
    const int h = s / 3600, mh = (s / 60) % 60, mt = s / 60, ss = s % 60;
    if (hours && minutes && seconds && milliseconds) return fmt::format("{:02}:{:02}:{:02}.{:03}", h, mh, ss, ms);
    if (!hours && minutes && seconds && milliseconds) return fmt::format("{:02}:{:02}.{:03}", mt, ss, ms);
    if (!hours && !minutes && seconds && milliseconds) return fmt::format("{:02}.{:03}", ss, ms);
    if (!hours && !minutes && seconds && !milliseconds) return fmt::format("{:02}", ss);
    if (hours && minutes && seconds && !milliseconds) return fmt::format("{:02}:{:02}:{:02}", h, mh, ss);
    if (!hours && minutes && seconds && !milliseconds) return fmt::format("{:02}:{:02}", mt, ss);
    return std::nullopt;
}

float TimeStringToFloat(std::string_view text) {
    // FloatToTimeString writes a dot before the milliseconds, so its "01:02:05.500" passes this
    // length test but splits into three parts and is refused below.
    if (text.size() != 12)
        throw std::invalid_argument(
            "The time in the TimeStringToFloat method must be specified using a hh:mm:ss:SSS syntax");
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t colon = text.find(':', start);
        parts.push_back(text.substr(start, colon == std::string_view::npos ? std::string_view::npos : colon - start));
        if (colon == std::string_view::npos) break;
        start = colon + 1;
    }
    if (parts.size() < 4) throw std::out_of_range("the time has fewer than four parts");
    constexpr float kShares[] = {3600.f, 60.f, 1.f, 0.001f};
    float total = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        float v = 0;
        // The whole part must be consumed, so "5x" adds nothing rather than 5. "01:02:05:500" sums
        // 3600 + 120 + 5 + 0.5 = 3725.5.
        const auto [end, error] = std::from_chars(parts[i].data(), parts[i].data() + parts[i].size(), v);
        if (error == std::errc() && end == parts[i].data() + parts[i].size()) total += v * kShares[i];
    }
    return total;
}

namespace {
/// The code point starting at `at` and its length; a broken sequence counts as one non-space byte.
char32_t Decode(std::string_view text, std::size_t at, std::size_t& length) {
    const auto c = static_cast<unsigned char>(text[at]);
    length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    if (at + length > text.size() || (c >= 0x80 && c < 0xC0)) {
        length = 1;
        return U'\uFFFD';
    }
    if (length == 1) return c;
    // The mask keeps the lead byte's payload: 5, 4 or 3 bits for lengths 2, 3 and 4. The bytes E3
    // 80 80 start from 3 and end as U+3000.
    char32_t cp = c & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i)
        cp = (cp << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    return cp;
}

bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}
} // namespace

int IndexOfNonWhiteSpace(std::string_view text, int startIndex) {
    // A negative start counts as 0. A start inside a multi-byte character meets a continuation
    // byte, which counts as text and is returned.
    for (auto i = static_cast<std::size_t>(std::max(startIndex, 0)); i < text.size();) {
        std::size_t length = 1;
        if (!IsWhiteSpace(Decode(text, i, length))) return static_cast<int>(i);
        i += length;
    }
    return -1;
}

int LastIndexOfNonWhiteSpace(std::string_view text, int startIndex) {
    if (text.empty() || startIndex < 0) return -1;
    auto i = std::min(static_cast<std::size_t>(startIndex), text.size() - 1);
    for (;;) {
        // Stepping back one byte may land inside a character, so its lead byte is sought before
        // decoding.
        while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            --i;
        std::size_t length = 1;
        if (!IsWhiteSpace(Decode(text, i, length))) return static_cast<int>(i);
        if (i == 0) return -1;
        --i;
    }
}

int LastIndexOfNonWhiteSpace(std::string_view text) {
    return LastIndexOfNonWhiteSpace(text, static_cast<int>(text.size()) - 1);
}

namespace {
template <class T, int N> std::string VectorText(std::string_view tag, glm::vec<N, T> v, std::string_view numberFormat,
                                                 std::string_view resultFormat) {
    fmt::dynamic_format_arg_store<fmt::format_context> args;
    // Each component becomes text first, so resultFormat places strings, and a numeric spec inside
    // it would throw. The cast to double lets ".1f" apply to integer vectors: 3 reads "3.0".
    for (int i = 0; i < N; ++i) {
        if (numberFormat.empty())
            args.push_back(fmt::format("{}", v[i]));
        else
            args.push_back(fmt::format(fmt::runtime(fmt::format("{{:{}}}", numberFormat)), static_cast<double>(v[i])));
    }
    return fmt::format("{{\"{}\":\"{}\"}}", tag, fmt::vformat(resultFormat, args));
}
constexpr std::string_view kOneDecimal = ".1f";
std::string_view OrOneDecimal(std::string_view f) { return f.empty() ? kOneDecimal : f; }
} // namespace

std::string ParseToString(engine::vec2 v, std::string_view numberFormat, std::string_view resultFormat) {
    return VectorText("$v2", v, numberFormat, resultFormat);
}
std::string ParseToString(glm::ivec2 v, std::string_view numberFormat, std::string_view resultFormat) {
    return VectorText("$v2Int", v, numberFormat, resultFormat);
}
std::string ParseToString(engine::vec3 v, std::string_view numberFormat, std::string_view resultFormat) {
    return VectorText("$v3", v, OrOneDecimal(numberFormat), resultFormat);
}
// With the default format (1, 2, 3) reads "1.0:2.0:3.0", while the ivec2 overload keeps plain
// integers.
std::string ParseToString(glm::ivec3 v, std::string_view numberFormat, std::string_view resultFormat) {
    return VectorText("$v3Int", v, OrOneDecimal(numberFormat), resultFormat);
}
std::string ParseToString(engine::vec4 v, std::string_view numberFormat, std::string_view resultFormat) {
    return VectorText("$v4", v, OrOneDecimal(numberFormat), resultFormat);
}

namespace detail {
std::string CodeString(std::span<const int> lengths, const std::function<std::string(std::span<const int>)>& text) {
    std::string out;
    const int last = static_cast<int>(lengths.size()) - 1;
    auto tabs = [&](int d) { out.append(static_cast<std::size_t>(d), '\t'); };
    Traverse(
        lengths,
        [&](int, std::span<const int> indices) {
            if (indices[static_cast<std::size_t>(last)] != 0) out += ',';
            out += ' ';
            out += text(indices);
        },
        [&](int d, std::span<const int> indices) {
            if (d > 0) {
                // The index one level up is this brace's place in its parent, so only a first
                // sibling goes without a comma.
                if (indices[static_cast<std::size_t>(d - 1)] != 0) out += ',';
                out += '\n';
                tabs(d);
            }
            out += '{';
        },
        [&](int d, std::span<const int>) {
            // An innermost brace closes on its row's own line, an outer one on a new line at its
            // opening depth. Two rows of two give "{", then "{ 1, 2 }," and "{ 3, 4 }" on lines of
            // their own with one tab, then "}".
            if (d == last) {
                out += " }";
            } else {
                out += '\n';
                tabs(d);
                out += '}';
            }
        });
    return out;
}
} // namespace detail

void CopyToClipboard(const std::string& data) { engine::Input::SetClipboard(data); }

} // namespace Tamsel::C
