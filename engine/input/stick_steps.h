#pragma once
// A game pad's stick as steps of the focus: one step each time it is pushed well over to a
// side, none more while it is held there, and ready again once it comes back near the middle,
// so a wobbling thumb does not run the focus away.
#include <optional>

#include "engine/input/nav_intent.h"

namespace engine {

// How far the stick must go (of its full travel) to step, and how near the middle it must come
// back before the next step.
inline constexpr float kStickPush = 0.6f;
inline constexpr float kStickRest = 0.3f;

// The way a stick at (x, y) points once past `reach` (each axis -1..1, y growing downwards as
// pads report it); the axis pushed further wins. None inside `reach`.
std::optional<NavIntent> StickDirection(float x, float y, float reach);

class StickSteps {
  public:
    // The stick's new place; the step it asks for, if any.
    std::optional<NavIntent> MoveTo(float x, float y);

  private:
    bool ready_ = true;
};

}  // namespace engine
