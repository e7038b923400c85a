#pragma once
// Keys as the app sees them. The device's back key (Android back) is reported as Escape.
#include <optional>
#include <string_view>

namespace engine {

enum class Key {
    Unknown,
    Escape,
    Return,
    Space,
    Backspace,
    Tab,
    Left,
    Right,
    Up,
    Down,
    Shift,  // either shift key: held with Tab it steps back
    F1,
    F2,
    F3,
    F4,
};

// Lower-case names used by input scripts ("escape", "back", "return", "space", ...).
std::optional<Key> KeyFromName(std::string_view name);
std::string_view KeyName(Key key);

}  // namespace engine
