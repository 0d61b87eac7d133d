/*
 * Converts time stamps to and from their fixed text form, measures the time between them, shortens
 * cash values, and tests points and segments on screens and floor plans. Only GetDateTimeNow reads
 * the engine's clock; ConverStringToDateTime falls back on it when TryParseDateTime refuses a
 * text, so that path throws when no game runs. The 3D geometry tests drop the height and call the
 * 2D ones.
 */
#include "foundation/core/utilities/utilities_helper.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "engine/loop/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "foundation/core/utilities/number_text.h"

namespace Game::Core {

namespace {

using namespace std::chrono;

// Pins a span to the limits of int instead of letting it wrap: seconds in an int run out after
// about 68 years, which a stamp from a far-off year exceeds.
int Saturate(std::int64_t value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return int(value);
}

// Reads exactly `count` digits at `at`.
bool Digits(std::string_view text, std::size_t at, std::size_t count, int& out) {
    out = 0;
    // The index is not checked here, so the caller must know that the text is long enough;
    // TryParseDateTime tests for 19 characters first.
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

double CutToTenth(double value) { return std::trunc(value * 10) / 10; }

std::string WithUnit(double value, double unit, const char* suffix, int fraction) {
    double scaled = CutToTenth(value / unit);
    // Two decimals are written although the value is already cut to one: 1,250 with "k" is 1.25,
    // cut to 1.2, and gives "1.20k".
    if (fraction > 0) return FormatGrouped(scaled, 2) + suffix;
    // A whole result loses its decimal: 2,000,000 gives "2m", while 1,560,000 is cut to 1.5 and
    // gives "1.5m".
    return FormatGrouped(scaled, scaled == std::trunc(scaled) ? 0 : 1) + suffix;
}

// The sign tells on which side of a the vector b lies; 0 means that they are parallel.
float Cross(engine::Vec2 a, engine::Vec2 b) { return a.x * b.y - a.y * b.x; }
engine::Vec2 Flat(engine::Vec3 v) { return {v.x, v.z}; }

}  // namespace

DateTime UtilitiesHelper::GetDateTimeNow() {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) throw std::logic_error("no game is running");
    return DateTime(milliseconds(engine->GetClock().UtcMilliseconds()));
}

std::string UtilitiesHelper::ConvertDateTimeToString(DateTime time) {
    // Flooring, where a cast would cut toward zero, keeps the time of day from going negative for
    // instants before 1970.
    auto day = floor<days>(time);
    year_month_day date(day);
    hh_mm_ss<seconds> clock(floor<seconds>(time - day));
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", unsigned(date.month()), unsigned(date.day()),
                       int(date.year()), clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

bool UtilitiesHelper::TryParseDateTime(std::string_view text, DateTime& time) {
    // The length test must stay first: it ends the condition early, so the fixed positions read
    // here and below exist.
    if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' || text[16] != ':')
        return false;
    int mo, d, y, h, mi, s;
    if (!Digits(text, 0, 2, mo) || !Digits(text, 3, 2, d) || !Digits(text, 6, 4, y) || !Digits(text, 11, 2, h) ||
        !Digits(text, 14, 2, mi) || !Digits(text, 17, 2, s))
        return false;
    year_month_day date{year(y), month(unsigned(mo)), day(unsigned(d))};
    // date.ok() refuses days such as 02/30, but the chrono calendar has a year 0, so that needs
    // its own test. Digits yields no negative numbers, so upper limits are enough for the clock.
    if (y < 1 || !date.ok() || h > 23 || mi > 59 || s > 59) return false;
    time = DateTime(sys_days(date) + hours(h) + minutes(mi) + seconds(s));
    return true;
}

DateTime UtilitiesHelper::ConverStringToDateTime(std::string_view text) {
    DateTime time;
    return TryParseDateTime(text, time) ? time : GetDateTimeNow();
}

int UtilitiesHelper::GetSecondsTime(DateTime saved, DateTime now) {
    return Saturate(duration_cast<seconds>(now - saved).count());
}

int UtilitiesHelper::GetMinutesTime(DateTime saved, DateTime now) {
    return Saturate(duration_cast<minutes>(now - saved).count());
}

int UtilitiesHelper::GetDatesTime(DateTime saved, DateTime now) {
    // Counts full 24-hour spans, not changes of date: from 23:00 to 01:00 the next day is 0.
    return Saturate(duration_cast<days>(now - saved).count());
}

std::string UtilitiesHelper::ConvertTime(double seconds) {
    // NaN and infinities become 0, and the clamp keeps the cast within the range of std::int64_t.
    std::int64_t total = std::isfinite(seconds) ? std::int64_t(std::clamp(seconds, -1e15, 1e15)) : 0;
    std::int64_t h = total / 3600, m = total / 60 % 60, s = total % 60;
    std::string text;
    if (h != 0) text += fmt::format("{}h", h);
    if (m != 0) text += fmt::format("{}m", m);
    if (s != 0) text += fmt::format("{}s", s);
    // Zero fields are left out, so 3605 gives "1h5s" and anything under one second gives an empty
    // text.
    return text;
}

std::string UtilitiesHelper::FormatCashMoney(float value) {
    if (value >= -1000.f && value <= 1000.f) return FormatFixed(value, 2);
    // Raising the magnitude and putting the sign back later moves negatives away from zero;
    // std::ceil on -1234.2 itself would give -1234.
    std::int64_t whole = engine::SaturatingInt(std::ceil(std::abs(double(value))));
    return fmt::format("{}", value < 0 ? -whole : whole);
}

std::string UtilitiesHelper::FormatCurrencyValue(double value) {
    // The steps compare the signed value, so negatives of any size end here: -5000 gives
    // "-5,000.0".
    if (value < 1) return FormatGrouped(value, 1);
    if (value < 100000) return FormatGrouped(value, 0);
    // The cut value is then rounded to a whole number: 123,960 becomes 123.9 and prints "124k".
    if (value < 1000000) return FormatGrouped(CutToTenth(value / 1000), 0) + "k";
    return WithUnit(value, 1e6, "m", 0);
}

std::string UtilitiesHelper::FormatShortCurrencyValue(double value, int fraction) {
    // Choosing the step by magnitude gives negatives a suffix too: -1500 with no fraction is
    // "-1.5k".
    double magnitude = std::abs(value);
    if (magnitude < 1e3) return FormatGrouped(value, fraction > 0 ? 2 : 0);
    if (magnitude < 1e6) return WithUnit(value, 1e3, "k", fraction);
    if (magnitude < 1e9) return WithUnit(value, 1e6, "m", fraction);
    return WithUnit(value, 1e9, "b", fraction);
}

bool UtilitiesHelper::CalculatorScreenPoint(const engine::Camera& camera, engine::Vec3 world,
                                            const engine::RectTransform& canvasRect, engine::Vec2& local) {
    engine::Vec3 screen = camera.WorldToScreenPoint(world);
    return canvasRect.ScreenToLocal({screen.x, screen.y}, local);
}

bool UtilitiesHelper::CalculatorScreenPointOfItemCanvas(const engine::RectTransform& item,
                                                        const engine::RectTransform& canvasRect, engine::Vec2& local) {
    return canvasRect.ScreenToLocal(item.ScreenRect().Center(), local);
}

bool UtilitiesHelper::IsPointsOnDifferentSidesV2(engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3, engine::Vec2 p4) {
    engine::Vec2 line = p2 - p1;
    // The product is negative only when the two signs differ, and a point on the line makes it 0.
    // For the line (0,0) to (4,0), the points (1,2) and (1,-3) give 8 and -12, so they are on
    // different sides.
    return Cross(line, p3 - p1) * Cross(line, p4 - p1) < 0;
}

bool UtilitiesHelper::IsPointsOnDifferentSides(engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3, engine::Vec3 p4) {
    return IsPointsOnDifferentSidesV2(Flat(p1), Flat(p2), Flat(p3), Flat(p4));
}

bool UtilitiesHelper::AreLineSegmentsIntersectingDotProductV2(engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3,
                                                              engine::Vec2 p4) {
    // One test alone treats its first pair as an endless line: (5,1) and (5,-1) lie on both sides
    // of the line through (0,0) and (1,0), yet the segments never meet, and the second test
    // refuses them. Overlapping segments on one line give false.
    return IsPointsOnDifferentSidesV2(p1, p2, p3, p4) && IsPointsOnDifferentSidesV2(p3, p4, p1, p2);
}

bool UtilitiesHelper::AreLineSegmentsIntersectingDotProduct(engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3,
                                                            engine::Vec3 p4) {
    // Height is ignored, so segments at different y values can still count as crossing.
    return AreLineSegmentsIntersectingDotProductV2(Flat(p1), Flat(p2), Flat(p3), Flat(p4));
}

}  // namespace Game::Core
