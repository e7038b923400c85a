// Monkey runs: the random gestures, the stall and error-log watches, and whole runs over the
// stand-in screens.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "../shell/spine_fixture.h"
#include "autoplay/error_log_watch.h"
#include "autoplay/monkey_gesture.h"
#include "autoplay/monkey_player.h"
#include "autoplay/stall_watch.h"
#include "engine/core/log.h"

namespace {

using Kind = MonkeyGesture::Kind;
using Type = MonkeyAction::Type;

// Tests the random-play tools from the bottom up: the gestures made, the two watches that detect
// trouble, then whole runs that join them. Gestures are frames of press, move, lift and key
// actions, and are checked by replaying them on a small model of the input state. The watches are
// driven directly, with made-up times and log lines. The player tests step a real runtime until it
// asks to quit, and read the outcome from the player's status, its event number and the captured
// log. Fixed seeds make the runs repeatable.
constexpr Kind kAllKinds[] = {Kind::Tap,   Kind::RapidTaps,  Kind::LongPress,
                              Kind::Drag,  Kind::TwoFingers, Kind::ThreeFingers,
                              Kind::Pinch, Kind::Back,       Kind::Pause};

// Replays a gesture on a model of the input state; returns what went wrong, or "".
std::string CheckGesture(const MonkeyGesture& g, engine::Vec2 size) {
    // Holds the pointers now down. It carries over from frame to frame, since a press and its lift
    // may be in different frames.
    std::set<int> held;
    bool keyHeld = false;
    for (const MonkeyFrame& frame : g.frames)
        for (const MonkeyAction& a : frame) {
            const bool pointer = a.type == Type::Down || a.type == Type::Move || a.type == Type::Up;
            // The far edges are outside: on a screen 320 wide the last valid x is below 320.
            if (pointer && (a.at.x < 0 || a.at.y < 0 || a.at.x >= size.x || a.at.y >= size.y))
                return "point off the screen";
            // The insert both records the press and detects a repeat, so it must run for each
            // press; it fails when the pointer is already in the set.
            if (a.type == Type::Down && !held.insert(a.pointer).second) return "pressed twice";
            if ((a.type == Type::Move || a.type == Type::Up) && !held.count(a.pointer))
                return "moved or lifted a finger that is not down";
            // Comes after the check above, which needs the finger still in the set when its lift
            // is judged.
            if (a.type == Type::Up) held.erase(a.pointer);
            if (a.type == Type::KeyDown) keyHeld = true;
            if (a.type == Type::KeyUp) keyHeld = false;
        }
    if (!held.empty()) return "a finger is left down";
    if (keyHeld) return "the back key is left down";
    // An empty gesture leaves nothing held and would otherwise pass as correct.
    if (g.frames.empty()) return "no frames";
    return "";
}

TEST(MonkeyGestureTest, EveryKindReleasesWhatItPressedAndStaysOnTheScreen) {
    const engine::Vec2 size{320, 240};
    engine::Random random(7);
    MonkeyGestureMaker maker(random, size);
    for (Kind kind : kAllKinds)
        for (int i = 0; i < 200; ++i) {
            // Aims include the corners, where spreads and pinches would leave the screen.
            const engine::Vec2 at = i % 3 == 0   ? engine::Vec2{0, 0}
                                    : i % 3 == 1 ? engine::Vec2{319, 239}
                                                 : maker.RandomPoint();
            // The kind is forced here, so that each of them gets its 200 tries; the shorter call
            // without a kind draws one at random.
            const MonkeyGesture g = maker.Make(kind, at, maker.RandomPoint());
            EXPECT_EQ(g.kind, kind);
            EXPECT_EQ(CheckGesture(g, size), "") << MonkeyGestureName(kind) << " #" << i;
        }
}

TEST(MonkeyGestureTest, FingerCountsMatchTheKind) {
    const std::map<Kind, int> fingers = {
        {Kind::Tap, 1},          {Kind::LongPress, 1}, {Kind::Drag, 1}, {Kind::TwoFingers, 2},
        {Kind::ThreeFingers, 3}, {Kind::Pinch, 2},     {Kind::Back, 0}, {Kind::Pause, 0}};
    engine::Random random(3);
    MonkeyGestureMaker maker(random, {800, 600});
    for (const auto& [kind, count] : fingers) {
        const MonkeyGesture g = maker.Make(kind, {400, 300}, {100, 100});
        std::set<int> ids;
        int most = 0, down = 0;
        for (const MonkeyFrame& f : g.frames)
            for (const MonkeyAction& a : f) {
                if (a.type == Type::Down) ids.insert(a.pointer), ++down;
                if (a.type == Type::Up) --down;
                // Tracks the most fingers down at one moment, not the number of presses. Back and
                // Pause must never press a pointer, hence their 0.
                most = std::max(most, down);
            }
        EXPECT_EQ(most, count) << MonkeyGestureName(kind);
    }
}

TEST(MonkeyGestureTest, TheMixDrawsEveryKindAndMostlyTaps) {
    engine::Random random(11);
    MonkeyGestureMaker maker(random, {800, 600});
    std::map<Kind, int> seen;
    for (int i = 0; i < 5000; ++i) ++seen[maker.Make({10, 10}, {20, 20}).kind];
    // More than 50 of 5000 is a floor of about one percent, low enough to hold for the rare kinds
    // while still catching one that is hardly ever drawn.
    for (Kind kind : kAllKinds) EXPECT_GT(seen[kind], 50) << MonkeyGestureName(kind);
    for (Kind kind : kAllKinds) {
        if (kind == Kind::Tap) continue;
        // Taps must beat each other kind singly; they need not be over half of all gestures.
        EXPECT_GT(seen[Kind::Tap], seen[kind]) << MonkeyGestureName(kind);
    }
}

TEST(MonkeyGestureTest, TheSameSeedMakesTheSameGestures) {
    engine::Random a(5), b(5);
    MonkeyGestureMaker ma(a, {800, 600}), mb(b, {800, 600});
    for (int i = 0; i < 100; ++i) {
        const MonkeyGesture ga = ma.Make(ma.RandomPoint(), ma.RandomPoint());
        const MonkeyGesture gb = mb.Make(mb.RandomPoint(), mb.RandomPoint());
        // Asserts rather than expects: once the two sequences part, every later comparison would
        // only repeat the same failure.
        ASSERT_EQ(ga.kind, gb.kind);
        ASSERT_EQ(ga.frames.size(), gb.frames.size());
    }
}

// One steady condition fed to a fresh watch. The lasting times lie on either side of the 10 s
// limit, 9.9 and 10.2, so the result at exactly 10 s is left open.
struct StallCase {
    const char* name;
    bool hasScreen, inputEnabled;
    double lasting;  // seconds the condition holds
    bool stuck;
};

TEST(StallWatchTest, OnlyAConditionLongerThanTheLimitIsStuck) {
    const StallCase cases[] = {
        {"all well", true, true, 60, false},
        {"no screen briefly", false, true, 9.9, false},
        {"no screen too long", false, true, 10.2, true},
        {"locked briefly", true, false, 9.9, false},
        {"locked too long", true, false, 10.2, true},
    };
    for (const StallCase& c : cases) {
        StallWatch watch(10);
        bool stuck = false;
        // Adding 0.1 repeatedly gathers rounding error; the small allowance keeps the last step
        // from being lost. Once stuck is true the watch is not asked again.
        for (double t = 0; t <= c.lasting + 1e-9; t += 0.1)
            stuck = stuck || watch.Update(t, c.hasScreen, c.inputEnabled).has_value();
        EXPECT_EQ(stuck, c.stuck) << c.name;
    }
}

TEST(StallWatchTest, ARecoveryStartsTheCountAgain) {
    StallWatch watch(10);
    for (double t = 0; t < 9; t += 0.5) ASSERT_FALSE(watch.Update(t, true, false));
    // One good update in the middle clears the count. The second lock starts at 9.5, so at 18.5 it
    // has lasted 9 s and is still fine, though 18.5 s have passed since the first lock. At 20 it
    // has lasted 10.5 s and is reported.
    EXPECT_FALSE(watch.Update(9, true, true));
    for (double t = 9.5; t < 19; t += 0.5) ASSERT_FALSE(watch.Update(t, true, false));
    const auto why = watch.Update(20, true, false);
    ASSERT_TRUE(why);
    EXPECT_NE(why->find("input locked"), std::string::npos);
}

TEST(ErrorLogWatchTest, UnexpectedErrorsAreReportedAndEveryLineStillGoesThrough) {
    // Made before the watch, so that the watch sits in front of it and hands lines on. The inner
    // block ends the watch first, while the capture is still there to show that logging goes on.
    engine::LogCapture log;
    std::vector<std::string> reported;
    {
        // The line comes as a view, so it is copied into a string to be kept after the call.
        ErrorLogWatch watch([&](std::string_view line) { reported.emplace_back(line); });
        engine::LogError("LanguageManager: invalid CSV format. Couldn't find \"keys\" column.");
        engine::LogError("Preferences store x.db is unusable (bad)");
        engine::LogWarning("a warning is never a failure");
        engine::LogError("Something broke");
        EXPECT_EQ(watch.expectedErrors(), 2);
        EXPECT_EQ(watch.unexpectedErrors(), 1);
    }
    EXPECT_EQ(reported, std::vector<std::string>{"Something broke"});
    // Three errors and the warning: being expected or not decides only the report, not whether a
    // line is passed on.
    EXPECT_EQ(log.lines().size(), 4u);
    // Gone with the watch: the capture gets lines again without a report.
    engine::LogError("after");
    EXPECT_EQ(reported.size(), 1u);
    EXPECT_EQ(log.lines().size(), 5u);
}

TEST(ErrorLogWatchTest, OnlyTheStartOfALineMakesItExpected) {
    EXPECT_TRUE(ErrorLogWatch::IsExpectedDataError("LanguageManager: Couldn't find"));
    // The known name is in the line but not at its start, so a real crash that mentions it still
    // counts as a failure.
    EXPECT_FALSE(ErrorLogWatch::IsExpectedDataError("crash in LanguageManager: oops"));
    EXPECT_FALSE(ErrorLogWatch::IsExpectedDataError(""));
}

class MonkeyPlayerTest : public ::testing::Test, public SpineFixture {
  protected:
    // The player is put in the persistent scene, apart from the screens it plays through. It
    // starts at once, so anything to be captured or locked from the first frame must be set up
    // before stepping.
    MonkeyPlayer& Monkey(long events, std::uint64_t seed) {
        auto& m =
            runtime.scenes().persistentScene().CreateRoot("Monkey").AddBehaviour<MonkeyPlayer>();
        m.Begin(events, seed);
        return m;
    }
    // Ends when the runtime accepts a quit, which the player asks for on success and on failure
    // alike. The frame cap keeps a run that never ends from hanging the tests; callers check the
    // player's state to tell the cases apart.
    int Run(int maxFrames = 200000) {
        int frames = 0;
        while (!runtime.quitRequested() && frames < maxFrames) Step(), ++frames;
        return frames;
    }
};

TEST_F(MonkeyPlayerTest, ARunTapsItsWayIntoScreensAndPopupsAndPasses) {
    auto& m = Monkey(1500, 4);
    Run();
    EXPECT_TRUE(m.finished());
    EXPECT_EQ(m.status(), 0);
    EXPECT_EQ(m.event(), 1500);
    // Only taps on the buttons' centres lead there.
    EXPECT_TRUE(m.reached().count("SecondScreen"));
    EXPECT_TRUE(m.reached().count("SpinePopupA"));
}

TEST_F(MonkeyPlayerTest, TheAppsQuitRequestsAreHeldBackUntilTheRunEnds) {
    auto& m = Monkey(20, 1);
    // Three frames leave the run of 20 events unfinished, so the quits below arrive in the middle
    // of it. If they got through, the loop in Run would stop at once and the player would not
    // finish.
    Step(3);
    runtime.Quit();
    runtime.Quit();
    EXPECT_FALSE(runtime.quitRequested());
    EXPECT_EQ(m.quitsHeldBack(), 2);
    Run();
    EXPECT_TRUE(m.finished());
    EXPECT_TRUE(runtime.quitRequested());
}

TEST_F(MonkeyPlayerTest, AnUnexpectedErrorFailsTheRunWithTheSeedAndTheEvent) {
    engine::LogCapture log;
    auto& m = Monkey(1000, 9);
    Step(30);
    // The expected kind of error is tried first, with a frame after it, to show that the run
    // carries on with status 0.
    engine::LogError("LanguageManager: an expected data error");
    Step(1);
    EXPECT_EQ(m.status(), 0);
    engine::LogError("something is wrong");
    // No frame is stepped after the error: the failure is handled within the logging call itself.
    // The event number read below is therefore still the one in the message.
    EXPECT_EQ(m.status(), 1);
    EXPECT_TRUE(runtime.quitRequested());
    EXPECT_FALSE(m.finished());
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error,
                     "monkey: FAILED at event " + std::to_string(m.event()) + " of 1000 (seed 9"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "something is wrong"));
}

TEST_F(MonkeyPlayerTest, AnInputLockThatNeverGoesIsAStall) {
    engine::LogCapture log;
    // Far more events than fit into 10 s, so the run cannot finish before the stall is found.
    auto& m = Monkey(100000, 2);
    engine::SceneObject& holder = runtime.scenes().persistentScene().CreateRoot("Holder");
    // The lock is tied to the holder, which nothing here destroys, so input stays locked from the
    // first frame.
    ScreenController::AddInputLock(runtime, engine::Handle<engine::Tracked>(&holder));
    const int frames = Run();
    EXPECT_EQ(m.status(), 1);
    // 10 s at 60 frames a second are 600 frames. The upper bound leaves less than 20 frames, a
    // third of a second, for the watch to notice and the player to quit.
    EXPECT_GT(frames, 600);
    EXPECT_LT(frames, 620);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "input locked for more than 10 s"));
}

}  // namespace
