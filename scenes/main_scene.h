#pragma once
namespace engine {
class Scene;
}
// The main scene: the UI root, the screen controller with its five anchors, the popup dimmer
// and the template lists.
void BuildMainScene(engine::Scene& scene);
