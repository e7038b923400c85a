#pragma once
// Fires its event each time its object is shown or the behaviour enabled, the first time too.
#include "engine/core/event.h"
#include "shell/ui_behaviour.h"

class OnActivation : public UIBehaviour {
  public:
    engine::Event<> onActivation;

  protected:
    void OnEnabled() override { onActivation.Invoke(); }
};
