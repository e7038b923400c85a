#pragma once
// The base of every full screen: its ways out (change presets) and the slide to the next one.
#include <map>
#include <string>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "shell/screen_args.h"
#include "shell/screen_controller.h"
#include "shell/screen_exit.h"
#include "shell/ui_behaviour.h"
#include "tween/tween.h"

class BasicScreen : public UIBehaviour {
  public:
    struct ScreenChangePreset {
        std::string nextScreenName;
        ScreenController::Direction direction = ScreenController::Direction::center;
        float animationSeconds() const { return 0.6f; }
    };

    engine::Event<> finishedAnimationIn;
    engine::Event<> startingAnimationOut;
    engine::Handle<ScreenController> screenController;
    std::map<ScreenExit, ScreenChangePreset> screenChangePresets;
    tween::InstanceHandle changeScreenTweenInstance;
    // What the change to this screen handed it; set before Init.
    ScreenArgs args;

    bool init() const { return init_; }

    virtual void Init(ScreenController* owner);
    void SpawnPopup(const std::string& popupName);
    // Passes this screen's own arguments on.
    void ChangeScreen(ScreenExit exit) { ChangeScreen(exit, args); }
    void ChangeScreen(ScreenExit exit, ScreenArgs next);
    // Slides to a screen that no named exit leads to (one among several, such as the games).
    void SlideTo(const ScreenChangePreset& preset, ScreenArgs next);

  protected:
    void OnFirstFrame() override;

  private:
    void Slide(BasicScreen& next, engine::Vec3 away, const ScreenChangePreset& preset,
               tween::Callback arrived, tween::Callback left);
    // Calm motion: the next screen fades in over this one instead.
    void FadeOver(BasicScreen& next, tween::Callback arrived, tween::Callback left);
    void TransitionEnd();
    bool init_ = false;
};

// The arguments of the screen `object` belongs to (on it or above it); none outside a screen.
const ScreenArgs* ScreenArgsOf(const engine::SceneObject& object);
