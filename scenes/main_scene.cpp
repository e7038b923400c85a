#include "scenes/main_scene.h"

#include <algorithm>

#include "audio/app_clips.h"
#include "audio/bgm.h"
#include "audio/sound_manager.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/storage/resources.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_root.h"
#include "games/rest/play_timer.h"
#include "packs/home_screen.h"
#include "packs/pack_assets.h"
#include "packs/pack_buttons.h"
#include "popups/rate_popup.h"
#include "scenes/templates.h"
#include "shell/focus_navigator.h"
#include "shell/focus_ring.h"
#include "shell/screen_controller.h"
#include "shell/switch_access.h"
#include "shell/ui_build.h"

namespace {

constexpr const char* kMusic[] = {"music_home", "music_pack"};
constexpr const char* kMusicRoot = "BGM";
// Drawn by the Home screen from the moment it opens.
constexpr const char* kHomePictures[] = {"ui/common/btn_settings", "ui/common/missing_sprite",
                                         "ui/selection/bg_selection", "ui/particles/star"};

// Only the pictures there are: a missing one is the screen's to report, as it shows the fallback.
std::vector<std::string> HomePicturePaths(const engine::Runtime& runtime) {
    const auto* resources = runtime.app().Find<engine::Resources>();
    if (!resources) return {};
    std::vector<std::string> paths(std::begin(kHomePictures), std::end(kHomePictures));
    for (const std::string& path : resources->List("ui/home", ".png")) paths.push_back(path);
    int packCount = 0;
    const char* const* packs = PackIds(&packCount);
    for (int i = 0; i < packCount; ++i)
        paths.push_back(std::string("packs/") + packs[i] + "/pack_icon");
    std::erase_if(paths,
                  [&](const std::string& path) { return !resources->Resolve(path, ".png"); });
    return paths;
}

// The picture, and, when no later one of `paths` shares its texture, that texture sent to the
// GPU at once: its CPU pixels go then, so the atlas pages are not all held twice at once.
engine::SpritePtr LoadPreloadedPicture(engine::Runtime& runtime,
                                       const std::vector<std::string>& paths, std::size_t index) {
    auto* library = runtime.app().Find<engine::SpriteLibrary>();
    engine::SpritePtr sprite = library ? library->Load(paths[index]) : nullptr;
    auto* renderer = runtime.app().Find<engine::Renderer>();
    if (!sprite || !renderer) return sprite;
    const std::vector<std::string> sharing = library->SharingTexture(paths[index]);
    const auto later = paths.begin() + std::ptrdiff_t(index) + 1;
    if (std::none_of(later, paths.end(), [&sharing](const std::string& path) {
            return std::find(sharing.begin(), sharing.end(), path) != sharing.end();
        }))
        renderer->PrepareTexture(sprite->texture());
    return sprite;
}

}  // namespace

std::vector<StartupSlice> MainScenePreload(engine::Runtime& runtime) {
    std::vector<StartupSlice> slices;
    auto clip = [&runtime](SliceKind kind, const std::string& name) {
        return StartupSlice{kind, name, [&runtime, name]() -> std::shared_ptr<const void> {
                                PreloadedClips::Of(runtime).Put(name, LoadClip(name));
                                return nullptr;
                            }};
    };
    for (const std::string& name : DefaultClipNames())
        slices.push_back(clip(SliceKind::Sound, name));
    for (const char* name : kMusic)
        if (ClipFileHere(name)) slices.push_back(clip(SliceKind::Music, name));
    auto paths = std::make_shared<const std::vector<std::string>>(HomePicturePaths(runtime));
    for (std::size_t i = 0; i < paths->size(); ++i)
        slices.push_back({SliceKind::Picture, (*paths)[i],
                          [&runtime, paths, i]() -> std::shared_ptr<const void> {
                              return LoadPreloadedPicture(runtime, *paths, i);
                          }});
    return slices;
}

void BuildMainScene(engine::Scene& scene, MainSceneStart start) {
    BuildMainScene(scene, ScreenTemplates(), PopupTemplates(), start);
}

void StartHeldMainScene(engine::Runtime& runtime) {
    for (engine::Scene* scene : runtime.scenes().loadedScenes())
        if (engine::SceneObject* music = scene->FindRoot(kMusicRoot)) music->SetActive(true);
    ScreenController* controller = ScreenController::Of(runtime);
    if (!controller) return;
    // Home opened hidden some frames ago: its snow comes in as it shows, as on any opening.
    if (auto* home = dynamic_cast<HomeScreen*>(controller->currentScreen()))
        home->AnimateParticleIn();
}

void BuildMainScene(engine::Scene& scene, std::vector<engine::TemplateRef> screens,
                    std::vector<engine::TemplateRef> popups, MainSceneStart start) {
    // The sound manager registers the app's clips; the music player holds the two tracks.
    engine::SceneObject& sound = scene.CreateRoot("SoundManager");
    sound.AddBehaviour<SoundContainer>(LoadDefaultClips());
    engine::SceneObject& music = scene.CreateRoot(kMusicRoot);
    // Inactive, it makes no sound and reads no clip until the hand-over wakes it.
    if (start == MainSceneStart::AtTheHandOver) music.SetActive(false);
    // The pack's music is first played after Home: where it comes after the start (the
    // browser), it is read then.
    const bool packMusicHere = ClipFileHere(kMusic[1]);
    BGM& bgm =
        music.AddBehaviour<BGM>(LoadClip(kMusic[0]), packMusicHere ? LoadClip(kMusic[1]) : nullptr);
    if (!packMusicHere) bgm.latePackTrack = kMusic[1];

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

    // Over every screen and popup: the day's play time and its "nearly time" sign.
    engine::SceneObject& timerHolder = ui::Rect(root, "PlayTimer", ui::Place::Fill());
    engine::UIImage& sign =
        ui::Image(timerHolder, "NearlyTime", ui::Place::At({0.5f, 1}, {0, -420}, {380, 380}),
                  "ui/common/nearly_time");
    sign.SetRaycastTarget(false);
    sign.object().SetActive(false);
    timerHolder.AddBehaviour<PlayTimer>().nearlySign = &sign.object();

    controller.screenTemplates = std::move(screens);
    controller.popupTemplates = std::move(popups);
    // Under the splash too: the reminder is built and in place, its input held, before Home shows.
    controller.homeShown.Add([&controller] { RatePopup::TryOpen(controller.runtime()); });

    // Over the screens and popups: the focus of keys, switches and pads.
    engine::SceneObject& focus = ui::Rect(root, "Focus", ui::Place::Fill());
    engine::SceneObject& ring = ui::Rect(focus, "FocusRing", ui::Place::Center({}, {0, 0}));
    ring.AddBehaviour<FocusRing>();
    ring.SetActive(false);
    // Before the navigator, which reads the steps it asks for in the same frame.
    focus.AddBehaviour<SwitchAccess>();
    focus.AddBehaviour<FocusNavigator>().ring = &ring;
}
