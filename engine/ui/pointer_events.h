#pragma once
// Pointer events delivered by the input dispatcher to behaviours that implement these
// interfaces. An event goes to the topmost element under the pointer that takes input, and from
// there to the nearest object up the hierarchy (itself first) that handles that kind of event.
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

class SceneObject;

struct PointerEventData {
    int pointerId = 0;    // mouse: -1; touches: finger index from 0
    Vec2 position;        // screen pixels, origin bottom-left
    Vec2 delta;           // pixels moved since the last event of this pointer
    Vec2 pressPosition;   // where the press began
    float pressTime = 0;  // real time of the press
    bool dragging = false;
    bool eligibleForClick = false;
    Handle<SceneObject> pointerPress;  // the object that received the down
    Handle<SceneObject> pointerDrag;   // the object receiving drags
    Handle<SceneObject> pointerEnter;  // the topmost element under the pointer
};

class PointerDownHandler {
  public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class PointerUpHandler {
  public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class PointerClickHandler {
  public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class PointerEnterHandler {
  public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
// "Leave": the pointer left the element (moved off it, or was lifted while over it).
class PointerExitHandler {
  public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class BeginDragHandler {
  public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class DragHandler {
  public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class EndDragHandler {
  public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

// Implemented by elements that can be hit by a pointer (images, texts with raycastTarget on).
class RaycastTarget {
  public:
    virtual ~RaycastTarget() = default;
    // True when the element takes input and the screen point lies inside it.
    virtual bool HitTest(Vec2 screenPoint) const = 0;
};

}  // namespace engine
