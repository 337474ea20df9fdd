/*
 * Maps a loop fraction to an eased fraction, and converts eases to and from the integers and names
 * used in data. EaseValue holds no state and picks a curve in one switch. Out-curves are largely
 * in-curves mirrored as 1 - in(1 - t), and InOutOf joins two halves of an in-curve; bounce starts
 * from its out form instead, and elastic has its own three functions around ElasticShift. The
 * integer and name conversions share kNames, which is indexed by enum value.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/base/Log.h"
#include "engine/reflect/EnumRegistry.h"

namespace vk {

// Eases by name in data ("_easeType": "InBack").
VK_ENUM(Ease, Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
        InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
        InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce,
        OutBounce, InOutBounce, Flash, InFlash, OutFlash, InOutFlash);
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Entry i must name the ease whose value is i, and the size must be the last value plus one (35 +
// 1). EaseFromInt takes its valid range from this size, so a new ease needs its name here too.
constexpr std::array<std::string_view, 36> kNames = {
    "Unset",      "Linear",       "InSine",  "OutSine",  "InOutSine",  "InQuad",
    "OutQuad",    "InOutQuad",    "InCubic", "OutCubic", "InOutCubic", "InQuart",
    "OutQuart",   "InOutQuart",   "InQuint", "OutQuint", "InOutQuint", "InExpo",
    "OutExpo",    "InOutExpo",    "InCirc",  "OutCirc",  "InOutCirc",  "InElastic",
    "OutElastic", "InOutElastic", "InBack",  "OutBack",  "InOutBack",  "InBounce",
    "OutBounce",  "InOutBounce",  "Flash",   "InFlash",  "OutFlash",   "InOutFlash"};

// Four parabolas of the same steepness, each reaching 1 where it meets the next. At t = 1/2.75 the
// first gives 7.5625 / 7.5625 = 1; the second is centred on 1.5/2.75, so there it gives 0.25 +
// 0.75 = 1 and dips to 0.75 in its middle.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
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

// Elastic: a decaying sine. The phase shift makes the wave meet 0 and 1 at the ends for any amplitude >= 1.
float ElasticShift(float& amplitude, float period) {
    // The amplitude is a reference so that the caller's copy is raised as well: asin(1 /
    // amplitude) has no value below 1. A quarter period is what the formula below gives for
    // exactly 1.
    if (amplitude < 1) {
        amplitude = 1;
        return period / 4;
    }
    // With amplitude 2 and period 0.3, asin(0.5) is a twelfth of a turn, so the shift is 0.025.
    return period / (2 * kPi) * std::asin(1 / amplitude);
}

float InElastic(float t, float amplitude, float period) {
    // The ends are returned exactly, because the decay alone would still leave about 0.001 (2^-10)
    // of the wave at t = 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    float s = ElasticShift(amplitude, period);
    t -= 1;
    return -(amplitude * std::pow(2.f, 10 * t) * std::sin((t - s) * (2 * kPi) / period));
}

float OutElastic(float t, float amplitude, float period) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    float s = ElasticShift(amplitude, period);
    return amplitude * std::pow(2.f, -10 * t) * std::sin((t - s) * (2 * kPi) / period) + 1;
}

float InOutElastic(float t, float amplitude, float period) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    float s = ElasticShift(amplitude, period);
    // Now t runs from -1 to 1. At 0 the wave is -1 / amplitude, so both branches below give 0.5
    // and the halves join without a jump.
    t = 2 * t - 1;
    float wave = std::sin((t - s) * (2 * kPi) / period);
    if (t < 0) return -0.5f * amplitude * std::pow(2.f, 10 * t) * wave;
    return 0.5f * amplitude * std::pow(2.f, -10 * t) * wave + 1;
}

// In-out from an in-curve: first half speeds up, second half mirrors it.
template <typename F>
float InOutOf(float t, F in) {
    // The halves meet at 0.5 as long as in(1) is 1. For a square, t = 0.25 gives 0.25 / 2 = 0.125
    // and t = 0.75 gives 1 - 0.125 = 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float EaseValue(Ease ease, float t, float overshoot, float period) {
    const float s = overshoot;
    // Elastic reads the parameter as an amplitude; left at the back default it means 1.
    const float amplitude = overshoot == kDefaultOvershoot ? 1.f : overshoot;
    // The exponent is captured by value, since the returned lambda outlives this call.
    auto inPow = [](float n) { return [n](float x) { return std::pow(x, n); }; };
    // Without the test, x = 0 would give 2^-10 instead of 0 and the value would jump at the start.
    auto inExpo = [](float x) { return x <= 0 ? 0.f : std::pow(2.f, 10 * (x - 1)); };
    // The max keeps the root real when rounding takes x slightly past 1.
    auto inCirc = [](float x) { return 1 - std::sqrt(std::max(0.f, 1 - x * x)); };
    // Negative until x = k / (k + 1), which is the pull backwards. With k = 1.70158 that is about
    // 0.63, and the lowest value is about -0.1.
    auto inBack = [](float k) { return [k](float x) { return x * x * ((k + 1) * x - k); }; };
    switch (ease) {
        // Tweens replace Unset through EffectiveEase before calling; a direct call with Unset runs
        // linear.
        case Ease::Unset:
        case Ease::Linear:
        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return InOutOf(t, inPow(2));
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.f);
        case Ease::InOutCubic:
            return InOutOf(t, inPow(3));
        case Ease::InQuart:
            return std::pow(t, 4.f);
        case Ease::OutQuart:
            return 1 - std::pow(1 - t, 4.f);
        case Ease::InOutQuart:
            return InOutOf(t, inPow(4));
        case Ease::InQuint:
            return std::pow(t, 5.f);
        case Ease::OutQuint:
            return 1 - std::pow(1 - t, 5.f);
        case Ease::InOutQuint:
            return InOutOf(t, inPow(5));
        case Ease::InExpo:
            return inExpo(t);
        case Ease::OutExpo:
            return t >= 1 ? 1.f : 1 - std::pow(2.f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return InOutOf(t, inExpo);
        case Ease::InCirc:
            return inCirc(t);
        case Ease::OutCirc:
            return 1 - inCirc(1 - t);
        case Ease::InOutCirc:
            return InOutOf(t, inCirc);
        case Ease::InElastic:
            // A period of 0 or less takes the usual one, which also keeps the wave from dividing
            // by 0.
            return InElastic(t, amplitude, period > 0 ? period : 0.3f);
        case Ease::OutElastic:
            return OutElastic(t, amplitude, period > 0 ? period : 0.3f);
        case Ease::InOutElastic:
            return InOutElastic(t, amplitude, period > 0 ? period : 0.45f);
        case Ease::InBack:
            return inBack(s)(t);
        case Ease::OutBack:
            return 1 - inBack(s)(1 - t);
        case Ease::InOutBack:
            // InOutOf halves the dip, so the overshoot is raised to make up for it: 1.70158
            // becomes about 2.595, which dips to about -0.2 and is halved to about -0.1, as in
            // InBack.
            return InOutOf(t, inBack(s * 1.525f));
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOutOf(t, [](float x) { return 1 - OutBounce(1 - x); });
    }
    // Reached only by a value that is not one of the enumerators.
    return t;
}

Ease EaseFromInt(int value, Ease fallback) {
    if (value >= 0 && value < static_cast<int>(kNames.size())) return static_cast<Ease>(value);
    Log::Error("Unknown ease kind {}; using {}", value, EaseName(fallback));
    return fallback;
}

std::string_view EaseName(Ease ease) {
    auto i = static_cast<std::size_t>(ease);
    // A negative value turns into a huge unsigned one, so the single comparison covers both ends.
    return i < kNames.size() ? kNames[i] : std::string_view("Unknown");
}

std::optional<Ease> EaseFromName(std::string_view name) {
    // The match is exact, including case: "InBack" gives 26, "inback" gives nothing.
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Ease>(i);
    return std::nullopt;
}

}  // namespace vk
