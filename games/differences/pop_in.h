#pragma once
// Eases its object in on its first frame: from a smaller scale up to the scale it had, with a
// little overshoot, so marks appear rather than jump in.
#include "engine/core/behaviour.h"

class PopIn : public engine::Behaviour {
  public:
    float fromScale = 0.3f;
    float duration = 0.35f;

  protected:
    void OnFirstFrame() override;
};
