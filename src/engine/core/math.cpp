/*
 * Converts colours from text and to packed bytes, and rotations between Euler angles and
 * quaternions. EulerToQuat fixes the axis order and QuatToEuler inverts exactly that, so the two
 * must change together. Angles that come back pass through WrapAngle.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

// Leaves out untouched on failure. "#FF8000" gives 255, 128, 0, and alpha keeps its preset 255.
bool Color::Parse(const char* text, Color& out) {
    if (!text || text[0] != '#') return false;
    size_t n = std::strlen(text + 1);
    if (n != 6 && n != 8) return false;
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < n / 2; ++i) {
        unsigned byte = 0;
        for (int k = 0; k < 2; ++k) {
            char c = text[1 + i * 2 + k];
            unsigned d;
            if (c >= '0' && c <= '9')
                d = c - '0';
            else if (c >= 'a' && c <= 'f')
                d = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                d = c - 'A' + 10;
            else
                return false;
            byte = byte * 16 + d;
        }
        v[i] = byte;
    }
    out = Rgb8(v[0], v[1], v[2], v[3]);
    return true;
}

// Red lands in the lowest byte; 0.5 becomes 127.5 and rounds to 128.
std::uint32_t Color::ToRgba8() const {
    auto c = [](float f) { return static_cast<std::uint32_t>(std::lround(std::clamp(f, 0.f, 1.f) * 255.f)); };
    return c(r) | (c(g) << 8) | (c(b) << 16) | (c(a) << 24);
}

Color operator*(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

float WrapAngle(float degrees) {
    float a = std::fmod(degrees, 360.f);
    if (a < 0) a += 360.f;
    // A tiny negative angle plus 360 can round to exactly 360, which must become 0.
    if (a >= 360.f) a -= 360.f;
    return a;
}

quat EulerToQuat(vec3 d) {
    quat qx = glm::angleAxis(d.x * kDegToRad, vec3(1, 0, 0));
    quat qy = glm::angleAxis(d.y * kDegToRad, vec3(0, 1, 0));
    quat qz = glm::angleAxis(d.z * kDegToRad, vec3(0, 0, 1));
    return qy * qx * qz;
}

vec3 QuatToEuler(quat q) {
    // Inverse of R = Ry * Rx * Rz.
    mat4 m = glm::mat4_cast(glm::normalize(q));
    float sx = -m[2][1];
    sx = std::clamp(sx, -1.f, 1.f);
    float x = std::asin(sx);
    float y, z;
    // Close to 90 degrees of pitch (beyond about 89.2) y and z turn about nearly the same axis, so
    // z is set to 0 and y carries the whole turn.
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {WrapAngle(x * kRadToDeg), WrapAngle(y * kRadToDeg), WrapAngle(z * kRadToDeg)};
}

} // namespace engine
