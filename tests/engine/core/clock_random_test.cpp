/*
 * Checks the clock's frame and fixed-step timing and the seeded random generator. The clock tests
 * send each frame through FixedStepsIn, which runs the whole frame and returns its step count, so
 * scaling, step limits and refused input can be judged by numbers. The random tests check bounds
 * and repeatability, and the shuffle is replayed by hand from a second generator with the same
 * seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <set>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/random.h"

namespace engine {
namespace {

// BeginFrame comes first, then BeginFixedStep is asked until it refuses; every step it grants is
// closed by EndFixedStep before the next is asked for.
int FixedStepsIn(Clock& c, double realDelta) {
    c.BeginFrame(realDelta);
    int n = 0;
    while (c.BeginFixedStep()) {
        EXPECT_TRUE(c.inFixedStep());
        EXPECT_FLOAT_EQ(c.deltaTime(), c.fixedDeltaTime());
        c.EndFixedStep();
        ++n;
    }
    EXPECT_FALSE(c.inFixedStep());
    return n;
}

TEST(ClockTest, FixedStepsFollowScaledGameTime) {
    Clock c;
    c.SetFixedDeltaTime(0.02f);
    int total = 0;
    // A frame of 1/60 s is shorter than a 0.02 s step, so the remainder must carry over: some
    // frames run no step at all.
    for (int i = 0; i < 60; ++i) total += FixedStepsIn(c, 1 / 60.0);
    // One second of game time holds 50 steps of 0.02 s (give or take the last one).
    EXPECT_GE(total, 49);
    EXPECT_LE(total, 50);
    EXPECT_EQ(c.frameCount(), 60);
    EXPECT_NEAR(c.time(), 1.0f, 1e-5f);

    // At scale 0 game time stands still while unscaled time goes on: 1.0 + 0.5 = 1.5.
    c.SetTimeScale(0);
    EXPECT_EQ(FixedStepsIn(c, 0.5), 0);
    EXPECT_NEAR(c.time(), 1.0f, 1e-5f);
    EXPECT_NEAR(c.unscaledTime(), 1.5f, 1e-5f);
    EXPECT_EQ(c.deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(c.unscaledDeltaTime(), 0.5f);
}

TEST(ClockTest, ALongFrameRunsAHandfulOfStepsAndDropsTheBacklog) {
    Clock c;
    c.SetFixedDeltaTime(0.01f);
    // Five seconds would hold 500 steps of 0.01 s; the limit cuts them off.
    EXPECT_EQ(FixedStepsIn(c, 5.0), Clock::kMaxFixedSteps);
    // The backlog is gone: a normal frame afterwards runs a normal number of steps.
    EXPECT_LE(FixedStepsIn(c, 0.03), 4);
}

TEST(ClockTest, InvalidInputsAreIgnored) {
    Clock c;
    c.SetTimeScale(-3);
    EXPECT_EQ(c.timeScale(), 0.0f);
    c.SetFixedDeltaTime(0);
    EXPECT_FLOAT_EQ(c.fixedDeltaTime(), 0.02f);
    // A negative delta adds no time, yet the frame is counted.
    c.BeginFrame(-1);
    EXPECT_EQ(c.unscaledTime(), 0.0f);
    EXPECT_EQ(c.frameCount(), 1);
}

TEST(RandomTest, RangesStayInBoundsAndCoverThem) {
    Random r(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        seen.insert(v);
        const float f = r.Value();
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
    }
    // The upper bound is exclusive: -3 to 3 makes seven values.
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 2), 5);
    const int wide = r.Range(-2147483647 - 1, 2147483647);
    EXPECT_LT(wide, 2147483647);
}

TEST(RandomTest, FloatRangesWiderThanAFloatStayFiniteAndInBounds) {
    Random r(3);
    const float big = std::numeric_limits<float>::max();
    for (int i = 0; i < 200; ++i) {
        // The width of this range, twice the largest float, would overflow to infinity.
        const float f = r.Range(-big, big);
        ASSERT_TRUE(std::isfinite(f));
        const float g = r.Range(0.25f, 0.75f);
        ASSERT_GE(g, 0.25f);
        ASSERT_LE(g, 0.75f);
    }
}

TEST(RandomTest, SameSeedSameSequence) {
    Random a(7), b(1);
    b.Seed(7);
    for (int i = 0; i < 20; ++i) ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
    Random c(8);
    bool differs = false;
    for (int i = 0; i < 20; ++i) differs |= a.Value() != c.Value();
    EXPECT_TRUE(differs);
}

}  // namespace
TEST(Shuffle, FisherYatesFromTheEndKeepsEveryElement) {
    std::vector<int> v(12);
    std::iota(v.begin(), v.end(), 0);
    engine::Random a(7), b(7);
    engine::Shuffle(v, a);
    // The same draws by hand.
    std::vector<int> w(12);
    std::iota(w.begin(), w.end(), 0);
    for (int i = 11; i >= 1; --i) std::swap(w[i], w[b.Range(0, i + 1)]);
    EXPECT_EQ(v, w);
    std::vector<int> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> all(12);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(sorted, all);
    EXPECT_NE(v, all);

    std::vector<int> empty;
    std::array<int, 1> one{5};
    engine::Random c(7);
    engine::Shuffle(empty, c);
    engine::Shuffle(one, c);
    EXPECT_EQ(one[0], 5);
    EXPECT_EQ(c.Range(0, 1000), engine::Random(7).Range(0, 1000));  // no draws were used
}

}  // namespace engine
