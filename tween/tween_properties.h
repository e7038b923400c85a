#pragma once
// Reading and blending the fourteen tweenable properties of a scene object.
#include "engine/core/scene_object.h"
#include "tween/config.h"

namespace tween {

// The target's current value of the property (a zero value of the right kind when the target
// lacks the element the property addresses).
Value GetPropertyValue(engine::SceneObject& target, Property property);

// Writes start blended towards end by the eased factor e. Values of the wrong kind are ignored.
void SetPropertyValue(engine::SceneObject& target, Property property, const Value& start,
                      const Value& end, float e);

}  // namespace tween
