#pragma once
// The base of every popup. Operations change only the target state and the stack; the
// per-frame step notices the difference, re-applies the target and starts the slide.
#include <string>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "shell/screen_controller.h"
#include "shell/ui_behaviour.h"
#include "tween/tween.h"

class BasicPopup : public UIBehaviour {
  public:
    enum class PopupState : int { Inactive = 0, Active = 1, Closed = 2 };

    engine::Handle<ScreenController> screenController;
    PopupState targetAnimation = PopupState::Inactive;
    PopupState targetState = PopupState::Inactive;
    bool animating = false;
    // For the grown-up beside the child (the grown-ups' corner, the rate reminder): its controls
    // and texts are held to the grown-ups' floors rather than the child's.
    bool forGrownUps = false;
    tween::InstanceHandle animationInstance;
    engine::Event<> onClose;

    PopupState currentState() const { return currentState_; }
    bool init() const { return init_; }
    float animationSecondsIn() const { return 0.6f; }
    float animationSecondsOut() const { return 0.4f; }

    virtual void Init(ScreenController* owner);
    virtual void Activate();
    virtual void Deactivate(bool skipActiveCheck);
    virtual void Close(bool skipActiveCheck);
    virtual void CloseAll();
    void SpawnPopup(const std::string& popupName);

  protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;
    void FindNextPopup();
    void Animate();
    void AnimateFinish();

  private:
    // Calm motion: fades in (in place at once) or out (then moved where a slide would end).
    void Fade(bool in, engine::Vec3 to);
    PopupState currentState_ = PopupState::Inactive;
    bool init_ = false;
};
