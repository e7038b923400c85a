#pragma once
// Finds the element under a screen point: the last raycast target in the UI's drawing order
// (ui_frame.h) whose behaviour is active and enabled and whose HitTest takes the point.
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

class Runtime;
class SceneObject;

Handle<SceneObject> FindTopmostTarget(Runtime& runtime, Vec2 screenPoint);
// The same within one object tree, depth first in sibling order (callers that know their root).
Handle<SceneObject> FindTopmostTargetIn(const SceneObject& root, Vec2 screenPoint);

}  // namespace engine
