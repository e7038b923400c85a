#pragma once
// Shows the snow as visible as its material says: the particle drawing ignores the material
// color, so the alpha of "_Color" is copied into the canvas group over the effect each frame.
#include "engine/core/behaviour.h"
#include "engine/render/material.h"

class SnowVisibility : public engine::Behaviour {
  public:
    engine::MaterialPtr material;

  protected:
    void OnCreate() override { Apply(); }
    void OnLateFrame() override { Apply(); }

  private:
    void Apply();
};
