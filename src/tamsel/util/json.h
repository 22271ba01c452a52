#pragma once
/// Values to JSON node trees and back, over nlohmann-json. Callers that look into a node include
/// <nlohmann/json.hpp> themselves.
#include "engine/content/codec.h"
#include "engine/core/math.h"
#include "tamsel/util/c_values.h"

#include <concepts>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>

namespace Tamsel {

/// Six colours for debug drawing.
struct Paint {
    static constexpr engine::Color Green{0.31f, 0.98f, 0.48f, 0.66f};
    static constexpr engine::Color Orange{1, 0.72f, 0.42f, 0.66f};
    static constexpr engine::Color Blue{0, 1, 0.97f, 0.27f};
    static constexpr engine::Color Purple{0.74f, 0.58f, 0.98f, 0.39f};
    static constexpr engine::Color Red{1, 0.16f, 0.16f, 0.66f};
    static constexpr engine::Color Pink{1, 0.47f, 0.78f, 0.66f};
};

namespace JSON {

/// Malformed text is nlohmann::json::parse_error.
[[nodiscard]] nlohmann::json Parse(std::string_view aJSON);
/// False, with a null node and the reason in the log, for malformed text.
bool TryParse(std::string_view aJSON, nlohmann::json& aResult);

/// Objects with one member a component ("x", "y", ...; "r", "g", ...), or arrays with asArray.
[[nodiscard]] nlohmann::json ToJSONNode(engine::vec2 value, bool asArray = false);
[[nodiscard]] nlohmann::json ToJSONNode(engine::vec3 value, bool asArray = false);
[[nodiscard]] nlohmann::json ToJSONNode(engine::vec4 value, bool asArray = false);
[[nodiscard]] nlohmann::json ToJSONNode(engine::quat q, bool asArray = false);
/// "x", "y", "width", "height".
[[nodiscard]] nlohmann::json ToJSONNode(const engine::Rect& r, bool asArray = false);
[[nodiscard]] nlohmann::json ToJSONNode(engine::Color c, bool asArray = false);
[[nodiscard]] nlohmann::json ToJSONNode(Color32 c, bool asArray = false);
/// Always an array of the 16 values, column after column.
[[nodiscard]] nlohmann::json ToJSONNode(const engine::mat4& m);

/// A value that turns itself into a node.
template <class T, class Json = nlohmann::json>
concept SelfSerializing = requires(const T& t) {
    { t.ToJSONNode() } -> std::convertible_to<Json>;
};

namespace detail {
nlohmann::json Components(const float* values, int count, const char* const* names, bool asArray);
template <class T> inline constexpr bool kIsOptional = false;
template <class T> inline constexpr bool kIsOptional<std::optional<T>> = true;
template <class T> inline constexpr bool kIsMathValue =
    std::is_same_v<T, engine::vec2> || std::is_same_v<T, engine::vec3> || std::is_same_v<T, engine::vec4> ||
    std::is_same_v<T, engine::quat> || std::is_same_v<T, engine::Rect> || std::is_same_v<T, engine::Color> ||
    std::is_same_v<T, Color32> || std::is_same_v<T, engine::mat4>;
} // namespace detail

/// Any value as a node: null, nodes as they are, texts and characters, booleans, lists as arrays, dictionaries
/// as objects (keys as text), self-serialising values, math values as arrays of their components, numbers as
/// reals, and the rest as text: 64-bit integers keep every digit so, and enums give their member name.
template <class T, class Json = nlohmann::json> [[nodiscard]] Json ToJSONNode(const T& value) {
    if constexpr (std::is_null_pointer_v<T>) {
        return Json();
    } else if constexpr (std::is_same_v<T, Json>) {
        return value;
    } else if constexpr (std::is_pointer_v<T> && !std::is_convertible_v<T, std::string_view>) {
        return value ? ToJSONNode<std::remove_cvref_t<decltype(*value)>, Json>(*value) : Json();
    } else if constexpr (detail::kIsOptional<T>) {
        return value ? ToJSONNode<typename T::value_type, Json>(*value) : Json();
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        if constexpr (std::is_pointer_v<T>)
            if (!value) return Json();
        return Json(std::string(std::string_view(value)));
    } else if constexpr (std::is_same_v<T, char>) {
        return Json(std::string(1, value));
    } else if constexpr (std::is_same_v<T, bool>) {
        return Json(value);
    } else if constexpr (requires { typename T::mapped_type; }) {
        Json out = Json::object();
        for (const auto& [k, v] : value) {
            std::string key;
            if constexpr (std::is_convertible_v<decltype(k), std::string_view>)
                key = std::string(std::string_view(k));
            else if constexpr (std::is_enum_v<std::remove_cvref_t<decltype(k)>>)
                key = engine::EnumName(k);
            else
                key = fmt::format("{}", k);
            out[key] = ToJSONNode<std::remove_cvref_t<decltype(v)>, Json>(v);
        }
        return out;
    } else if constexpr (std::ranges::input_range<T>) {
        Json out = Json::array();
        for (const auto& element : value)
            out.push_back(ToJSONNode<std::remove_cvref_t<decltype(element)>, Json>(element));
        return out;
    } else if constexpr (SelfSerializing<T, Json>) {
        return value.ToJSONNode();
    } else if constexpr (detail::kIsMathValue<T>) {
        if constexpr (std::is_same_v<T, engine::mat4>)
            return JSON::ToJSONNode(value);
        else
            return JSON::ToJSONNode(value, true);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(engine::EnumName(value));
    } else if constexpr (std::is_arithmetic_v<T> && sizeof(T) < 8) {
        return Json(static_cast<double>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        return Json(static_cast<double>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return Json(std::to_string(value));
    } else {
        return Json(fmt::format("{}", value));
    }
}

/// The text of ToJSONNode(value); an indent of 0 writes one line.
template <class T, class Json = nlohmann::json> [[nodiscard]] std::string Serialize(const T& value, int aIndent = 0) {
    return ToJSONNode<T, Json>(value).dump(aIndent == 0 ? -1 : aIndent);
}

} // namespace JSON
} // namespace Tamsel
