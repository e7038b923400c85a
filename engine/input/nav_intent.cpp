/*
 * Reduces a keyboard press to a focus intent with a stateless switch; shift matters only to Tab.
 */
#include "engine/input/nav_intent.h"

namespace engine {

std::optional<NavIntent> IntentForKey(Key key, bool shiftHeld) {
    switch (key) {
        case Key::Tab:
            return shiftHeld ? NavIntent::Previous : NavIntent::Next;
        case Key::Up:
            return NavIntent::Up;
        case Key::Down:
            return NavIntent::Down;
        case Key::Left:
            return NavIntent::Left;
        case Key::Right:
            return NavIntent::Right;
        case Key::Return:
        case Key::Space:
            return NavIntent::Choose;
        // Escape lands here along with Shift, Backspace and the function keys, so callers must
        // expect an empty result.
        default:
            return std::nullopt;
    }
}

}  // namespace engine
