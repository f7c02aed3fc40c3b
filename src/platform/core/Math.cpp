/*
 * Parses hex colours and converts rotations between quaternions, Euler degrees and direction
 * vectors. FromEuler builds its result from three AngleAxis turns, and ToEuler takes the same
 * product apart, so the two must keep one rotation order. Lengths are tested before dividing, and
 * sines and cosines are limited before the inverse functions.
 */
#include "platform/core/Math.h"

#include <cmath>
#include <cstring>

namespace Zarno {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// fmod keeps the sign of its input: -90 stays -90 and becomes 270, while 725 becomes 5. A tiny
// negative input plus 360 can round to 360 itself, which the last test turns into 0.
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    // Rounding noise just under 360 reads as 0.
    if (d >= 359.9999f) d = 0.0f;
    return d;
}

}  // namespace

bool Color::FromHex(const char* text) {
    if (text == nullptr || text[0] != '#') return false;
    const std::size_t n = std::strlen(text + 1);
    if (n != 6 && n != 8) return false;
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < n / 2; ++i) {
        const int hi = HexDigit(text[1 + 2 * i]);
        const int lo = HexDigit(text[2 + 2 * i]);
        // Returns before *this is assigned, so a bad digit late in the text leaves the colour
        // unchanged.
        if (hi < 0 || lo < 0) return false;
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    *this = Color{channels[0], channels[1], channels[2], channels[3]};
    return true;
}

Quat AngleAxis(float angleDegrees, const Vec3& axis) {
    const float len = glm::length(axis);
    if (len <= 0.0f) return IdentityRotation();
    return glm::angleAxis(glm::radians(angleDegrees), axis / len);
}

Quat FromEuler(const Vec3& degrees) {
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) *
           AngleAxis(degrees.z, Axis::Forward);
}

Vec3 ToEuler(const Quat& q) {
    // Decompose R = Ry * Rx * Rz. With m = mat3(q) (column-major, m[col][row]):
    // m[2][1] = -sin(x), m[2][0] = cos(x) sin(y), m[2][2] = cos(x) cos(y),
    // m[0][1] = cos(x) sin(z), m[1][1] = cos(x) cos(z).
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    const float sx = glm::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y = 0.0f;
    float z = 0.0f;
    // At |sx| near 1, cos(x) nears 0 and both atan2 calls would work on noise.
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: put all of the remaining turn into y.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const float len = glm::length(forward);
    if (len <= 1e-6f) return IdentityRotation();
    const Vec3 f = forward / len;
    Vec3 r = glm::cross(up, f);
    if (glm::length(r) <= 1e-6f) {
        // Forward parallel to up: pick any right axis perpendicular to forward.
        r = glm::cross(std::abs(f.x) < 0.9f ? Axis::Right : Axis::Forward, f);
        // The second cross product leaves the part of the chosen axis that is perpendicular to f.
        r = glm::cross(f, r);
    }
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    glm::mat3 m;
    m[0] = r;
    m[1] = u;
    m[2] = f;
    return glm::normalize(glm::quat_cast(m));
}

float AngleBetween(const Quat& a, const Quat& b) {
    // q and -q are the same rotation, hence the abs; the cap keeps rounding from making acos
    // return NaN.
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return glm::degrees(2.0f * std::acos(d));
}

}  // namespace Zarno
