#pragma once
// Fires one per-platform event on its first frame; what the callbacks do is scene data.
#include "engine/core/behaviour.h"
#include "engine/core/event.h"

class PlatformEvents : public engine::Behaviour {
  public:
    engine::Event<> onStartAndroid;
    engine::Event<> onStartIOS;

  protected:
    // Android fires onStartAndroid, iOS onStartIOS, any other platform nothing.
    void OnFirstFrame() override;
};
