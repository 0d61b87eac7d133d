/*
 * Turns positions, rotations, numbers, time spans and colours to and from their text or packed
 * forms, and does small maths and random draws. Reading a saved vector goes from Parts, which
 * strips brackets and splits, through Part to ParseGlobalFloat, which answers 0 for bad text, so a
 * damaged save gives zeros and no exception. The shuffle seed and the length of a year share one
 * per-run record. The random draws need a running engine and throw std::logic_error without one.
 */
#include "foundation/core/utilities/math_util.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/core/random.h"
#include "foundation/core/per_run.h"
#include "foundation/core/utilities/number_text.h"

namespace Game::Core {

namespace {

struct MathState {
    int seed = 0;
    double secondsPerYear = 365.0 * 24 * 3600;
};
MathState& State() { return PerRun<MathState>(); }

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The parts of a saved vector: brackets dropped, split at every comma.
std::vector<std::string_view> Parts(std::string_view text, std::string& scratch) {
    scratch.clear();
    for (char c : text)
        if (c != '(' && c != ')') scratch.push_back(c);
    std::vector<std::string_view> parts;
    // The returned views point into scratch, so it is filled completely before the first view is
    // taken, and the caller must keep it alive and unchanged while the parts are in use.
    std::string_view rest = scratch;
    while (true) {
        auto comma = rest.find(',');
        // With no comma left, substr runs to the end, so the last part is kept; an empty text
        // gives one empty part.
        parts.push_back(rest.substr(0, comma));
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return parts;
}

float Part(const std::vector<std::string_view>& parts, std::size_t i) {
    return i < parts.size() ? MathUtil::ParseGlobalFloat(parts[i]) : 0.f;
}

engine::Random& EngineRandom() {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) throw std::logic_error("no game is running");
    return engine->GetRandom();
}

}  // namespace

// Outside a run this answers 0 without touching the per-run record; InitSeed has no such check.
int MathUtil::Seed() { return IsRunning() ? State().seed : 0; }
void MathUtil::InitSeed(int seed) { State().seed = seed; }

std::string MathUtil::Vector3ToString(engine::Vec3 v) {
    return fmt::format("({}, {}, {})", FormatFixed(v.x, 2), FormatFixed(v.y, 2), FormatFixed(v.z, 2));
}

std::string MathUtil::QuaternionToString(engine::Quat q) {
    return fmt::format("({}, {}, {}, {})", FormatFixed(q.x, 5), FormatFixed(q.y, 5), FormatFixed(q.z, 5),
                       FormatFixed(q.w, 5));
}

engine::Vec3 MathUtil::StringToVector3(std::string_view text) {
    std::string scratch;
    auto parts = Parts(text, scratch);
    return {Part(parts, 0), Part(parts, 1), Part(parts, 2)};
}

engine::Quat MathUtil::StringToQuaternion(std::string_view text) {
    std::string scratch;
    auto parts = Parts(text, scratch);
    return engine::Quat(Part(parts, 3), Part(parts, 0), Part(parts, 1), Part(parts, 2));  // glm takes w first
}

float MathUtil::ParseGlobalFloat(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        // The sign is taken off here because std::from_chars refuses a leading plus. A second sign
        // then fails the digit scan, so "--5" reads as 0.
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Only digits with one point, then an optional exponent: no names such as "inf" or "nan".
    std::size_t i = 0, mantissaDigits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++mantissaDigits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) ++i, ++mantissaDigits;
    }
    // One digit on either side of the point is enough: "5." and ".5" go on, "." and an empty text
    // stop here.
    if (mantissaDigits == 0) return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t exponentStart = i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        if (i == exponentStart) return 0;
    }
    // Leftover characters make the whole text 0 instead of keeping the readable start: "1.2.3" is
    // 0, not 1.2.
    if (i != text.size()) return 0;
    std::string plain(text);
    if (plain.front() == '.') plain.insert(plain.begin(), '0');
    double value = 0;
    auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too small rounds to zero; too large is no position.
        return 0;
    }
    if (error != std::errc() || end != plain.data() + plain.size()) return 0;
    float result = float(negative ? -value : value);
    // A value can fit a double and still be too large for a float: "1e39" gets past
    // std::from_chars and is turned into 0 here.
    return std::isfinite(result) ? result : 0.f;
}

std::string MathUtil::FloatToString(float value, int digits) { return FormatFixed(value, digits); }

