#include "shell/splash_screen.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_root.h"
#include "localization/language_manager.h"
#include "shell/analytics_controller.h"
#include "shell/basic_screen.h"
#include "shell/language_choice.h"
#include "shell/screen_controller.h"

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
    StartRoutine(RunPreload());
}

engine::Routine SplashScreen::RunPreload() {
    for (std::size_t i = 0; i < preload.size(); ++i) {
        if (i > 0) co_await engine::NextFrame{};
        const auto start = std::chrono::steady_clock::now();
        const StartupSlice& slice = preload[i];
        if (std::shared_ptr<const void> kept = slice.run ? slice.run() : nullptr)
            held_.push_back(std::move(kept));
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        CountSlice(slice, took.count());
    }
    preloaded_ = true;
    StartLoadWhenReady();
}

void SplashScreen::CountSlice(const StartupSlice& slice, double ms) {
    SliceTime& longest = longestOfKind_[slice.kind];
    if (ms >= longest.ms) longest = {ms, slice.name};
    longestSliceMs_ = std::max(longestSliceMs_, ms);
    if (clock().frameCount() != sliceFrame_) {
        sliceFrame_ = clock().frameCount();
        slicesThisFrame_ = 0;
        ++preloadFrames_;
    }
    ++slicesDone_;
    mostSlicesInAFrame_ = std::max(mostSlicesInAFrame_, ++slicesThisFrame_);
}

void SplashScreen::StartLoadWhenReady() {
    if (delayEnded_ && preloaded_ && !loadOperation.valid())
        loadOperation = runtime().scenes().LoadSceneAsync(kMainScene, true);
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
    if (loadOperation.isDone()) StepFade();
}

void SplashScreen::StepFade() {
    engine::Scene* main = runtime().scenes().GetScene(kMainScene);
    if (!main) return;
    if (!fadeStarted_) {
        fadeStarted_ = true;
        // Added before the main scene's first drawing, so it never shows at full strength early.
        for (const auto& root : main->roots()) {
            if (!root->GetBehaviour<engine::UIRoot>()) continue;
            auto& group = root->AddBehaviour<engine::CanvasGroup>();
            group.alpha = 0;
            fades_.emplace_back(&group);
        }
    } else {
        fadeElapsed_ += clock().unscaledDeltaTime();
    }
    const float alpha = fadeTime > 0 ? std::min(1.0f, fadeElapsed_ / fadeTime) : 1.0f;
    for (const auto& fade : fades_)
        if (auto* group = dynamic_cast<engine::CanvasGroup*>(fade.get())) group->alpha = alpha;
    if (alpha < 1) return;
    if (fadeEndFrame_ < 0) {
        fadeEndFrame_ = clock().frameCount();
        for (const auto& fade : fades_)
            if (fade) engine::Destroy(*fade);
        LogStartup();
    }
    // Repeats every frame until the splash scene, and this behaviour with it, is gone.
    runtime().scenes().UnloadSceneAsync(kSplashScene);
}

void SplashScreen::LogStartup() {
    const ScreenController* controller = ScreenController::Of(runtime());
    const BasicScreen* screen = controller ? controller->currentScreen() : nullptr;
    const bool input = screen && controller->inputEnabled();
    char line[320];
    std::snprintf(line, sizeof line,
                  "startup: %d preload slices over %lld splash frames, at most %d in a frame, "
                  "the longest %.1f ms; the main scene faded in %lld frames after the delay; "
                  "taking input: %s",
                  slicesDone_, static_cast<long long>(preloadFrames_), mostSlicesInAFrame_,
                  longestSliceMs_, static_cast<long long>(fadeEndFrame_ - delayEndFrame_),
                  input ? screen->object().name().c_str() : "none");
    engine::LogInfo(line);
    std::string kinds;
    for (const auto& [kind, longest] : longestOfKind_) {
        char part[160];
        std::snprintf(part, sizeof part, "%s%s %.1f ms (%s)", kinds.empty() ? "" : ", ",
                      SliceKindName(kind), longest.ms, longest.name.c_str());
        kinds += part;
    }
    if (!kinds.empty()) engine::LogInfo("startup: the longest slice of each kind: " + kinds);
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
    delayEnded_ = true;
    delayEndFrame_ = clock().frameCount();
    StartLoadWhenReady();
}
