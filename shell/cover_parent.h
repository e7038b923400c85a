#pragma once
// Sizes an image to cover its parent's rectangle at its sprite's aspect, centred: a background
// crops at the screen's edges and is never stretched, whatever shape the screen has.
#include "engine/core/behaviour.h"

class CoverParent : public engine::Behaviour {
  public:
    float bleed = 4;  // past each edge, so no seam shows at the screen's border

  protected:
    void OnCreate() override { Apply(); }
    void OnLateFrame() override { Apply(); }

  private:
    void Apply();
};
