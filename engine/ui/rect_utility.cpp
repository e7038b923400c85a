/*
 * Carries a screen point into an object's local space and follows the view ray to the plane z = 0,
 * where it can be tested against the element's rectangle.
 */
#include "engine/ui/rect_utility.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace engine {

bool ScreenPointToLocalPoint(const SceneObject& object, Vec2 screen, const Camera& camera,
                             Vec2& out) {
    // An orthographic camera looks along +z: the ray through a pixel is parallel to z.
    const Vec3 world = camera.ScreenToWorldPoint(screen);
    const Mat4 toLocal = object.worldToLocal();
    const Vec3 origin = toLocal.TransformPoint(world);
    const Vec3 dir = toLocal.TransformVector({0, 0, 1});
    // The ray runs along the plane, so the division below would blow up; out stays unwritten.
    if (std::fabs(dir.z) < 1e-6f) return false;
    // A start at local z -10 with dir.z 1 gives t = 10. Negative t is accepted too.
    const float t = -origin.z / dir.z;
    out = (origin + dir * t).xy();
    return true;
}

bool ScreenPointToLocalPoint(const RectTransform& rect, Vec2 screen, const Camera& camera,
                             Vec2& out) {
    // The matrix used next must already reflect the anchoring.
    rect.Sync();
    return ScreenPointToLocalPoint(rect.object(), screen, camera, out);
}

bool ContainsScreenPoint(const RectTransform& rect, Vec2 screen, const Camera& camera) {
    Vec2 local;
    return ScreenPointToLocalPoint(rect, screen, camera, local) && rect.rect().Contains(local);
}

}  // namespace engine
