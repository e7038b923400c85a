/*
 * Drives an Input by hand, with no window behind it: BeginFrame opens a frame, pointer, key,
 * intent and scheduled-tap calls feed it, and the queries are read back within that same frame.
 * BeginFrame is also what ages the state, so one-frame facts such as a key press, a touch's
 * movement or an ended touch last until the next call to it. Tests therefore call BeginFrame
 * before feeding anything, and a check moved across one would see different values.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

TEST(Input, TouchPhasesFollowAFingerThroughItsFrames) {
    Input in;
    in.BeginFrame();
    in.PointerDown(0, {10, 10});
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
    in.BeginFrame();
    // The delta is measured from where the finger was: (13,14) minus (10,10) gives (3,4). With no
    // move in the following frame it returns to zero.
    in.PointerMove(0, {13, 14});
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(in.GetTouch(0).deltaPosition, (Vec2{3, 4}));
    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).deltaPosition, (Vec2{0, 0}));
    // A lifted finger stays listed for the rest of its frame, so code that looks later in the
    // frame still finds the Ended phase and the final position.
    in.PointerUp(0, {15, 14});
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(in.GetTouch(0).position, (Vec2{15, 14}));
    EXPECT_EQ(in.touchCount(), 1);
    in.BeginFrame();
    EXPECT_EQ(in.touchCount(), 0);

    // GetTouch takes a place in the list, not a finger id: pointer 3 is found at 0. Down and
    // cancel share a frame here, and the later phase replaces Began.
    in.PointerDown(3, {1, 1});
    in.PointerCancel(3);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Canceled);
}

TEST(Input, MouseCountsAsATouchOnlyWithoutFingers) {
    Input in;
    in.BeginFrame();
    in.PointerMove(kMousePointerId, {5, 5});  // hovering is not tracked
    EXPECT_EQ(in.touchCount(), 0);
    in.PointerDown(kMousePointerId, {5, 5});
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).fingerId, kMousePointerId);
    // The mouse button is still held. Fingers push it out of the touch list, which then counts 2,
    // while pointers() goes on holding all 3.
    in.PointerDown(1, {50, 50});
    in.PointerDown(0, {70, 70});
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.GetTouch(0).fingerId, 1);  // in the order they went down
    EXPECT_EQ(in.GetTouch(1).fingerId, 0);
    EXPECT_EQ(in.pointers().size(), 3u);
}

TEST(Input, KeysReportPressAndReleaseForOneFrame) {
    Input in;
    in.BeginFrame();
    in.KeyDown(Key::Escape);
    EXPECT_TRUE(in.GetKeyDown(Key::Escape));
    EXPECT_TRUE(in.GetKey(Key::Escape));
    EXPECT_FALSE(in.GetKeyUp(Key::Escape));
    in.BeginFrame();
    EXPECT_FALSE(in.GetKeyDown(Key::Escape));
    EXPECT_TRUE(in.GetKey(Key::Escape));
    in.KeyUp(Key::Escape);
    EXPECT_TRUE(in.GetKeyUp(Key::Escape));
    EXPECT_FALSE(in.GetKey(Key::Escape));
    in.BeginFrame();
    EXPECT_FALSE(in.GetKeyUp(Key::Escape));
    in.KeyUp(Key::Return);  // never pressed
    EXPECT_FALSE(in.GetKeyUp(Key::Return));
}

TEST(Input, KeysBecomeNavigationIntentsForTheFrameTheyArePressed) {
    struct Case {
        Key key;
        bool shift;
        std::vector<NavIntent> intents;
    };
    // Shift turns Tab from Next to Previous but leaves Right alone. Escape gives no intent as a
    // key.
    const Case cases[] = {
        {Key::Tab, false, {NavIntent::Next}},
        {Key::Tab, true, {NavIntent::Previous}},
        {Key::Left, false, {NavIntent::Left}},
        {Key::Right, true, {NavIntent::Right}},
        {Key::Up, false, {NavIntent::Up}},
        {Key::Down, false, {NavIntent::Down}},
        {Key::Return, false, {NavIntent::Choose}},
        {Key::Space, false, {NavIntent::Choose}},
        {Key::Escape, false, {}},
        {Key::F1, false, {}},
    };
    for (const Case& c : cases) {
        // A new Input for each row keeps held keys, Shift above all, from leaking into the next
        // one.
        Input in;
        in.BeginFrame();
        if (c.shift) in.KeyDown(Key::Shift);
        in.KeyDown(c.key);
        EXPECT_EQ(in.intents(), c.intents) << KeyName(c.key) << (c.shift ? " with shift" : "");
        in.BeginFrame();
        EXPECT_TRUE(in.intents().empty()) << "held, not pressed again: " << KeyName(c.key);
    }
    Input in;
    in.BeginFrame();
    in.Intend(NavIntent::Back);
    EXPECT_TRUE(in.Intended(NavIntent::Back));
    in.BeginFrame();
    EXPECT_FALSE(in.Intended(NavIntent::Back));
}

TEST(Input, AScheduledTapPressesNextFrameAndReleasesAQuickTapLater) {
    Input in;
    in.BeginFrame();
    in.ScheduleTap(kChoosingPointerId, {40, 30});
    EXPECT_EQ(in.touchCount(), 0) << "not before the next frame starts";
    std::vector<TouchPhase> phases;
    for (int frame = 0; frame < kScheduledTapFrames + 2; ++frame) {
        in.BeginFrame();
        if (frame == 1) in.ScheduleTap(kChoosingPointerId, {90, 90});  // a bounce: dropped
        // Frames without a touch add nothing, so phases holds only the tap's own life; a second
        // tap at (90,90) would fail the position check.
        if (in.touchCount() == 1) {
            phases.push_back(in.GetTouch(0).phase);
            EXPECT_EQ(in.GetTouch(0).position, (Vec2{40, 30}));
        }
    }
    EXPECT_EQ(phases, (std::vector{TouchPhase::Began, TouchPhase::Stationary,
                                   TouchPhase::Stationary, TouchPhase::Ended}));
    in.BeginFrame();
    EXPECT_EQ(in.touchCount(), 0) << "and nothing further";
}

TEST(Input, ScreenIsClampedToNonNegative) {
    Input in;
    in.SetScreen(800, 600, 326);
    EXPECT_EQ(in.screenWidth(), 800);
    EXPECT_EQ(in.screenHeight(), 600);
    EXPECT_FLOAT_EQ(in.dpi(), 326);
    in.SetScreen(-1, -1, -5);
    EXPECT_EQ(in.screenHeight(), 0);
    EXPECT_FLOAT_EQ(in.dpi(), 0);
}

}  // namespace
}  // namespace engine
