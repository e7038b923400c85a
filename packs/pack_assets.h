#pragma once
// Puts the pack asset manager into the main scene, with its fallback picture and the pack it
// starts with.
namespace engine {
class SceneObject;
}

void AddPackAssets(engine::SceneObject& root);
