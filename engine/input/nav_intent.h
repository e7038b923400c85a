#pragma once
// What a player asks of the focus, whichever way it was asked: keys, switches or a game pad all
// come down to these. The keyboard's are read from the Input service's keys; other sources
// feed theirs with Input::Intend in the frame they happen.
#include <optional>

#include "engine/input/key.h"

namespace engine {

enum class NavIntent {
    Next,      // the next target in reading order (Tab, a stepping switch)
    Previous,  // the one before (Shift-Tab)
    Up,
    Down,
    Left,
    Right,
    Choose,  // as a tap on the focused target (Enter, Space, a choosing switch, the pad's A)
    Back,    // as the back key (the pad's B); Escape itself stays the back key
};

// The intent a key press asks for, when it asks for one. Escape gives none: the screens hear it
// as the back key already.
std::optional<NavIntent> IntentForKey(Key key, bool shiftHeld);

}  // namespace engine
