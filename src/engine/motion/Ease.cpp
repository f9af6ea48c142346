/*
 * Computes eased progress from one "in" formula for each family. Eased settles the ends and the
 * two plain curves, then derives family and form from the position in the enum, so the order of
 * Ease must keep its groups of three. The out and in-out forms mirror and halve the in form.
 */
#include "engine/motion/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;
constexpr float kInOutOvershoot = kOvershoot * 1.525f;

// Below zero until t reaches overshoot / (overshoot + 1), about 0.63 for kOvershoot: the pull back
// before the move.
float Back(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

float BounceOut(float t) {
    constexpr float kSpan = 2.75f;
    // A parabola with its lowest point `floor` at `middle`. Neighbouring arcs meet at 1: at 2,
    // both 0.5² + 0.75 and 0.25² + 0.9375 give it.
    const auto arc = [&](float middle, float floor) { return (t * kSpan - middle) * (t * kSpan - middle) + floor; };
    if (t * kSpan < 1) return arc(0, 0);
    if (t * kSpan < 2) return arc(1.5f, 0.75f);
    if (t * kSpan < 2.5f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

/// The "in" form of a family; the other two are made from it.
float EaseIn(Ease family, float t) {
    switch (family) {
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InExpo: return std::exp2(10 * t - 10);
        case Ease::InBack: return Back(t, kOvershoot);
        case Ease::InElastic: return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3);
        case Ease::InBounce: return 1 - BounceOut(1 - t);
        default: return t;
    }
}

}  // namespace

float Eased(Ease ease, float t) {
    // The formulas alone can miss the ends: InExpo gives about 0.001 at 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;
    if (ease == Ease::Smooth) return t * t * (3 - 2 * t);

    enum Form { kIn, kOut, kInOut, kFormCount };
    // OutQuad is 6 and InSine 2, so the form is 4 % 3 = 1, kOut, and 6 - 1 leads back to InQuad.
    const int form = (int(ease) - int(Ease::InSine)) % kFormCount;
    const auto in = [&](float x) {
        return ease == Ease::InOutBack ? Back(x, kInOutOvershoot) : EaseIn(Ease(int(ease) - form), x);
    };
    if (form == kIn) return in(t);
    if (form == kOut) return 1 - in(1 - t);
    // Two half-size copies, the second mirrored: InOutQuad at 0.75 is 1 - 0.5² / 2 = 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace engine
