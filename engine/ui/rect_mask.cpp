/*
 * Turns a rectangle's four world corners into an upright clip box, combines the boxes of nested
 * sources and tests points against the outcome. An absent clip means unclipped, which is different
 * from an empty box.
 */
#include "engine/ui/rect_mask.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

std::optional<ClipRect> RectMask::WorldClip() const {
    const auto* rt = object().GetBehaviour<RectTransform>();
    if (!rt) return std::nullopt;
    return WorldBounds(*rt);
}

ClipRect WorldBounds(const RectTransform& rect) {
    Vec3 c[4];
    rect.GetWorldCorners(c);
    // Starts from a corner rather than zeros, which would pull the world origin into the box.
    ClipRect r{c[0].x, c[0].y, c[0].x, c[0].y};
    for (const Vec3& p : c) {
        r.xMin = std::min(r.xMin, p.x);
        r.yMin = std::min(r.yMin, p.y);
        r.xMax = std::max(r.xMax, p.x);
        r.yMax = std::max(r.yMax, p.y);
    }
    return r;
}

std::optional<ClipRect> Intersect(const std::optional<ClipRect>& a,
                                  const std::optional<ClipRect>& b) {
    if (!a) return b;
    if (!b) return a;
    // Spans 0..10 and 20..30 give xMin 20 and xMax 10; raising xMax to 20 leaves width 0.
    ClipRect r{std::max(a->xMin, b->xMin), std::max(a->yMin, b->yMin), std::min(a->xMax, b->xMax),
               std::min(a->yMax, b->yMax)};
    // An empty intersection stays empty rather than inverting.
    r.xMax = std::max(r.xMax, r.xMin);
    r.yMax = std::max(r.yMax, r.yMin);
    return r;
}

bool ClipContains(const std::optional<ClipRect>& clip, Vec2 p) {
    return !clip ||
           (p.x >= clip->xMin && p.x <= clip->xMax && p.y >= clip->yMin && p.y <= clip->yMax);
}

}  // namespace engine
