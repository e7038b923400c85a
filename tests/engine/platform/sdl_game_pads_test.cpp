// Game pads through SDL's game controller API, played with SDL's virtual joystick: the d-pad
// and stick move the focus, A chooses, B goes back, and pads come and go.
#include "engine/platform/sdl_game_pads.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/stick_steps.h"

namespace engine {
namespace {

using Intents = std::vector<NavIntent>;

// Each test gets its own virtual pad, Input and SdlGamePads. Opening the pad may fail, and the
// constructor only records that as a null joystick, so tests begin by asserting it.
class SdlGamePadsTest : public ::testing::Test {
  protected:
    SdlGamePadsTest() {
        // Members are built before this body runs, so pads already exists when the virtual pad is
        // attached, and the Frame() below hands it the arrival event.
        device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                           SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
        joystick = device >= 0 ? SDL_JoystickOpen(device) : nullptr;
        Frame();
    }
    ~SdlGamePadsTest() override {
        // Both guards matter because the unplugging test has by then closed and detached the pad
        // itself. The last Frame() drains the removal events, as SDL's queue is shared by the
        // whole process and would carry them into the next test.
        if (joystick) SDL_JoystickClose(joystick);
        if (device >= 0) SDL_JoystickDetachVirtual(device);
        Frame();
    }
    // One frame: SDL's events for the pad's new state, fed as the platform feeds them.
    Intents Frame() {
        // BeginFrame has to come first, since it drops the last frame's intents;
        // SDL_JoystickUpdate then turns the state set on the virtual pad into events for the poll
        // loop.
        input.BeginFrame();
        SDL_JoystickUpdate();
        SDL_Event e;
        while (SDL_PollEvent(&e)) pads.Feed(e, input);
        return input.intents();
    }
    // Takes two frames, one with the button down and one with it up, and returns the intents of
    // the first.
    Intents Press(SDL_GameControllerButton button) {
        SDL_JoystickSetVirtualButton(joystick, button, 1);
        const Intents got = Frame();
        SDL_JoystickSetVirtualButton(joystick, button, 0);
        EXPECT_TRUE(Frame().empty()) << "letting go asks nothing";
        return got;
    }
    Intents Stick(float x, float y) {
        // Scales -1..1 to SDL's axis range; 1.0 becomes 32767, the largest Sint16, so inputs must
        // stay within that span.
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, Sint16(x * 32767));
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, Sint16(y * 32767));
        return Frame();
    }

    SdlGamePads pads;
    Input input;
    int device = -1;
    SDL_Joystick* joystick = nullptr;
};

TEST_F(SdlGamePadsTest, ThePadsButtonsMoveChooseAndGoBack) {
    ASSERT_NE(joystick, nullptr) << SDL_GetError();
    ASSERT_EQ(pads.count(), 1);
    const struct {
        SDL_GameControllerButton button;
        std::optional<NavIntent> intent;
    } cases[] = {
        {SDL_CONTROLLER_BUTTON_A, NavIntent::Choose},
        {SDL_CONTROLLER_BUTTON_B, NavIntent::Back},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, NavIntent::Up},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, NavIntent::Down},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, NavIntent::Left},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, NavIntent::Right},
        {SDL_CONTROLLER_BUTTON_X, std::nullopt},
        {SDL_CONTROLLER_BUTTON_START, std::nullopt},
    };
    for (const auto& c : cases) {
        const Intents got = Press(c.button);
        EXPECT_EQ(got, c.intent ? Intents{*c.intent} : Intents{}) << int(c.button);
    }
}

// The calls build on each other, as the stick's state carries over. After a step at 0.8, falling
// to 0.45 does not make it ready again, so the return to 0.8 is silent; only 0.1 does.
TEST_F(SdlGamePadsTest, TheStickStepsOnceEachTimeItIsPushedOver) {
    ASSERT_NE(joystick, nullptr) << SDL_GetError();
    EXPECT_EQ(Stick(0.2f, 0.1f), Intents{}) << "a thumb resting on it";
    EXPECT_EQ(Stick(0.8f, 0.1f), Intents{NavIntent::Right});
    EXPECT_EQ(Stick(1.0f, 0.0f), Intents{}) << "held over: no more steps";
    EXPECT_EQ(Stick(0.45f, 0.0f), Intents{}) << "not back near the middle yet";
    EXPECT_EQ(Stick(0.8f, 0.0f), Intents{});
    EXPECT_EQ(Stick(0.1f, 0.0f), Intents{});
    EXPECT_EQ(Stick(0.0f, -0.9f), Intents{NavIntent::Up}) << "SDL's y grows downwards";
    EXPECT_EQ(Stick(0.0f, 0.0f), Intents{});
    EXPECT_EQ(Stick(-0.7f, 0.65f), Intents{NavIntent::Left}) << "the axis pushed further";
}

TEST_F(SdlGamePadsTest, APadUnpluggedIsClosedAndItsEventsIgnored) {
    ASSERT_NE(joystick, nullptr) << SDL_GetError();
    SDL_JoystickClose(joystick);
    joystick = nullptr;
    ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0) << SDL_GetError();
    // Together with the null joystick, this tells the destructor that nothing is left to close or
    // detach.
    device = -1;
    Frame();
    EXPECT_EQ(pads.count(), 0);
    SDL_Event stray{};
    stray.type = SDL_CONTROLLERBUTTONDOWN;
    stray.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    pads.Feed(stray, input);
    EXPECT_TRUE(input.intents().empty());
}

// The reach applies to each axis, not to the stick's distance from the middle: (0.5, 0.5) is about
// 0.71 out, yet neither axis passes 0.6, so there is no direction. At (0.61, -0.9) both pass and
// the larger wins.
TEST(StickDirection, TheFurtherAxisWinsPastTheReach) {
    const struct {
        float x, y;
        std::optional<NavIntent> want;
    } cases[] = {
        {0.5f, 0.5f, std::nullopt}, {0.7f, 0, NavIntent::Right}, {-0.7f, 0, NavIntent::Left},
        {0, 0.7f, NavIntent::Down}, {0, -0.7f, NavIntent::Up},   {0.61f, -0.9f, NavIntent::Up},
    };
    for (const auto& c : cases) EXPECT_EQ(StickDirection(c.x, c.y, 0.6f), c.want) << c.x << c.y;
}

}  // namespace
}  // namespace engine
