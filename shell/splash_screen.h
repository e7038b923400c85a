#pragma once
// The splash scene's start-up: starts the analytics sink and the language manager, creates the
// support objects, spins the loading indicator, lets four frames pass and waits `delay`
// seconds, logs "splash_screen". Meanwhile it runs the preload one slice a frame. When both
// are done it loads the main scene (build index 1) next to the splash scene, fades it in over
// the splash and then unloads the splash scene (build index 0).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "shell/startup_slice.h"

namespace engine {
class SceneObject;
}

class SplashScreen : public engine::Behaviour {
  public:
    // Seconds between the end of the frame count and the start of loading.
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
    // The load of the main scene, once both the delay and the preload are done.
    engine::AsyncOperation loadOperation;

    // Preload slices run so far, and the most run in one frame.
    int slicesDone() const { return slicesDone_; }
    int mostSlicesInAFrame() const { return mostSlicesInAFrame_; }

    // Run by name after the delay.
    void Finish();

  protected:
    void OnCreate() override;
    void OnFrame() override;

  private:
    engine::Routine RunPreload();
    void CountSlice(const StartupSlice& slice, double ms);
    void StartLoadWhenReady();
    void StepFade();
    void LogStartup();
    void SpinIndicator();

    bool delayEnded_ = false;
    bool preloaded_ = false;
    int slicesDone_ = 0;
    int mostSlicesInAFrame_ = 0;
    int slicesThisFrame_ = 0;
    std::int64_t sliceFrame_ = -1;
    std::int64_t preloadFrames_ = 0;
    double longestSliceMs_ = 0;
    struct SliceTime {
        double ms = 0;
        std::string name;
    };
    std::map<SliceKind, SliceTime> longestOfKind_;
    std::int64_t delayEndFrame_ = 0;
    std::int64_t fadeEndFrame_ = -1;
    bool fadeStarted_ = false;
    float fadeElapsed_ = 0;
    std::vector<engine::Handle<engine::Behaviour>> fades_;
    // Kept until the splash goes, by which time the main scene holds its own.
    std::vector<std::shared_ptr<const void>> held_;
};
