// Text forms of saved positions and rotations, price texts, and small maths. Positions are written
// "({0}, {1}, {2})" with two decimals and rotations "({0}, {1}, {2}, {3})" (x, y, z, w) with five, in the
// invariant culture; the save stores them so and reads them back here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace Game::Core {

class MathUtil {
public:
    // ---- the seed of list shuffles: 0 for the whole run unless InitSeed changes it
    static int Seed();
    static void InitSeed(int seed);

    // ---- saved positions and rotations
    static std::string Vector3ToString(engine::Vec3 value);
    static std::string QuaternionToString(engine::Quat value);
    // Every "(" and ")" removed, split at ",", the parts read with ParseGlobalFloat; a missing part reads as 0.
    static engine::Vec3 StringToVector3(std::string_view text);
    // The same with four parts in the order x, y, z, w.
    static engine::Quat StringToQuaternion(std::string_view text);
    // A float in the invariant culture: white space around, a leading sign, a decimal point and an exponent
    // allowed. Anything else, and a value that is not finite (which would put an object nowhere), reads as 0.
    static float ParseGlobalFloat(std::string_view text);

    // ---- texts
    // "$" and two decimals: the shelf price badges.
    static std::string TwoDigitCash(float value) { return "$" + FloatToString(value, 2); }
    // `digits` decimals (0 to 9).
    static std::string FloatToString(float value, int digits);
    // Whole below a thousand, then one decimal with "k", "m" or "b".
    static std::string NiceCash(double value);
    // "1h 2m 3s", with "4d " in front when there are days.
    static std::string SecondsToHours(std::int64_t seconds);
    // "2min 3s".
    static std::string SecondsToMinutes(std::int64_t seconds);
    static std::string IntToHex(int value);
    // Upper or lower case hexadecimal digits; 0 for anything else.
    static int HexToInt(std::string_view text);
    static std::int64_t IntToLong(int value) { return value; }

    // ---- time spans with a settable year (365 days unless set)
    static void SetSecPerYear(double seconds);
    static double YearsToSec(double years);
    static double SecToYears(double seconds);
    static double SecToMos(double seconds);
    static double HoursToSeconds(double hours) { return hours * 3600; }

    // ---- chance, from the engine's random source
    static float Random(float min, float max);
    // A fresh generator for one draw, seeded from the engine's source: min..max-1.
    static int RandomSystem(int min, int max);
    static bool RandomBool();
    static int RandomSign() { return RandomBool() ? 1 : -1; }

    // ---- small maths
    // Degrees of a direction, counter-clockwise from +X, in (-180, 180].
    static float GetAngle(engine::Vec2 direction);
    // From `from` to `to` by `t` clamped to 0..1.
    static float Lerp(float from, float to, float t);
    // 1 for zero and above, else -1.
    static float Sign(float value) { return value >= 0 ? 1.f : -1.f; }
    // `point` turned about `center` by Euler angles in degrees.
    static engine::Vec3 AddRotateAround(engine::Vec3 point, engine::Vec3 center, engine::Vec3 eulerDegrees);
    // `value` mapped from fromMin..fromMax onto toMin..toMax, clamped to that range.
    static float ConvertWithClamp(float value, float fromMin, float fromMax, float toMin, float toMax);
    static engine::Vec3 PowVector3(engine::Vec3 value, float power);
    static engine::Vec3 SqrtVector3(engine::Vec3 value);
    static engine::Vec3 AbsVector3(engine::Vec3 value);
    // Red in the high byte, then green, blue and alpha.
    static engine::Color IntToColor(std::uint32_t value);
    static std::uint32_t ColorToInt(const engine::Color& color);
};

}  // namespace Game::Core
