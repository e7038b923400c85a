/*
 * Maps linear progress to a blend factor through a table of plain functions indexed by EaseType.
 * Most families supply an In and an Out half, and the two templates join these into the combined
 * curves. Expo, Elastic and Back have their own InOut versions. Elastic and Back leave the range 0
 * to 1 on the way, so blended values can overshoot.
 */
#include "tween/ease.h"

#include <cmath>

namespace tween {
namespace {

constexpr float kHalfPi = 1.5707964f;
constexpr float kTwoPi = 6.2831855f;
constexpr float kBack = 1.70158f;

using Curve = float (*)(float);

// Families combine their own In and Out halves the same way.
template <Curve In, Curve Out>
float InOut(float t) {
    // Each half runs at double speed and half height. With Quad, t = 0.25 gives QuadIn(0.5) / 2 =
    // 0.125 and t = 0.75 gives 0.75 / 2 + 0.5 = 0.875.
    return t < 0.5f ? In(2 * t) / 2 : Out(2 * t - 1) / 2 + 0.5f;
}
template <Curve In, Curve Out>
float OutIn(float t) {
    return t < 0.5f ? Out(2 * t) / 2 : In(2 * t - 1) / 2 + 0.5f;
}

float ExpoIn(float t) {
    // The power never reaches 0: at t = 0 it is 2^-10, about 0.001, so the start is returned
    // exactly. ExpoOut does the same for its end.
    return t == 0 ? 0.0f : std::pow(2.0f, 10 * (t - 1));
}
float ExpoOut(float t) {
    return t == 1 ? 1.0f : 1 - std::pow(2.0f, -10 * t);
}
float ExpoInOut(float t) {
    if (t == 0) return 0;
    if (t == 1) return 1;
    return InOut<ExpoIn, ExpoOut>(t);
}

float CircIn(float t) {
    // A quarter circle: t = 0.6 gives 1 - sqrt(0.64) = 0.2. Progress above 1 would put a negative
    // number under the root.
    return 1 - std::sqrt(1 - t * t);
}
float CircOut(float t) {
    return std::sqrt(1 - (t - 1) * (t - 1));
}
float QuadIn(float t) {
    return t * t;
}
float QuadOut(float t) {
    return -t * (t - 2);
}
float SineIn(float t) {
    return 1 - std::cos(t * kHalfPi);
}
float SineOut(float t) {
    return std::sin(t * kHalfPi);
}
float CubicIn(float t) {
    return t * t * t;
}
float CubicOut(float t) {
    const float u = t - 1;
    return u * u * u + 1;
}
float QuartIn(float t) {
    return t * t * t * t;
}
float QuartOut(float t) {
    const float u = t - 1;
    // An even power loses the sign of u, so it is subtracted from 1; the odd powers in CubicOut
    // and QuintOut stay negative and are added.
    return 1 - u * u * u * u;
}
float QuintIn(float t) {
    return t * t * t * t * t;
}
float QuintOut(float t) {
    const float u = t - 1;
    return u * u * u * u * u + 1;
}

constexpr float kPeriod = 0.3f;
// A quarter period puts the sine at -1 when ElasticOut starts, so 1 * -1 + 1 = 0.
constexpr float kShift = kPeriod / 4;
float ElasticIn(float t) {
    if (t == 1) return 1;
    return -std::pow(2.0f, 10 * (t - 1)) * std::sin((t - 1 - kShift) * kTwoPi / kPeriod);
}
float ElasticOut(float t) {
    // Without this the last ripple would leave the end near 1.0005 instead of 1.
    if (t == 1) return 1;
    return std::pow(2.0f, -10 * t) * std::sin((t - kShift) * kTwoPi / kPeriod) + 1;
}
float ElasticInOut(float t) {
    const float x = 2 * t;
    if (x == 2) return 1;
    constexpr float p = kPeriod * 1.5f;
    // The shift is again a quarter of the longer period, which makes both halves equal 0.5 at x =
    // 1.
    constexpr float s = p / 4;
    if (x < 1) return -0.5f * std::pow(2.0f, 10 * (x - 1)) * std::sin((x - 1 - s) * kTwoPi / p);
    return 0.5f * std::pow(2.0f, -10 * (x - 1)) * std::sin((x - 1 - s) * kTwoPi / p) + 1;
}

float BounceOut(float t) {
    // Four parabolas of the same steepness, as 7.5625 is 2.75 squared. Each later one is centred
    // between its bounds and raised so that it reaches 1 at both: at t = 2 / 2.75, u is 0.5 / 2.75
    // and 0.25 + 0.75 = 1.
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        const float u = t - 1.5f / 2.75f;
        return 7.5625f * u * u + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        const float u = t - 2.25f / 2.75f;
        return 7.5625f * u * u + 0.9375f;
    }
    const float u = t - 2.625f / 2.75f;
    return 7.5625f * u * u + 0.984375f;
}
float BounceIn(float t) {
    return 1 - BounceOut(1 - t);
}

float BackIn(float t) {
    // Negative until t passes kBack / (kBack + 1), about 0.63; the dip is deepest near t = 0.42,
    // at about -0.1.
    return t * t * ((kBack + 1) * t - kBack);
}
float BackOut(float t) {
    const float u = t - 1;
    return u * u * ((kBack + 1) * u + kBack) + 1;
}
float BackInOut(float t) {
    // Halving the height would also halve the dip, so a larger factor is used here. The halves
    // still meet at 0.5 when x = 1.
    constexpr float k = kBack * 1.525f;
    const float x = 2 * t;
    if (x < 1) return 0.5f * x * x * ((k + 1) * x - k);
    const float u = x - 2;
    return 0.5f * (u * u * ((k + 1) * u + k) + 2);
}

// Indexed by EaseType; each family lists Out, In, InOut, OutIn.
constexpr Curve kCurves[kEaseTypeCount] = {
    nullptr,
    ExpoOut,
    ExpoIn,
    ExpoInOut,
    OutIn<ExpoIn, ExpoOut>,
    CircOut,
    CircIn,
    InOut<CircIn, CircOut>,
    OutIn<CircIn, CircOut>,
    QuadOut,
    QuadIn,
    InOut<QuadIn, QuadOut>,
    OutIn<QuadIn, QuadOut>,
    SineOut,
    SineIn,
    InOut<SineIn, SineOut>,
    OutIn<SineIn, SineOut>,
    CubicOut,
    CubicIn,
    InOut<CubicIn, CubicOut>,
    OutIn<CubicIn, CubicOut>,
    QuartOut,
    QuartIn,
    InOut<QuartIn, QuartOut>,
    OutIn<QuartIn, QuartOut>,
    QuintOut,
    QuintIn,
    InOut<QuintIn, QuintOut>,
    OutIn<QuintIn, QuintOut>,
    ElasticOut,
    ElasticIn,
    ElasticInOut,
    OutIn<ElasticIn, ElasticOut>,
    BounceOut,
    BounceIn,
    InOut<BounceIn, BounceOut>,
    OutIn<BounceIn, BounceOut>,
    BackOut,
    BackIn,
    BackInOut,
    OutIn<BackIn, BackOut>,
};

}  // namespace

float Ease(EaseType type, float lerp) {
    const int i = static_cast<int>(type);
    // Keeps the null Linear slot from being called and the index inside the table. The table order
    // must follow the enum's.
    if (i < 1 || i >= kEaseTypeCount) return lerp;
    return kCurves[i](lerp);
}

}  // namespace tween
