#pragma once
/// Math types used everywhere: GLM vectors and quaternions, colours, rectangles, and the Euler convention.
/// Space is left-handed with y up; cameras look along +z. Euler angles are in degrees, applied z, then x, then y.
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using glm::ivec2;
using glm::mat4;
using glm::quat;
using glm::vec2;
using glm::vec3;
using glm::vec4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    /// From "#RRGGBB" or "#RRGGBBAA"; anything else is an error for the caller to report.
    static bool Parse(const char* text, Color& out);
    static constexpr Color Rgb8(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    [[nodiscard]] vec4 ToVec4() const { return {r, g, b, a}; }
    [[nodiscard]] Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    [[nodiscard]] std::uint32_t ToRgba8() const;
    friend bool operator==(const Color&, const Color&) = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};
Color operator*(const Color& a, const Color& b);
Color Lerp(const Color& a, const Color& b, float t);

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    [[nodiscard]] vec2 Min() const { return {x, y}; }
    [[nodiscard]] vec2 Max() const { return {x + width, y + height}; }
    [[nodiscard]] vec2 Center() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] bool Contains(vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    [[nodiscard]] bool Overlaps(const Rect& o) const {
        return o.x < x + width && x < o.x + o.width && o.y < y + height && y < o.y + o.height;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

/// Euler (degrees, z then x then y) to a rotation, and back into [0, 360).
quat EulerToQuat(vec3 degrees);
vec3 QuatToEuler(quat q);
/// An angle in [0, 360).
float WrapAngle(float degrees);

inline constexpr float kDegToRad = 0.017453292519943295f;
inline constexpr float kRadToDeg = 57.29577951308232f;

} // namespace engine
