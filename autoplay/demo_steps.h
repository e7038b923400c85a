#pragma once
// Steps the game demos share: finding screens and boxes, and the way from home to a game's
// options screen.
#include <functional>
#include <string>

#include "autoplay/demo_player.h"
#include "engine/core/math.h"
#include "shell/basic_screen.h"

namespace engine {
class SceneObject;
}

bool OnScreen(const std::string& name);

// The current screen as the given kind, or nullptr when another one is shown.
template <class Screen>
Screen* CurrentScreenAs() {
    return dynamic_cast<Screen*>(DemoPlayer::CurrentScreen());
}

// The world corners of the object's rectangle (bottom-left, top-left, top-right, bottom-right);
// false when it has none.
bool Corners(const engine::SceneObject* o, engine::Vec3 out[4]);

// Drags the scroll view `view` until the `target` button is inside it (or the tries run out),
// then taps it.
void ScrollIntoViewAndTap(DemoPlayer& d, const std::string& what,
                          std::function<engine::SceneObject*()> view,
                          std::function<engine::SceneObject*()> target, int triesLeft);

// Waits for home, closes any popup over it with the back key, scrolls the pack grid to the
// pack's button and taps it, taps the game's button (Game_<game>) on the game selection and
// waits until the options screen takes input.
void QueueOpenGame(DemoPlayer& d, const std::string& pack, const std::string& game,
                   const std::string& optionsScreen);
