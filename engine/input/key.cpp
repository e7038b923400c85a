/*
 * Translates between key names and Key values through one table, which both functions scan from
 * the top, so the first matching entry wins.
 */
#include "engine/input/key.h"

#include <array>
#include <utility>

namespace engine {
namespace {

// Keep "escape" above "back": both map to Key::Escape, and KeyName returns the earlier entry's
// name.
constexpr std::array<std::pair<std::string_view, Key>, 15> kNames{{
    {"escape", Key::Escape},
    {"return", Key::Return},
    {"space", Key::Space},
    {"backspace", Key::Backspace},
    {"tab", Key::Tab},
    {"left", Key::Left},
    {"right", Key::Right},
    {"up", Key::Up},
    {"down", Key::Down},
    {"shift", Key::Shift},
    {"f1", Key::F1},
    {"f2", Key::F2},
    {"f3", Key::F3},
    {"f4", Key::F4},
    {"back", Key::Escape},  // the phone's back key arrives as Escape
}};

}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
    for (const auto& [n, k] : kNames)
        if (n == name) return k;
    return std::nullopt;
}

std::string_view KeyName(Key key) {
    for (const auto& [n, k] : kNames)
        if (k == key) return n;
    return "unknown";
}

}  // namespace engine
