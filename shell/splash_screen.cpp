/*
 * Runs two things side by side from creation: a routine that works through the slices, and a frame
 * count that leads to a delayed call. Each sets its own flag when done and then calls
 * HandOverWhenReady, so whichever ends last brings about the hand-over. From then on OnFrame
 * drives the fade through canvas groups put on the main scene's UI roots, and finally asks for the
 * splash scene's unloading. The input lock taken when the main scene loads is released at the
 * hand-over under the same owner.
 */
#include "shell/splash_screen.h"

#include <algorithm>
#include <chrono>
#include <set>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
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
    // Started last, so the first slice already runs with the chosen language in force.
    StartRoutine(RunStartupWork());
}

engine::Routine SplashScreen::RunStartupWork() {
    for (std::size_t i = 0; i < preload.size(); ++i) {
        // The wait stands before each slice but the first: three slices take two waits, and the
        // one after the loop keeps the last of them out of the scene load's frame.
        if (i > 0) co_await engine::NextFrame{};
        RunSlice(preload[i]);
    }
    co_await engine::NextFrame{};
    RunSlice({SliceKind::Scene, "main scene", [this]() -> std::shared_ptr<const void> {
                  LoadMainSceneHidden();
                  return nullptr;
              }});
    // Its screen controller opens Home at the start of the next frame.
    co_await engine::NextFrame{};
    // The list is made once, after the frame in which Home opens; made earlier, it would miss
    // Home's pictures.
    for (const StartupSlice& slice : TextureSlices()) {
        RunSlice(slice);
        co_await engine::NextFrame{};
    }
    // Set before the call, which tests it. If the delay is still running the call does nothing,
    // and Finish makes it again.
    workDone_ = true;
    tally_.PreloadEnded(clock().frameCount());
    HandOverWhenReady();
}

void SplashScreen::RunSlice(const StartupSlice& slice) {
    const auto start = std::chrono::steady_clock::now();
    // A null result has nothing to keep alive, yet the slice is still timed and counted, as is one
    // without a function.
    if (std::shared_ptr<const void> kept = slice.run ? slice.run() : nullptr)
        held_.push_back(std::move(kept));
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    tally_.CountSlice(slice, took.count(), clock().frameCount());
}

void SplashScreen::LoadMainSceneHidden() {
    engine::Scene* main = runtime().scenes().LoadScene(kMainScene, true);
    // A failed load leaves no lock and no fades. The routine goes on with no textures to send, and
    // HandOverWhenReady then refuses, so the splash stays up.
    if (!main) return;
    // Before its first drawing, so it never shows early; it draws nothing until the fade.
    for (const auto& root : main->roots()) {
        // Roots without a UIRoot get no group, so the fade leaves them alone.
        if (!root->GetBehaviour<engine::UIRoot>()) continue;
        auto& group = root->AddBehaviour<engine::CanvasGroup>();
        group.alpha = 0;
        fades_.emplace_back(&group);
    }
    ScreenController::AddInputLock(runtime(), engine::Handle<engine::Tracked>(this));
}

// Each texture the main scene draws now (Home's pictures, its text), a slice each.
std::vector<StartupSlice> SplashScreen::TextureSlices() {
    std::vector<StartupSlice> slices;
    engine::Renderer* renderer = runtime().app().Find<engine::Renderer>();
    engine::Scene* main = runtime().scenes().GetScene(kMainScene);
    if (!renderer || !main) return slices;
    // Keyed by address, so a texture shared by several graphics gets one slice.
    std::set<const engine::Texture*> seen;
    for (const auto& root : main->roots())
        for (const engine::Graphic* graphic :
             root->GetBehavioursInChildren<engine::Graphic>(true)) {
            engine::TexturePtr texture = graphic->drawnTexture();
            if (!texture || !seen.insert(texture.get()).second) continue;
            // The slice runs frames later, so it captures its own texture pointer by value and not
            // the graphic.
            slices.push_back({SliceKind::Upload, texture->name(),
                              [renderer, texture]() -> std::shared_ptr<const void> {
                                  renderer->PrepareTexture(texture);
                                  return nullptr;
                              }});
        }
    return slices;
}

