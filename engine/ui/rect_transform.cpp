/*
 * Keeps an anchored placement and the object's local position in step without change
 * notifications. Sync compares the local position with the one last recorded: if it differs, the
 * anchored position is recomputed from it; otherwise the object is placed again from its anchors,
 * which follows a resized parent. Setters sync first, so an outside move is taken in before the
 * values it is measured against change.
 */
#include "engine/ui/rect_transform.h"

#include <cmath>

#include "engine/core/scene_object.h"

namespace engine {

void RectTransform::OnCreate() {
    Sync();
}

// Without a parent RectTransform this is an empty rectangle at the origin: anchors then have no
// effect and the size is just sizeOffset.
RectF RectTransform::parentRect() const {
    SceneObject* parent = object().parent();
    if (!parent) return {};
    if (const auto* p = parent->GetBehaviour<RectTransform>()) return p->rect();
    return {};
}

RectF RectTransform::rect() const {
    const RectF pr = parentRect();
    // The anchor span's share of the parent plus the offset: a parent 400 wide, anchors 0 and 1
    // and offset -20 give 380. With equal anchors the offset is the whole size.
    const float w = pr.width * (anchorMax_.x - anchorMin_.x) + sizeOffset_.x;
    const float h = pr.height * (anchorMax_.y - anchorMin_.y) + sizeOffset_.y;
    return {-pivot_.x * w, -pivot_.y * h, w, h};
}

Vec2 RectTransform::AnchorReference(const RectF& pr) const {
    // Stretched anchors place the pivot at the pivot's share of the anchor span.
    const float ax = Lerp(anchorMin_.x, anchorMax_.x, pivot_.x);
    const float ay = Lerp(anchorMin_.y, anchorMax_.y, pivot_.y);
    // pr is relative to the parent's pivot, so the result is in the same space as localPosition.
    return {pr.x + pr.width * ax, pr.y + pr.height * ay};
}

void RectTransform::Sync() const {
    SceneObject& o = object();
    const Vec3 local = o.localPosition();
    const RectF parent = parentRect();
    const Vec2 ref = AnchorReference(parent);
    if (!placed_ || !(local == placedLocal_)) {
        // Moved by the transform (or first seen): the transform wins.
        anchoredPosition_ = local.xy() - ref;
        placedLocal_ = local;
        placed_ = true;
        return;
    }
    Place(parent);
}

void RectTransform::Place(const RectF& parent) const {
    SceneObject& o = object();
    const Vec2 xy = AnchorReference(parent) + anchoredPosition_;
    // Anchors govern only x and y; z stays as the object has it.
    const Vec3 want{xy.x, xy.y, o.localPosition().z};
    if (!(want == o.localPosition())) o.SetLocalPosition(want);
    // Records what the object now holds, so the next Sync does not mistake this placement for an
    // outside move.
    placedLocal_ = o.localPosition();
    placed_ = true;
}

Vec2 RectTransform::anchoredPosition() const {
    Sync();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    Sync();
    anchoredPosition_ = v;
    Place(parentRect());
}

void RectTransform::SetSizeOffset(Vec2 v) {
    Sync();
    // Needs no new placement: the size does not enter the anchor reference, so the pivot stays put
    // and the rectangle changes around it.
    sizeOffset_ = v;
}

// Anchor and pivot changes keep anchoredPosition, so the element moves like its parent says.
void RectTransform::SetAnchorMin(Vec2 v) {
    SetAnchors(v, anchorMax_);
}
void RectTransform::SetAnchorMax(Vec2 v) {
    SetAnchors(anchorMin_, v);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Sync();
    anchorMin_ = min;
    anchorMax_ = max;
    Place(parentRect());
}

void RectTransform::SetPivot(Vec2 v) {
    Sync();
    pivot_ = v;
    Place(parentRect());
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
    // May move the object, so it has to come before localToWorld is read.
    Sync();
    const RectF r = rect();
    const Mat4 m = object().localToWorld();
    // Corners run bottom-left, top-left, top-right, bottom-right.
    out[0] = m.TransformPoint({r.x, r.y, 0});
    out[1] = m.TransformPoint({r.x, r.yMax(), 0});
    out[2] = m.TransformPoint({r.xMax(), r.yMax(), 0});
    out[3] = m.TransformPoint({r.xMax(), r.y, 0});
}

void SetPlacement(RectTransform& rect, Vec2 anchorMin, Vec2 anchorMax, Vec2 anchoredPosition,
                  Vec2 sizeOffset, float tolerance) {
    const auto moved = [tolerance](Vec2 a, Vec2 b) {
        return std::fabs(a.x - b.x) > tolerance || std::fabs(a.y - b.y) > tolerance;
    };
    // Anchors are compared exactly; the tolerance covers only size and position, and a difference
    // equal to it counts as unmoved.
    if (rect.anchorMin() != anchorMin || rect.anchorMax() != anchorMax)
        rect.SetAnchors(anchorMin, anchorMax);
    if (moved(rect.sizeOffset(), sizeOffset)) rect.SetSizeOffset(sizeOffset);
    if (moved(rect.anchoredPosition(), anchoredPosition))
        rect.SetAnchoredPosition(anchoredPosition);
}

}  // namespace engine
