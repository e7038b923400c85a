#pragma once
// The UI input dispatcher: each frame it reads the Input service's pointers and delivers
// pointer events (pointer_events.h) to the topmost raycast target under each pointer, from
// there to the nearest object up the hierarchy that handles the kind. Every pointer (mouse,
// each finger) is tracked on its own.
//
// On / off is the behaviour's enabled flag: while off no events go out, and a pointer held when
// it goes off (or when it comes back on) delivers nothing until it is released.
//
// Per pointer: down → the nearest down handler; up (on release) → the nearest up handler of
// the pressed element; click when released over the element whose click handler was under
// the press and no drag began; enter / exit as the topmost element under the pointer changes
// (lifting the pointer exits everything); begin drag once the pointer is more than
// dragThreshold pixels from where it went down, to the nearest begin-drag or drag handler of the
// pressed element; then drag on every move (delta = movement since the previous event) and end
// drag on release. When the drag goes to another object than the pressed one, that one gets its
// up at the start of the drag.
#include <map>
#include <set>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class Input;
struct PointerState;

// A quarter of a centimetre in pixels for a screen density, truncated; 0 for a density of 0.
int DragThresholdForDpi(float dpi);

class InputDispatcher : public Behaviour {
  public:
    float dragThreshold = 10;  // pixels

    // The platform's current dispatcher: the first one created and not yet destroyed.
    static InputDispatcher* Current(Runtime& runtime);

    // True while the pointer is held and over an element that takes input.
    bool IsPointerOverElement(int pointerId) const;
    // The event data of a held pointer, or null.
    const PointerEventData* PointerData(int pointerId) const;

    // One frame of dispatch; OnFrame calls it with the runtime's Input service.
    void Process(const Input& input);

  protected:
    void OnCreate() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnDestroyed() override;

  private:
    struct Track {
        PointerEventData data;
        Handle<SceneObject> upTarget;              // nearest up handler of the pressed element
        Handle<SceneObject> clickTarget;           // nearest click handler of the pressed element
        std::vector<Handle<SceneObject>> entered;  // topmost element and its ancestors
    };

    Handle<SceneObject> FindHit(Vec2 point);
    // Delivers unless the dispatcher went off during this frame's dispatch.
    template <class H, class Fn>
    void Send(const Handle<SceneObject>& target, Fn&& fn);
    void Press(Track& t, const PointerState& p);
    void Move(Track& t, const PointerState& p);
    void Release(Track& t, bool canceled);
    void UpdateEnter(Track& t, const Handle<SceneObject>& hit);

    std::map<int, Track> pointers_;
    std::set<int> ignored_;  // held pointers that deliver nothing until released
    bool processing_ = false;
    bool dropAll_ = false;
};

}  // namespace engine
