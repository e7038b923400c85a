// When a painting keeps itself: quiet seconds after the last change, never mid-stroke, never
// with nothing new, and a failed save not retried until something changes.
#include "games/paint/paint_autosave.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using paint::AutosaveClock;
constexpr double kQuiet = AutosaveClock::kQuietSeconds;

TEST(Autosave, DueOnlyQuietSecondsAfterTheLastChangeWithTheFingerOff) {
    // Loaded at t = 0 with 5 edits already made (a resumed painting's count starts anywhere).
    struct Case {
        const char* what;
        std::vector<std::pair<double, std::uint64_t>> watched;  // (time, edits) frame by frame
        double at;
        bool drawing;
        bool due;
    } cases[] = {
        {"nothing changed", {{1, 5}, {10, 5}}, 10, false, false},
        {"too soon after a change", {{1, 6}}, 1 + kQuiet - 0.1, false, false},
        {"quiet long enough", {{1, 6}}, 1 + kQuiet, false, true},
        {"a later change starts the wait again", {{1, 6}, {2.5, 7}}, 1 + kQuiet, false, false},
        {"after the later change's wait", {{1, 6}, {2.5, 7}}, 2.5 + kQuiet, false, true},
        {"a finger still drawing", {{1, 6}}, 1 + 2 * kQuiet, true, false},
        {"an undo back to the count saved is still a change",
         {{1, 6}, {2, 7}},
         2 + kQuiet,
         false,
         true},
    };
    for (const Case& c : cases) {
        AutosaveClock clock;
        clock.Start(5, 0);
        for (const auto& [t, edits] : c.watched) clock.Watch(edits, t);
        EXPECT_EQ(clock.Due(c.at, c.drawing), c.due) << c.what;
        EXPECT_EQ(clock.changed(), c.watched.back().second != 5) << c.what;
    }
}

TEST(Autosave, ASaveSettlesItAndAFailureWaitsForTheNextChange) {
    AutosaveClock clock;
    clock.Start(0, 0);
    clock.Watch(1, 1);
    clock.Saved(1);
    EXPECT_FALSE(clock.changed());
    EXPECT_FALSE(clock.Due(100, false));

    clock.Watch(2, 2);
    ASSERT_TRUE(clock.Due(2 + kQuiet, false));
    clock.Failed(2);
    EXPECT_TRUE(clock.changed());   // the way out still tries
    EXPECT_FALSE(clock.pending());  // the pause does not, nor wakes the app for it
    EXPECT_FALSE(clock.Due(50, false));
    clock.Watch(3, 51);
    EXPECT_FALSE(clock.Due(51, false));
    EXPECT_TRUE(clock.Due(51 + kQuiet, false));
    EXPECT_DOUBLE_EQ(clock.Wait(51 + 1), kQuiet - 1);
}

}  // namespace
