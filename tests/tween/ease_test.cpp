/*
 * Checks the easing curves at both ends, at the quarter points and where they overshoot. Ease maps
 * a curve type and a progress from 0 to 1 to a blended value, and At turns plain integers into
 * types so that loops can cover the whole enum and values outside it. Exact comparison is used
 * where a curve must land precisely, and a small tolerance elsewhere.
 */
#include "tween/ease.h"

#include <gtest/gtest.h>

namespace {

using tween::Ease;
using tween::EaseType;

EaseType At(int i) {
    return static_cast<EaseType>(i);
}

// Even a rounding error at the end would leave a blended value beside its target.
TEST(Ease, EveryCurveEndsExactlyAtOne) {
    for (int i = 0; i < tween::kEaseTypeCount; ++i) EXPECT_EQ(Ease(At(i), 1.0f), 1.0f) << i;
}

TEST(Ease, EveryCurveStartsAtZeroExceptElasticInStarts) {
    for (int i = 0; i < tween::kEaseTypeCount; ++i) {
        const auto t = At(i);
        if (t == EaseType::ElasticEaseIn || t == EaseType::ElasticEaseInOut) continue;
        EXPECT_NEAR(Ease(t, 0.0f), 0.0f, 1e-6f) << i;
    }
    // Elastic curves are fading waves that do not quite reach zero at the start: this value is
    // -1/2048. Half of it added to 0.5 gives the 0.499756 expected at the middle of
    // ElasticEaseOutIn.
    EXPECT_NEAR(Ease(EaseType::ElasticEaseIn, 0), -0.00048828125f, 1e-7f);
    EXPECT_NEAR(Ease(EaseType::ElasticEaseInOut, 0), 0.000085f, 1e-6f);
    EXPECT_NEAR(Ease(EaseType::ElasticEaseOutIn, 0.5f), 0.499756f, 1e-6f);
    // A power of two is never zero, so an exact 0 needs the end point corrected.
    EXPECT_EQ(Ease(EaseType::ExpoEaseInOut, 0), 0.0f);
    EXPECT_EQ(Ease(EaseType::ExpoEaseOutIn, 0.5f), 0.5f);
}

TEST(Ease, ReferenceValuesAtQuarterPoints) {
    struct Case {
        EaseType type;
        float at25, at50, at75;
    };
    // An OutIn curve runs its Out form at double speed and half height first: BounceEaseOut gives
    // 0.765625 at 0.5, so BounceEaseOutIn gives half of that, 0.382812, at 0.25.
    const Case cases[] = {
        {EaseType::QuadEaseOut, 0.4375f, 0.75f, 0.9375f},
        {EaseType::SineEaseInOut, 0.146447f, 0.5f, 0.853553f},
        {EaseType::BounceEaseOut, 0.472656f, 0.765625f, 0.972656f},
        {EaseType::BounceEaseInOut, 0.117188f, 0.5f, 0.882812f},
        {EaseType::BounceEaseOutIn, 0.382812f, 0.5f, 0.617188f},
        {EaseType::BackEaseOut, 0.817410f, 1.087698f, 1.064137f},
        {EaseType::BackEaseOutIn, 0.543849f, 0.5f, 0.456151f},
        {EaseType::ElasticEaseOut, 0.911612f, 1.015625f, 1.005524f},
        {EaseType::ExpoEaseOutIn, 0.484375f, 0.5f, 0.515625f},
        {EaseType::CubicEaseInOut, 0.0625f, 0.5f, 0.9375f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Ease(c.type, 0.25f), c.at25, 2e-6f) << static_cast<int>(c.type);
        EXPECT_NEAR(Ease(c.type, 0.5f), c.at50, 2e-6f) << static_cast<int>(c.type);
        EXPECT_NEAR(Ease(c.type, 0.75f), c.at75, 2e-6f) << static_cast<int>(c.type);
    }
}

TEST(Ease, OvershootExtremes) {
    // Samples 10001 evenly spaced points and returns the highest or lowest value, with its
    // position in where. The strict comparison keeps the first position on a tie.
    auto extreme = [](EaseType t, bool max, float& where) {
        float best = max ? -1e9f : 1e9f;
        for (int i = 0; i <= 10000; ++i) {
            const float x = i / 10000.0f, v = Ease(t, x);
            if (max ? v > best : v < best) best = v, where = x;
        }
        return best;
    };
    float at = 0;
    EXPECT_NEAR(extreme(EaseType::BackEaseOut, true, at), 1.1000f, 5e-4f);
    EXPECT_NEAR(at, 0.58f, 0.01f);
    // BackEaseIn mirrors BackEaseOut: a peak of 1.1 at 0.58 becomes a dip of 1 - 1.1 = -0.1 at 1 -
    // 0.58 = 0.42.
    EXPECT_NEAR(extreme(EaseType::BackEaseIn, false, at), -0.1000f, 5e-4f);
    EXPECT_NEAR(at, 0.42f, 0.01f);
    EXPECT_NEAR(extreme(EaseType::ElasticEaseOut, true, at), 1.3731f, 5e-4f);
    EXPECT_NEAR(at, 0.135f, 0.01f);
}

TEST(Ease, UnknownTypesPassTheInputThrough) {
    for (int i : {41, -1, 100}) EXPECT_EQ(Ease(At(i), 0.3f), 0.3f);
    EXPECT_EQ(Ease(EaseType::Linear, 0.3f), 0.3f);
}

}  // namespace
