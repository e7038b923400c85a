/*
 * Replays a sorted script by turning each due event into a call on the Input service. next_ marks
 * the first event not yet fed and only moves forward, so each event is delivered once.
 */
#include "engine/input/scripted_input_player.h"

#include "engine/input/input.h"

namespace engine {

Vec2 ToScreenPoint(const ScriptCoord& x, const ScriptCoord& y, int screenWidth, int screenHeight) {
    const float px = x.percent ? x.value / 100 * screenWidth : x.value;
    const float py = y.percent ? y.value / 100 * screenHeight : y.value;
    // Scripts measure y from the top and the engine from the bottom. On an 800 x 600 screen, 50%
    // and 25% become 400 and 150, giving the point (400, 450).
    return {px, static_cast<float>(screenHeight) - py};
}

void ScriptedInputPlayer::Feed(Input& input, std::int64_t frame, const ResizeWindow& resize) {
    // Relies on the events being sorted by frame. Using <= also feeds events from frame numbers
    // that were skipped.
    while (next_ < script_.events.size() && script_.events[next_].frame <= frame) {
        const ScriptEvent& e = script_.events[next_++];
        // Converted event by event, so a percentage written after a resize on the same frame uses
        // the new size.
        const Vec2 at = ToScreenPoint(e.x, e.y, input.screenWidth(), input.screenHeight());
        switch (e.action) {
            case ScriptAction::PointerDown:
                input.PointerDown(e.pointerId, at);
                break;
            case ScriptAction::PointerMove:
                input.PointerMove(e.pointerId, at);
                break;
            case ScriptAction::PointerUp:
                input.PointerUp(e.pointerId, at);
                break;
            case ScriptAction::PointerCancel:
                input.PointerCancel(e.pointerId);
                break;
            case ScriptAction::KeyDown:
                input.KeyDown(e.key);
                break;
            case ScriptAction::KeyUp:
                input.KeyUp(e.key);
                break;
            case ScriptAction::Resize:
                if (resize)
                    resize(e.width, e.height);
                else
                    input.SetScreen(e.width, e.height, input.dpi());
                break;
            case ScriptAction::Wheel:
                input.Wheel(at, e.wheelSteps);
                break;
        }
    }
}

}  // namespace engine
