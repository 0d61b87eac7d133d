// Easing curves: map the part of a tween that has elapsed (0..1) to the part of the change applied. Every curve
// gives exactly 0 at 0 and exactly 1 at 1; between, Back and Elastic curves leave 0..1.
#pragma once

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,  // the default
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutQuart,
    OutCirc,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
    OutElastic,
};

// How far Back curves overshoot; the usual 1.70158 gives about 10 %.
constexpr float kDefaultOvershoot = 1.70158f;

// `t` outside 0..1 is clamped.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace engine
