#pragma once
// Keeps an object's world rotation as it was on creation while its parents turn.
#include "engine/core/math.h"
#include "shell/ui_behaviour.h"

class PreserveRotation : public UIBehaviour {
  public:
    engine::Quat lastRot;

  protected:
    void OnCreate() override;
    void OnLateFrame() override;
};