std::string MathUtil::NiceCash(double value) {
    double magnitude = std::abs(value);
    // The step is chosen before rounding, so 999.7 stays in this branch and prints "1000" without
    // a suffix.
    if (magnitude < 1e3) return FormatFixed(value, 0);
    const char* suffix = magnitude < 1e6 ? "k" : magnitude < 1e9 ? "m" : "b";
    double unit = magnitude < 1e6 ? 1e3 : magnitude < 1e9 ? 1e6 : 1e9;
    // Cutting to a tenth before formatting keeps FormatFixed from rounding up: 1999 gives 1.999,
    // then 19.99, 19 and 1.9, so the text is "1.9k" and not "2.0k".
    return FormatFixed(std::trunc(value / unit * 10) / 10, 1) + suffix;
}

std::string MathUtil::SecondsToHours(std::int64_t seconds) {
    // Each field drops what the larger one already holds: 90061 seconds are 1 day, 1 hour, 1
    // minute and 1 second.
    std::int64_t d = seconds / 86400, h = seconds / 3600 % 24, m = seconds / 60 % 60, s = seconds % 60;
    std::string text = fmt::format("{}h {}m {}s", h, m, s);
    return d != 0 ? fmt::format("{}d ", d) + text : text;
}

std::string MathUtil::SecondsToMinutes(std::int64_t seconds) {
    // Minutes are not carried into hours: 3723 seconds give "62min 3s".
    return fmt::format("{}min {}s", seconds / 60, seconds % 60);
}

// The unsigned cast writes the bits of a negative value, so -1 gives "FFFFFFFF", which HexToInt
// turns back into -1.
std::string MathUtil::IntToHex(int value) { return fmt::format("{:X}", unsigned(value)); }

int MathUtil::HexToInt(std::string_view text) {
    unsigned value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // The whole text must be digits: "0x1F" stops at the x and gives 0, as does a value too large
    // for unsigned.
    if (error != std::errc() || end != text.data() + text.size()) return 0;
    return int(value);
}

void MathUtil::SetSecPerYear(double seconds) { State().secondsPerYear = seconds; }
double MathUtil::YearsToSec(double years) { return years * State().secondsPerYear; }
double MathUtil::SecToYears(double seconds) { return seconds / State().secondsPerYear; }
double MathUtil::SecToMos(double seconds) { return seconds / (State().secondsPerYear / 12); }

float MathUtil::Random(float min, float max) { return EngineRandom().Range(min, max); }

int MathUtil::RandomSystem(int min, int max) {
    // Takes one value from the engine's source as the seed, so the result still follows from that
    // source's state.
    engine::Random fresh(EngineRandom().Next());
    return fresh.Range(min, max);
}

bool MathUtil::RandomBool() { return EngineRandom().Value() > 0.5f; }

float MathUtil::GetAngle(engine::Vec2 direction) {
    return float(std::atan2(direction.y, direction.x) * 180.0 / 3.14159265358979323846);
}

float MathUtil::Lerp(float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.f, 1.f); }

engine::Vec3 MathUtil::AddRotateAround(engine::Vec3 point, engine::Vec3 center, engine::Vec3 eulerDegrees) {
    // The offset from the center is what gets turned; adding the center back afterwards keeps the
    // distance to it unchanged.
    return engine::FromEuler(eulerDegrees) * (point - center) + center;
}

float MathUtil::ConvertWithClamp(float value, float fromMin, float fromMax, float toMin, float toMax) {
    // An empty source range would divide by zero below. A reversed one works: 4 in 10..0 gives t =
    // 0.6.
    if (fromMax == fromMin) return toMin;
    float t = (value - fromMin) / (fromMax - fromMin);
    return toMin + (toMax - toMin) * std::clamp(t, 0.f, 1.f);
}

engine::Vec3 MathUtil::PowVector3(engine::Vec3 v, float p) {
    return {std::pow(v.x, p), std::pow(v.y, p), std::pow(v.z, p)};
}
engine::Vec3 MathUtil::SqrtVector3(engine::Vec3 v) { return {std::sqrt(v.x), std::sqrt(v.y), std::sqrt(v.z)}; }
engine::Vec3 MathUtil::AbsVector3(engine::Vec3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

engine::Color MathUtil::IntToColor(std::uint32_t value) {
    auto channel = [value](int shift) { return float((value >> shift) & 255u) / 255.f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

std::uint32_t MathUtil::ColorToInt(const engine::Color& color) {
    auto channel = [](float c, int shift) {
        // Clamping first keeps a channel within its eight bits, so it cannot spill into its
        // neighbour. Rounding instead of cutting lets a colour made by IntToColor pack back into
        // the same integer.
        return std::uint32_t(std::lround(std::clamp(c, 0.f, 1.f) * 255.f)) << shift;
    };
    return channel(color.r, 24) | channel(color.g, 16) | channel(color.b, 8) | channel(color.a, 0);
}

}  // namespace Game::Core
