#pragma once
// Scripted input for headless runs: a text of timed pointer and key events (the format is
// described in SCRIPTED_INPUT.md). Parsing never fails silently: a malformed line gives an
// error naming its line number.
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "engine/input/key.h"

namespace engine {

// A screen coordinate as written: pixels from the top-left, or a percentage of the screen.
struct ScriptCoord {
    float value = 0;
    bool percent = false;
    bool operator==(const ScriptCoord&) const = default;
};

enum class ScriptAction {
    PointerDown,
    PointerMove,
    PointerUp,
    PointerCancel,
    KeyDown,
    KeyUp,
    Resize,  // the window takes a new size, as when a phone is turned
    Wheel,   // the mouse wheel turns with the pointer at a point
};

struct ScriptEvent {
    std::int64_t frame = 0;
    ScriptAction action = ScriptAction::PointerDown;
    int pointerId = 0;  // pointer actions
    ScriptCoord x, y;   // pointer actions
    Key key = Key::Unknown;
    int width = 0, height = 0;  // resize, pixels
    float wheelSteps = 0;       // wheel: notches, positive away from the user
    int line = 0;               // where it was written
};

struct InputScript {
    std::vector<ScriptEvent> events;  // by frame; same-frame events in the order written
};

// Frames a "tap" holds the pointer down, and a "key" holds the key.
inline constexpr int kTapFrames = 3;
inline constexpr int kKeyFrames = 1;
// The largest window side a resize may ask for, pixels.
inline constexpr int kMaxScriptWindowSide = 16384;

// Scripts are small; a larger file is refused rather than read into memory.
inline constexpr std::uintmax_t kMaxInputScriptBytes = 64 * 1024 * 1024;

Result<InputScript> ParseInputScript(std::string_view text);
// A regular file of at most kMaxInputScriptBytes; a leading UTF-8 byte order mark is skipped.
Result<InputScript> LoadInputScript(const std::filesystem::path& file);

}  // namespace engine
