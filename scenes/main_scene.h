#pragma once
#include <vector>

#include "engine/core/template.h"

namespace engine {
class Scene;
}
// The main scene: the UI root, the screen controller with its five anchors, the popup dimmer
// and the template lists.
void BuildMainScene(engine::Scene& scene);
// The same with other template lists (tests, demos).
void BuildMainScene(engine::Scene& scene, std::vector<engine::TemplateRef> screens,
                    std::vector<engine::TemplateRef> popups);
