#include "scenes/main_scene.h"

#include "audio/app_clips.h"
#include "audio/bgm.h"
#include "audio/sound_manager.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_root.h"
#include "packs/pack_assets.h"
#include "popups/rate_popup.h"
#include "scenes/templates.h"
#include "shell/screen_controller.h"
#include "shell/ui_build.h"

void BuildMainScene(engine::Scene& scene) {
    BuildMainScene(scene, ScreenTemplates(), PopupTemplates());
}

void BuildMainScene(engine::Scene& scene, std::vector<engine::TemplateRef> screens,
                    std::vector<engine::TemplateRef> popups) {
    // The sound manager registers the app's clips; the music player holds the two tracks.
    engine::SceneObject& sound = scene.CreateRoot("SoundManager");
    sound.AddBehaviour<SoundContainer>(LoadDefaultClips());
    engine::SceneObject& music = scene.CreateRoot("BGM");
    music.AddBehaviour<BGM>(LoadClip("music_home"), LoadClip("music_pack"));

    engine::SceneObject& root = scene.CreateRoot("MainCanvas");
    AddPackAssets(root);
    ui::RectOf(root);
    root.AddBehaviour<engine::UIRoot>();
    ui::Panel(root, "Background", ui::Place::Fill(), ui::look::kPaper);

    engine::SceneObject& holder = ui::Rect(root, "ScreenController", ui::Place::Fill());
    // Anchors one screen away on each side, so they follow any aspect ratio.
    auto anchor = [&](const char* name, engine::Vec2 at) {
        return &ui::Rect(holder, name, ui::Place::At(at, {}, {0, 0}));
    };
    auto& controller = holder.AddBehaviour<ScreenController>();
    controller.centerScreenPosition = anchor("Center", {0.5f, 0.5f});
    controller.leftScreenPosition = anchor("Left", {-0.5f, 0.5f});
    controller.rightScreenPosition = anchor("Right", {1.5f, 0.5f});
    controller.upScreenPosition = anchor("Up", {0.5f, 1.5f});
    controller.downScreenPosition = anchor("Down", {0.5f, -0.5f});

    engine::UIImage& dimmer = ui::Panel(
        holder, "PopupDimmer", ui::Place::Fill(-200, -200, -200, -200), {0.1f, 0.08f, 0.2f, 0.6f});
    controller.popupDimmer = &dimmer.object();
    controller.popupDimmerImage = &dimmer;
    dimmer.object().SetActive(false);

    controller.screenTemplates = std::move(screens);
    controller.popupTemplates = std::move(popups);
    controller.homeShown.Add([&controller] { RatePopup::TryOpen(controller.runtime()); });
}
