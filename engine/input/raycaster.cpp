/*
 * Finds the scene object under a point in two ways. FindTopmostTargetIn walks a whole tree in
 * drawing order and keeps the last hit, while FindTopmostTarget visits targets topmost first and
 * keeps the first.
 */
#include "engine/input/raycaster.h"

#include "engine/core/behaviour.h"
#include "engine/core/scene_object.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_frame.h"

namespace engine {
namespace {

bool TakesPoint(const SceneObject& object, Vec2 point) {
    for (const auto& b : object.behaviours()) {
        const auto* target = dynamic_cast<const RaycastTarget*>(b.get());
        if (target && b->live() && target->HitTest(point)) return true;
    }
    return false;
}

// Later hits overwrite earlier ones: what is drawn last is on top.
void Walk(const SceneObject& object, Vec2 point, const SceneObject*& hit) {
    // An inactive or dying object hides its whole subtree. Only its own flag is tested, because
    // the root's ancestors were checked before the walk began.
    if (!object.activeSelf() || object.destroyRequested()) return;
    if (TakesPoint(object, point)) hit = &object;
    for (const auto& child : object.children()) Walk(*child, point, hit);
}

}  // namespace

Handle<SceneObject> FindTopmostTargetIn(const SceneObject& root, Vec2 screenPoint) {
    if (!root.activeInHierarchy()) return {};
    const SceneObject* hit = nullptr;
    Walk(root, screenPoint, hit);
    return Handle<SceneObject>(const_cast<SceneObject*>(hit));
}

Handle<SceneObject> FindTopmostTarget(Runtime& runtime, Vec2 screenPoint) {
    Handle<SceneObject> hit;
    ForEachRaycastTargetTopmostFirst(runtime, [&](RaycastTarget& target, Behaviour& b) {
        if (target.HitTest(screenPoint)) hit = Handle<SceneObject>(&b.object());
        // True only while nothing has been hit, so the first taker ends the search.
        return hit.gone();
    });
    return hit;
}

}  // namespace engine
