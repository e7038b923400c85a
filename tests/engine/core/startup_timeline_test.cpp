/*
 * Checks that a timeline reports each mark twice over, as the time since the mark before it and as
 * the time since the origin. The tests pass in their own time points, so the expected text doesn't
 * depend on how fast they run.
 */
#include "engine/core/startup_timeline.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using std::chrono::milliseconds;

TEST(StartupTimeline, EachStepGetsItsOwnTimeAndItsTimeFromTheStart) {
    const StartupTimeline::TimePoint origin{};
    StartupTimeline timeline(origin);
    timeline.Mark("window", origin + milliseconds(40));
    timeline.Mark("store", origin + milliseconds(45));
    timeline.Mark("first frame", origin + milliseconds(120));
    const std::vector<std::string> expected = {
        "timeline: window 40.0 ms, at 40.0 ms",
        "timeline: store 5.0 ms, at 45.0 ms",
        "timeline: first frame 75.0 ms, at 120.0 ms",
    };
    EXPECT_EQ(timeline.Lines(), expected);
    EXPECT_DOUBLE_EQ(timeline.MsAt("store"), 45.0);
    // A name that was never marked gives a negative time, which can't be mistaken for a real one.
    EXPECT_LT(timeline.MsAt("never"), 0);
}

TEST(StartupTimeline, AStepMarkedAgainCountsFromItsLatestStamp) {
    const StartupTimeline::TimePoint origin{};
    StartupTimeline timeline(origin);
    timeline.Mark("frame", origin + milliseconds(10));
    timeline.Mark("frame", origin + milliseconds(30));
    EXPECT_DOUBLE_EQ(timeline.MsAt("frame"), 30.0);
    // Measured from the first frame mark: 30 - 10 = 20.
    EXPECT_EQ(timeline.Lines().back(), "timeline: frame 20.0 ms, at 30.0 ms");
    EXPECT_TRUE(StartupTimeline().Lines().empty());
}

}  // namespace
}  // namespace engine
