// Delayed calls and routines against a simulated clock of fixed 1/60 s frames.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"

namespace engine {
namespace {

constexpr double kFrame = 1 / 60.0;

// The first frame whose game time reaches start + delay, summing frames as the clock does.
std::int64_t FrameReaching(double start, float delay) {
    // Adds up frames instead of dividing, so that rounding errors build up as they do in the clock
    // and the expected frame number matches.
    double t = 0;
    std::int64_t frame = 0;
    while (t + Runtime::kTimeTolerance < start + static_cast<double>(delay)) {
        t += kFrame;
        ++frame;
    }
    return frame;
}

struct Host : Behaviour {
    // Tests may set, replace or clear this between frames; when empty, the hook does nothing.
    std::function<void()> onFrame;
    void OnFrame() override {
        if (onFrame) onFrame();
    }
};

class ScheduleTest : public ::testing::Test {
  protected:
    void Frame() { rt.RunFrame(kFrame); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    std::int64_t now() const { return rt.clock().frameCount(); }
    std::vector<std::string> log;
    // Declared before rt, so it still exists when rt's destruction frees a waiting routine whose
    // guard writes to it. A local of the test body would already be gone by then.
    bool pendingFreed = false;  // for routines still waiting when the runtime goes
    Runtime rt;
    // Initialised from rt, so it must come after it. The scene owns the object; this is only a
    // reference.
    Host& host = rt.scenes().activeScene().CreateRoot("host").AddBehaviour<Host>();
};

TEST_F(ScheduleTest, CallsRunWhenDueInDueOrder) {
    std::vector<std::int64_t> at;
    host.CallAfter("a", 0.1f, [&] { log.push_back("a"), at.push_back(now()); });
    host.CallAfter("b", 0.05f, [&] { log.push_back("b"), at.push_back(now()); });
    host.CallAfter("c", 0.1f, [&] { log.push_back("c"), at.push_back(now()); });
    EXPECT_TRUE(host.IsCallPending("a"));
    EXPECT_FALSE(host.IsCallPending("zzz"));
    // Ten frames are about 0.167 s, enough to pass both delays.
    Frames(10);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a", "c"}));  // ties by insertion
    EXPECT_EQ(at, (std::vector<std::int64_t>{FrameReaching(0, 0.05f), FrameReaching(0, 0.1f),
                                             FrameReaching(0, 0.1f)}));
    EXPECT_FALSE(host.IsCallPending("a"));
}

TEST_F(ScheduleTest, CallsRunAfterPerFrameHooks) {
    host.onFrame = [&] { log.push_back("frame"); };
    // A zero delay added before the frame is due in that same frame, but only once the OnFrame
    // hooks are done.
    host.CallAfter("x", 0, [&] { log.push_back("call"); });
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"frame", "call"}));
}

TEST_F(ScheduleTest, CancelledCallsNeverRun) {
    // Each call adds a different power of ten, so a wrong total tells which of them ran.
    int ran = 0;
    host.CallAfter("x", 0.1f, [&] { ran += 1; });
    host.CallAfter("x", 0.2f, [&] { ran += 10; });
    host.CallAfter("y", 0.1f, [&] { ran += 100; });
    host.CallAfter("z", 0.1f, [&] { ran += 1000; });
    // Removes both calls named x, though they have different delays, and leaves y alone.
    host.CancelCall("x");
    EXPECT_FALSE(host.IsCallPending("x"));
    EXPECT_TRUE(host.IsCallPending("y"));
    Frame();
    host.CancelAllCalls();
    Frames(20);
    EXPECT_EQ(ran, 0);
}

TEST_F(ScheduleTest, CallAddedByACallWithNoDelayRunsNextFrame) {
    std::vector<std::int64_t> at;
    host.CallAfter("first", 0, [&] {
        at.push_back(now());
        // Already due when added, but it must wait for the next frame. Otherwise a call that keeps
        // adding itself with no delay would never let the frame end.
        host.CallAfter("second", 0, [&] { at.push_back(now()); });
    });
    Frames(3);
    EXPECT_EQ(at, (std::vector<std::int64_t>{1, 2}));
}

TEST_F(ScheduleTest, CallsFollowScaledGameTime) {
    bool ran = false;
    rt.clock().SetTimeScale(0);
    host.CallAfter("x", 0.01f, [&] { ran = true; });
    // Half a second of frames goes by while game time stands still, so the 0.01 s delay isn't
    // reached. One frame at normal scale, about 0.017 s, is then enough.
    Frames(30);
    EXPECT_FALSE(ran);
    rt.clock().SetTimeScale(1);
    Frame();
    EXPECT_TRUE(ran);
}

