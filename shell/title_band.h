#pragma once
// Keeps a screen title's rectangle in the band layout::TitleBand gives it for the screen's width
// and the title's own width in the current language, at the height the template gave it.
#include "engine/core/behaviour.h"

class TitleBand : public engine::Behaviour {
  public:
    float corner = 300;  // kept clear of each side for the corner buttons
    float edge = 60;     // nothing closer to the screen's side
    bool rightCornerFree = true;

  protected:
    void OnCreate() override { Apply(); }
    void OnLateFrame() override { Apply(); }

  private:
    void Apply();
};
