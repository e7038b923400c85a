/*
 * Takes the app from its command line to its first scene: a task that replaces the app, or else
 * the preferences, atlas groups and scene builders, then the splash. RegisterAppScenes has to run
 * before OpenSplash, which loads the splash by its index. The builders run only when their scene
 * loads.
 */
#include "scenes/app_scenes.h"

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/startup_timeline.h"
#include "prefs/app_prefs.h"
#include "scenes/atlas_groups.h"
#include "scenes/main_scene.h"
#include "scenes/paintings_command.h"
#include "scenes/photos_command.h"
#include "scenes/splash_scene.h"
#include "shell/analytics_controller.h"
#include "shell/calm_motion.h"
#include "shell/switch_access.h"

std::optional<int> RunAppCommand(const engine::Options& options,
                                 const std::filesystem::path& dataDir) {
    // With both options given, adding photos wins and nothing is exported.
    if (options.Has("add-photos"))
        return AddPhotosCommand(dataDir, options.Get("add-photos"), options.arguments);
    if (!options.Has("export-paintings")) return std::nullopt;
    return ExportPaintingsCommand(options.contentDir, dataDir, options.Get("export-paintings"));
}

void RegisterAppScenes(engine::Runtime& runtime, const engine::Options& options) {
    engine::StartupTimeline* timeline = runtime.app().Find<engine::StartupTimeline>();
    AnalyticsController::Of(runtime).logEvents = options.Has("log-events");
    AppPrefs::Of(runtime).CheckVersion();
    StartCalm(runtime, options.Has("calm"));
    if (timeline) timeline->Mark("preferences read");
    // Grouped before any scene loads, since the first picture loaded from a group packs its page.
    AddAtlasGroups(runtime);
    AddLateAtlasGroups(runtime);
    if (timeline) timeline->Mark("atlas groups");
    runtime.scenes().Register(kSplashSceneIndex, "Splash", [](engine::Scene& scene) {
        engine::Runtime& rt = scene.runtime();
        BuildSplashScene(scene, MainScenePreload(rt), [&rt] { StartHeldMainScene(rt); });
    });
    // The splash builds it under itself and wakes what it holds as it hands over.
    const std::optional<SwitchMode> switches = SwitchModeFromName(options.Get("switches"));
    // The mode is captured by value, as `options` may be gone when this runs. It is applied after
    // the build, which creates the SwitchAccess behaviour.
    runtime.scenes().Register(kMainSceneIndex, "Main", [switches](engine::Scene& scene) {
        BuildMainScene(scene, MainSceneStart::AtTheHandOver);
        if (switches) PlaySwitchesForThisRun(scene, *switches);
    });
}

bool OpenSplash(engine::Runtime& runtime) {
    // A splash that fails to load leaves no mark on the timeline.
    if (!runtime.scenes().LoadScene(kSplashSceneIndex)) return false;
    if (engine::StartupTimeline* timeline = runtime.app().Find<engine::StartupTimeline>())
        timeline->Mark("splash scene");
    return true;
}