// Keeps track of whether a routine's frame was freed.
struct FrameGuard {
    // Set by the destructor, so it must outlive the coroutine that holds the guard. It becomes
    // true whether the routine runs to its end or is destroyed while waiting.
    bool* freed;
    ~FrameGuard() { *freed = true; }
};

// Records the frame in which it starts and the one in which it resumes. The coroutine keeps rt, at
// and freed as references, so they must live as long as it may still be waiting.
Routine WaitSeconds(Runtime& rt, float s, std::vector<std::int64_t>& at, bool& freed) {
    FrameGuard guard{&freed};
    at.push_back(rt.clock().frameCount());
    co_await WaitForSeconds{s};
    at.push_back(rt.clock().frameCount());
}

TEST_F(ScheduleTest, WaitForSecondsResumesOnTheFrameTimeFirstReachesTheDelay) {
    std::vector<std::int64_t> at;
    bool freed = false;
    host.StartRoutine(WaitSeconds(rt, 0.5f, at, freed));
    EXPECT_EQ(at, std::vector<std::int64_t>{0});  // ran up to its first wait at once
    Frames(40);
    // Thirty 1/60 s frames sum to just under 0.5 in double; the tolerance makes it the 30th.
    EXPECT_EQ(FrameReaching(0, 0.5f), 30);
    EXPECT_EQ(at, (std::vector<std::int64_t>{0, 30}));
    EXPECT_TRUE(freed);  // a finished routine's frame is destroyed

    // Started mid-run, measured from the time it started.
    at.clear();
    Frames(7);
    host.StartRoutine(WaitSeconds(rt, 0.25f, at, freed));
    Frames(30);
    // Forty frames and seven more have passed, hence 47. The delay is added to that start time,
    // not counted from zero.
    EXPECT_EQ(at, (std::vector<std::int64_t>{47, FrameReaching(47 * kFrame, 0.25f)}));
}

Routine CountFrames(Runtime& rt, int n, std::vector<std::int64_t>& at) {
    for (int i = 0; i < n; ++i) {
        co_await NextFrame{};
        at.push_back(rt.clock().frameCount());
    }
}

TEST_F(ScheduleTest, NextFrameStartedInAHookResumesOnTheFollowingFrames) {
    std::vector<std::int64_t> at;
    host.onFrame = [&] {
        // Started during frame 2, the routine reaches its first wait in that frame and must not be
        // resumed until frame 3, even if routines are resumed after the hooks.
        if (now() == 2) host.StartRoutine(CountFrames(rt, 3, at));
    };
    Frames(8);
    EXPECT_EQ(at, (std::vector<std::int64_t>{3, 4, 5}));
}

Routine Phases(std::vector<std::string>& log) {
    log.push_back("start");
    // When reached from an OnFrame hook or after NextFrame, this wait ends within the same frame.
    co_await WaitForEndOfFrame{};
    log.push_back("end of frame");
    co_await NextFrame{};
    log.push_back("next frame");
    co_await WaitForEndOfFrame{};
    log.push_back("end of frame");
}

TEST_F(ScheduleTest, EndOfFrameResumesAfterDrawingOfTheSameFrame) {
    rt.onDraw.Add([&] { log.push_back("draw"); });
    rt.onEndOfFrame.Add([&] { log.push_back("frame over"); });
    host.onFrame = [&] {
        log.push_back("frame");
        if (now() == 1) host.StartRoutine(Phases(log));
    };
    Frames(2);
    // The routine starts inside the hook, so start directly follows frame. End-of-frame waits
    // resume between onDraw and onEndOfFrame, and in the second frame the routine goes through two
    // waits in turn.
    EXPECT_EQ(log, (std::vector<std::string>{"frame", "start", "draw", "end of frame", "frame over",
                                             "frame", "next frame", "draw", "end of frame",
                                             "frame over"}));
}

Routine RealWait(Runtime& rt, float s, std::vector<std::int64_t>& at) {
    co_await WaitForRealSeconds{s};
    at.push_back(rt.clock().frameCount());
}

TEST_F(ScheduleTest, RealSecondsIgnoreTheTimeScale) {
    std::vector<std::int64_t> real, game;
    rt.clock().SetTimeScale(0);
    host.StartRoutine(RealWait(rt, 0.1f, real));
    // Game time never moves here, so this routine is still waiting when the test ends and its
    // guard needs a flag that outlives the test body.
    host.StartRoutine(WaitSeconds(rt, 0.1f, game, pendingFreed));
    Frames(20);
    // Real time advances by the same frame lengths, so the helper made for game time also gives
    // the right frame here.
    EXPECT_EQ(real, std::vector<std::int64_t>{FrameReaching(0, 0.1f)});
    EXPECT_EQ(game, std::vector<std::int64_t>{0});
}

