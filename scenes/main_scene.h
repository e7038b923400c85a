#pragma once
#include <vector>

#include "engine/core/template.h"
#include "shell/startup_slice.h"

namespace engine {
class Runtime;
class Scene;
}  // namespace engine
// The main scene: the UI root, the screen controller with its five anchors, the popup dimmer
// and the template lists.
void BuildMainScene(engine::Scene& scene);
// The same with other template lists (tests, demos).
void BuildMainScene(engine::Scene& scene, std::vector<engine::TemplateRef> screens,
                    std::vector<engine::TemplateRef> popups);
// What the main scene and the Home screen load, a slice each: every sound, then the Home
// screen's pictures (the first of an atlas group packs its page).
std::vector<StartupSlice> MainScenePreload(engine::Runtime& runtime);
