#pragma once
// Fires its event after one or more delays in game time. Pending firings never survive the
// object being hidden or the behaviour being disabled.
#include <vector>

#include "engine/core/event.h"
#include "shell/ui_behaviour.h"

class DelayedEvent : public UIBehaviour {
  public:
    engine::Event<> delayedEvent;
    // Game times at which the event is due, in the order asked for.
    std::vector<float> invokeList;

    void InvokeEvent(float delay);
    void ClearEvents() { invokeList.clear(); }

  protected:
    void OnFrame() override;
    void OnDisabled() override { ClearEvents(); }
};
