/*
 * Computes ease curves and converts between eases and their names. EvaluateEase picks the formula
 * for an ease and passes the longer families on to the helpers above it. The name functions rely
 * on EnumNames<Ease>::names being in the same order as the enum, since the index is the value.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <iterator>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Catches a name left out or added by mistake; it compares counts only, so the order of the two
// lists must be kept by hand.
static_assert(std::size(EnumNames<Ease>::names) == static_cast<size_t>(Ease::InOutBounce) + 1,
              "every ease needs its name");

// Four parabolas joined end to end. As n equals d * d, each piece reaches exactly 1 at its right
// edge: at t = 1 / d the first gives n / (d * d) = 1, and at t = 2 / d the second gives 0.25 +
// 0.75 = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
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

// The first half is the In curve at half size and the second half is its mirror image. With power
// 2, t = 0.25 gives 0.5 * 0.5 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
float InOutPower(float t, float power) {
    return t < 0.5f ? std::pow(2.0f * t, power) / 2.0f : 1.0f - std::pow(-2.0f * t + 2.0f, power) / 2.0f;
}

float Elastic(Ease ease, float t) {
    // The ends are returned outright because the formulas miss them slightly: OutElastic at t = 1
    // would give about 1.0005.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // Period 0.3 (0.45 for InOut), amplitude 1: the classic curves.
    constexpr float c4 = 2.0f * kPi / 3.0f;
    constexpr float c5 = 2.0f * kPi / 4.5f;
    switch (ease) {
        case Ease::InElastic: return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * c4);
        case Ease::OutElastic: return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * c4) + 1.0f;
        default:
            return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * c5)) / 2.0f
                            : std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * c5) / 2.0f + 1.0f;
    }
}

// c3 is c1 + 1 so that InBack ends at c3 - c1 = 1. Before that it dips below zero: at t = 0.5 it
// gives about 0.338 - 0.425 = -0.088.
float Back(Ease ease, float t) {
    constexpr float c1 = kBackOvershoot;
    constexpr float c2 = c1 * 1.525f;
    constexpr float c3 = c1 + 1.0f;
    switch (ease) {
        case Ease::InBack: return c3 * t * t * t - c1 * t * t;
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + c3 * u * u * u + c1 * u * u;
        }
        default:
            return t < 0.5f ? (std::pow(2.0f * t, 2.0f) * ((c2 + 1.0f) * 2.0f * t - c2)) / 2.0f
                            : (std::pow(2.0f * t - 2.0f, 2.0f) * ((c2 + 1.0f) * (t * 2.0f - 2.0f) + c2) + 2.0f) / 2.0f;
    }
}

}  // namespace

// Does not clamp t in general: Linear, for one, returns whatever it is given, so callers keep t
// within 0 to 1.
float EvaluateEase(Ease ease, float t) {
    switch (ease) {
        // Goes one call deep, since kDefaultEase is a real curve; setting that constant to Unset
        // would make this recurse without end.
        case Ease::Unset: return EvaluateEase(kDefaultEase, t);
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine: return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad: return InOutPower(t, 2.0f);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1.0f - std::pow(1.0f - t, 3.0f);
        case Ease::InOutCubic: return InOutPower(t, 3.0f);
        case Ease::InQuart: return std::pow(t, 4.0f);
        case Ease::OutQuart: return 1.0f - std::pow(1.0f - t, 4.0f);
        case Ease::InOutQuart: return InOutPower(t, 4.0f);
        case Ease::InQuint: return std::pow(t, 5.0f);
        case Ease::OutQuint: return 1.0f - std::pow(1.0f - t, 5.0f);
        case Ease::InOutQuint: return InOutPower(t, 5.0f);
        // The power alone gives about 0.001 at t = 0, so the start is pinned to 0; OutExpo pins
        // its end for the same reason.
        case Ease::InExpo: return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo: return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        // The max keeps a t slightly past 1 from putting a negative number under the root, which
        // would give NaN.
        case Ease::InCirc: return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
        case Ease::OutCirc: return std::sqrt(std::max(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f)));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(std::max(0.0f, 1.0f - 4.0f * t * t))) / 2.0f
                            : (std::sqrt(std::max(0.0f, 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f))) + 1.0f) / 2.0f;
        case Ease::InElastic:
        case Ease::OutElastic:
        case Ease::InOutElastic: return Elastic(ease, t);
        case Ease::InBack:
        case Ease::OutBack:
        case Ease::InOutBack: return Back(ease, t);
        case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            // Each half runs OutBounce at double speed, the first one mirrored. At t = 0.25,
            // OutBounce(0.5) is 0.765625, so the result is 0.234375 / 2, about 0.117.
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value outside the enum, such as a number cast to Ease, which then moves
    // linearly.
    return t;
}

std::optional<Ease> EaseFromName(std::string_view name) {
    const auto& names = EnumNames<Ease>::names;
    for (size_t i = 0; i < std::size(names); ++i)
        if (name == names[i]) return static_cast<Ease>(i);
    return std::nullopt;
}

const char* EaseName(Ease ease) {
    // A negative value turns into a very large size_t, so the single bounds check below covers
    // both sides.
    const auto i = static_cast<size_t>(ease);
    const auto& names = EnumNames<Ease>::names;
    return i < std::size(names) ? names[i] : "?";
}

}  // namespace engine
