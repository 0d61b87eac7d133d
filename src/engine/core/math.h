// Vector maths for the whole game. Space is left-handed, in metres: +X right, +Y up, +Z forward.
// Positive yaw turns right, positive pitch looks down. Angles in the public API are degrees.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

constexpr Vec3 kRight{1, 0, 0};
constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kForward{0, 0, 1};

// Linear RGBA in 0..1. Names and hex codes are read by ParseColor.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}
    static constexpr Color Hex(unsigned rgb, float alpha = 1) {
        return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    Vec4 ToVec4() const { return {r, g, b, a}; }
    Vec3 Rgb() const { return {r, g, b}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    friend bool operator==(const Color&, const Color&) = default;
};

Color Lerp(const Color& from, const Color& to, float t);

// Rotation from Euler angles in degrees, applied Z, then X, then Y (roll, pitch, yaw).
Quat FromEuler(Vec3 degrees);
// Euler angles in degrees, each in [0, 360), matching FromEuler.
Vec3 ToEuler(const Quat& rotation);
// Angle in degrees between two rotations.
float AngleBetween(const Quat& a, const Quat& b);
// Rotation that faces `forward` with `up` as near as possible to up. Identity for a zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
// Turns `from` toward `to` by at most `maxDegrees`.
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

// Reads "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a colour name (red, green, blue, yellow, orange, purple,
// white, black, grey/gray, lightblue, cyan, magenta, clear), in any letter case. False, leaving `out` alone,
// for anything else.
bool ParseColor(std::string_view text, Color& out);

float Clamp01(float value);
// Float to int that saturates instead of overflowing (NaN gives 0).
int SaturatingInt(double value);

}  // namespace engine
