/*
 * Computes progress curves in closed form, without state. Evaluate clamps t and picks the formula;
 * the power, elastic and bounce kinds use the helpers before it. A mirrored form is 1 - f(1 - t):
 * Out from In for power and elastic, In from Out for bounce. The InOut forms other than sine
 * switch formula at t = 0.5, where the halves meet at progress 0.5.
 */
#include "engine/tween/Easing.h"

#include "engine/core/math/Mathf.h"

#include <cmath>

namespace Engine {
namespace {

constexpr float kBack = 1.70158F;
constexpr float kBackInOut = kBack * 1.525F;
constexpr float kHalfPi = Mathf::PI * 0.5F;
constexpr float kTwoPi = Mathf::PI * 2.0F;

// Four parabolas of one steepness, each reaching 1 where the next begins, the last at t = 1. As n
// = d * d, the first gives 7.5625 / 7.5625 = 1 at t = 1 / d. The second is centred on 1.5 / d with
// its ends 0.5 / d away, so it rises 0.25 above its floor of 0.75; the later floors follow in the
// same way.
float OutBounce(float t) {
    constexpr float n = 7.5625F;
    constexpr float d = 2.75F;
    if (t < 1.0F / d) {
        return n * t * t;
    }
    if (t < 2.0F / d) {
        t -= 1.5F / d;
        return n * t * t + 0.75F;
    }
    if (t < 2.5F / d) {
        t -= 2.25F / d;
        return n * t * t + 0.9375F;
    }
    t -= 2.625F / d;
    return n * t * t + 0.984375F;
}

// The In form of a power curve, and the Out and InOut forms built from it.
float InPower(float t, int power) {
    float result = 1.0F;
    for (int i = 0; i < power; ++i) {
        result *= t;
    }
    return result;
}
float OutPower(float t, int power) {
    return 1.0F - InPower(1.0F - t, power);
}
float InOutPower(float t, int power) {
    // With power 2, t = 0.25 gives 0.25 * 0.5 = 0.125, and t = 0.75 gives 1 - 0.125 = 0.875.
    return t < 0.5F ? InPower(2.0F * t, power) * 0.5F : 1.0F - InPower(2.0F - 2.0F * t, power) * 0.5F;
}

float InElastic(float t, float period) {
    // The ends are returned directly, because the formula leaves a small remainder at t = 0.
    if (t <= 0.0F || t >= 1.0F) {
        return t <= 0.0F ? 0.0F : 1.0F;
    }
    // A quarter-period shift makes the sine -1 at t = 1, so the swing arrives at 1 without a jump.
    const float shift = period / 4.0F;
    return -std::pow(2.0F, 10.0F * (t - 1.0F)) * std::sin((t - 1.0F - shift) * kTwoPi / period);
}

} // namespace

float Easing::Evaluate(Ease ease, float t) {
    // The circular eases rely on this clamp: a t above 1 would put a negative number under the
    // root of InCirc.
    t = Mathf::Clamp01(t);
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0F - std::cos(t * kHalfPi);
    case Ease::OutSine:
        return std::sin(t * kHalfPi);
    case Ease::InOutSine:
        return -0.5F * (std::cos(Mathf::PI * t) - 1.0F);
    case Ease::InQuad:
        return InPower(t, 2);
    case Ease::OutQuad:
        return OutPower(t, 2);
    case Ease::InOutQuad:
        return InOutPower(t, 2);
    case Ease::InCubic:
        return InPower(t, 3);
    case Ease::OutCubic:
        return OutPower(t, 3);
    case Ease::InOutCubic:
        return InOutPower(t, 3);
    case Ease::InQuart:
        return InPower(t, 4);
    case Ease::OutQuart:
        return OutPower(t, 4);
    case Ease::InOutQuart:
        return InOutPower(t, 4);
    case Ease::InQuint:
        return InPower(t, 5);
    case Ease::OutQuint:
        return OutPower(t, 5);
    case Ease::InOutQuint:
        return InOutPower(t, 5);
    case Ease::InExpo:
        // The power is still about 0.001 at t = 0, so the start is set to 0 by hand; OutExpo does
        // the same for its end.
        return t <= 0.0F ? 0.0F : std::pow(2.0F, 10.0F * (t - 1.0F));
    case Ease::OutExpo:
        return t >= 1.0F ? 1.0F : 1.0F - std::pow(2.0F, -10.0F * t);
    case Ease::InOutExpo:
        if (t <= 0.0F || t >= 1.0F) {
            return t;
        }
        return t < 0.5F ? 0.5F * std::pow(2.0F, 20.0F * t - 10.0F) : 1.0F - 0.5F * std::pow(2.0F, 10.0F - 20.0F * t);
    case Ease::InCirc:
        return 1.0F - std::sqrt(1.0F - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.0F - (t - 1.0F) * (t - 1.0F));
    case Ease::InOutCirc:
        return t < 0.5F ? 0.5F * (1.0F - std::sqrt(1.0F - 4.0F * t * t))
                        : 0.5F * (std::sqrt(1.0F - (2.0F * t - 2.0F) * (2.0F * t - 2.0F)) + 1.0F);
    case Ease::InElastic:
        return InElastic(t, 0.3F);
    case Ease::OutElastic:
        return 1.0F - InElastic(1.0F - t, 0.3F);
    case Ease::InOutElastic:
        return t < 0.5F ? 0.5F * InElastic(2.0F * t, 0.45F) : 1.0F - 0.5F * InElastic(2.0F - 2.0F * t, 0.45F);
    case Ease::InBack:
        // Below 0 until t passes kBack / (kBack + 1), about 0.63: t = 0.5 gives about -0.088.
        return t * t * ((kBack + 1.0F) * t - kBack);
    case Ease::OutBack: {
        const float u = t - 1.0F;
        return u * u * ((kBack + 1.0F) * u + kBack) + 1.0F;
    }
    case Ease::InOutBack: {
        if (t < 0.5F) {
            const float u = 2.0F * t;
            return 0.5F * (u * u * ((kBackInOut + 1.0F) * u - kBackInOut));
        }
        const float u = 2.0F * t - 2.0F;
        return 0.5F * (u * u * ((kBackInOut + 1.0F) * u + kBackInOut) + 2.0F);
    }
    case Ease::InBounce:
        return 1.0F - OutBounce(1.0F - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5F ? 0.5F * (1.0F - OutBounce(1.0F - 2.0F * t)) : 0.5F * OutBounce(2.0F * t - 1.0F) + 0.5F;
    }
    // A value outside the enum gets linear progress.
    return t;
}

} // namespace Engine
