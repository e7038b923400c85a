#pragma once
// The splash scene's start-up: starts the analytics sink and the language manager, creates the
// support objects, spins the loading indicator, lets four frames pass and waits `delay`
// seconds, logs "splash_screen", loads the main scene (build index 1) next to the splash scene
// and then unloads the splash scene (build index 0).
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"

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
    // The load of the main scene, once Finish has started it.
    engine::AsyncOperation loadOperation;

    // Run by name after the delay.
    void Finish();

  protected:
    void OnCreate() override;
    void OnFrame() override;

  private:
    void SpinIndicator();
};
