#pragma once
// The wiggle a touchable decoration plays, the same on every screen that has some.
#include <functional>

#include "engine/ui/effects/animator.h"

namespace engine {
class Button;
}

namespace ui {

// A bouncy turn and swell, back to rest in 0.8 s.
engine::AnimationClip WiggleClip();
// Each touch of the decoration runs `touched`, then plays the wiggle.
void WiggleOnTouch(engine::Button& decoration, std::function<void()> touched);

}  // namespace ui
