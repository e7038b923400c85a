#pragma once
// Where the helping hand points: the middle of an element on screen, the first object of a
// tree that matches, in the order they were made.
#include <functional>
#include <optional>

#include "engine/core/math.h"

namespace engine {
class SceneObject;
}

// The world centre of an object's rectangle (its position when it has none); none for a
// missing or hidden object.
std::optional<engine::Vec3> CentreOf(const engine::SceneObject* object);
// The first active object under `root` (depth first) for which `match` holds.
engine::SceneObject* FindFirst(engine::SceneObject& root,
                               const std::function<bool(const engine::SceneObject&)>& match);
