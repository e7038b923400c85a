#pragma once
// Keeps an object's world rotation as it was on creation while its parents turn.
#include "engine/core/math.h"
#include "shell/behaviour_extended.h"

class PreserveRotation : public BehaviourExtended {
  public:
    engine::Quat lastRot;

  protected:
    void OnCreated() override;
    void OnLateFrame() override;
};
