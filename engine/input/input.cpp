/*
 * Turns raw pointer, key and wheel calls into state that readers can poll in any order during a
 * frame. BeginFrame drops what ended in the previous frame, clears the one-frame flags and sets,
 * then plays scheduled taps through the same PointerDown and PointerUp that the platform calls.
 * Feeding calls edit the pointer list and key sets in place, while touches and the combined intent
 * list are worked out from them on demand.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace engine {

void Input::BeginFrame() {
    // A released pointer stays listed for the rest of its frame so readers can see the release.
    // Canceled ones go here too, because PointerCancel also sets releasedThisFrame.
    std::erase_if(pointers_, [](const PointerState& p) { return p.releasedThisFrame; });
    for (PointerState& p : pointers_) {
        p.pressedThisFrame = false;
        p.positionAtFrameStart = p.position;
    }
    pressed_.clear();
    released_.clear();
    wheelSteps_ = 0;
    intents_.clear();
    // Must come after the clearing above, or a new tap would lose its pressedThisFrame at once.
    // heldFrames runs -1, 0, 1, 2: a tap pressed in frame N goes up in frame N + 3, where 2 + 1
    // reaches kScheduledTapFrames.
    for (ScheduledTap& tap : taps_) {
        if (tap.heldFrames < 0)
            PointerDown(tap.id, tap.position);
        else if (tap.heldFrames + 1 >= kScheduledTapFrames)
            PointerUp(tap.id, tap.position);
        ++tap.heldFrames;
    }
    std::erase_if(taps_, [](const ScheduledTap& t) { return t.heldFrames >= kScheduledTapFrames; });
}

void Input::ScheduleTap(int id, Vec2 position) {
    // A second choice while the first tap is still held is a bounce: it is dropped.
    if (std::any_of(taps_.begin(), taps_.end(), [id](const ScheduledTap& t) { return t.id == id; }))
        return;
    taps_.push_back({id, position, -1});
}

// pressed_ is a set, so its intents come in the order of the Key values, not of the presses. Space
// is tested first, so with spaceSteps_ on it gives Next whatever IntentForKey would say.
std::vector<NavIntent> Input::intents() const {
    std::vector<NavIntent> all;
    const bool shift = GetKey(Key::Shift);
    for (Key key : pressed_)
        if (spaceSteps_ && key == Key::Space)
            all.push_back(NavIntent::Next);
        else if (auto intent = IntentForKey(key, shift))
            all.push_back(*intent);
    all.insert(all.end(), intents_.begin(), intents_.end());
    return all;
}

bool Input::Intended(NavIntent intent) const {
    const std::vector<NavIntent> all = intents();
    return std::find(all.begin(), all.end(), intent) != all.end();
}

void Input::Wheel(Vec2 position, float steps) {
    wheelSteps_ += steps;
    wheelPosition_ = position;
}

PointerState* Input::Find(int id) {
    for (PointerState& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

const PointerState* Input::FindPointer(int id) const {
    for (const PointerState& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

void Input::PointerDown(int id, Vec2 position) {
    if (PointerState* p = Find(id); p && !p->releasedThisFrame) {
        p->position = position;
        return;
    }
    // A pointer lifted and pressed again within one frame starts afresh.
    std::erase_if(pointers_, [id](const PointerState& p) { return p.id == id; });
    PointerState p;
    p.id = id;
    p.position = p.pressPosition = p.positionAtFrameStart = position;
    p.pressedThisFrame = true;
    pointers_.push_back(p);
}

void Input::PointerMove(int id, Vec2 position) {
    if (PointerState* p = Find(id); p && !p->releasedThisFrame) p->position = position;
}

void Input::PointerUp(int id, Vec2 position) {
    if (PointerState* p = Find(id); p && !p->releasedThisFrame) {
        p->position = position;
        p->releasedThisFrame = true;
    }
}

void Input::PointerCancel(int id) {
    if (PointerState* p = Find(id); p && !p->releasedThisFrame) {
        p->releasedThisFrame = true;
        p->canceled = true;
    }
}

void Input::KeyDown(Key key) {
    // A key repeat finds the key already in held_, so it does not count as a second press.
    if (held_.insert(key).second) pressed_.insert(key);
}

void Input::KeyUp(Key key) {
    if (held_.erase(key) > 0) released_.insert(key);
}

void Input::SetScreen(int widthPixels, int heightPixels, float dpi) {
    screenWidth_ = std::max(0, widthPixels);
    screenHeight_ = std::max(0, heightPixels);
    dpi_ = std::max(0.0f, dpi);
}

bool Input::HasFinger() const {
    return std::any_of(pointers_.begin(), pointers_.end(),
                       [](const PointerState& p) { return p.id != kMousePointerId; });
}

int Input::touchCount() const {
    // Fingers hide the mouse: it counts as a touch only when the list holds no finger, not even
    // one released this frame.
    if (HasFinger())
        return static_cast<int>(std::count_if(pointers_.begin(), pointers_.end(),
                                              [](auto& p) { return p.id != kMousePointerId; }));
    return FindPointer(kMousePointerId) ? 1 : 0;
}

Touch Input::GetTouch(int i) const {
    const bool fingers = HasFinger();
    int n = 0;
    for (const PointerState& p : pointers_) {
        // Skips the mouse when there are fingers, and everything but the mouse when there are
        // none. With the mouse and fingers 0 and 5 listed in that order, GetTouch(1) passes over
        // the mouse, counts finger 0 as 0 and returns finger 5.
        if (fingers == (p.id == kMousePointerId)) continue;
        if (n++ != i) continue;
        Touch t;
        t.fingerId = p.id;
        t.position = p.position;
        t.deltaPosition = p.delta();
        // The order matters: a canceled pointer is also marked released, and one that moved in the
        // frame of its press must still report Began.
        if (p.canceled)
            t.phase = TouchPhase::Canceled;
        else if (p.releasedThisFrame)
            t.phase = TouchPhase::Ended;
        else if (p.pressedThisFrame)
            t.phase = TouchPhase::Began;
        else if (p.delta() != Vec2{})
            t.phase = TouchPhase::Moved;
        else
            t.phase = TouchPhase::Stationary;
        return t;
    }
    return Touch{};
}

}  // namespace engine
