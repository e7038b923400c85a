#pragma once
// Buttons with the app's feel: they shrink while held (ButtonFeedbacks) and answer with a sound
// played through the behaviour that owns them; back and close buttons also take the device's
// back key (BtnReturnEvent).
#include <functional>
#include <string>

#include "engine/core/handle.h"
#include "shell/ui_build.h"

namespace engine {
class Button;
}
class UIBehaviour;

namespace ui {

enum class ClickSound { None, Click, Back };

// Gives an existing button the app's feel: it shrinks while held and plays its sound before
// the button's own listeners.
void GiveFeel(engine::Button& button, engine::Handle<UIBehaviour> soundOwner, ClickSound sound);
// Lets the device's back key press the button whenever it belongs to what is on top.
void TakeBackKey(engine::Button& button);

engine::Button& PushButton(engine::SceneObject& parent, std::string name, const Place& place,
                           const std::string& spritePath, engine::Handle<UIBehaviour> soundOwner,
                           ClickSound sound, std::function<void()> onClick);
// The back arrow at the top-left corner, which the back key also presses.
engine::Button& BackButton(engine::SceneObject& screen, engine::Handle<UIBehaviour> owner,
                           std::function<void()> onClick);

// Where the corner buttons sit: their centre this far in from both edges, so their edges keep
// the screen margin.
constexpr float kCornerButton = 220;
constexpr float kCornerInset = look::kEdge + kCornerButton / 2;

}  // namespace ui
