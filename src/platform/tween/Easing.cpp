/*
 * Turns the progress of a lap into an eased share with closed formulas and no state between calls.
 * Evaluate settles both ends first and then picks one formula by curve; the bounce and elastic
 * curves go through the local helpers. Apart from the sine, the in-out curves switch formula at
 * the middle of the lap.
 */
#include "platform/tween/Easing.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace platform {

namespace {

constexpr float kHalfPi = Mathf::PI * 0.5f;
constexpr float kTwoPi = Mathf::PI * 2.0f;

// Four parabolas of equal curvature, each shifted so that it meets the next at height 1. The first
// ends at t = 1 / 2.75 = 0.364, where 7.5625 * t * t is 1; the second is lowest at t = 0.545,
// where it gives 0.75.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Elastic curves in the classic form: amplitude at least 1, the phase chosen so the curve
// meets its ends.
float InElastic(float t, float amplitude, float period) {
    float s;
    // asin takes nothing above 1, so a smaller amplitude is raised to 1. The phase is then a
    // quarter period, as asin(1) is a quarter turn.
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        s = period / 4.0f;
    } else {
        s = period / kTwoPi * std::asin(1.0f / amplitude);
    }
    // Counted back from the end, t is 0 at the finish: the power is 1 and the sine is -1 /
    // amplitude, so the result is 1.
    t -= 1.0f;
    return -(amplitude * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / period));
}

float OutElastic(float t, float amplitude, float period) {
    return 1.0f - InElastic(1.0f - t, amplitude, period);
}

}  // namespace

float Easing::Evaluate(Ease ease, float t, float overshootOrAmplitude, float period) {
    // The ends bypass the formulas because some miss them: InExpo would give 2^-10, about 0.001,
    // at t = 0.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float s = overshootOrAmplitude;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
    case Ease::OutSine: return std::sin(t * kHalfPi);
    case Ease::InOutSine: return -0.5f * (std::cos(Mathf::PI * t) - 1.0f);
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2.0f - t);
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * std::pow(1.0f - t, 3.0f);
    case Ease::InQuart: return std::pow(t, 4.0f);
    case Ease::OutQuart: return 1.0f - std::pow(1.0f - t, 4.0f);
    case Ease::InOutQuart: return t < 0.5f ? 8.0f * std::pow(t, 4.0f) : 1.0f - 8.0f * std::pow(1.0f - t, 4.0f);
    case Ease::InQuint: return std::pow(t, 5.0f);
    case Ease::OutQuint: return 1.0f - std::pow(1.0f - t, 5.0f);
    case Ease::InOutQuint: return t < 0.5f ? 16.0f * std::pow(t, 5.0f) : 1.0f - 16.0f * std::pow(1.0f - t, 5.0f);
    case Ease::InExpo: return std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f)
                        : 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t))
                        : 0.5f * (std::sqrt(1.0f - (2.0f * t - 2.0f) * (2.0f * t - 2.0f)) + 1.0f);
    // Negative while t is below s / (s + 1), about 0.63 for the default overshoot, so users of the
    // result must accept shares outside 0..1.
    case Ease::InBack: return t * t * ((s + 1.0f) * t - s);
    case Ease::OutBack: {
        float u = t - 1.0f;
        return u * u * ((s + 1.0f) * u + s) + 1.0f;
    }
    case Ease::InOutBack: {
        float k = s * 1.525f;
        // u gains 1 per half. Taking off 2 in the second half makes it run from -1 to 0, and at 0
        // the result is 1.
        float u = 2.0f * t;
        if (u < 1.0f) return 0.5f * (u * u * ((k + 1.0f) * u - k));
        u -= 2.0f;
        return 0.5f * (u * u * ((k + 1.0f) * u + k) + 2.0f);
    }
    // A period of 0 or less is replaced before it can become a divisor in InElastic.
    case Ease::InElastic: return InElastic(t, s, period > 0.0f ? period : 0.3f);
    case Ease::OutElastic: return OutElastic(t, s, period > 0.0f ? period : 0.3f);
    case Ease::InOutElastic: {
        // Each half runs at double speed, so this period of 0.45 covers 0.225 of the whole lap.
        float p = period > 0.0f ? period : 0.45f;
        return t < 0.5f ? 0.5f * InElastic(2.0f * t, s, p) : 0.5f + 0.5f * OutElastic(2.0f * t - 1.0f, s, p);
    }
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t)) : 0.5f + 0.5f * OutBounce(2.0f * t - 1.0f);
    }
    // Reached only by a value outside the enum, which eases linearly.
    return t;
}

}  // namespace platform
