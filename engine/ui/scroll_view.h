#pragma once
// A vertical scroll view: a content rectangle moved up and down inside a viewport, which clips
// it. normalizedPosition is 0 with the content's bottom at the viewport's bottom and 1 with its
// top at the viewport's top. velocity is the speed of that scroll position in layout units per
// second: positive y scrolls towards the top end (the content slides down). Dragging moves the
// content with the pointer; after release it glides on, its speed multiplied by
// decelerationRate every second, and stops at either end (no elastic overshoot). Content not
// taller than the viewport stays with its top at the viewport's top and reads 1.
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_mask.h"

namespace engine {

class RectTransform;

class ScrollView : public Behaviour,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ClipSource {
  public:
    Handle<RectTransform> content;
    Handle<RectTransform> viewport;  // none: the scroll view's own rectangle
    bool inertia = true;
    float decelerationRate = 0.135f;

    float normalizedPosition() const;
    void SetNormalizedPosition(float p);
    Vec2 velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = {0, v.y}; }
    bool dragging() const { return dragging_; }
    // Scroll range in layout units (content height beyond the viewport's, 0 when it fits).
    float range() const;
    // Scrolls the least that brings the world span from `bottom` to `top` inside the viewport
    // (its top, when it is taller), within the ends; stops any glide.
    void ShowSpan(float bottom, float top);
    // The viewport in world space.
    std::optional<ClipRect> ViewBounds() const;

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    std::optional<ClipRect> WorldClip() const override;

  protected:
    void OnLateFrame() override;
    void OnDisabled() override;

  private:
    struct Span {
        float viewBottom, viewTop, contentBottom, contentTop;
    };
    bool Measure(Span& out) const;
    const RectTransform* View() const;
    // Moves the content up by dy world units, kept within the ends; returns true if clamped.
    bool MoveContent(float dy);

    Vec2 velocity_{};
    bool dragging_ = false;
    float dragMoved_ = 0;  // world units the content moved by drags since the last frame
};

}  // namespace engine
