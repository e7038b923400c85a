#pragma once
#include <vector>

#include "engine/core/template.h"
#include "shell/startup_slice.h"

namespace engine {
class Runtime;
class Scene;
}  // namespace engine
// When the main scene starts to play: as it loads (tests and demos that load it themselves), or
// built under the splash, where its music waits for the hand-over (StartHeldMainScene).
enum class MainSceneStart { AsItLoads, AtTheHandOver };
// The main scene: the UI root, the screen controller with its five anchors, the popup dimmer
// and the template lists.
void BuildMainScene(engine::Scene& scene, MainSceneStart start = MainSceneStart::AsItLoads);
// The same with other template lists (tests, demos).
void BuildMainScene(engine::Scene& scene, std::vector<engine::TemplateRef> screens,
                    std::vector<engine::TemplateRef> popups,
                    MainSceneStart start = MainSceneStart::AsItLoads);
// What a main scene built for the hand-over held back: its music starts and Home's snow comes
// in as Home shows.
void StartHeldMainScene(engine::Runtime& runtime);
// What the main scene and the Home screen load, a slice each: every sound, then the Home
// screen's pictures (the first of an atlas group packs its page).
std::vector<StartupSlice> MainScenePreload(engine::Runtime& runtime);
