/*
 * Drives buttons, toggles and scroll views by calling their pointer handlers directly, without any
 * hit testing, and checks the events, colors and positions that result. The button fixture counts
 * clicks through a listener, the toggle test records reported states, and the scroll fixture fixes
 * sizes so that pixels, layout units and normalized positions convert by simple factors. Only the
 * inertia tests need frames to run, because gliding advances with frame time while drags move the
 * content at once.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "ui_fixture.h"

namespace engine::test {
namespace {

class ButtonTest : public UITest {
  protected:
    // Members are initialized in the order they are declared, so object must stay declared before
    // image and button, which are added to it.
    ButtonTest()
        : object(Centered(*rootObject, {0, 0}, {200, 100}, "button").object()),
          image(object.AddBehaviour<UIImage>()),
          button(object.AddBehaviour<Button>()) {
        button.onClick.Add([this] { ++clicks; });
    }
    // One full tap in the order down, up, click. The handlers don't depend on each other's arrival
    // being checked elsewhere, so a test can also send just part of the sequence.
    void Tap() {
        button.OnPointerDown(e);
        button.OnPointerUp(e);
        button.OnPointerClick(e);
    }
    SceneObject& object;
    UIImage& image;
    Button& button;
    PointerEventData e;
    int clicks = 0;
};

TEST_F(ButtonTest, ClickFiresOnlyWhileInteractable) {
    Tap();
    EXPECT_EQ(clicks, 1);
    button.interactable = false;
    Tap();
    EXPECT_EQ(clicks, 1);
    button.interactable = true;
    // The button itself is interactable again here, so only the group on the same object can block
    // the third tap.
    object.AddBehaviour<CanvasGroup>().interactable = false;
    Tap();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, PressedTintMultipliesTheColorWhileHeld) {
    image.SetColor({1, 0.5f, 1, 1});
    button.pressedTint = {0.5f, 0.5f, 0.5f, 1};
    button.OnPointerDown(e);
    EXPECT_TRUE(button.pressed());
    // Tint and color multiply per channel: green is 0.5 × 0.5 × 255 = 63.75, rounded to 64, and
    // red is 0.5 × 255 = 127.5, rounded to 128. Alpha stays at 255 because its tint is 1.
    EXPECT_EQ(image.mesh()[0].color, (Color32{128, 64, 128, 255}));
    button.OnPointerExit(e);  // leaving ends the press look
    EXPECT_EQ(image.mesh()[0].color, (Color32{255, 128, 255, 255}));
    button.OnPointerDown(e);
    button.OnPointerUp(e);
    EXPECT_FALSE(button.pressed());
    EXPECT_EQ(image.tint(), Color::White());
}

TEST_F(UITest, ToggleReportsTheNewStateAndShowsItsCheckmark) {
    SceneObject& o = Centered(*rootObject, {0, 0}, {100, 100}, "toggle").object();
    o.AddBehaviour<UIImage>();
    auto& check = Centered(o, {0, 0}, {80, 80}, "check").object().AddBehaviour<UIImage>();
    auto& toggle = o.AddBehaviour<Toggle>();
    toggle.checkmark = &check;
    std::vector<bool> seen;
    toggle.onValueChanged.Add([&](bool on) { seen.push_back(on); });

    PointerEventData e;
    toggle.OnPointerClick(e);
    toggle.OnPointerClick(e);
    // The toggle starts off, so the first click reports true and the second false, which also
    // hides the checkmark.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(check.enabled());

    toggle.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(check.enabled());
    toggle.SetIsOn(true);  // no change, no event
    // Still two events: this covers both the silent setter and the call that repeats the current
    // state.
    EXPECT_EQ(seen.size(), 2u);
}

// Viewport 400 high with content 1400 high: a scroll range of 1000 layout units.
class ScrollTest : public UITest {
  protected:
    ScrollTest() {
        RectTransform& view = Centered(*rootObject, {0, 0}, {300, 400}, "view");
        RectTransform& c =
            Element(view.object(), {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 1400}, "content");
        scroll = &view.object().AddBehaviour<ScrollView>();
        scroll->content = &c;
        // The view is 2048 layout units high, so 1024 pixels give 2048 / 1024 = 2 units per pixel.
        camera.SetScreenSize(1024, 1024);  // one pixel = 2 layout units
    }
    void Frame() { runtime.RunFrame(1.0 / 60); }
    ScrollView* scroll = nullptr;
};

TEST_F(ScrollTest, NormalizedPositionRunsFromBottomToTopAndClamps) {
    EXPECT_NEAR(scroll->normalizedPosition(), 1, 1e-4f);
    EXPECT_NEAR(scroll->range(), 1000, 1e-2f);
    scroll->SetNormalizedPosition(0);
    // At the bottom end the content has moved up by the whole range, from the viewport's top edge
    // at 200 to 1200.
    EXPECT_NEAR(scroll->content->object().position().y, 200 + 1000, 1e-2f);
    scroll->SetNormalizedPosition(0.25f);
    EXPECT_NEAR(scroll->normalizedPosition(), 0.25f, 1e-4f);
    scroll->SetNormalizedPosition(3);
    EXPECT_NEAR(scroll->normalizedPosition(), 1, 1e-4f);

    PointerEventData e;
    scroll->OnBeginDrag(e);
    e.delta = {0, 100};  // 200 units up: towards the bottom end
    scroll->OnDrag(e);
    // 200 of 1000 units is 0.2 of the range, taken from the top end: 1 - 0.2 = 0.8.
    EXPECT_NEAR(scroll->normalizedPosition(), 0.8f, 1e-4f);
    e.delta = {0, 10000};
    scroll->OnDrag(e);
    EXPECT_NEAR(scroll->normalizedPosition(), 0, 1e-4f);
    e.delta = {0, -10000};
    scroll->OnDrag(e);
    EXPECT_NEAR(scroll->normalizedPosition(), 1, 1e-4f);
}

TEST_F(ScrollTest, InertiaDeceleratesAndStopsAtTheEnds) {
    scroll->SetNormalizedPosition(0.5f);
    // Positive velocity raises the normalized position, so its sign is opposite to the content's
    // own movement on screen.
    scroll->SetVelocity({0, 100});  // towards the top end
    Frame();
    const float p1 = scroll->normalizedPosition();
    EXPECT_GT(p1, 0.5f);
    // After one second the speed is multiplied by the deceleration rate.
    for (int i = 1; i < 60; ++i) Frame();
    EXPECT_NEAR(scroll->velocity().y, 100 * 0.135f, 1.0f);
    // Distance covered: the integral of 100 × 0.135^t over one second, about 43 units.
    EXPECT_NEAR((scroll->normalizedPosition() - 0.5f) * 1000,
                100 * (1 - 0.135f) / -std::log(0.135f), 1.5f);

    // One frame at this speed would cover about 1667 units, more than the whole range. The
    // position must clamp at 0 and the velocity must drop to zero rather than keep pushing at the
    // end.
    scroll->SetVelocity({0, -100000});
    Frame();
    EXPECT_NEAR(scroll->normalizedPosition(), 0, 1e-4f);
    EXPECT_EQ(scroll->velocity().y, 0);
}

TEST_F(ScrollTest, ReleaseAfterADragGlidesOn) {
    scroll->SetNormalizedPosition(0.5f);
    PointerEventData e;
    scroll->OnBeginDrag(e);
    for (int i = 0; i < 10; ++i) {
        e.delta = {0, 5};  // 10 units per frame upwards: scrolling towards the bottom
        scroll->OnDrag(e);
        // Frames run between the drags because speed needs elapsed time. Ten units per frame at 60
        // frames a second is about 600 units per second, well past the 100 checked below, and the
        // 100 units covered leave the position far from the ends.
        Frame();
    }
    scroll->OnEndDrag(e);
    EXPECT_LT(scroll->velocity().y, -100);
    const float released = scroll->normalizedPosition();
    Frame();
    EXPECT_LT(scroll->normalizedPosition(), released);
}

}  // namespace
}  // namespace engine::test
