// The texts the save file stores (time stamps, positions, rotations), the cash texts, and the chance helpers.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/core/utilities/extension_methods.h"
#include "foundation/core/utilities/game_stattics.h"
#include "foundation/core/utilities/list_utils.h"
#include "foundation/core/utilities/math_util.h"
#include "foundation/core/utilities/string_util.h"
#include "foundation/core/utilities/utilities_helper.h"
#include "game_frame_fixture.h"

namespace Game::Core {
namespace {

using namespace std::chrono;
using UtilitiesTest = Testing::GameFrameTest;

// The parts are taken as UTC and are not checked against the calendar, so pass only real dates.
DateTime At(int y, unsigned mo, unsigned d, int h, int mi, int s, int ms = 0) {
    return DateTime(sys_days(year(y) / month(mo) / day(d)) + hours(h) + minutes(mi) + seconds(s) + milliseconds(ms));
}

TEST_F(UtilitiesTest, TimeStampsRoundTripAsUtc) {
    DateTime when = At(2024, 3, 5, 14, 7, 9);
    EXPECT_EQ(UtilitiesHelper::ConvertDateTimeToString(when), "03/05/2024 14:07:09");
    EXPECT_EQ(UtilitiesHelper::ConverStringToDateTime("03/05/2024 14:07:09"), when);
    // The 999 milliseconds are dropped, not rounded; rounding up would carry this stamp into the
    // year 2000.
    EXPECT_EQ(UtilitiesHelper::ConvertDateTimeToString(At(1999, 12, 31, 23, 59, 59, 999)), "12/31/1999 23:59:59");
    // 2024 is a leap year, so this day is real. The stamp 02/30/2024 in a later test is well
    // formed but names no day.
    EXPECT_EQ(UtilitiesHelper::ConverStringToDateTime("02/29/2024 00:00:00"), At(2024, 2, 29, 0, 0, 0));
}

TEST_F(UtilitiesTest, NowComesFromTheEngineClock) {
    DateTime start = At(2024, 3, 5, 14, 7, 9, 250);
    EXPECT_EQ(UtilitiesHelper::GetDateTimeNow(), start);
    // The text has no place for the quarter second that the time value above still carries.
    EXPECT_EQ(UtilitiesHelper::GetDateTimeNowString(), "03/05/2024 14:07:09");
    Frame(2.0);
    EXPECT_EQ(UtilitiesHelper::GetDateTimeNow(), start + seconds(2));
}

TEST_F(UtilitiesTest, AStampThatDoesNotMatchReadsAsNow) {
    // Each text breaks a rule of its own: the order and separators of the parts, two digits for
    // month and day, the seconds being present, a day that exists, month and hour in range,
    // nothing after the seconds, digits only, and a year above 0.
    for (const char* text :
         {"2024-03-05", "", "3/5/2024 14:07:09", "03/05/2024 14:07", "02/30/2024 10:00:00", "13/01/2024 00:00:00",
          "03/05/2024 24:00:00", "03/05/2024 14:07:09Z", "0a/05/2024 14:07:09", "03/05/0000 10:00:00"}) {
        SCOPED_TRACE(text);
        // No frame runs between the two calls, so both see the same clock value and can be
        // compared exactly.
        EXPECT_EQ(UtilitiesHelper::ConverStringToDateTime(text), UtilitiesHelper::GetDateTimeNow());
        // The marker date lies far from the clock's time, so a failed parse that wrote anything
        // into its output would show, be it now or a half-read date.
        DateTime untouched = At(2000, 1, 1, 0, 0, 0);
        EXPECT_FALSE(UtilitiesHelper::TryParseDateTime(text, untouched));
        EXPECT_EQ(untouched, At(2000, 1, 1, 0, 0, 0));
    }
}

TEST_F(UtilitiesTest, ElapsedTimeIsCutTowardZero) {
    DateTime saved = At(2024, 3, 5, 14, 0, 0);
    // 90.9 seconds count as 90 forwards and -90 backwards. Rounding down instead would give -91
    // for the second.
    DateTime later = saved + milliseconds(90900);
    EXPECT_EQ(UtilitiesHelper::GetSecondsTime(saved, later), 90);
    EXPECT_EQ(UtilitiesHelper::GetSecondsTime(later, saved), -90);
    EXPECT_EQ(UtilitiesHelper::GetMinutesTime(saved, saved + seconds(119)), 1);
    // The first argument is the start and the second the end, so this span is negative: 47 hours
    // are one full day and 23 hours, cut to -1.
    EXPECT_EQ(UtilitiesHelper::GetDatesTime(saved + hours(47), saved), -1);
    // Two centuries are about 6.3 billion seconds, almost three times what a 32-bit int can hold.
    EXPECT_EQ(UtilitiesHelper::GetSecondsTime(At(1900, 1, 1, 0, 0, 0), At(2100, 1, 1, 0, 0, 0)), 2147483647)
        << "saturates instead of wrapping";
}

TEST_F(UtilitiesTest, PositionsAndRotationsWriteTheSavedForms) {
    EXPECT_EQ(MathUtil::Vector3ToString({1.5f, 0.f, -3.25f}), "(1.50, 0.00, -3.25)");
    // These three values are exact in binary, so they are real ties. Rounding ties to even would
    // write 0.12 and -0.62 instead.
    EXPECT_EQ(MathUtil::Vector3ToString({0.125f, 2.375f, -0.625f}), "(0.13, 2.38, -0.63)") << "ties away from zero";
    // The constructor takes w first, while the text puts it last. The four parts differ, so any
    // mix-up of the order shows in either direction.
    engine::Quat q(0.5f, 0.1f, -0.2f, 0.3f);  // w, x, y, z
    EXPECT_EQ(MathUtil::QuaternionToString(q), "(0.10000, -0.20000, 0.30000, 0.50000)");
    engine::Quat back = MathUtil::StringToQuaternion("(0.10000, -0.20000, 0.30000, 0.50000)");
    EXPECT_FLOAT_EQ(back.x, 0.1f);
    EXPECT_FLOAT_EQ(back.y, -0.2f);
    EXPECT_FLOAT_EQ(back.z, 0.3f);
    EXPECT_FLOAT_EQ(back.w, 0.5f);
}

TEST_F(UtilitiesTest, PositionsReadBackPartByPart) {
    struct Case {
        const char* text;
        engine::Vec3 expected;
    };
    // The parts are split at commas and read one by one, so a bad part becomes 0 without spoiling
    // its neighbours: "(1.5, x, 2)" keeps 1.5 and 2. Parts after the third are ignored, as in
    // "(1,5, 2, 3)", which gives 1, 5, 2.
    for (auto [text, expected] : std::vector<Case>{
             {"(1.50, 0.00, -3.25)", {1.5f, 0.f, -3.25f}},
             {"(1.5, x, 2)", {1.5f, 0.f, 2.f}},
             {"(1e1,+2.,-.5)", {10.f, 2.f, -0.5f}},
             {"(1.5)", {1.5f, 0.f, 0.f}},                 // a damaged save: missing parts read as 0
             {"(NaN, Infinity, 1e40)", {0.f, 0.f, 0.f}},  // no position is not a number
             {"(1,5, 2, 3)", {1.f, 5.f, 2.f}},            // no comma decimals: the comma splits
             {"", {0.f, 0.f, 0.f}},
         }) {
        SCOPED_TRACE(text);
        EXPECT_EQ(MathUtil::StringToVector3(text), expected);
    }
}

TEST(ParseGlobalFloat, ReadsInvariantNumbersOnly) {
    struct Case {
        const char* text;
        float expected;
    };
    // Spaces around the number are allowed, but the rest must be one complete number: "1.5.2"
    // gives 0, not 1.5. Since 0 is also a proper result, and 1e-60 is too small for a float and
    // becomes 0 as well, a caller cannot tell a failure from a zero.
    for (auto [text, expected] : std::vector<Case>{{" 1.5 ", 1.5f},
                                                   {"\t-2.25\n", -2.25f},
                                                   {"+3", 3.f},
                                                   {"4.", 4.f},
                                                   {".5", 0.5f},
                                                   {"-1.5E-2", -0.015f},
                                                   {"1e-60", 0.f},
                                                   {"1,5", 0.f},
                                                   {"1.5.2", 0.f},
                                                   {"1e", 0.f},
                                                   {"-", 0.f},
                                                   {".", 0.f},
                                                   {"inf", 0.f},
                                                   {"nan", 0.f},
                                                   {"0x10", 0.f},
                                                   {"1 2", 0.f}}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(MathUtil::ParseGlobalFloat(text), expected);
    }
}

TEST(CashTexts, FollowTheHudFormats) {
    struct Case {
        float value;
        const char* expected;
    };
    // Up to 1000 either way the amount keeps two decimals. Beyond that it becomes a whole number,
    // moved away from zero: 1000.2 gives 1001 and -1234.5 gives -1235. An amount too large for an
    // int stops at 2147483647.
    for (auto [value, expected] : std::vector<Case>{{1000.f, "1000.00"},
                                                    {1000.2f, "1001"},
                                                    {-1234.5f, "-1235"},
                                                    {-1000.f, "-1000.00"},
                                                    {12.5f, "12.50"},
                                                    {0.f, "0.00"},
                                                    {3e10f, "2147483647"}}) {
        SCOPED_TRACE(expected);
        EXPECT_EQ(UtilitiesHelper::FormatCashMoney(value), expected);
    }
    EXPECT_EQ(MathUtil::TwoDigitCash(2.5f), "$2.50");
    // The limit of 1000 does not apply to this form: larger amounts keep their cents too.
    EXPECT_EQ(MathUtil::TwoDigitCash(1234.567f), "$1234.57");
}

TEST(NumberTexts, ShortFormsOfTheUncalledHelpers) {
    EXPECT_EQ(UtilitiesHelper::FormatCurrencyValue(0.25), "0.3");
    EXPECT_EQ(UtilitiesHelper::FormatCurrencyValue(12345), "12,345");
    EXPECT_EQ(UtilitiesHelper::FormatCurrencyValue(123456), "123k");
    // The short forms cut instead of rounding: 1.56 million reads 1.5m, not 1.6m. A zero decimal
    // is left out, so two million reads 2m.
    EXPECT_EQ(UtilitiesHelper::FormatCurrencyValue(1560000), "1.5m");
    EXPECT_EQ(UtilitiesHelper::FormatCurrencyValue(2000000), "2m");
    EXPECT_EQ(UtilitiesHelper::FormatShortCurrencyValue(2500, 0), "2.5k");
    EXPECT_EQ(UtilitiesHelper::FormatShortCurrencyValue(3e9, 1), "3.00b");
    EXPECT_EQ(UtilitiesHelper::ConvertTime(3725), "1h2m5s");
    // Parts that are zero are not written: 600 seconds are ten minutes and nothing else. The line
    // above shows all three parts, 3600 + 2 * 60 + 5.
    EXPECT_EQ(UtilitiesHelper::ConvertTime(600), "10m");
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit.
    EXPECT_EQ(MathUtil::SecondsToHours(90061), "1d 1h 1m 1s");
    EXPECT_EQ(MathUtil::SecondsToMinutes(125), "2min 5s");
    EXPECT_EQ(MathUtil::NiceCash(1250), "1.2k");
    EXPECT_EQ(MathUtil::IntToHex(255), "FF");
    EXPECT_EQ(MathUtil::HexToInt("ff"), 255);
    // One bad digit makes the whole text 0; the valid "f" before it does not count as 15.
    EXPECT_EQ(MathUtil::HexToInt("fg"), 0);
    EXPECT_EQ(StringFormat::FormatStringToMoney(1234.5f), "1,234.5");
    EXPECT_EQ(StringFormat::FormatStringToMoney("12.00"), "12");
    // The four bytes all differ, so a channel swapped in only one of the two directions would
    // show.
    EXPECT_EQ(MathUtil::ColorToInt(MathUtil::IntToColor(0x11223344u)), 0x11223344u);
}

TEST(StringTexts, CutSplitAndWrap) {
    EXPECT_EQ(StringUtil::Split("a,,b", ','), (std::vector<std::string>{"a", "", "b"}));
    // The limit counts only the kept characters; the dots come on top, so the result is longer
    // than 4.
    EXPECT_EQ(StringUtil::SplitStringByMaxChars("Tomatoes", 4), "Toma...");
    EXPECT_EQ(StringUtil::SplitStringByMaxChars("Tea", 4), "Tea");
    EXPECT_EQ(StringUtil::SplitStringByStartEnd("a[b]c", "[", "]"), "b");
    // Without the closing mark there is no section to return, so the result is empty and not the
    // rest of the text.
    EXPECT_EQ(StringUtil::SplitStringByStartEnd("a[b", "[", "]"), "");
    EXPECT_EQ(StringUtil::ReplaceHtmlTags("<b>"), "\u3008b\u3009");
    // "fresh ripe" is exactly 10 characters and still fits on the line. The break takes the place
    // of the space, so no line starts or ends with one.
    EXPECT_EQ(StringUtil::PrepareTextForBubble("fresh ripe red apples", 10), "fresh ripe\nred apples");
    EXPECT_EQ(StringUtil::UppercaseFirstLetter("milk"), "Milk");
}

TEST(Segments, CrossOnlyWhenEachSplitsTheOther) {
    using V = engine::Vec3;
    // The second segment lies 5 units higher, yet the two count as crossing: height is ignored and
    // only x and z matter.
    EXPECT_TRUE(
        UtilitiesHelper::AreLineSegmentsIntersectingDotProduct(V(-1, 0, 0), V(1, 0, 0), V(0, 5, -1), V(0, 5, 1)));
    // The second segment does straddle the line through the first, but at x = 2, past its end at x
    // = 1. Both segments must be split, so this is no crossing.
    EXPECT_FALSE(
        UtilitiesHelper::AreLineSegmentsIntersectingDotProduct(V(-1, 0, 0), V(1, 0, 0), V(2, 0, -1), V(2, 0, 1)));
    EXPECT_FALSE(UtilitiesHelper::AreLineSegmentsIntersectingDotProductV2({0, 0}, {2, 0}, {1, 0}, {1, 1}))
        << "touching is not crossing";
}

TEST_F(UtilitiesTest, PercentRollMatchesADrawFrom0To99) {
    // The copy must stay in step with the engine's source draw for draw, so nothing else in this
    // test may take a random number.
    engine::Random mirror(kSeed);  // the engine's source, replayed
    for (float p : {-1.f, 0.f, 0.5f, 50.f, 98.5f, 99.f}) {
        int passed = 0;
        for (int i = 0; i < 400; ++i) {
            // The draw is a whole number from 0 to 99. A chance of 0 therefore still passes on a
            // draw of 0, 98.5 passes for 0 to 98, and 99 always passes. The test of p comes first
            // so that the copy takes no number for a negative chance.
            bool expected = p >= 0 && p >= float(mirror.Range(0, 100));  // no draw below 0
            ASSERT_EQ(GameStattics::RandomPercentage(p), expected) << p;
            passed += expected;
        }
        if (p < 0) {
            EXPECT_EQ(passed, 0);
        }
        if (p >= 99) {
            EXPECT_EQ(passed, 400);
        }
    }
}

TEST_F(UtilitiesTest, ShuffleGivesOneOrderPerLengthForTheWholeRun) {
    std::vector<int> first{0, 1, 2, 3, 4, 5, 6, 7}, second = first;
    ListUtils::Shuffle(first);
    ListUtils::Shuffle(second);
    // The second shuffle repeats the first instead of drawing a new order, so callers cannot get a
    // different order by shuffling an equal list again.
    EXPECT_EQ(first, second);
    EXPECT_NE(first, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    // Sorting gives the original numbers back, so no element was lost or doubled.
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

// Counts the switches a node passes on to its components, which shows whether a call really
// changed the node or found it already as wanted.
struct EnableCounter final : engine::ComponentOf<EnableCounter> {
    int enables = 0, disables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

TEST_F(UtilitiesTest, SetActiveIfNotChangesOnlyWhatDiffers) {
    engine::Node& node = level.CreateNode("Badge");
    auto& counter = node.AddComponent<EnableCounter>();
    ExtensionMethods::SetActiveIfNot(&node, true);
    // The node was active when the counter was added, which is the one enable counted; asking for
    // the same state again adds none.
    EXPECT_EQ(counter.enables, 1);
    ExtensionMethods::SetActiveIfNot(&node, false);
    ExtensionMethods::SetActiveIfNot(&node, false);
    EXPECT_EQ(counter.disables, 1);
    ExtensionMethods::SetActiveIfNot(static_cast<engine::Node*>(nullptr), true);  // nothing to switch
    engine::Node& child = node.AddChild("Label");
    EXPECT_EQ(ExtensionMethods::FindChildRecursive(node, "Label"), &child);
    // The search begins with the given node itself, so it can return its own starting point.
    EXPECT_EQ(ExtensionMethods::FindChildRecursive(node, "Badge"), &node);
    EXPECT_EQ(ExtensionMethods::TakeLast(std::vector<int>{1, 2, 3}, 2), (std::vector<int>{2, 3}));
    // An empty list has nothing to pick from, so the result is an empty optional.
    EXPECT_FALSE(ExtensionMethods::GetRandom(std::vector<int>{}).has_value());
}

}  // namespace
}  // namespace Game::Core
