#include "scenes/app_scenes.h"

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "scenes/main_scene.h"
#include "scenes/splash_scene.h"
#include "shell/analytics_controller.h"
#include "shell/app_prefs.h"

std::vector<engine::OptionSpec> AppOptionSpecs() {
    return {
        {"log-events", "", "also write every analytics event as a log line"},
    };
}

bool StartApp(engine::Runtime& runtime, const engine::Options& options) {
    AnalyticsController::logEvents = options.Has("log-events");
    AppPrefs::CheckVersion();
    runtime.scenes().Register(kSplashSceneIndex, "Splash", BuildSplashScene);
    runtime.scenes().Register(kMainSceneIndex, "Main",
                              [](engine::Scene& scene) { BuildMainScene(scene); });
    return runtime.scenes().LoadScene(kSplashSceneIndex) != nullptr;
}

int AfterAppFrame(engine::Runtime&) {
    return 0;
}
