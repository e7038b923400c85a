#pragma once
// The UI element rectangle: anchors in the parent's rectangle, a pivot, an anchored position
// and a size delta. It owns its object's local x/y: anchoredPosition is the offset of the
// pivot from the anchor reference point in the parent rect, and moving the object by its
// transform moves anchoredPosition with it. Objects without a parent rect are placed in a
// zero-size rect at the parent's origin.
#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace engine {

class RectTransform : public Behaviour {
  public:
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const;
    Vec2 sizeOffset() const { return sizeOffset_; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeOffset(Vec2 v);

    // The rectangle in the object's local space, relative to the pivot.
    RectF rect() const;
    // Bottom-left, top-left, top-right, bottom-right, in world space.
    void GetWorldCorners(Vec3 out[4]) const;
    // The parent's rect in the parent's local space (zero size at its origin without one).
    RectF parentRect() const;

    // Brings the object's local position in line with the anchoring: adopts an outside move of
    // the transform into anchoredPosition, else follows a change of the parent's rect. Cheap
    // when nothing changed; the frame's layout pass calls it parents first.
    void Sync() const;

  protected:
    void OnCreate() override;

  private:
    Vec2 AnchorReference(const RectF& parent) const;
    void Place(const RectF& parent) const;

    Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vec2 sizeOffset_{100, 100};
    // Derived state, kept in step with the transform lazily.
    mutable Vec2 anchoredPosition_{};
    mutable Vec3 placedLocal_{};
    mutable bool placed_ = false;
};

// For layouts redone every frame: writes only the values that moved by more than the
// tolerance, so a steady layout dirties nothing.
void SetPlacement(RectTransform& rect, Vec2 anchorMin, Vec2 anchorMax, Vec2 anchoredPosition,
                  Vec2 sizeOffset, float tolerance = 0.25f);

}  // namespace engine
