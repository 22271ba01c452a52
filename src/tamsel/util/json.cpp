/*
 * Turns text into nlohmann node trees and small math types into nodes. The overloads for vectors,
 * quaternions, rectangles and colours line their floats up and pass them with a name table to
 * Components, which alone chooses between object and array; the matrix overload builds its array
 * itself.
 */
#include "tamsel/util/json.h"

#include "engine/core/log.h"

#include <nlohmann/json.hpp>

namespace Tamsel::JSON {

nlohmann::json Parse(std::string_view aJSON) { return nlohmann::json::parse(aJSON); }

bool TryParse(std::string_view aJSON, nlohmann::json& aResult) {
    try {
        aResult = nlohmann::json::parse(aJSON);
        return true;
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Error("JSON: {}", e.what());
        // When parse throws, the assignment above has not happened, so without this line the
        // caller would still hold its earlier node.
        aResult = nullptr;
        return false;
    }
}

namespace detail {
// The names are read for objects only and must then hold at least count entries. Values 1 and 2
// with kXyzw give {"x":1.0,"y":2.0}, or [1.0,2.0] as an array.
nlohmann::json Components(const float* values, int count, const char* const* names, bool asArray) {
    nlohmann::json out = asArray ? nlohmann::json::array() : nlohmann::json::object();
    for (int i = 0; i < count; ++i) {
        if (asArray)
            out.push_back(values[i]);
        else
            out[names[i]] = values[i];
    }
    return out;
}
} // namespace detail

namespace {
constexpr const char* kXyzw[] = {"x", "y", "z", "w"};
constexpr const char* kRect[] = {"x", "y", "width", "height"};
constexpr const char* kRgba[] = {"r", "g", "b", "a"};
} // namespace

// Components reads on from the address of x, so the vector's floats must lie next to each other in
// this order.
nlohmann::json ToJSONNode(engine::vec2 v, bool asArray) { return detail::Components(&v.x, 2, kXyzw, asArray); }
nlohmann::json ToJSONNode(engine::vec3 v, bool asArray) { return detail::Components(&v.x, 3, kXyzw, asArray); }
nlohmann::json ToJSONNode(engine::vec4 v, bool asArray) { return detail::Components(&v.x, 4, kXyzw, asArray); }
nlohmann::json ToJSONNode(engine::quat q, bool asArray) {
    // Copied out by name, so the output order does not depend on how the quaternion stores its
    // parts.
    const float v[] = {q.x, q.y, q.z, q.w};
    return detail::Components(v, 4, kXyzw, asArray);
}
nlohmann::json ToJSONNode(const engine::Rect& r, bool asArray) {
    const float v[] = {r.x, r.y, r.width, r.height};
    return detail::Components(v, 4, kRect, asArray);
}
nlohmann::json ToJSONNode(engine::Color c, bool asArray) {
    const float v[] = {c.r, c.g, c.b, c.a};
    return detail::Components(v, 4, kRgba, asArray);
}
nlohmann::json ToJSONNode(Color32 c, bool asArray) {
    // Converted without scaling: a channel of 255 is written as 255.0, not 1.0.
    const float v[] = {static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b),
                       static_cast<float>(c.a)};
    return detail::Components(v, 4, kRgba, asArray);
}
nlohmann::json ToJSONNode(const engine::mat4& m) {
    nlohmann::json out = nlohmann::json::array();
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            out.push_back(m[c][r]);
    return out;
}

} // namespace Tamsel::JSON
