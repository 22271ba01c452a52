#pragma once
/// Numbers, clock times, vectors and arrays as the framework writes them, and back. Numbers are written the
/// same on every machine (a "." before decimals, no grouping).
#include "engine/core/math.h"
#include "tamsel/util/c_bits.h"

#include <concepts>
#include <cstdint>
#include <fmt/format.h>
#include <functional>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Tamsel::C {

/// Large numbers shortened: 1234 is "1.23K", then M, B, T, and from 16 digits on AA, AB, ... Further digits are
/// dropped, not rounded; three digits or fewer come back as they are. The text form reads the integer part of a
/// decimal text ("-1234.99" gives "-1.23K"); an empty text is std::out_of_range, a non-number
/// std::invalid_argument.
[[nodiscard]] std::string ToAlphabet(std::string_view value);
template <std::integral T> [[nodiscard]] std::string ToAlphabet(T number) { return ToAlphabet(std::to_string(number)); }

/// fmt's formatting, which is the same on every machine.
template <class... A> [[nodiscard]] std::string Format(fmt::format_string<A...> fmt, A&&... args) {
    return fmt::format(fmt, std::forward<A>(args)...);
}

/// A clock text of `t` seconds: "hh:mm:ss.SSS" and its shorter forms. The forms without hours count the total
/// minutes, those without minutes the seconds within the minute. Nothing for a combination without a form
/// (hours and seconds without minutes, for one).
[[nodiscard]] std::optional<std::string> FloatToTimeString(float t, bool displayHours = false,
                                                           bool displayMinutes = true, bool displaySeconds = true,
                                                           bool displayMilliseconds = false);
/// Seconds from "hh:mm:ss:SSS". Another length is std::invalid_argument; fewer than four parts
/// std::out_of_range. A part that does not read as a number adds nothing.
[[nodiscard]] float TimeStringToFloat(std::string_view text);

/// Byte offsets into UTF-8 text of the first (last) character at or after (before) startIndex that is not
/// Unicode white space; -1 when there is none.
[[nodiscard]] int IndexOfNonWhiteSpace(std::string_view text, int startIndex = 0);
[[nodiscard]] int LastIndexOfNonWhiteSpace(std::string_view text, int startIndex);
[[nodiscard]] int LastIndexOfNonWhiteSpace(std::string_view text);

/// A vector as {"$v3":"1.0:2.0:3.0"}. `numberFormat` is an fmt format spec for each component (".1f" by
/// default for real vectors, none for integer ones); `resultFormat` places the components as {0} to {3}.
/// Three- and four-component vectors replace an empty number format by ".1f".
[[nodiscard]] std::string ParseToString(engine::vec2 v, std::string_view numberFormat = ".1f",
                                        std::string_view resultFormat = "{0}:{1}");
[[nodiscard]] std::string ParseToString(glm::ivec2 v, std::string_view numberFormat = "",
                                        std::string_view resultFormat = "{0}:{1}");
[[nodiscard]] std::string ParseToString(engine::vec3 v, std::string_view numberFormat = ".1f",
                                        std::string_view resultFormat = "{0}:{1}:{2}");
[[nodiscard]] std::string ParseToString(glm::ivec3 v, std::string_view numberFormat = "",
                                        std::string_view resultFormat = "{0}:{1}:{2}");
[[nodiscard]] std::string ParseToString(engine::vec4 v, std::string_view numberFormat = ".1f",
                                        std::string_view resultFormat = "{0}:{1}:{2}:{3}");

/// The lengths of a nested range, outermost first, read along the first element of each level; an empty level
/// ends the list with 0. A rectangular array is assumed.
template <class R> void ShapeOf(const R& nested, std::vector<int>& lengths) {
    lengths.push_back(static_cast<int>(std::ranges::size(nested)));
    using Element = std::ranges::range_value_t<R>;
    if constexpr (std::ranges::sized_range<Element> && !std::is_convertible_v<Element, std::string_view>)
        if (!std::ranges::empty(nested)) ShapeOf(*std::ranges::begin(nested), lengths);
}

namespace detail {
template <class T> std::string DefaultElementText(const T& element) {
    if constexpr (std::is_convertible_v<T, std::string_view> && std::is_pointer_v<T>)
        return element ? fmt::format("\"{}\"", element) : "null";
    else if constexpr (std::is_convertible_v<T, std::string_view>)
        return fmt::format("\"{}\"", std::string_view(element));
    else if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>)
        return element ? fmt::format("{}", static_cast<const void*>(element)) : "null";
    else if constexpr (requires {
                           element.has_value();
                           *element;
                       })
        return element.has_value() ? DefaultElementText(*element) : "null";
    else
        return fmt::format("{}", element);
}
template <class R> const auto& ElementAt(const R& nested, std::span<const int> indices, std::size_t depth = 0) {
    const auto& inner = *std::next(std::ranges::begin(nested), indices[depth]);
    if constexpr (std::ranges::sized_range<std::ranges::range_value_t<R>> &&
                  !std::is_convertible_v<std::ranges::range_value_t<R>, std::string_view>)
        return ElementAt(inner, indices, depth + 1);
    else
        return inner;
}
std::string CodeString(std::span<const int> lengths, const std::function<std::string(std::span<const int>)>& text);
} // namespace detail

/// Code-like nested braces: "{ 1, 2, 3 }", and a line a row for deeper arrays. Texts are quoted and empty
/// pointers or optionals read "null" unless elementToString says otherwise. An array without elements gives "".
template <class R, class F = std::nullptr_t>
[[nodiscard]] std::string ToCodeString(const R& array, F elementToString = nullptr) {
    std::vector<int> lengths;
    ShapeOf(array, lengths);
    return detail::CodeString(lengths, [&](std::span<const int> indices) -> std::string {
        const auto& element = detail::ElementAt(array, indices);
        if constexpr (std::is_null_pointer_v<F>)
            return detail::DefaultElementText(element);
        else
            return elementToString(element);
    });
}

void CopyToClipboard(const std::string& data);

} // namespace Tamsel::C
