/*
 * No scroll offset is stored: queries and moves measure the viewport and content afresh in world
 * space, and the content object's position is the state. Drags, shown spans, set positions and
 * glides all go through MoveContent, which clamps to the ends. During a drag OnDrag moves the
 * content and adds up the distance, which OnLateFrame turns into velocity_; after release
 * OnLateFrame spends velocity_ as the glide.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
constexpr float kStopSpeed = 1;  // layout units per second
}

const RectTransform* ScrollView::View() const {
    if (viewport) return viewport.get();
    return object().GetBehaviour<RectTransform>();
}

bool ScrollView::Measure(Span& out) const {
    const RectTransform* view = View();
    if (!view || !content) return false;
    const ClipRect v = WorldBounds(*view);
    const ClipRect c = WorldBounds(*content);
    out = {v.yMin, v.yMax, c.yMin, c.yMax};
    return true;
}

float ScrollView::range() const {
    Span s;
    if (!Measure(s)) return 0;
    return std::fmax(0.0f, (s.contentTop - s.contentBottom) - (s.viewTop - s.viewBottom));
}

float ScrollView::normalizedPosition() const {
    Span s;
    if (!Measure(s)) return 1;
    const float r = (s.contentTop - s.contentBottom) - (s.viewTop - s.viewBottom);
    if (r <= 0) return 1;
    return (s.viewBottom - s.contentBottom) / r;
}

// With a viewport from 0 to 100 and content 300 tall the range is 200, so p = 0.25 puts the
// content's bottom at -50. velocity_ is not touched here.
void ScrollView::SetNormalizedPosition(float p) {
    Span s;
    if (!Measure(s)) return;
    const float r = (s.contentTop - s.contentBottom) - (s.viewTop - s.viewBottom);
    const float targetBottom = s.viewBottom - Clamp01(p) * std::fmax(r, 0.0f);
    MoveContent(targetBottom - s.contentBottom);
}

void ScrollView::ShowSpan(float bottom, float top) {
    Span s;
    if (!Measure(s)) return;
    velocity_ = {};
    // Aligning the top comes first, so a span too tall for the viewport shows its start. A span
    // from -30 to 10 in a viewport from 0 to 100 takes the other branch and moves up by 30.
    if (top > s.viewTop || top - bottom > s.viewTop - s.viewBottom)
        MoveContent(s.viewTop - top);
    else if (bottom < s.viewBottom)
        MoveContent(s.viewBottom - bottom);
}

std::optional<ClipRect> ScrollView::ViewBounds() const {
    const RectTransform* view = View();
    if (!view) return std::nullopt;
    return WorldBounds(*view);
}

bool ScrollView::MoveContent(float dy) {
    Span s;
    if (!Measure(s)) return false;
    const float height = s.contentTop - s.contentBottom;
    const float r = height - (s.viewTop - s.viewBottom);
    float bottom = s.contentBottom + dy;
    // Ends: the bottom lies between viewBottom - range (top end) and viewBottom (bottom end);
    // content that fits keeps its top at the viewport's top.
    const float lo = r > 0 ? s.viewBottom - r : s.viewTop - height;
    // For content that fits, both limits coincide, so whatever dy is asked for, it snaps back to
    // the top.
    const float hi = r > 0 ? s.viewBottom : lo;
    const float clamped = Clamp(bottom, lo, hi);
    const bool hitEnd = clamped != bottom;
    bottom = clamped;
    SceneObject& o = content->object();
    const float move = bottom - s.contentBottom;
    if (move != 0) o.SetPosition(o.position() + Vec3{0, move, 0});
    return hitEnd;
}

void ScrollView::OnBeginDrag(PointerEventData&) {
    dragging_ = true;
    // Drops what an earlier drag left over if it ended before OnLateFrame sampled it.
    dragMoved_ = 0;
    velocity_ = {};
}

void ScrollView::OnDrag(PointerEventData& e) {
    if (!dragging_) return;
    const Camera* camera = runtime().app().Find<Camera>();
    const float unitsPerPixel =
        camera && camera->screenHeight() > 0 ? camera->viewHeight() / camera->screenHeight() : 1.0f;
    const float dy = e.delta.y * unitsPerPixel;
    MoveContent(dy);
    dragMoved_ += dy;
}

void ScrollView::OnEndDrag(PointerEventData&) {
    dragging_ = false;
    if (!inertia) velocity_ = {};
}

void ScrollView::OnDisabled() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollView::OnLateFrame() {
    const float dt = clock().unscaledDeltaTime();
    if (dt <= 0) return;
    if (dragging_) {
        // Content moving up scrolls towards the bottom end: the scroll speed is the opposite.
        const Vec2 sample{0, -dragMoved_ / dt};
        // The blend weight is about 1/6 at 60 frames per second, so one jerky move does not set
        // the glide's speed, and a pointer held still before release lets it fade.
        velocity_ = Lerp(velocity_, sample, std::fmin(1.0f, dt * 10));
        dragMoved_ = 0;
        return;
    }
    if (velocity_.y == 0) return;
    if (!inertia) {
        velocity_ = {};
        return;
    }
    if (MoveContent(-velocity_.y * dt)) {
        velocity_ = {};
        return;
    }
    // The power makes the decay independent of the frame rate: 0.135 per second is about 0.967 for
    // a frame of 1/60 s.
    velocity_.y *= std::pow(decelerationRate, dt);
    if (std::fabs(velocity_.y) < kStopSpeed) velocity_ = {};
}

std::optional<ClipRect> ScrollView::WorldClip() const {
    const RectTransform* view = View();
    if (!view) return std::nullopt;
    return WorldBounds(*view);
}

}  // namespace engine
