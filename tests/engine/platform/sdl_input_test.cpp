// SDL's mouse, finger and key events as the app's pointers and keys.
#include "engine/platform/sdl_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/key.h"

namespace engine {
namespace {

// Each test gets its own input state and bridge, and Feed hands every event to both with the same
// 800 x 600 size and a scale of 1. Finger positions are fractions of the screen while mouse
// positions are pixels counted from the top, so the expected values show both the scaling and the
// turn to y up.
class SdlInputTest : public ::testing::Test {
  protected:
    SdlInputTest() { input.SetScreen(800, 600, 160); }
    void Feed(const SDL_Event& e) { bridge.Feed(e, input, 800, 600, 1.0f); }
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    // SDL_Event is a union, so the position and the device must go into the member that matches
    // the type: motion for moves, button for presses and releases.
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    Input input;
    SdlInputBridge bridge;
};

TEST_F(SdlInputTest, TheWheelTurnsAtThePointerAndTouchWheelsAreIgnored) {
    auto wheel = [](float y, Uint32 direction, Uint32 which) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.which = which;
        e.wheel.preciseY = y;
        e.wheel.direction = direction;
        e.wheel.mouseX = 100;
        e.wheel.mouseY = 150;
        return e;
    };
    input.BeginFrame();
    Feed(wheel(1.5f, SDL_MOUSEWHEEL_NORMAL, 0));
    Feed(wheel(0.5f, SDL_MOUSEWHEEL_FLIPPED, 0));  // "natural" scrolling turns the other way
    Feed(wheel(3, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID));
    // The two wheel events of the mouse add up within the frame: 1.5 minus the flipped 0.5 is 1.
    // The 3 from the touch device must not count.
    EXPECT_FLOAT_EQ(input.wheelSteps(), 1.0f);
    // The wheel's place is turned to y up as well: 600 - 150 = 450.
    EXPECT_EQ(input.wheelPosition(), Vec2(100, 450));
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(SdlInputTest, TwoFingersBecomePointersZeroAndOneWithYUp) {
    input.BeginFrame();
    Feed(Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f));
    Feed(Finger(SDL_FINGERDOWN, 42, 0.75f, 0.5f));
    ASSERT_EQ(input.touchCount(), 2);
    const PointerState* first = input.FindPointer(0);
    const PointerState* second = input.FindPointer(1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->position, Vec2(200, 450));  // screen origin at the bottom-left
    EXPECT_EQ(second->position, Vec2(600, 300));
    // Finger 9001 held index 0 and finger 42 still holds 1. After the release and the next
    // BeginFrame index 0 is free, so finger 7 takes it and both lookups succeed.
    Feed(Finger(SDL_FINGERUP, 9001, 0.25f, 0.25f));
    input.BeginFrame();
    // A new finger takes the lowest free index again.
    Feed(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    EXPECT_NE(input.FindPointer(0), nullptr);
    EXPECT_NE(input.FindPointer(1), nullptr);
}

TEST_F(SdlInputTest, MouseIsPointerMinusOneAndTouchSynthesisedMouseIsIgnored) {
    input.BeginFrame();
    // The touch-made press comes first, while no mouse pointer exists, so the null result shows
    // that it created none.
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_TOUCH_MOUSEID));
    EXPECT_EQ(input.FindPointer(kMousePointerId), nullptr);
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100));
    Feed(Mouse(SDL_MOUSEMOTION, 150, 120));
    const PointerState* mouse = input.FindPointer(kMousePointerId);
    ASSERT_NE(mouse, nullptr);
    EXPECT_EQ(mouse->position, Vec2(150, 480));
    Feed(Mouse(SDL_MOUSEBUTTONUP, 150, 120));
    // A released pointer can still be found until the frame ends, which is how a caller learns of
    // the release.
    EXPECT_TRUE(input.FindPointer(kMousePointerId)->releasedThisFrame);
}

TEST_F(SdlInputTest, BackKeysArriveAsEscape) {
    for (SDL_Keycode k : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        input.BeginFrame();
        SDL_Event down{};
        down.type = SDL_KEYDOWN;
        down.key.keysym.sym = k;
        Feed(down);
        SDL_Event up = down;
        up.type = SDL_KEYUP;
        Feed(up);
        // Press and release arrive within one frame, and the release must still be seen.
        EXPECT_TRUE(input.GetKeyUp(Key::Escape)) << k;
    }
}

TEST_F(SdlInputTest, LosingFocusCancelsHeldPointers) {
    input.BeginFrame();
    Feed(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f));
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Feed(focus);
    const PointerState* p = input.FindPointer(0);
    ASSERT_NE(p, nullptr);
    // The finger is never lifted here, so the cancel comes from the focus event alone, and the
    // pointer stays findable to report it.
    EXPECT_TRUE(p->canceled);
}

}  // namespace
}  // namespace engine
