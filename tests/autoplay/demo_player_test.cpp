/*
 * Runs scripted demos against a small set of screens and checks how they end. A script is a chain
 * of steps queued on a behaviour; they are carried out only as frames are stepped, each waiting
 * for its condition or target. A run ends when the demo asks the runtime to quit, with status 0
 * after its last step or 1 when a wait times out. The tests cover a full run through screens and a
 * popup, a wait that runs out, and a demo switched off in the middle of a drag.
 */
#include "autoplay/demo_player.h"

#include <gtest/gtest.h>

#include "../shell/spine_fixture.h"
#include "engine/core/log.h"

namespace {

class DemoPlayerTest : public ::testing::Test, public SpineFixture {
  protected:
    // The demo lives in the persistent scene, apart from the scene whose screens it drives.
    DemoPlayer& Player() {
        return runtime.scenes().persistentScene().CreateRoot("Demo").AddBehaviour<DemoPlayer>();
    }
    // Stops at the quit request or at the frame limit, whichever comes first. The status is also 0
    // while a demo is still unfinished, so callers check finished() as well.
    int RunUntilDone(DemoPlayer& d, int maxFrames = 2000) {
        int frames = 0;
        while (!runtime.quitRequested() && frames++ < maxFrames) Step();
        return d.status();
    }
};

TEST_F(DemoPlayerTest, TapsThroughTheRealInputPathAndWaitsForScreens) {
    auto& d = Player();
    int popups = 0;
    d.WaitUntil("home", [] { return DemoPlayer::CurrentScreenName() == "Home"; })
        .Tap("next", [] { return DemoPlayer::FindInScreen("NextScreen"); })
        .WaitUntil("second screen",
                   [] { return DemoPlayer::CurrentScreenName() == "SecondScreen"; })
        .WaitForInput()
        .Tap("back", [] { return DemoPlayer::FindInScreen("Back"); })
        .WaitUntil("home again", [] { return DemoPlayer::CurrentScreenName() == "Home"; })
        .Tap("popup", [] { return DemoPlayer::FindInScreen("OpenPopup"); })
        .WaitForInput()
        .Then("count",
              [&](DemoPlayer& p) {
                  popups = static_cast<int>(ScreenController::ActivePopups(runtime).size());
                  // The count is taken at this step, before the added wait, while the popup opened
                  // by the tap is still active.
                  p.WaitSeconds(0.5f);  // inserted: runs before Finish
              })
        .Finish();
    EXPECT_EQ(RunUntilDone(d), 0);
    EXPECT_TRUE(d.finished());
    EXPECT_EQ(popups, 1);
}

TEST_F(DemoPlayerTest, AWaitThatRunsOutFailsTheRun) {
    engine::LogCapture log;
    auto& d = Player();
    // The condition cannot come true, so the 1 s limit decides. Finish is not reached, which is
    // why finished() stays false although the run has ended.
    d.WaitUntil(
         "something that never happens", [] { return false; }, 1.0f)
        .Finish();
    EXPECT_EQ(RunUntilDone(d), 1);
    EXPECT_FALSE(d.finished());
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "demo: timed out: something that never happens"));
}

// Disabled, a demo stops where it is: it taps nothing, lets go of a finger it holds and does not
// time out; enabled again, it carries on from the same step.
TEST_F(DemoPlayerTest, DisabledItFeedsNothingAndResumesWhereItStopped) {
    auto& d = Player();
    d.WaitUntil("home", [] { return DemoPlayer::CurrentScreenName() == "Home"; })
        .WaitForInput()
        .Drag(
            "a finger across the screen", [] { return DemoPlayer::FindInScreen("NextScreen"); },
            [] { return DemoPlayer::CenterOf(DemoPlayer::FindInScreen("NextScreen")); }, 30, 2)
        .Tap(
            "next", [] { return DemoPlayer::FindInScreen("NextScreen"); }, 2)
        .WaitUntil("second screen",
                   [] { return DemoPlayer::CurrentScreenName() == "SecondScreen"; })
        .Finish();
    // Reads the runtime's input state rather than the demo's own, so it shows what the screens
    // would see of finger 0.
    auto held = [this] {
        const engine::PointerState* p = input.FindPointer(0);
        return p && p->down();
    };
    // The frame at which the drag presses depends on the waits before it, so frames are stepped
    // until the finger is down, with a limit in case it never is.
    int frames = 0;
    while (!held() && frames++ < 600) Step();
    ASSERT_TRUE(held()) << "the drag never pressed";
    d.SetEnabled(false);
    // One frame is enough for the release to reach the input state.
    Step();
    EXPECT_FALSE(held()) << "the held finger was not let go";
    Step(60 * 4);  // twice the steps' time-out
    EXPECT_EQ(DemoPlayer::CurrentScreenName(), "Home");
    EXPECT_EQ(d.status(), 0);
    EXPECT_FALSE(runtime.quitRequested());
    d.SetEnabled(true);
    // The remaining steps, the tap and the wait for the second screen, have to run now for the
    // demo to finish with status 0.
    EXPECT_EQ(RunUntilDone(d), 0);
    EXPECT_TRUE(d.finished());
}

}  // namespace