TEST_F(ScheduleTest, StoppedRoutinesAreFreedWithoutResuming) {
    std::vector<std::int64_t> a, b, c;
    bool freedA = false, freedB = false, freedC = false;
    const int ia = host.StartRoutine(WaitSeconds(rt, 0.1f, a, freedA));
    host.StartRoutine(WaitSeconds(rt, 0.1f, b, freedB));
    host.StopRoutine(ia);
    // Checked before another frame runs: stopping destroys the routine at once, not at its next
    // turn.
    EXPECT_TRUE(freedA);
    EXPECT_FALSE(freedB);
    Frames(10);
    // One entry is the push made at the start; a second would mean it resumed after being stopped.
    EXPECT_EQ(a.size(), 1u);
    EXPECT_EQ(b.size(), 2u);

    auto& other = rt.scenes().activeScene().CreateRoot("o").AddBehaviour<Host>();
    other.StartRoutine(WaitSeconds(rt, 0.1f, c, freedC));
    // A routine belongs to the behaviour that started it, so destroying that object must end the
    // routine as well.
    Destroy(other.object());
    Frames(10);
    EXPECT_TRUE(freedC);
    EXPECT_EQ(c.size(), 1u);
}

Routine Parent(Behaviour& owner, Runtime& rt, std::vector<std::int64_t>& at) {
    co_await NextFrame{};
    owner.StartRoutine(CountFrames(rt, 2, at));  // starts while this one is being resumed
    owner.StartRoutine(CountFrames(rt, 1, at));
    co_await NextFrame{};
    // Negative, to tell the parent's entry from those of the two routines it starts.
    at.push_back(-rt.clock().frameCount());
}

TEST_F(ScheduleTest, RoutinesMayStartRoutines) {
    std::vector<std::int64_t> at;
    host.StartRoutine(Parent(host, rt, at));
    Frames(5);
    // The children start in frame 1, so their first wait ends in frame 2. There the parent,
    // started first, writes -2, then each child writes 2; the longer one adds 3 a frame later.
    EXPECT_EQ(at, (std::vector<std::int64_t>{-2, 2, 2, 3}));
}

Routine StopsItself(Behaviour& owner, std::vector<std::int64_t>& at, bool& freed) {
    FrameGuard guard{&freed};
    co_await NextFrame{};
    // The routine is running at this point, so it can't be destroyed yet. It goes on to its next
    // co_await, which is why 1 is recorded but 2 is not.
    owner.StopAllRoutines();
    at.push_back(1);
    co_await NextFrame{};
    at.push_back(2);
}

TEST_F(ScheduleTest, ARoutineStoppingItselfEndsAtItsNextWait) {
    std::vector<std::int64_t> at;
    bool freed = false;
    host.StartRoutine(StopsItself(host, at, freed));
    Frames(3);
    EXPECT_EQ(at, std::vector<std::int64_t>{1});
    EXPECT_TRUE(freed);
}

// ---- What a loop that sleeps while nothing renders must wake for --------------------------

Routine WaitThenEnd(WaitKind kind, float seconds) {
    // Exactly one of these waits happens, as kind matches a single line; afterwards the routine
    // ends.
    if (kind == WaitKind::Seconds) co_await WaitForSeconds{seconds};
    if (kind == WaitKind::RealSeconds) co_await WaitForRealSeconds{seconds};
    if (kind == WaitKind::NextFrame) co_await NextFrame{};
    if (kind == WaitKind::EndOfFrame) co_await WaitForEndOfFrame{};
}

