/*
 * Computes easing from one ease-in formula per family. Eased splits the enum value into family and
 * side, and gets the out and in-out sides by mirroring EaseIn.
 */
#include "engine/animation/ease.h"

#include <cmath>

#include "engine/core/math.h"

namespace engine {
namespace {

// Both orders must match the order of Ease, since Eased casts numbers to them.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };
enum class Side { In, Out, InOut };
constexpr int kSides = 3;

// Four arcs of one parabola, each lifted so that it meets its neighbour at 1.
float BounceOut(float t) {
    constexpr float kSteepness = 7.5625f;
    constexpr float kSpan = 2.75f;
    const auto arc = [t](float middle, float lowest) {
        const float offset = t - middle / kSpan;
        return kSteepness * offset * offset + lowest;
    };
    if (t < 1 / kSpan) return arc(0, 0);
    if (t < 2 / kSpan) return arc(1.5f, 0.75f);
    if (t < 2.5f / kSpan) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float EaseIn(Family family, float t) {
    constexpr float kOvershoot = 1.70158f;
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * kPi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return std::exp2(10 * t - 10);
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Back: return t * t * ((kOvershoot + 1) * t - kOvershoot);
        case Family::Elastic: return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3);
        case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

float Eased(Ease ease, float share) {
    const float t = Clamp01(share);
    // The ends are returned exactly, because not all formulas reach them: Expo gives 2^-10 at 0.
    if (ease == Ease::Linear || t == 0 || t == 1) return t;

    // InOutQuad lies 5 after InSine: 5 / 3 is 1, Quad, and 5 % 3 is 2, InOut.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / kSides);
    switch (static_cast<Side>(index % kSides)) {
        case Side::In: return EaseIn(family, t);
        case Side::Out: return 1 - EaseIn(family, 1 - t);
        case Side::InOut: break;
    }
    // Two half-size copies, the second turned about the middle: InOutQuad is 0.125 at 0.25 and
    // 0.875 at 0.75.
    return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
}

}  // namespace engine
