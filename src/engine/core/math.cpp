/*
 * Converts between Euler angles and quaternions, and measures or limits the turn between two
 * rotations. FromEuler and ToEuler must keep the same Y * X * Z order, or angles would not survive
 * a round trip. RotateTowards uses AngleBetween to turn its degree limit into a slerp fraction.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

Color Lerp(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

Quat FromEuler(Vec3 degrees) {
    Vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, kUp) * glm::angleAxis(r.x, kRight) * glm::angleAxis(r.z, kForward);
}

static float Wrap360(float degrees) {
    // fmod keeps the sign, so -30 stays -30 and then becomes 330. Adding 360 to a tiny negative
    // such as -1e-6 rounds to exactly 360, which the last check turns into 0.
    float d = std::fmod(degrees, 360.f);
    if (d < 0) d += 360.f;
    if (d >= 360.f) d -= 360.f;
    return d;
}

Vec3 ToEuler(const Quat& q) {
    // Inverse of Y * X * Z: read pitch from the rotated forward, then yaw and roll.
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    float sinPitch = std::clamp(-m[2][1], -1.f, 1.f);  // forward.y = -sin(pitch)
    float pitch = std::asin(sinPitch);
    float yaw, roll;
    // Within about 0.26 degrees of straight up or down, yaw and roll turn about nearly the same
    // axis, so yaw takes the whole turn and roll is 0.
    if (std::abs(sinPitch) < 0.99999f) {
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else {
        yaw = std::atan2(-m[0][2], m[0][0]);
        roll = 0;
    }
    return {Wrap360(glm::degrees(pitch)), Wrap360(glm::degrees(yaw)), Wrap360(glm::degrees(roll))};
}

float AngleBetween(const Quat& a, const Quat& b) {
    // From the relative rotation's vector part: exact for small angles, where acos of the dot is not.
    Quat r = glm::inverse(glm::normalize(a)) * glm::normalize(b);
    float s = glm::length(Vec3(r.x, r.y, r.z));
    return glm::degrees(2.f * std::atan2(s, std::abs(r.w)));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (glm::length(forward) < 1e-6f) return Quat(1, 0, 0, 0);
    Vec3 f = glm::normalize(forward);
    Vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) r = kRight;
    r = glm::normalize(r);
    Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    float angle = AngleBetween(from, to);
    // A zero angle would divide by zero below. For rotations 90 degrees apart and a limit of 30, t
    // is 1/3.
    if (angle <= 0.f) return to;
    float t = std::min(1.f, maxDegrees / angle);
    return glm::slerp(from, to, t);
}

float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

int SaturatingInt(double value) {
    if (std::isnan(value)) return 0;
    // Range is tested before the cast, since converting an out-of-range double to int is
    // undefined.
    if (value >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return int(value);
}

}  // namespace engine