TEST(NextDueIn, IsTheEarliestCallRoutineOrRequestInRealSeconds) {
    constexpr double kNever = Runtime::kNothingDue;
    struct Case {
        const char* name;
        float timeScale;
        std::function<void(Runtime&, Behaviour&)> arrange;  // after a first frame of 0.25 s
        // Expected in real seconds, whatever the time scale.
        double dueIn;
    };
    // Game delays are divided by the time scale: 3 s at double speed are due in 1.5, and 2 s at
    // half speed in 4. At scale 0 they never come due, while real-time waits are unaffected. Work
    // that needs a frame, such as a queued load or a new behaviour, gives 0.
    const std::vector<Case> cases{
        {"nothing", 1, [](Runtime&, Behaviour&) {}, kNever},
        {"a call", 1, [](Runtime&, Behaviour& b) { b.CallAfter("c", 2, [] {}); }, 2},
        {"the earliest of two calls", 1,
         [](Runtime&, Behaviour& b) {
             // The later call is added first, so the answer can't simply be the first one in the
             // list.
             b.CallAfter("late", 5, [] {});
             b.CallAfter("soon", 1.5f, [] {});
         },
         1.5},
        {"a call at double speed", 2, [](Runtime&, Behaviour& b) { b.CallAfter("c", 3, [] {}); },
         1.5},
        {"a call while game time stands", 0,
         [](Runtime&, Behaviour& b) { b.CallAfter("c", 3, [] {}); }, kNever},
        {"game seconds", 0.5f,
         [](Runtime&, Behaviour& b) { b.StartRoutine(WaitThenEnd(WaitKind::Seconds, 2)); }, 4},
        {"real seconds, whatever the scale", 0,
         [](Runtime&, Behaviour& b) { b.StartRoutine(WaitThenEnd(WaitKind::RealSeconds, 2)); }, 2},
        {"a routine waiting a frame", 1,
         [](Runtime&, Behaviour& b) { b.StartRoutine(WaitThenEnd(WaitKind::NextFrame, 0)); }, 0},
        {"a request", 1, [](Runtime& rt, Behaviour&) { rt.RequestFrameWithin(0.75); }, 0.75},
        {"the earlier of a request and a call", 1,
         [](Runtime& rt, Behaviour& b) {
             // Of 2, 3 and 1 the smallest wins, so several requests may be made without one hiding
             // an earlier need.
             b.CallAfter("c", 2, [] {});
             rt.RequestFrameWithin(3);
             rt.RequestFrameWithin(1);
         },
         1},
        {"a request for a past time", 1, [](Runtime& rt, Behaviour&) { rt.RequestFrameWithin(-4); },
         0},
        {"a scene load waiting for the next frame", 1,
         [](Runtime& rt, Behaviour&) {
             rt.scenes().Register(1, "next", [](Scene&) {});
             rt.scenes().LoadSceneAsync(1);
         },
         0},
        {"a behaviour waiting for its first frame", 1,
         [](Runtime& rt, Behaviour&) {
             rt.scenes().activeScene().CreateRoot("new").AddBehaviour<Host>();
         },
         0},
        {"a call of a behaviour that is gone", 1,
         [](Runtime& rt, Behaviour&) {
             auto& other = rt.scenes().activeScene().CreateRoot("other").AddBehaviour<Host>();
             other.CallAfter("c", 1, [] {});
             rt.DestroyNow(other.object());
             // A frame of no length clears the pending first frame without moving time, so a
             // leftover call would still show up as due in 1.
             rt.RunFrame(0);  // the new root's first frame
         },
         kNever},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime rt;
        Host& host = rt.scenes().activeScene().CreateRoot("host").AddBehaviour<Host>();
        // Gets the host's own first frame out of the way, which would otherwise make every answer
        // 0. It also moves the clock off zero, so an absolute due time can't pass for a remaining
        // one.
        rt.RunFrame(0.25);
        rt.clock().SetTimeScale(c.timeScale);
        c.arrange(rt, host);
        EXPECT_DOUBLE_EQ(rt.NextDueIn(), c.dueIn);
    }
}

TEST(NextDueIn, CountsDownWithTheFramesAndRequestsLastOneFrame) {
    Runtime rt;
    Host& host = rt.scenes().activeScene().CreateRoot("host").AddBehaviour<Host>();
    rt.RunFrame(0.1);
    bool ran = false;
    host.CallAfter("c", 2, [&] { ran = true; });
    // Asks again in each frame, because a request holds only until the next one.
    host.onFrame = [&] { rt.RequestFrameWithin(0.5); };
    rt.RunFrame(0.5);
    // The call is still 1.5 s away, so the request is nearer.
    EXPECT_DOUBLE_EQ(rt.NextDueIn(), 0.5);  // asked for again in this frame
    host.onFrame = nullptr;
    rt.RunFrame(0.5);
    // The call was due at 2.1 and the clock stands at 1.1; the sums with 0.1 aren't exact in
    // binary, hence the tolerance.
    EXPECT_NEAR(rt.NextDueIn(), 1.0, 1e-9);  // the call only: the request was for one wait
    rt.RunFrame(1.0);
    EXPECT_TRUE(ran);
    EXPECT_EQ(rt.NextDueIn(), Runtime::kNothingDue);
}

}  // namespace
}  // namespace engine
