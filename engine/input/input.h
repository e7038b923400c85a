#pragma once
// The input service: pointers, keys and the screen as plain data for one frame. The platform
// (or a scripted input player) feeds it: BeginFrame() once at the start of each frame, then
// the frame's pointer and key events. Behaviours and the input dispatcher only read it.
//
// Pointers: the mouse is pointer -1, fingers are 0..n. Positions are screen pixels with the
// origin at the bottom-left corner. A pointer exists from its press until the frame after its
// release; the mouse is only tracked while a button is held (no hover).
//
// Touches: the fingers in the order they went down. When no finger is down, a held mouse
// button is reported as touch 0 (fingerId -1), so desktop runs can poll touches too.
#include <set>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/key.h"
#include "engine/input/nav_intent.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;       // screen pixels, origin bottom-left
    Vec2 deltaPosition;  // moved since the last frame
    TouchPhase phase = TouchPhase::Began;
};

// The full state of one pointer in the current frame.
struct PointerState {
    int id = 0;
    Vec2 position;
    Vec2 pressPosition;         // where it went down
    Vec2 positionAtFrameStart;  // for this frame's movement
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    bool canceled = false;
    Vec2 delta() const { return position - positionAtFrameStart; }
    bool down() const { return !releasedThisFrame; }
};

inline constexpr int kMousePointerId = -1;
// The finger that taps for a choice made by keys, switches or a pad (see ScheduleTap).
inline constexpr int kChoosingPointerId = 99;
// Frames a scheduled tap holds its pointer down, as a quick tap of a finger would.
inline constexpr int kScheduledTapFrames = 3;

class Input {
  public:
    // --- Feeding (platform, scripts) ---
    // Forgets pointers released last frame and starts this frame's movement and key changes.
    void BeginFrame();
    // A press of an already held pointer is taken as a move.
    void PointerDown(int id, Vec2 position);
    void PointerMove(int id, Vec2 position);  // ignored for pointers not held
    void PointerUp(int id, Vec2 position);
    // The system took the pointer away (e.g. the window lost focus): ends it without a click.
    void PointerCancel(int id);
    void KeyDown(Key key);
    void KeyUp(Key key);
    // The mouse wheel turned by `steps` notches (positive away from the user) with the pointer
    // at `position`; it adds up within a frame.
    void Wheel(Vec2 position, float steps);
    void SetScreen(int widthPixels, int heightPixels, float dpi);
    // A navigation intent from a switch or a game pad, read in this frame.
    void Intend(NavIntent intent) { intents_.push_back(intent); }
    // With two switches, Space steps the focus as Tab does, and Enter alone chooses.
    void SetSpaceSteps(bool steps) { spaceSteps_ = steps; }
    // A tap as a finger would make it: pressed at the start of the next frame and released
    // kScheduledTapFrames later, so everything that reads pointers sees a real tap. Ignored
    // while an earlier tap of the same pointer is under way.
    void ScheduleTap(int id, Vec2 position);

    // --- Reading ---
    const std::vector<PointerState>& pointers() const { return pointers_; }
    const PointerState* FindPointer(int id) const;

    int touchCount() const;
    // Touch i in 0..touchCount()-1; a default touch otherwise.
    Touch GetTouch(int i) const;

    // A pointer or key is held, or was pressed or released this frame.
    bool anyActivity() const { return !pointers_.empty() || !held_.empty() || !released_.empty(); }

    bool GetKey(Key key) const { return held_.count(key) > 0; }
    bool GetKeyDown(Key key) const { return pressed_.count(key) > 0; }
    bool GetKeyUp(Key key) const { return released_.count(key) > 0; }
    // Some key went down this frame.
    bool anyKeyDown() const { return !pressed_.empty(); }

    // This frame's navigation intents: the keys pressed, then those fed with Intend.
    std::vector<NavIntent> intents() const;
    bool Intended(NavIntent intent) const;

    // This frame's wheel notches (0 when it did not turn) and where the pointer was.
    float wheelSteps() const { return wheelSteps_; }
    Vec2 wheelPosition() const { return wheelPosition_; }

    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    float dpi() const { return dpi_; }

  private:
    PointerState* Find(int id);
    bool HasFinger() const;

    std::vector<PointerState> pointers_;  // in press order
    std::set<Key> held_, pressed_, released_;
    int screenWidth_ = 0, screenHeight_ = 0;
    float dpi_ = 0;
    float wheelSteps_ = 0;
    Vec2 wheelPosition_{};
    std::vector<NavIntent> intents_;
    bool spaceSteps_ = false;
    struct ScheduledTap {
        int id = 0;
        Vec2 position;
        int heldFrames = -1;  // -1: not pressed yet
    };
    std::vector<ScheduledTap> taps_;
};

}  // namespace engine
