#include "shell/splash_screen.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "localization/language_manager.h"
#include "shell/analytics_controller.h"
#include "shell/language_choice.h"

namespace {

constexpr int kSplashScene = 0;
constexpr int kMainScene = 1;
constexpr int kFramesToCount = 4;
constexpr float kTurnsPerSecond = 1.5f;

}  // namespace

void SplashScreen::OnCreate() {
    AnalyticsController::Of(runtime()).Init();
    // The dictionary and the language are ready before any screen exists.
    LanguageManager::Of(runtime()).Init();
    ApplyChosenLanguage(runtime());
    for (const engine::TemplateRef& entry : instantiateIfAndroid)
        if (entry) entry->Instantiate(nullptr);
}

void SplashScreen::OnFrame() {
    SpinIndicator();
    if (!finished) {
        if (count == kFramesToCount) {
            CallAfter("Finish", delay, [this] { Finish(); });
            finished = true;
        } else {
            ++count;
        }
    }
    // Repeats every frame until the splash scene, and this behaviour with it, is gone.
    if (finished && loadOperation.valid() && loadOperation.isDone())
        runtime().scenes().UnloadSceneAsync(kSplashScene);
}

void SplashScreen::SpinIndicator() {
    engine::SceneObject* indicator = loading.get();
    if (!indicator) return;
    // From the absolute clock, so frame hitches never drift the angle.
    indicator->SetLocalEulerAngles({0, 0, clock().time() * 360.0f * kTurnsPerSecond});
}

void SplashScreen::Finish() {
    engine::LogInfo("Sending to flurry");
    AnalyticsController::Of(runtime()).LogEvent(
        "splash_screen", false,
        {AnParam("language", LanguageManager::Of(runtime()).currentLanguage())});
    engine::LogInfo("Sended to Flurry");
    loadOperation = runtime().scenes().LoadSceneAsync(kMainScene, true);
}
