#pragma once

// Vector and rotation types of the engine. World axes: x right, y up, z forward (left-handed).
// A positive angle about the up axis turns forward toward right; a positive angle about the right
// axis turns forward downward. Euler angles are degrees applied in the order z, x, y (roll, pitch,
// yaw), so Euler(x, y, z) = AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Zarno {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Linear RGBA, each channel 0..1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    bool operator==(const Color&) const = default;
    // From "#RRGGBB" or "#RRGGBBAA"; false (and this unchanged) on anything else.
    bool FromHex(const char* text);
};

namespace Axis {
inline constexpr Vec3 Right{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 Up{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 Forward{0.0f, 0.0f, 1.0f};
}  // namespace Axis

inline Quat IdentityRotation() {
    return Quat(1.0f, 0.0f, 0.0f, 0.0f);
}

// Rotation by angleDegrees about a (not necessarily unit) axis.
Quat AngleAxis(float angleDegrees, const Vec3& axis);
// Rotation from Euler degrees (x pitch, y yaw, z roll); see the order above.
Quat FromEuler(const Vec3& degrees);
// Euler degrees of a rotation, each in [0, 360).
Vec3 ToEuler(const Quat& rotation);
// Rotation whose forward axis points along `forward` and whose up axis is as close to `up` as possible.
// A zero `forward` gives the identity.
Quat LookRotation(const Vec3& forward, const Vec3& up = Axis::Up);
// Angle in degrees between two rotations.
float AngleBetween(const Quat& a, const Quat& b);

}  // namespace Zarno
