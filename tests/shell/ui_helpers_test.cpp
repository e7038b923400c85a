/*
 * Exercises the small UI behaviours one at a time: each test puts a helper on a fresh object,
 * triggers it by a direct call, a click or the back key, and steps a known number of frames.
 * Timing is checked from both sides where it matters, once before an effect is due and once after.
 * The frames are 1/60 s long, so 6 of them make a tenth of a second. The last test builds its own
 * runtime, because it needs a camera and no input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <vector>

#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "shell/basic_screen.h"
#include "shell/btn_return_event.h"
#include "shell/button_feedbacks.h"
#include "shell/decoration_wiggle.h"
#include "toolkit/delayed_event.h"
#include "toolkit/on_activation.h"
#include "toolkit/pixel_perfect_view.h"
#include "toolkit/preserve_position.h"
#include "toolkit/preserve_rotation.h"
#include "ui_helpers_fixture.h"

namespace {

float ScaleOf(const engine::SceneObject& o) {
    // Reads x alone, which stands for the whole scale as long as the helpers scale evenly.
    return o.localScale().x;
}

TEST_F(UiHelpersTest, FeedbackShrinksWhileHeldAndOnlyOneTweenDrivesTheScale) {
    engine::SceneObject& b = Ui(scene->CreateRoot("Root"), "Button");
    auto& fb = b.AddBehaviour<ButtonFeedbacks>();
    engine::PointerEventData e;
    fb.OnPointerDown(e);
    Step(6);
    EXPECT_FLOAT_EQ(ScaleOf(b), 0.9f);
    fb.OnPointerUp(e);
    // Keeps a copy of the release tween, because the next press replaces the one stored in
    // fb.tween.
    const tween::InstanceHandle release = fb.tween;
    Step(2);
    const float during = ScaleOf(b);
    EXPECT_GT(during, 0.9f);
    EXPECT_LT(during, 1.0f);
    // A second press inside the release ends it where it is and takes over.
    fb.OnPointerDown(e);
    EXPECT_TRUE(!release || release->removed());
    // No frame has run since the second press, so the scale must not jump: the new tween starts
    // from where the release had got to.
    EXPECT_FLOAT_EQ(ScaleOf(b), during);
    Step(6);
    EXPECT_FLOAT_EQ(ScaleOf(b), 0.9f);
}

TEST_F(UiHelpersTest, ATouchedDecorationTellsItsScreenAndWigglesBackToRest) {
    engine::SceneObject& o = Ui(scene->CreateRoot("Root"), "Decoration");
    o.SetLocalEulerAngles({0, 0, 10});  // a decoration's own tilt is its rest
    auto& button = o.AddBehaviour<engine::Button>();
    int touches = 0;
    ui::WiggleOnTouch(button, [&] { ++touches; });
    button.onClick.Invoke();
    EXPECT_EQ(touches, 1);
    Step(9);  // 0.15 s: turned and swollen
    EXPECT_GT(std::abs(o.localEulerAngles().z - 10), 5);
    EXPECT_GT(ScaleOf(o), 1.1f);
    // 9 + 45 = 54 frames, or 0.9 s in all.
    Step(45);  // past the clip's 0.8 s
    EXPECT_NEAR(o.localEulerAngles().z, 10, 1e-3);
    EXPECT_FLOAT_EQ(ScaleOf(o), 1);
    button.onClick.Invoke();  // a later touch wiggles again
    EXPECT_EQ(touches, 2);
    Step(9);
    EXPECT_GT(ScaleOf(o), 1.1f);
}

TEST_F(UiHelpersTest, FeedbackLeaveReturnsOverATenthAndTheLaterReleaseDoesNothing) {
    engine::SceneObject& b = Ui(scene->CreateRoot("Root"), "Button");
    auto& fb = b.AddBehaviour<ButtonFeedbacks>();
    engine::PointerEventData e;
    fb.OnPointerDown(e);
    Step(6);
    fb.OnPointerExit(e);
    EXPECT_FALSE(fb.over());
    const tween::InstanceHandle leave = fb.tween;
    Step(3);
    EXPECT_LT(ScaleOf(b), 1.0f);  // 0.05 s into a 0.1 s return
    fb.OnPointerUp(e);
    // The same tween is still in place, so a release after the pointer has left starts no second
    // return.
    EXPECT_TRUE(fb.tween == leave);
    // 3 + 4 = 7 frames are about 0.117 s, just past the end of the return.
    Step(4);
    EXPECT_FLOAT_EQ(ScaleOf(b), 1.0f);
}

// A back button on a screen and one on a popup, counting their clicks.
struct BackButtons {
    int screenClicks = 0, popupClicks = 0;
};

TEST_F(UiHelpersTest, BackKeyPressesOnlyWhatIsOnTopAndNothingDuringALock) {
    BackButtons n;
    engine::SceneObject& screenObject = Ui(controller->object(), "Screen");
    auto& screen = screenObject.AddBehaviour<BasicScreen>();
    screen.Init(controller);
    engine::SceneObject& screenBack = Ui(screenObject, "Back");
    screenBack.AddBehaviour<engine::Button>().onClick.Add([&] { ++n.screenClicks; });
    screenBack.AddBehaviour<BtnReturnEvent>();
    Step(2);
    StepWithBackKey();
    EXPECT_EQ(n.screenClicks, 1);

    // A locked dispatcher (a slide) swallows the key.
    engine::SceneObject& slide = scene->CreateRoot("Slide");
    // The lock is identified by the object it is taken for, so the removal below has to pass a
    // handle to the same slide.
    ScreenController::AddInputLock(runtime, engine::Handle<engine::Tracked>(&slide));
    StepWithBackKey();
    EXPECT_EQ(n.screenClicks, 1);
    ScreenController::RemoveInputLock(runtime, engine::Handle<engine::Tracked>(&slide));

    BasicPopup* popup = controller->CreatePopup("Plain");
    ASSERT_NE(popup, nullptr);
    engine::SceneObject& close = Ui(popup->object(), "Close");
    auto& closeButton = close.AddBehaviour<engine::Button>();
    closeButton.onClick.Add([&] { ++n.popupClicks; });
    close.AddBehaviour<BtnReturnEvent>();
    // One second lets the popup finish opening; the state is asserted first, so that the key press
    // tests an active popup.
    Step(60);
    ASSERT_EQ(popup->currentState(), BasicPopup::PopupState::Active);
    StepWithBackKey();
    // The screen's button is still there and interactable, but the popup above it now takes the
    // key.
    EXPECT_EQ(n.screenClicks, 1);
    EXPECT_EQ(n.popupClicks, 1);
    // A button that is not interactable ignores the key.
    closeButton.interactable = false;
    StepWithBackKey();
    EXPECT_EQ(n.popupClicks, 1);
}

TEST_F(UiHelpersTest, DelayedEventFiresAtOnceOrWhenDueAndNeverAfterHiding) {
    engine::SceneObject& o = scene->CreateRoot("Delayed");
    auto& delayed = o.AddBehaviour<DelayedEvent>();
    int fired = 0;
    delayed.delayedEvent.Add([&] { ++fired; });
    // A delay of 0 fires inside the call, with no frame in between.
    delayed.InvokeEvent(0);
    EXPECT_EQ(fired, 1);
    delayed.InvokeEvent(1);
    delayed.InvokeEvent(1);
    // 59 frames are about 0.983 s, just short of the delay, and two more bring the time to about
    // 1.017 s. The two equal requests are kept as separate entries, so fired goes from 1 to 3.
    Step(59);
    EXPECT_EQ(fired, 1);
    Step(2);
    EXPECT_EQ(fired, 3);  // both in the same frame
    EXPECT_TRUE(delayed.invokeList.empty());

    delayed.InvokeEvent(0.5f);
    // Hiding drops the waiting call, and showing the object again does not bring it back: the 60
    // frames that follow are twice the 0.5 s delay.
    o.SetActive(false);
    o.SetActive(true);
    Step(60);
    EXPECT_EQ(fired, 3);
}

TEST_F(UiHelpersTest, OnActivationFiresEachTimeTheObjectIsShown) {
    auto t = engine::MakeTemplate("Shown",
                                  [](engine::SceneObject& r) { r.AddBehaviour<OnActivation>(); });
    int fired = 0;
    engine::SceneObject& parent = scene->CreateRoot("Parent");
    // The parent is hidden before the object is created, so the listener can be added before the
    // first activation and does not miss it.
    parent.SetActive(false);
    engine::SceneObject& o = t->Instantiate(&parent);
    o.GetBehaviour<OnActivation>()->onActivation.Add([&] { ++fired; });
    parent.SetActive(true);
    EXPECT_EQ(fired, 1);
    o.SetActive(false);
    o.SetActive(true);
    o.GetBehaviour<OnActivation>()->SetEnabled(false);
    o.GetBehaviour<OnActivation>()->SetEnabled(true);
    // One for the parent being shown, one for the object itself, and one for the behaviour being
    // enabled again.
    EXPECT_EQ(fired, 3);
}

TEST_F(UiHelpersTest, PreservedPoseStaysWhileTheParentMoves) {
    engine::SceneObject& parent = Ui(scene->CreateRoot("Root"), "Parent");
    engine::SceneObject& pinned = Ui(parent, "Pinned");
    // The position is set before the pins are added, since that is the pose they have to keep.
    pinned.SetPosition({100, 50, 0});
    pinned.AddBehaviour<PreservePosition>();
    pinned.AddBehaviour<PreserveRotation>();
    engine::SceneObject& plain = parent.CreateChild("NoRect");
    plain.AddBehaviour<PreservePosition>();
    // A frame runs before the parent moves, so the pins are already at work when it does.
    Step();
    parent.SetPosition({300, -200, 0});
    parent.SetEulerAngles({0, 0, 45});
    Step();
    EXPECT_NEAR(pinned.position().x, 100, 1e-3);
    EXPECT_NEAR(pinned.position().y, 50, 1e-3);
    // The absolute value is needed because a quaternion and its negative describe the same
    // rotation; 1 means no turn at all.
    EXPECT_NEAR(std::fabs(engine::Dot(pinned.rotation(), engine::Quat::Identity())), 1, 1e-5);
    // Without an element rectangle the pin removes itself and the object moves along.
    EXPECT_EQ(plain.GetBehaviour<PreservePosition>(), nullptr);
    // The unpinned child sits at its parent's origin, so it lands on the parent's new x.
    EXPECT_NEAR(plain.position().x, 300, 1e-3);
}

TEST(PixelPerfectView, HalfHeightIsScreenPixelsOverPixelsPerUnit) {
    EXPECT_FLOAT_EQ(PixelPerfectView::OrthographicSizeFor(1080, 100), 5.4f);
    EXPECT_FLOAT_EQ(PixelPerfectView::OrthographicSizeFor(2048, 1), 1024);
    // Zero pixels per unit gives a size of 0 rather than a division by zero.
    EXPECT_FLOAT_EQ(PixelPerfectView::OrthographicSizeFor(1080, 0), 0);
    engine::Runtime runtime;
    engine::Camera camera;
    camera.SetScreenSize(1920, 1200);
    runtime.app().Lend<engine::Camera>(&camera);
    runtime.scenes().Register(0, "t", [](engine::Scene& s) {
        // The value is assigned after AddBehaviour has returned, so the view must work out the
        // camera size later than that for 50 to count.
        s.CreateRoot("View").AddBehaviour<PixelPerfectView>().pixelsToUnits = 50;
    });
    runtime.scenes().LoadScene(0);
    // 1200 / 50 / 2 = 12, from the height and not the width. No frame has run, so the size is set
    // during the load.
    EXPECT_FLOAT_EQ(camera.orthographicSize, 12);
}

}  // namespace
