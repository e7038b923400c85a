/*
 * Drives popups frame by frame through the controller and checks the order of events: the slide or
 * fade, the stack, the input lock, the dimmer and the final destruction. Open and Close change
 * targetState or the stack at once, while currentState, position and alpha follow only as Step
 * runs frames, so the checks before and after a Step test different things. Handles outlive their
 * popups, which is why gone() can be asked after a close.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "spine_fixture.h"

namespace {

using State = BasicPopup::PopupState;

class BasicPopupTest : public ::testing::Test, public SpineFixture {
  protected:
    // Runs the first frame, in which the controller creates its home screen, before a test opens a
    // popup.
    BasicPopupTest() { Step(); }
    engine::Handle<BasicPopup> Open(const char* name) { return controller->CreatePopup(name); }
    float dimmerAlpha() const { return dimmer->color().a; }
    bool dimmerActive() const { return dimmer->object().activeSelf(); }
};

TEST_F(BasicPopupTest, NewPopupDropsInFromAboveOverTheDimmer) {
    auto a = Open("SpinePopupA");
    ASSERT_TRUE(a);
    EXPECT_TRUE(dimmerActive());
    EXPECT_EQ(a->object().position().y, 2048);
    EXPECT_EQ(a->targetState, State::Active);
    Step(2);
    EXPECT_FALSE(dispatcher()->enabled());  // the slide holds a lock
    Step(40);
    EXPECT_EQ(a->currentState(), State::Active);
    EXPECT_NEAR(a->object().position().y, 0, 1e-3f);
    // The lock outlasts the arrival, so input is checked only after further frames.
    Step(2);
    EXPECT_TRUE(dispatcher()->enabled());
    // The popup draws above the dimmer.
    EXPECT_GT(a->object().siblingIndex(), dimmer->object().siblingIndex());
}

TEST_F(BasicPopupTest, WithCalmMotionAPopupFadesInInPlaceAndFadesOutBeforeItGoes) {
    runtime.SetCalm(true);
    auto a = Open("SpinePopupA");
    ASSERT_TRUE(a);
    Step(2);
    EXPECT_NEAR(a->object().position().y, 0, 1e-3f);
    auto* group = a->object().GetBehaviour<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_LT(group->alpha, 0.5f);
    Step(12);
    EXPECT_EQ(a->currentState(), State::Active);
    EXPECT_EQ(group->alpha, 1);
    a->Close(false);
    Step(6);
    EXPECT_TRUE(a);
    EXPECT_NEAR(a->object().position().y, 0, 1e-3f) << "it fades where it is";
    EXPECT_LT(group->alpha, 0.9f);
    Step(10);
    EXPECT_TRUE(a.gone());
}

// The newest popup is at the back of the list. Opening b sends a away but keeps it in the stack,
// and closing b calls a back before another frame has run.
TEST_F(BasicPopupTest, StackIsLastInFirstOut) {
    auto a = Open("SpinePopupA");
    Step(40);
    auto b = Open("SpinePopupB");
    EXPECT_EQ(a->targetState, State::Inactive);
    ASSERT_EQ(ScreenController::ActivePopups(runtime).size(), 2u);
    EXPECT_TRUE(ScreenController::ActivePopups(runtime).back().Is(b.get()));
    Step(50);
    EXPECT_EQ(a->currentState(), State::Inactive);
    EXPECT_EQ(b->currentState(), State::Active);
    b->Close(false);
    EXPECT_EQ(a->targetState, State::Active);
    Step(50);
    EXPECT_TRUE(b.gone());
    EXPECT_EQ(a->currentState(), State::Active);
}

TEST_F(BasicPopupTest, DeactivatingTheOnlyPopupKeepsItWaitingAndTheDimmerOn) {
    auto a = Open("SpinePopupA");
    Step(40);
    a->Deactivate(false);
    Step(40);
    EXPECT_EQ(a->currentState(), State::Inactive);
    EXPECT_EQ(ScreenController::ActivePopups(runtime).size(), 1u);
    EXPECT_TRUE(dimmerActive());
    EXPECT_NEAR(a->object().position().y, 2048, 1e-3f);
}

// Close comes at frame 10, and by frame 38 the popup has still arrived as Active. Only then does
// it leave, so onClose fires once for the call and once for the slide out.
TEST_F(BasicPopupTest, CloseDuringTheSlideInFinishesTheSlideThenLeaves) {
    auto a = Open("SpinePopupA");
    int closes = 0;
    a->onClose.Add([&] { ++closes; });
    Step(10);
    a->Close(false);
    EXPECT_EQ(closes, 1);
    Step(28);
    EXPECT_EQ(a->currentState(), State::Active);  // the slide in ran to its end
    Step(30);
    EXPECT_TRUE(a.gone());
    EXPECT_EQ(closes, 2);  // fired again when the close slide started
    EXPECT_TRUE(a.gone());
}

TEST_F(BasicPopupTest, ActivateOnAClosingPopupDoesNothing) {
    auto a = Open("SpinePopupA");
    a->Close(true);
    a->Activate();
    EXPECT_EQ(a->targetState, State::Closed);
}

// The stack empties inside the call, but the popups need frames to leave. The front popup c fires
// onClose twice, while a, already covered by others, fires once.
TEST_F(BasicPopupTest, CloseAllEmptiesTheStackAtOnceAndEveryPopupGoes) {
    auto a = Open("SpinePopupA");
    auto b = Open("SpinePopupB");
    auto c = Open("SpinePopupA");
    int closesOnC = 0, closesOnA = 0;
    c->onClose.Add([&] { ++closesOnC; });
    a->onClose.Add([&] { ++closesOnA; });
    c->CloseAll();
    EXPECT_TRUE(ScreenController::ActivePopups(runtime).empty());
    Step(120);
    EXPECT_TRUE(a.gone());
    EXPECT_TRUE(b.gone());
    EXPECT_TRUE(c.gone());
    EXPECT_EQ(closesOnC, 2);
    EXPECT_EQ(closesOnA, 1);
}

TEST_F(BasicPopupTest, DimmerFadesInAndOutOverHalfASecond) {
    // Read before a popup opens, since the fades change this same alpha.
    const float full = dimmer->color().a;
    auto a = Open("SpinePopupA");
    dimmer->SetColor({0, 0, 0, 0});  // as after an earlier fade-out
    Step(15);
    // Half a second is 30 frames, so 15 frames give half of the full alpha.
    EXPECT_NEAR(dimmerAlpha(), full * 15 / 30.0f, 0.02f);
    Step(15);
    EXPECT_NEAR(dimmerAlpha(), full, 1e-4f);
    a->Close(false);
    // Fades at once, while the popup is still sliding away.
    Step(15);
    EXPECT_FALSE(a.gone());
    EXPECT_NEAR(dimmerAlpha(), full / 2, 0.02f);
    // This makes 31 frames since Close, one past the fade, so alpha can be compared with exactly
    // 0.
    Step(16);
    EXPECT_EQ(dimmerAlpha(), 0);
    EXPECT_FALSE(dimmerActive());
    EXPECT_EQ(dimmer->object().siblingIndex(), 0);
}

}  // namespace
