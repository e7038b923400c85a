#pragma once
// Screen points and element rectangles, seen through an orthographic camera.
#include "engine/core/math.h"

namespace engine {

class Camera;
class RectTransform;
class SceneObject;

// The point of the object's local plane (z = 0) under a screen point. False when the plane is
// seen edge-on. A point outside the rectangle still converts.
bool ScreenPointToLocalPoint(const SceneObject& object, Vec2 screen, const Camera& camera,
                             Vec2& out);
bool ScreenPointToLocalPoint(const RectTransform& rect, Vec2 screen, const Camera& camera,
                             Vec2& out);
// True when the screen point lies inside the element's rectangle (edges included).
bool ContainsScreenPoint(const RectTransform& rect, Vec2 screen, const Camera& camera);

}  // namespace engine
