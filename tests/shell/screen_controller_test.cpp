/*
 * Follows the controller as it swaps one screen for another: ChangeScreen creates the new screen
 * and makes it current at once, then both move or fade over the next frames under an input lock,
 * and the old one is destroyed at the end. The tests hold handles to both screens, since a raw
 * pointer could not tell that the old one is gone. Failed changes, lock counting and small helpers
 * are checked as well.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/canvas_group.h"
#include "spine_fixture.h"

namespace {

using Dir = ScreenController::Direction;

// Runs no frame of its own, unlike the popup tests' fixture, so that a test can look at the state
// before Home exists.
class ScreenControllerTest : public ::testing::Test, public SpineFixture {};

TEST_F(ScreenControllerTest, FirstFrameCreatesHomeAndFiresItsArrivalAtOnce) {
    EXPECT_EQ(Current(), nullptr);
    Step();
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->object().name(), "Home");
    EXPECT_TRUE(Current()->init());
    EXPECT_EQ(Current()->object().position(), engine::Vec3(0, 0, 0));
}

TEST_F(ScreenControllerTest, ChangeSlidesBothScreensUnderALockAndDestroysTheOldOne) {
    Step();
    engine::Handle<BasicScreen> home(Current());
    int arrived = 0, leaving = 0;
    // Must be added before ChangeScreen, which fires it during the call. The arrival callback
    // below can wait until the new screen exists, because it fires frames later.
    home->startingAnimationOut.Add([&] { ++leaving; });
    home->ChangeScreen(ScreenExit::Next);  // "SecondScreen", to the left
    engine::Handle<BasicScreen> second(Current());
    ASSERT_TRUE(second);
    EXPECT_EQ(second->object().name(), "SecondScreen");
    second->finishedAnimationIn.Add([&] { ++arrived; });
    EXPECT_EQ(leaving, 1);
    // The new screen starts at the right anchor; input is locked during the slide.
    EXPECT_EQ(second->object().position().x, 2048);
    Step();
    EXPECT_FALSE(dispatcher()->enabled());
    Step(17);
    const float midNew = second->object().position().x, midOld = home->object().position().x;
    EXPECT_GT(midNew, 0);
    EXPECT_LT(midNew, 2048);
    EXPECT_LT(midOld, 0);
    EXPECT_GT(midOld, -2048);
    // A second change from the leaving screen is ignored.
    home->ChangeScreen(ScreenExit::Next);
    // The leaving screen is still alive here, but a change asked of it must not replace the screen
    // already coming in.
    EXPECT_EQ(Current(), second.get());
    Step(25);
    EXPECT_EQ(arrived, 1);
    EXPECT_TRUE(home.gone());
    EXPECT_EQ(second->object().position().x, 0);
    // Arrival and unlocking are separate steps: the slide is over, and input is checked one frame
    // later.
    Step();
    EXPECT_TRUE(dispatcher()->enabled());
}

TEST_F(ScreenControllerTest, WithCalmMotionTheNextScreenFadesInInPlaceInAFifthOfASecond) {
    runtime.SetCalm(true);
    Step();
    engine::Handle<BasicScreen> home(Current());
    int arrived = 0;
    home->ChangeScreen(ScreenExit::Next);
    engine::Handle<BasicScreen> second(Current());
    ASSERT_TRUE(second);
    second->finishedAnimationIn.Add([&] { ++arrived; });
    // Nothing slides: the new screen is where the old one is, hidden, and shows itself.
    EXPECT_EQ(second->object().position(), engine::Vec3(0, 0, 0));
    auto* group = second->object().GetBehaviour<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->alpha, 0);
    // The fade takes 12 frames, so six put alpha near the middle; the wide bounds leave room for
    // easing and the starting frame. Seven more pass the end.
    Step(6);
    EXPECT_GT(group->alpha, 0.2f);
    EXPECT_LT(group->alpha, 0.8f);
    EXPECT_EQ(home->object().position(), engine::Vec3(0, 0, 0));
    EXPECT_FALSE(dispatcher()->enabled());
    Step(7);
    EXPECT_EQ(arrived, 1);
    EXPECT_TRUE(home.gone());
    EXPECT_EQ(group->alpha, 1);
    Step();
    EXPECT_TRUE(dispatcher()->enabled());
}

TEST_F(ScreenControllerTest, ACallDuringASlideGoesToTheIncomingScreen) {
    Step();
    controller->ChangeScreen(ScreenExit::Next);
    BasicScreen* second = Current();
    Step(5);
    // The controller passes the call to its current screen, which is already the incoming one. The
    // same call on the leaving screen would be ignored.
    controller->ChangeScreen(ScreenExit::Back);  // second → Home, started from the incoming screen
    EXPECT_NE(Current(), second);
    EXPECT_EQ(Current()->object().name(), "Home");
}

TEST_F(ScreenControllerTest, MissingPresetOrTemplateLogsAndChangesNothing) {
    Step();
    engine::LogCapture log;
    BasicScreen* home = Current();
    home->ChangeScreen(ScreenExit::Replay);  // an exit this screen lacks
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ScreenChangePreset not found."));
    // Now the exit has a preset but its template name matches nothing, so the lookup fails one
    // step later and logs a different error.
    home->screenChangePresets[ScreenExit::Replay] = {"Nowhere", Dir::up};
    home->ChangeScreen(ScreenExit::Replay);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "BasicScreen not found."));
    EXPECT_EQ(Current(), home);
    Step(2);
    // A failed change must not leave a lock behind, or input would stay dead.
    EXPECT_TRUE(dispatcher()->enabled());
    EXPECT_EQ(controller->CreateScreen("Nowhere", {}), nullptr);
    EXPECT_EQ(controller->CreatePopup("Nowhere"), nullptr);
}

// Locks are counted, so an owner that locks twice must unlock twice. An owner destroyed while
// holding a lock cannot unlock, so its entry is dropped within the next frames.
TEST_F(ScreenControllerTest, InputLocksCountOwnersAndDropGoneOnes) {
    Step();
    engine::SceneObject& owner = runtime.scenes().activeScene().CreateRoot("owner");
    engine::Handle<engine::Tracked> h(&owner);
    ScreenController::AddInputLock(runtime, h);
    ScreenController::AddInputLock(runtime, h);
    EXPECT_FALSE(dispatcher()->enabled());
    ScreenController::RemoveInputLock(runtime, h);
    EXPECT_FALSE(dispatcher()->enabled());
    ScreenController::RemoveInputLock(runtime, h);
    EXPECT_TRUE(dispatcher()->enabled());
    ScreenController::AddInputLock(runtime, h);
    engine::Destroy(owner);
    Step(2);
    EXPECT_TRUE(dispatcher()->enabled());
}

// A quarter centimetre is dpi * 0.25 / 2.54 pixels, cut down to a whole number: 320 gives 31.5 and
// so 31, 160 gives 15.7 and so 15.
TEST_F(ScreenControllerTest, DragThresholdIsAQuarterCentimetre) {
    EXPECT_EQ(engine::DragThresholdForDpi(320), 31);
    EXPECT_EQ(engine::DragThresholdForDpi(160), 15);
    EXPECT_EQ(engine::DragThresholdForDpi(0), 0);
}

TEST_F(ScreenControllerTest, DirectionsNegateToTheOppositeSide) {
    EXPECT_EQ(-Dir::left, Dir::right);
    EXPECT_EQ(-Dir::up, Dir::down);
    EXPECT_EQ(-Dir::center, Dir::center);
    // A value outside the enum falls back to the centre anchor. No frame has run here, so this
    // relies on the fixture's constructor having filled controller already.
    EXPECT_EQ(controller->ScreenDirection(static_cast<Dir>(7)),
              controller->centerScreenPosition.get());
}

}  // namespace
