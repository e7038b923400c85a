#pragma once
// Pins a UI element in world space while its parents move: late in each frame, after the
// frame's movements, it puts the element back where it was on its first frame.
#include "engine/core/math.h"
#include "shell/ui_behaviour.h"

class PreservePosition : public UIBehaviour {
  public:
    engine::Vec3 lastPos;

  protected:
    void OnFirstFrame() override;
    void OnLateFrame() override;

  private:
    bool tracking_ = false;
};
