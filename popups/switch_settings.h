#pragma once
// The grown-ups' switches for playing by switches: "two switches" and "one switch" (at most one
// of them on), and under them how often the focus steps by itself with one switch, a button
// that goes round the times on each tap.
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

namespace engine {
class SceneObject;
class Toggle;
class UIText;
}  // namespace engine
class UIBehaviour;

class SwitchSettings : public engine::Behaviour {
  public:
    engine::Handle<engine::Toggle> two, one;
    engine::Handle<engine::UIText> stepLabel;

    // Takes the next time between steps and shows it.
    void NextStep();

  protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

  private:
    void ShowStep();

    engine::CallbackId languageListener_ = 0;
    bool listening_ = false;
};

struct SwitchControls {
    engine::Toggle* two = nullptr;
    engine::Toggle* one = nullptr;
    engine::SceneObject* step = nullptr;  // the button
};

// Builds the controls on the corner's page (laid out by the corner), `owner` sounding them.
SwitchControls AddSwitchSettings(engine::SceneObject& page, engine::Handle<UIBehaviour> owner,
                                 float labelSize);
