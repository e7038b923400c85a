// The frame pacing rules: unchanged frames are never rendered, ambient-only frames slow to 30 a
// second after 10 s without activity, ambient effects ease to rest after 30 s, and any touch or
// content change brings back full rate at once.
#include "engine/core/frame_pacing.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Renders counted over `seconds` of 60 Hz frames from `start`, each frame changing by `change`.
int RendersOver(FramePacer& pacer, double start, double seconds, FrameChange change) {
    int rendered = 0;
    for (int i = 0; i < int(seconds * 60 + 0.5); ++i)
        rendered += pacer.ShouldRender(change, start + i * kFrame) ? 1 : 0;
    return rendered;
}

TEST(FramePacerTest, RendersByChangeAndIdleTime) {
    struct Case {
        const char* name;
        double start;  // seconds after the last activity (at 0)
        FrameChange change;
        int renders;  // in one second of 60 Hz frames
    };
    const Case cases[] = {
        {"nothing changed", 1, FrameChange::None, 0},
        {"nothing changed, long idle", 40, FrameChange::None, 0},
        {"content at once", 1, FrameChange::Content, 60},
        {"ambient, recently active", 2, FrameChange::AmbientOnly, 60},
        {"ambient after 10 s", 12, FrameChange::AmbientOnly, 30},
        {"ambient after 30 s", 31, FrameChange::AmbientOnly, 30},
    };
    for (const Case& c : cases) {
        FramePacer pacer;
        pacer.NoteActivity(0);
        EXPECT_EQ(RendersOver(pacer, c.start, 1, c.change), c.renders) << c.name;
    }
}

TEST(FramePacerTest, ContentChangeOrTouchEndsTheIdleTiers) {
    FramePacer pacer;
    pacer.NoteActivity(0);
    EXPECT_EQ(RendersOver(pacer, 15, 1, FrameChange::AmbientOnly), 30);
    EXPECT_TRUE(pacer.ShouldRender(FrameChange::Content, 16));
    EXPECT_EQ(RendersOver(pacer, 16 + kFrame, 1, FrameChange::AmbientOnly), 60);
    pacer.NoteActivity(50);
    EXPECT_FLOAT_EQ(pacer.AmbientRate(50.5), 1);
}

TEST(FramePacerTest, AmbientEffectsEaseToRestAfterThirtySeconds) {
    FramePacer pacer;
    pacer.NoteActivity(0);
    EXPECT_FLOAT_EQ(pacer.AmbientRate(29.9), 1);
    float last = 1;
    for (double t = 30.1; t < 31.5; t += 0.1) {
        const float rate = pacer.AmbientRate(t);
        EXPECT_LT(rate, last) << t;  // slows down steadily, never jumps back
        EXPECT_GT(rate, 0) << t;
        last = rate;
    }
    EXPECT_FLOAT_EQ(pacer.AmbientRate(31.6), 0);
    EXPECT_FLOAT_EQ(pacer.AmbientRate(100), 0);
}

TEST(FramePacerTest, WithoutIdleTiersEveryChangedFrameRendersAndNothingRests) {
    PacingSettings settings;
    settings.idleTiers = false;
    FramePacer pacer(settings);
    EXPECT_EQ(RendersOver(pacer, 100, 1, FrameChange::AmbientOnly), 60);
    EXPECT_EQ(RendersOver(pacer, 101, 1, FrameChange::None), 0);
    EXPECT_FLOAT_EQ(pacer.AmbientRate(100), 1);
    EXPECT_FALSE(pacer.Dormant(200));
}

TEST(FramePacerTest, DormantOnlyAfterHalfASecondWithoutARender) {
    FramePacer pacer;
    pacer.NoteActivity(0);
    EXPECT_TRUE(pacer.ShouldRender(FrameChange::Content, 1));
    EXPECT_FALSE(pacer.Dormant(1.3));
    EXPECT_TRUE(pacer.Dormant(1.6));
    EXPECT_TRUE(pacer.ShouldRender(FrameChange::Content, 2));
    EXPECT_FALSE(pacer.Dormant(2.1));
}

TEST(FramePacerTest, NextChangeIsTheRestsStartThenNever) {
    const double never = std::numeric_limits<double>::infinity();
    FramePacer pacer;
    pacer.NoteActivity(0);
    EXPECT_DOUBLE_EQ(pacer.NextChangeIn(1), 29);
    EXPECT_DOUBLE_EQ(pacer.NextChangeIn(29.5), 0.5);
    // During the ease the pacing asks for no frames: the effects still moving ask for theirs.
    EXPECT_EQ(pacer.NextChangeIn(30), never);
    EXPECT_EQ(pacer.NextChangeIn(30.7), never);
    EXPECT_EQ(pacer.NextChangeIn(31.6), never);
    pacer.NoteActivity(40);  // a touch starts the count again
    EXPECT_DOUBLE_EQ(pacer.NextChangeIn(41), 29);
    PacingSettings headless;
    headless.idleTiers = false;
    EXPECT_EQ(FramePacer(headless).NextChangeIn(5), never);
}

TEST(DormantWakeAt, SleepsToWhatIsDueButNoFasterThanTheDisplay) {
    const double never = std::numeric_limits<double>::infinity();
    struct Case {
        double dueIn, wakeAt;
    };
    // Frame started at 10 s, display at 60 Hz.
    for (const Case c :
         {Case{2.5, 12.5}, Case{0, 10 + kFrame}, Case{0.001, 10 + kFrame}, Case{never, never}})
        EXPECT_DOUBLE_EQ(DormantWakeAt(10, c.dueIn, kFrame), c.wakeAt) << c.dueIn;
}

TEST(FrameStep, AStallCountsShortButAPlannedWaitCountsWhole) {
    const double never = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        double measured, plannedGap, step;
    };
    const Case cases[] = {
        {"a display frame", kFrame, 0, kFrame},
        {"a stall", 3, 0, kLongestStall},
        {"a planned wait of 5 s, woken on time", 5.002, 5, 5.002},
        {"a planned wait, the wake late by a stall", 9, 5, 5 + kLongestStall},
        {"woken early by a touch", 1.2, 5, 1.2},
        {"waiting for input alone", 600, never, 600},
        {"a clock that went back", -1, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(FrameStep(c.measured, c.plannedGap), c.step) << c.name;
}

}  // namespace
}  // namespace engine