void SplashScreen::OnFrame() {
    SpinIndicator();
    // Must come before the count below is overwritten. With a hand-over in frame 100, this runs in
    // frame 101 and takes the objects made since frame 100's OnFrame noted its count.
    if (handedOver_ && handOverFrame_ == clock().frameCount() - 1)
        tally_.ObjectsMadeInHandOver(runtime().objectsMade() - objectsAtFrameStart_);
    objectsAtFrameStart_ = runtime().objectsMade();
    if (!finished) {
        // The first four frames raise the count from 0 to 4 and the fifth schedules Finish, once,
        // because `finished` is set along with it.
        if (count == kFramesToCount) {
            CallAfter("Finish", delay, [this] { Finish(); });
            finished = true;
        } else {
            ++count;
        }
    }
    if (handedOver_) StepFade();
}

void SplashScreen::HandOverWhenReady() {
    // Both the routine and Finish come here; the last test keeps the hand-over to a single run.
    if (!delayEnded_ || !workDone_ || handedOver_) return;
    if (!runtime().scenes().IsLoaded(kMainScene)) return;  // its load was named in the log
    handedOver_ = true;
    handOverFrame_ = clock().frameCount();
    // Released before the test below, since the splash's own lock would keep input off. If another
    // owner still holds one, no input frame is recorded.
    ScreenController::RemoveInputLock(runtime(), engine::Handle<engine::Tracked>(this));
    const ScreenController* controller = ScreenController::Of(runtime());
    if (controller && controller->currentScreen() && controller->inputEnabled()) {
        tally_.TookInput(handOverFrame_);
        engine::LogInfo("startup: " + controller->currentScreen()->object().name() +
                        " takes input");
    }
    if (handOver) handOver();
}

void SplashScreen::StepFade() {
    // The hand-over frame shows the splash alone; each frame after it, more of the main scene.
    if (clock().frameCount() > handOverFrame_) fadeElapsed_ += clock().unscaledDeltaTime();
    // With a fadeTime of 0.25, 0.1 seconds gives an alpha of 0.4. A time of zero or less skips the
    // division and shows the scene at once.
    const float alpha = fadeTime > 0 ? std::min(1.0f, fadeElapsed_ / fadeTime) : 1.0f;
    for (const auto& fade : fades_)
        if (auto* group = dynamic_cast<engine::CanvasGroup*>(fade.get())) group->alpha = alpha;
    if (alpha < 1) return;
    // A negative frame means the fade has not ended yet, so the tally, the groups' removal and the
    // log happen once while the unload request below repeats.
    if (fadeEndFrame_ < 0) {
        fadeEndFrame_ = clock().frameCount();
        tally_.FadeEnded(fadeEndFrame_);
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
    // A screen is found only through a controller, so testing the screen also covers the
    // controller.
    const bool input = screen && controller->inputEnabled();
    engine::LogInfo(tally_.Summary(input ? screen->object().name() : "none"));
    if (std::string kinds = tally_.LongestOfEachKind(); !kinds.empty()) engine::LogInfo(kinds);
}

void SplashScreen::SpinIndicator() {
    engine::SceneObject* indicator = loading.get();
    if (!indicator) return;
    // From the absolute clock, so frame hitches never drift the angle.
    indicator->SetLocalEulerAngles({0, 0, clock().time() * 360.0f * kTurnsPerSecond});
}

void SplashScreen::Finish() {
    AnalyticsController::Of(runtime()).LogEvent(
        "splash_screen", false,
        {AnalyticsParam("language", LanguageManager::Of(runtime()).currentLanguage())});
    // A parent reading the log should not think anything left the device.
    engine::LogInfo(kAnalyticsStayLine);
    // Set before HandOverWhenReady, which otherwise would still see the delay as running.
    delayEnded_ = true;
    tally_.DelayEnded(clock().frameCount());
    HandOverWhenReady();
}
