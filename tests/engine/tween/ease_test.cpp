/*
 * Checks the easing curves as pure functions of time, with no engine involved. Exact end values
 * are tested for the listed curves, known points pin down the shape of many of them, and a fine
 * sampling finds how far some leave the range from 0 to 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/tween/ease.h"

using namespace engine;

namespace {

// A known point on a curve; t is often 0.5 but may lie elsewhere.
struct Midpoint {
    Ease ease;
    float t, expected;
};

// Kept by hand: a curve missing from this list is not covered by the end-point test.
const std::vector<Ease> kAll = {Ease::Linear,    Ease::InSine,    Ease::OutSine, Ease::InOutSine, Ease::InQuad,
                                Ease::OutQuad,   Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,  Ease::InOutCubic,
                                Ease::OutQuart,  Ease::OutCirc,   Ease::InBack,  Ease::OutBack,   Ease::InOutBack,
                                Ease::OutBounce, Ease::OutElastic};

// Largest and smallest values a curve takes over a fine sampling of 0..1.
std::pair<float, float> Range(Ease ease, float overshoot = kDefaultOvershoot) {
    float lo = 0, hi = 0;
    // 1001 samples, so both 0 and 1 are included.
    for (int i = 0; i <= 1000; ++i) {
        float v = Evaluate(ease, i / 1000.f, overshoot);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    return {lo, hi};
}

}  // namespace

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    for (Ease ease : kAll) {
        // Compared exactly, because a tween that ends a rounding error short of 1 would leave its
        // target slightly off.
        EXPECT_EQ(Evaluate(ease, 0), 0.f) << int(ease);
        EXPECT_EQ(Evaluate(ease, 1), 1.f) << int(ease);
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.f) << int(ease);  // clamped outside 0..1
        EXPECT_EQ(Evaluate(ease, 2), 1.f) << int(ease);
    }
}

TEST(Ease, CurvesTakeTheirKnownShapes) {
    // The values follow from the formulas: InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, OutCirc
    // at 0.5 is the root of 0.75, and OutBounce first touches 1 at 1 / 2.75.
    const Midpoint points[] = {
        {Ease::Linear, 0.5f, 0.5f},        {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InOutQuad, 0.75f, 0.875f},  {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},    {Ease::InOutCubic, 0.5f, 0.5f},    {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InSine, 0.5f, 0.2928932f},  {Ease::OutSine, 0.5f, 0.7071068f}, {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutCirc, 0.5f, 0.8660254f}, {Ease::InOutBack, 0.5f, 0.5f},     {Ease::OutBounce, 1 / 2.75f, 1.f},
    };
    for (const auto& p : points) EXPECT_NEAR(Evaluate(p.ease, p.t), p.expected, 1e-5f) << int(p.ease) << " at " << p.t;
}

TEST(Ease, BackAndElasticLeaveTheRangeAndOvershootScalesBack) {
    EXPECT_NEAR(Range(Ease::OutBack).second, 1.1f, 0.01f);  // the usual amplitude: about 10 %
    EXPECT_GT(Range(Ease::OutBack, 3).second, Range(Ease::OutBack).second + 0.1f);
    // Without overshoot the highest sample is the end value itself.
    EXPECT_FLOAT_EQ(Range(Ease::OutBack, 0).second, 1.f);  // no overshoot at 0: OutCubic's shape
    EXPECT_LT(Range(Ease::InBack).first, -0.05f);
    EXPECT_LT(Range(Ease::InOutBack).first, -0.05f);
    EXPECT_GT(Range(Ease::InOutBack).second, 1.05f);
    EXPECT_GT(Range(Ease::OutElastic).second, 1.2f);
    auto bounce = Range(Ease::OutBounce);
    EXPECT_EQ(bounce.first, 0.f);
    EXPECT_LE(bounce.second, 1.f);
}
