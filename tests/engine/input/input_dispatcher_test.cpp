/*
 * Plays scripted touches through the input service and checks which objects receive which pointer
 * events, in what order. The stage feeds the script before each frame, and the dispatcher then
 * finds the element under each finger and calls its handlers, which write to a shared log. Scripts
 * use top-left pixels with y downwards, while events and touches use bottom-left ones, so expected
 * y values are flipped. Frames count from 0, so playing n frames covers script times 0 to n - 1.
 */
#include "engine/input/input_dispatcher.h"

#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "engine/input/raycaster.h"
#include "input_stage.h"

namespace engine::testing {
namespace {

using Lines = std::vector<std::string>;
const RectF kButton{100, 100, 200, 100};  // x 100..300, y 100..200 from the top

TEST(InputDispatcher, TapDeliversEnterDownUpClickExitInOrder) {
    InputStage s;
    s.Element("button", kButton);
    // The exit comes last because a lifted finger is no longer over anything.
    s.Play("at 1 down 0 150 150\nat 3 up 0 150 150", 6);
    EXPECT_EQ(s.log.lines,
              (Lines{"button:enter", "button:down", "button:up", "button:click", "button:exit"}));
}

TEST(InputDispatcher, MovingOffThePressedElementLeavesItAndCancelsTheClick) {
    InputStage s;
    s.Element("button", kButton);
    // x = 400 is beyond the button's right edge at 300. The element is left before the drag
    // begins, and the release brings neither a click nor a second exit.
    s.Play("at 1 down 0 150 150\nat 2 move 0 400 150\nat 3 up 0 400 150", 6);
    // The recorder also handles drags, so the long move drags it too.
    EXPECT_EQ(s.log.Of("button"),
              (Lines{"enter", "down", "exit", "begindrag", "drag", "up", "enddrag"}));
}

TEST(InputDispatcher, DragBeginsOnlyPastTheThreshold) {
    struct Case {
        const char* moveTo;
        bool drags;
    };
    // Threshold 10 px: 10 is not past it, 11 is; a press that never dragged still clicks.
    for (const Case c : {Case{"at 2 move 0 155 150", false}, Case{"at 2 move 0 160 150", false},
                         Case{"at 2 move 0 161 150", true}, Case{"at 2 move 0 150 139", true}}) {
        SCOPED_TRACE(c.moveTo);
        InputStage s(10);
        s.Element("button", kButton);
        // Both the moves and the release stay inside the button, so the drag alone can cancel the
        // click.
        const std::string script =
            std::string("at 1 down 0 150 150\n") + c.moveTo + "\nat 4 up 0 155 150\n";
        s.Play(script.c_str(), 7);
        const Lines got = s.log.Of("button");
        const bool began = std::count(got.begin(), got.end(), "begindrag") == 1;
        const bool clicked = std::count(got.begin(), got.end(), "click") == 1;
        EXPECT_EQ(began, c.drags);
        EXPECT_EQ(clicked, !c.drags);
    }
}

TEST(InputDispatcher, DragReportsMovementSinceTheLastEventAndEnds) {
    InputStage s(10);
    s.Element("button", kButton);
    // The first move passes the threshold, so it brings both the begin and a drag; the second
    // brings just a drag. The release is over the button, yet there is no click.
    s.Play("at 1 down 0 150 150\nat 2 move 0 170 150\nat 3 move 0 175 160\nat 4 up 0 175 160", 7);
    EXPECT_EQ(s.log.Of("button"),
              (Lines{"enter", "down", "begindrag", "drag", "drag", "up", "enddrag", "exit"}));
    // Script y grows downwards; events use bottom-left screen pixels.
    EXPECT_EQ(s.log.dragDeltas, (std::vector<Vec2>{{20, 0}, {5, -10}}));
}

TEST(InputDispatcher, TopmostElementTakesThePointer) {
    InputStage s;
    s.Element("under", kButton);
    SceneObject& parent = s.Element("over", RectF{150, 120, 200, 100});
    SceneObject& child = s.Element("child", RectF{180, 130, 20, 20}, &parent);
    // Script y 140 is 720 - 140 = 580 from the bottom. The child covers x 180 to 200 and y 130 to
    // 150, inside its parent, and wins as the one drawn later.
    EXPECT_TRUE(FindTopmostTargetIn(*s.root, {190, InputStage::kHeight - 140.0f}).Is(&child));
    EXPECT_TRUE(FindTopmostTargetIn(*s.root, {160, InputStage::kHeight - 150.0f}).Is(&parent));
    EXPECT_TRUE(FindTopmostTargetIn(*s.root, {10, 10}).gone());
    s.Play("at 1 tap 0 160 150\nat 10 tap 0 190 140", 20);
    EXPECT_TRUE(s.log.Of("under").empty());
    // One click from the first tap; the second tap is taken by the child and does not also reach
    // its parent.
    EXPECT_EQ(std::count(s.log.lines.begin(), s.log.lines.end(), "over:click"), 1);
    EXPECT_EQ(std::count(s.log.lines.begin(), s.log.lines.end(), "child:click"), 1);
}

TEST(InputDispatcher, EventsBubbleToTheNearestHandlerOfEachKind) {
    InputStage s;
    // The panel has handlers but no hit rectangle, so events can reach it just by bubbling up from
    // the elements inside.
    SceneObject& panel = s.root->CreateChild("panel");
    panel.AddBehaviour<Recorder>(s.log);
    SceneObject& card = s.Element("card", kButton, &panel, false);
    card.AddBehaviour<ClickOnly>(s.log);
    // The label is what the finger hits, but it handles nothing. The click stops at the card, the
    // nearest click handler, and the other events go on to the panel.
    s.Element("label", RectF{120, 120, 50, 20}, &card, false);
    s.Play("at 1 tap 0 130 130", 6);
    EXPECT_EQ(s.log.lines,
              (Lines{"panel:enter", "panel:down", "panel:up", "card:click", "panel:exit"}));
}

TEST(InputDispatcher, DragTakenByAParentReleasesThePressedControl) {
    InputStage s;
    SceneObject& scroll = s.Element("scroll", RectF{0, 0, 1280, 720}, nullptr, false);
    scroll.AddBehaviour<Dragger>(s.log);
    SceneObject& button = s.Element("button", kButton, &scroll, false);
    button.AddBehaviour<Presser>(s.log);
    // The 30 px move passes the threshold of 10. The drag goes to the scroll area, so the button
    // gets its up first, and no second one when the finger lifts.
    s.Play("at 1 down 0 150 150\nat 2 move 0 150 180\nat 3 move 0 150 190\nat 4 up 0 150 190", 7);
    EXPECT_EQ(s.log.lines, (Lines{"button:down", "button:up", "scroll:begindrag", "scroll:drag",
                                  "scroll:drag", "scroll:enddrag"}));
}

TEST(InputDispatcher, TwoFingersArePolledAndDispatchedIndependently) {
    InputStage s;
    s.Element("left", RectF{0, 0, 400, 720});
    s.Element("right", RectF{800, 0, 480, 720});
    s.Load(
        "at 1 down 0 100 100\nat 1 down 1 900 100\n"
        "at 2 move 0 102 100\nat 2 move 1 900 106\n"
        "at 3 up 0 102 100\nat 4 up 1 900 106");
    s.Step(3);  // frames 0..2
    ASSERT_EQ(s.input.touchCount(), 2);
    const Touch a = s.input.GetTouch(0), b = s.input.GetTouch(1);
    EXPECT_EQ(a.fingerId, 0);
    EXPECT_EQ(b.fingerId, 1);
    // 720 - 100 = 620, and for the other finger 720 - 106 = 614.
    EXPECT_EQ(a.position, (Vec2{102, 620}));
    EXPECT_EQ(b.position, (Vec2{900, 614}));
    EXPECT_EQ(a.deltaPosition, (Vec2{2, 0}));
    EXPECT_EQ(b.deltaPosition, (Vec2{0, -6}));
    EXPECT_EQ(a.phase, TouchPhase::Moved);
    EXPECT_TRUE(s.dispatcher->IsPointerOverElement(0));
    EXPECT_TRUE(s.dispatcher->IsPointerOverElement(1));
    // No finger has this id, so the answer is false and not an error.
    EXPECT_FALSE(s.dispatcher->IsPointerOverElement(2));
    s.Step(4);
    // The moves of 2 and 6 px stay under the threshold, so both fingers still click. Lines from
    // finger 1 carry "#1".
    EXPECT_EQ(s.log.Of("left"), (Lines{"enter", "down", "up", "click", "exit"}));
    EXPECT_EQ(s.log.Of("right"), (Lines{"enter#1", "down#1", "up#1", "click#1", "exit#1"}));
    EXPECT_EQ(s.input.touchCount(), 0);
}

TEST(InputDispatcher, SwitchedOffItDeliversNothingAndHeldPointersStaySilent) {
    InputStage s;
    s.Element("button", kButton);
    s.dispatcher->SetEnabled(false);
    s.Load("at 1 tap 0 150 150\nat 10 down 0 150 150\nat 20 up 0 150 150\nat 30 tap 0 150 150");
    // Frames 0 to 11: the tap passes unseen, and the press at frame 10 lands while the dispatcher
    // is off.
    s.Step(12);
    EXPECT_TRUE(s.log.lines.empty());
    s.dispatcher->SetEnabled(true);  // the finger pressed at frame 10 is still down
    // Frames 12 to 23 include the release at 20. A press that was not delivered must not bring an
    // up or a click.
    s.Step(12);
    EXPECT_TRUE(s.log.lines.empty());
    s.Step(12);  // a fresh press is delivered again
    EXPECT_EQ(s.log.Of("button"), (Lines{"enter", "down", "up", "click", "exit"}));
}

TEST(InputDispatcher, SwitchingOffMidPressDropsThePointerUntilReleased) {
    InputStage s;
    s.Element("button", kButton);
    s.Play("at 1 down 0 150 150\nat 5 up 0 150 150\nat 8 tap 0 150 150", 3);
    // Frame 3 runs switched off with the finger still down, which makes the dispatcher forget the
    // press.
    s.dispatcher->SetEnabled(false);
    s.Step(1);
    s.dispatcher->SetEnabled(true);
    s.Step(12);
    // The first press gets no up, exit or click, even though its release at frame 5 comes after
    // switching on again. The second enter belongs to the tap at frame 8.
    EXPECT_EQ(s.log.Of("button"), (Lines{"enter", "down", "enter", "down", "up", "click", "exit"}));
}

TEST(InputDispatcher, DestroyedPressedElementIsSkipped) {
    InputStage s;
    SceneObject& button = s.Element("button", kButton);
    // Stops after frame 1, with the button pressed. The move still to come is 40 px and would have
    // started a drag.
    s.Play("at 1 down 0 150 150\nat 3 move 0 190 150\nat 4 up 0 190 150", 2);
    // The reference is dead from here on and must not be used again.
    DestroyNow(button);
    s.Step(5);
    EXPECT_EQ(s.log.lines, (Lines{"button:enter", "button:down"}));
    EXPECT_FALSE(s.dispatcher->IsPointerOverElement(0));
}

TEST(InputDispatcher, RegistersAsTheCurrentDispatcher) {
    InputStage s;
    EXPECT_EQ(InputDispatcher::Current(s.runtime), s.dispatcher);
    // The dispatcher sits on the root and goes with it, so the stage's root and dispatcher
    // pointers must not be followed after this.
    DestroyNow(*s.root);
    EXPECT_EQ(InputDispatcher::Current(s.runtime), nullptr);
}

TEST(InputDispatcher, DragThresholdIsAQuarterCentimetreTruncated) {
    // 320 dots per inch over 2.54 cm, times 0.25, is 31.49, cut to 31. At 160 the result is 15.7,
    // where rounding would give 16.
    EXPECT_EQ(DragThresholdForDpi(320), 31);
    EXPECT_EQ(DragThresholdForDpi(160), 15);
    EXPECT_EQ(DragThresholdForDpi(96), 9);
    // A density of 0 gives a threshold of 0.
    EXPECT_EQ(DragThresholdForDpi(0), 0);
}

}  // namespace
}  // namespace engine::testing
