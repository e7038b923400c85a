#pragma once
// The splash scene's start-up: starts the analytics sink and the language manager, creates the
// support objects, spins the loading indicator, lets four frames pass and waits `delay`
// seconds, logs "splash_screen". Meanwhile it does the start-up's work a slice a frame: the
// preload, then the main scene (build index 1) loaded next to the splash and kept hidden with
// its input held, then each texture it draws sent to the GPU. When both the delay and the work
// are done it hands over in that very frame: the main scene takes input and fades in over the
// splash, `handOver` starts what waited for it, and the splash scene (build index 0) unloads.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/template.h"
#include "shell/startup_slice.h"
#include "shell/startup_tally.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

// Logged once the start-up's analytics event is made: the event goes nowhere.
inline constexpr const char* kAnalyticsStayLine =
    "Analytics: the splash_screen event stays on this device (nothing is sent or stored).";

class SplashScreen : public engine::Behaviour {
  public:
    // Seconds between the end of the frame count and the hand-over.
    float delay = 2.4f;
    // Spins at 1.5 turns per second.
    engine::Handle<engine::SceneObject> loading;
    // The delayed finish has been scheduled.
    bool finished = false;
    int count = 0;
    // Created at start-up whatever the platform; empty entries are skipped.
    std::vector<engine::TemplateRef> instantiateIfAndroid;
    // Named for iOS; nothing reads this list.
    std::vector<engine::TemplateRef> instantiateIfIOS;
    // Seconds the main scene takes to fade in over the splash.
    float fadeTime = 0.25f;
    // What the main scene loads, done a slice a frame from the splash's creation on.
    std::vector<StartupSlice> preload;
    // Run at the hand-over, as the main scene starts to show (its music, say).
    std::function<void()> handOver;

    int slicesDone() const { return tally_.slicesDone(); }
    int mostSlicesInAFrame() const { return tally_.mostSlicesInAFrame(); }
    bool handedOver() const { return handedOver_; }

    // Run by name after the delay.
    void Finish();

  protected:
    void OnCreate() override;
    void OnFrame() override;

  private:
    engine::Routine RunStartupWork();
    void RunSlice(const StartupSlice& slice);
    void LoadMainSceneHidden();
    std::vector<StartupSlice> TextureSlices();
    void HandOverWhenReady();
    void StepFade();
    void LogStartup();
    void SpinIndicator();

    bool delayEnded_ = false;
    bool workDone_ = false;
    bool handedOver_ = false;
    float fadeElapsed_ = 0;
    int objectsAtFrameStart_ = 0;
    std::int64_t handOverFrame_ = -1;
    std::int64_t fadeEndFrame_ = -1;
    StartupTally tally_;
    std::vector<engine::Handle<engine::Behaviour>> fades_;
    // Kept until the splash goes, by which time the main scene holds its own.
    std::vector<std::shared_ptr<const void>> held_;
};
