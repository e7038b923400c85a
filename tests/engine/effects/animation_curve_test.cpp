/*
 * Checks curve evaluation at sample times against hand-worked cubic Hermite values, along with
 * clamping outside the keys, steps, curves with no key or one, and the sorting of keys. A key is
 * given as time, value, incoming slope and outgoing slope.
 */
#include "engine/ui/effects/animation_curve.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

struct Sample {
    float time, value;
};

void ExpectSamples(const AnimationCurve& curve, std::initializer_list<Sample> samples) {
    for (const Sample& s : samples)
        EXPECT_NEAR(curve.Evaluate(s.time), s.value, 1e-5f) << "t=" << s.time;
}

TEST(AnimationCurve, LinearIsStraightAndClampsAtTheEnds) {
    ExpectSamples(AnimationCurve::Linear(0, 0, 2, 4),
                  {{-1, 0}, {0, 0}, {0.5f, 1}, {1, 2}, {1.5f, 3}, {2, 4}, {9, 4}});
}

TEST(AnimationCurve, EaseInOutFollowsTheFlatHermiteBasis) {
    // h01(s) = 3s² − 2s³ with flat tangents.
    ExpectSamples(AnimationCurve::EaseInOut(0, 0, 1, 1),
                  {{0.25f, 0.15625f}, {0.5f, 0.5f}, {0.75f, 0.84375f}});
    // Scaled and shifted: from (2, 10) to (4, 30).
    ExpectSamples(AnimationCurve::EaseInOut(2, 10, 4, 30), {{2.5f, 13.125f}, {3, 20}});
}

TEST(AnimationCurve, TangentsShapeTheSegment) {
    // s = 0.25, dt = 2: h00 = 0.84375, h10 = 0.140625, h01 = 0.15625, h11 = −0.046875;
    // 0.84375·2 + 0.140625·2·3 + 0.15625·(−2) − 0.046875·2·0.5 = 2.171875.
    const AnimationCurve c({{1, 2, 0, 3}, {3, -2, 0.5f, 0}});
    // Hitting a key's time exactly must return its value, whatever the slopes.
    ExpectSamples(c, {{1.5f, 2.171875f}, {1, 2}, {3, -2}});
}

TEST(AnimationCurve, PicksTheSegmentAroundTheTime) {
    // Given out of order: the constructor sorts by time.
    const AnimationCurve c({{2, 0, 0, 0}, {0, 0, 0, 0}, {1, 10, 0, 0}});
    // At 1.75 the curve is three quarters of the way from 10 to 0: 10·(1 − 0.84375) = 1.5625.
    ExpectSamples(c, {{0.5f, 5}, {1, 10}, {1.5f, 5}, {1.75f, 1.5625f}});
}

TEST(AnimationCurve, StepsEmptyAndSingleKeyCurves) {
    const float inf = std::numeric_limits<float>::infinity();
    // An infinite outgoing slope holds the first value right up to the next key, with no blending.
    ExpectSamples(AnimationCurve({{0, 1, 0, inf}, {1, 5, 0, 0}}), {{0.99f, 1}, {1, 5}});
    ExpectSamples(AnimationCurve(), {{-1, 0}, {0, 0}, {3, 0}});
    ExpectSamples(AnimationCurve::Constant(7), {{-1, 7}, {5, 7}});
}

TEST(AnimationCurve, AddKeyKeepsTimeOrder) {
    AnimationCurve c = AnimationCurve::Linear(0, 0, 2, 2);
    // The return value is the index where the key landed, here between the two existing keys.
    EXPECT_EQ(c.AddKey({1, 5, 0, 0}), 1);
    EXPECT_EQ(c.AddKey({3, 0, 0, 0}), 3);
    ASSERT_EQ(c.keys().size(), 4u);
    EXPECT_FLOAT_EQ(c.endTime(), 3);
    EXPECT_FLOAT_EQ(c.Evaluate(1), 5);
}

}  // namespace
}  // namespace engine
