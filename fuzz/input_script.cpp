// Scripted input files for headless runs.
#include "engine/input/input_script.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

// A coordinate is finite and not negative, and a percentage also ends at 100, so 150 passes only
// as a plain value.
void CheckCoord(const engine::ScriptCoord& c) {
    Check(std::isfinite(c.value) && c.value >= 0 && (!c.percent || c.value <= 100));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto script = engine::ParseInputScript(text);
    if (!script) {
        // A refused script must name the place: the error text starts with the line.
        Check(script.error().starts_with("line "));
        return 0;
    }
    std::int64_t frame = 0;
    for (const auto& e : script->events) {
        // Several events may share a frame, but frames never go back; starting at 0 also rules out
        // negative ones.
        Check(e.frame >= frame && e.line >= 1);
        frame = e.frame;
        switch (e.action) {
            case engine::ScriptAction::PointerDown:
            case engine::ScriptAction::PointerMove:
            case engine::ScriptAction::PointerUp:
                CheckCoord(e.x);
                CheckCoord(e.y);
                // Down, move and up need a valid pointer id as well; a cancel has only its id
                // checked.
                [[fallthrough]];
            case engine::ScriptAction::PointerCancel:
                Check(e.pointerId >= -1);
                break;
            case engine::ScriptAction::KeyDown:
            case engine::ScriptAction::KeyUp:
                Check(e.key != engine::Key::Unknown);
                break;
        }
    }
    return 0;
}
