// The time stamps of the save file and the elapsed-time checks built on them, the cash texts of the HUD, and a
// few helpers for screens and floor plans. Time stamps are "MM/dd/yyyy HH:mm:ss", invariant culture, always UTC;
// the clock is the engine's UTC clock, so a run on a simulated clock repeats exactly.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "engine/core/math.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace Game::Core {

// A UTC instant, to the millisecond.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

class UtilitiesHelper {
public:
    // ---- time stamps
    // Now, from the running engine's UTC clock (throws std::logic_error when no game runs).
    static DateTime GetDateTimeNow();
    static std::string GetDateTimeNowString() { return ConvertDateTimeToString(GetDateTimeNow()); }
    // "MM/dd/yyyy HH:mm:ss"; the milliseconds are dropped.
    static std::string ConvertDateTimeToString(DateTime time);
    // The instant the text names, read as UTC; a text that does not match the pattern (or names no real date)
    // gives now, so a damaged stamp restarts its wait from the current time.
    static DateTime ConverStringToDateTime(std::string_view text);
    // False, leaving `time` alone, when the text does not match.
    static bool TryParseDateTime(std::string_view text, DateTime& time);
    // Whole seconds, minutes or days from `saved` to `now`, cut toward zero (negative when `saved` is later).
    static int GetSecondsTime(DateTime saved, DateTime now);
    static int GetMinutesTime(DateTime saved, DateTime now);
    static int GetDatesTime(DateTime saved, DateTime now);

    // ---- texts
    // "1h5m", "12m30s", "45s": the hours, minutes and seconds present, of whole seconds (cut toward zero).
    static std::string ConvertTime(double seconds);
    // -1000..1000: two decimals ("1000.00"); beyond: the magnitude raised to the next whole number, sign kept
    // ("1001", "-1235"). The HUD's cash and balance texts.
    static std::string FormatCashMoney(float value);
    // Below 100,000 the grouped value ("12,345", or "0.5" below 1); then thousands "123k" and millions "1.5m",
    // "2m", each of the value cut to one decimal of its unit.
    static std::string FormatCurrencyValue(double value);
    // As FormatCurrencyValue with steps from a thousand: "k", "m", "b"; a positive `fraction` writes two decimals.
    static std::string FormatShortCurrencyValue(double value, int fraction);

    // ---- screens
    // A world point seen by `camera`, in the local units of `canvasRect` (none when it misses the canvas).
    static bool CalculatorScreenPoint(const engine::Camera& camera, engine::Vec3 world,
                                      const engine::RectTransform& canvasRect, engine::Vec2& local);
    // The centre of `item` (a box on any canvas) in the local units of `canvasRect`.
    static bool CalculatorScreenPointOfItemCanvas(const engine::RectTransform& item,
                                                  const engine::RectTransform& canvasRect, engine::Vec2& local);

    // ---- floor plans: the 3D forms work in the XZ plane
    // Whether p3 and p4 lie strictly on opposite sides of the line through p1 and p2.
    static bool IsPointsOnDifferentSides(engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3, engine::Vec3 p4);
    static bool IsPointsOnDifferentSidesV2(engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3, engine::Vec2 p4);
    // Whether segment p1-p2 crosses segment p3-p4 (touching does not count).
    static bool AreLineSegmentsIntersectingDotProduct(engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3,
                                                      engine::Vec3 p4);
    static bool AreLineSegmentsIntersectingDotProductV2(engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3,
                                                        engine::Vec2 p4);

    // ---- classes by name: data may name a class, which code registered under that name for a base
    template <class Base, class Derived>
    static void RegisterClass(std::string typeName) {
        Classes()[{std::type_index(typeid(Base)), std::move(typeName)}] = [] {
            return std::static_pointer_cast<void>(std::shared_ptr<Base>(std::make_shared<Derived>()));
        };
    }
    // A new object of the named class, or none when no class of that name was registered for Base.
    template <class Base>
    static std::shared_ptr<Base> GetClassInstance(const std::string& typeName) {
        auto it = Classes().find({std::type_index(typeid(Base)), typeName});
        return it == Classes().end() ? nullptr : std::static_pointer_cast<Base>(it->second());
    }

private:
    // Type information, the same in every run (like the language's own), so it may be process-wide.
    using Factories = std::map<std::pair<std::type_index, std::string>, std::function<std::shared_ptr<void>()>>;
    static Factories& Classes() {
        static Factories factories;
        return factories;
    }
};

}  // namespace Game::Core
